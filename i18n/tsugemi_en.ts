<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Album</name>
    <message>
        <source>。</source>
        <translation>. </translation>
    </message>
    <message>
        <source>？</source>
        <translation>?</translation>
    </message>
    <message>
        <source>？？？</source>
        <translation>???</translation>
    </message>
    <message>
        <source>トワリコ -アルバム-</source>
        <translation>Towariko - Album -</translation>
    </message>
    <message>
        <source>再会</source>
        <translation>Reunion</translation>
    </message>
    <message>
        <source>公園の神社</source>
        <translation>Park Shrine</translation>
    </message>
    <message>
        <source>まだ見ていない絵</source>
        <translation>Not seen yet</translation>
    </message>
    <message>
        <source>旅を終えた日&#x3000;%1日</source>
        <translation>Trips completed: %1</translation>
    </message>
    <message>
        <source>見た絵&#x3000;%1 / %2</source>
        <translation>Pictures: %1 / %2</translation>
    </message>
    <message>
        <source>ラッキー</source>
        <translation>Lucky</translation>
    </message>
    <message>
        <source>アンラッキー</source>
        <translation>Unlucky</translation>
    </message>
    <message>
        <source>ふつう</source>
        <translation>Ordinary</translation>
    </message>
    <message>
        <source>定休日</source>
        <translation>Closed</translation>
    </message>
</context>
<context>
    <name>AlbumColumns</name>
    <message>
        <source>嵐山</source>
        <translation>Arashiyama</translation>
    </message>
    <message>
        <source>八坂神社</source>
        <translation>Yasaka</translation>
    </message>
    <message>
        <source>鴨川</source>
        <translation>Kamogawa</translation>
    </message>
    <message>
        <source>清水寺</source>
        <translation>Kiyomizu</translation>
    </message>
    <message>
        <source>金閣寺</source>
        <translation>Kinkaku-ji</translation>
    </message>
    <message>
        <source>銀閣寺</source>
        <translation>Ginkaku-ji</translation>
    </message>
    <message>
        <source>二条城</source>
        <translation>Nijo Castle</translation>
    </message>
    <message>
        <source>下鴨神社</source>
        <translation>Shimogamo</translation>
    </message>
    <message>
        <source>哲学の道</source>
        <translation>Phil. Path</translation>
    </message>
    <message>
        <source>東寺</source>
        <translation>To-ji</translation>
    </message>
    <message>
        <source>末吉</source>
        <translation>Future</translation>
    </message>
    <message>
        <source>吉</source>
        <translation>Blessing</translation>
    </message>
    <message>
        <source>小吉</source>
        <translation>Small</translation>
    </message>
    <message>
        <source>中吉</source>
        <translation>Middle</translation>
    </message>
    <message>
        <source>大吉</source>
        <translation>Great</translation>
    </message>
</context>
<context>
    <name>AlbumWords</name>
    <message>
        <source>末吉</source>
        <translation>Future Blessing</translation>
    </message>
    <message>
        <source>吉</source>
        <translation>Blessing</translation>
    </message>
    <message>
        <source>小吉</source>
        <translation>Small Blessing</translation>
    </message>
    <message>
        <source>中吉</source>
        <translation>Middle Blessing</translation>
    </message>
    <message>
        <source>大吉</source>
        <translation>Great Blessing</translation>
    </message>
    <message>
        <source>十の場所</source>
        <translation>Ten Places</translation>
    </message>
    <message>
        <source>%1&#x3000;ふたりで</source>
        <translation>%1, just the two of us</translation>
    </message>
    <message>
        <source>%1&#x3000;しばらくして</source>
        <translation>%1, a little later</translation>
    </message>
    <message>
        <source>%1&#x3000;みんなで</source>
        <translation>%1, with everyone</translation>
    </message>
    <message>
        <source>おみくじ</source>
        <translation>Fortunes</translation>
    </message>
    <message>
        <source>前の晩</source>
        <translation>The Night Before</translation>
    </message>
    <message>
        <source>前の晩、ひとりの部屋</source>
        <translation>The night before, alone in my room</translation>
    </message>
    <message>
        <source>テレビにツゲミのCM</source>
        <translation>A Tsugemi ad on TV</translation>
    </message>
    <message>
        <source>駅</source>
        <translation>Stations</translation>
    </message>
    <message>
        <source>朝のホーム</source>
        <translation>The morning platform</translation>
    </message>
    <message>
        <source>朝のホーム（宏子から）</source>
        <translation>The morning platform (Hiroko’s view)</translation>
    </message>
    <message>
        <source>ツゲミ駅に着いて</source>
        <translation>Arriving at Tsugemi Station</translation>
    </message>
    <message>
        <source>バス</source>
        <translation>The Bus</translation>
    </message>
    <message>
        <source>バスでふたり</source>
        <translation>The two of us on the bus</translation>
    </message>
    <message>
        <source>バスでみんなと</source>
        <translation>On the bus with everyone</translation>
    </message>
    <message>
        <source>再会</source>
        <translation>Reunion</translation>
    </message>
    <message>
        <source>美穂たち、見つけた！</source>
        <translation>Found Miho and Mikio!</translation>
    </message>
    <message>
        <source>見られちゃった…</source>
        <translation>Caught in the act…</translation>
    </message>
    <message>
        <source>そこ、もう行ったのに…</source>
        <translation>We’ve already been there…</translation>
    </message>
    <message>
        <source>公園の神社</source>
        <translation>Park Shrine</translation>
    </message>
    <message>
        <source>公園のベンチ</source>
        <translation>A bench in the park</translation>
    </message>
    <message>
        <source>公園の小さな神社</source>
        <translation>A little shrine in the park</translation>
    </message>
    <message>
        <source>神様、あらわる</source>
        <translation>The god appears</translation>
    </message>
    <message>
        <source>いたずらな風</source>
        <translation>A mischievous breeze</translation>
    </message>
    <message>
        <source>思い切って…</source>
        <translation>Taking the plunge…</translation>
    </message>
    <message>
        <source>ストローがない？</source>
        <translation>No straw?</translation>
    </message>
    <message>
        <source>ジュースをどうぞ</source>
        <translation>Here’s your juice</translation>
    </message>
    <message>
        <source>本日定休日</source>
        <translation>Closed today</translation>
    </message>
    <message>
        <source>プシュッ！</source>
        <translation>Pssht!</translation>
    </message>
    <message>
        <source>結末</source>
        <translation>Endings</translation>
    </message>
    <message>
        <source>夕方のツゲミ駅</source>
        <translation>Tsugemi Station at dusk</translation>
    </message>
    <message>
        <source>美穂のウインク</source>
        <translation>Miho’s wink</translation>
    </message>
    <message>
        <source>帰りの新幹線で</source>
        <translation>On the bullet train home</translation>
    </message>
    <message>
        <source>夕日に向かって</source>
        <translation>Into the sunset</translation>
    </message>
    <message>
        <source>また、いっしょに</source>
        <translation>Together again, someday</translation>
    </message>
    <message>
        <source>スタッフ</source>
        <translation>Staff</translation>
    </message>
    <message>
        <source>アクリル画のツゲミ</source>
        <translation>Tsugemi in acrylics</translation>
    </message>
    <message>
        <source>ロケ班の地図</source>
        <translation>The location team’s map</translation>
    </message>
    <message>
        <source>ありがとう</source>
        <translation>Thank you</translation>
    </message>
</context>
<context>
    <name>EndCard</name>
    <message>
        <source>&#x3000;</source>
        <translation> </translation>
    </message>
    <message>
        <source>著作・製作</source>
        <translation>Made by</translation>
    </message>
    <message>
        <source>楓坂工房・ツゲミ制作班</source>
        <translation>Kaedezaka Kobo</translation>
    </message>
    <message>
        <source>エンドカード</source>
        <translation>End card</translation>
    </message>
</context>
<context>
    <name>FortuneLines</name>
    <message>
        <source>「末吉か…これって、そんなに悪くないんだよね。」</source>
        <translation>“Future Blessing, huh… That’s not so bad, right?”</translation>
    </message>
    <message>
        <source>「うん。これから、だんだん良くなっていくってことだよね。」</source>
        <translation>“Mm. It means things will get better and better from here on.”</translation>
    </message>
    <message>
        <source>「宏子ちゃんは、何をお願いしたの？」</source>
        <translation>“So what did you wish for, Hiroko?”</translation>
    </message>
    <message>
        <source>「えっ。それは、ないしょ！」</source>
        <translation>“Huh? That’s a secret!”</translation>
    </message>
    <message>
        <source>「吉か…よかったじゃない。」</source>
        <translation>“Blessing, huh… Hey, that’s good, isn’t it?”</translation>
    </message>
    <message>
        <source>「うん。いいスタート、って感じかな。」</source>
        <translation>“Mm. Feels like a good start, I’d say.”</translation>
    </message>
    <message>
        <source>「スタートって…何の？」</source>
        <translation>“A start… of what?”</translation>
    </message>
    <message>
        <source>「えへへ…今日、楽しかったね…。」</source>
        <translation>“Ehehe… Today was fun, wasn’t it…”</translation>
    </message>
    <message>
        <source>「小吉か…これって、吉よりもちょっといいんだよね。」</source>
        <translation>“Small Blessing, huh… That’s a little better than a plain Blessing, right?”</translation>
    </message>
    <message>
        <source>「じゃあ、お願いしたこと、かなうかもしれないね。」</source>
        <translation>“Then maybe what I wished for will come true.”</translation>
    </message>
    <message>
        <source>「お願いしたことって？」</source>
        <translation>“What did you wish for?”</translation>
    </message>
    <message>
        <source>「えへへ…それはね…。」</source>
        <translation>“Ehehe… Well, you see…”</translation>
    </message>
    <message>
        <source>「中吉か…これって、大吉の一歩手前なんだよね。」</source>
        <translation>“Middle Blessing, huh… That’s just one step short of a Great Blessing, right?”</translation>
    </message>
    <message>
        <source>「お願いしたこと、かなうかも…。」</source>
        <translation>“Maybe my wish will come true…”</translation>
    </message>
    <message>
        <source>「宏子ちゃん、何をお願いしたの？」</source>
        <translation>“Hiroko, what did you wish for?”</translation>
    </message>
    <message>
        <source>「ううん。もう、かなっちゃったのかな？ふふふ。」</source>
        <translation>“Never mind. Maybe it’s already come true? Hee hee hee.”</translation>
    </message>
    <message>
        <source>「すごいや！大吉じゃない！」</source>
        <translation>“Whoa! It’s a Great Blessing!”</translation>
    </message>
    <message>
        <source>「わぁ。このおみくじ、当たったよ。だって…」</source>
        <translation>“Wow. This fortune got it right. Because…”</translation>
    </message>
    <message>
        <source>「そうだ！さっき、おみくじ引いてるとき、美穂から電話がかかってきて、結果を見てなかったんだった！」</source>
        <translation>“Oh, that’s right! When we drew our fortune earlier, Miho called, and we never looked at what it said!”</translation>
    </message>
    <message>
        <source>「じゃぁ、ここで開けてみようよ。ご利益は、きっと同じだって。」</source>
        <translation>“Then let’s open it here. I’m sure the blessing works just the same.”</translation>
    </message>
    <message>
        <source>「よぉし…開けるぞぉ。」</source>
        <translation>“All right… I’m opening it!”</translation>
    </message>
    <message>
        <source>「%1くん、また…いっしょに行こうね。ツゲミ。」</source>
        <translation>“%1… let’s go again sometime. Together. To Tsugemi.”</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>トワリコ ヘルプ</source>
        <translation>Towariko Help</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>履歴</source>
        <translation>History</translation>
    </message>
    <message>
        <source>↑↓で読みかえす&#x3000;Escで戻る</source>
        <translation>↑ ↓: read back    Esc: return</translation>
    </message>
    <message>
        <source>右スティック・十字キーで読みかえす&#x3000;B・Yで戻る</source>
        <translation>Right stick or D-pad: read back    B or Y: return</translation>
    </message>
    <message>
        <source>ホイール・↑↓で読みかえす&#x3000;ホイール↓・Esc・右クリックで戻る</source>
        <translation>Wheel or ↑ ↓: read back    Wheel ↓, Esc or right-click: return</translation>
    </message>
    <message>
        <source>（まだ何もありません）</source>
        <translation>(Nothing here yet)</translation>
    </message>
</context>
<context>
    <name>MainScreen</name>
    <message>
        <source>トワリコ</source>
        <translation>Towariko</translation>
    </message>
    <message>
        <source>ケータイの画面</source>
        <translation>Phone screen</translation>
    </message>
    <message>
        <source>名前</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>メッセージ</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>ここはゲーム中の各種メッセージ、キャラクタのせりふなどが表示されるスペース</source>
        <translation>Messages and the characters’ lines appear here during the game</translation>
    </message>
    <message>
        <source>ツゲミMAP</source>
        <translation>Tsugemi Map</translation>
    </message>
</context>
<context>
    <name>Names</name>
    <message>
        <source>宏子</source>
        <translation>Hiroko</translation>
    </message>
    <message>
        <source>明博</source>
        <translation>Akihiro</translation>
    </message>
    <message>
        <source>美穂</source>
        <translation>Miho</translation>
    </message>
    <message>
        <source>ミキオ</source>
        <translation>Mikio</translation>
    </message>
    <message>
        <source>神様</source>
        <translation>God</translation>
    </message>
    <message>
        <source>神様の声</source>
        <translation>God’s voice</translation>
    </message>
    <message>
        <source>翔太</source>
        <translation>Shota</translation>
    </message>
    <message>
        <source>健一</source>
        <translation>Kenichi</translation>
    </message>
    <message>
        <source>大輔</source>
        <translation>Daisuke</translation>
    </message>
    <message>
        <source>拓也</source>
        <translation>Takuya</translation>
    </message>
    <message>
        <source>直人</source>
        <translation>Naoto</translation>
    </message>
    <message>
        <source>悠斗</source>
        <translation>Yuto</translation>
    </message>
    <message>
        <source>和樹</source>
        <translation>Kazuki</translation>
    </message>
    <message>
        <source>隆之</source>
        <translation>Takayuki</translation>
    </message>
    <message>
        <source>誠</source>
        <translation>Makoto</translation>
    </message>
</context>
<context>
    <name>PhoneCallLines</name>
    <message>
        <source>「バスで～、…」(ブチッ)</source>
        <translation>“We’re taking the bus to…” (Click!)</translation>
    </message>
    <message>
        <source>「これは…無謀かもしれないけど…こっちも適当に観光しながら回って、美穂たちを探すか！」</source>
        <translation>“Okay… this might be crazy, but… how about we do some sightseeing of our own and look for Miho and Mikio as we go?”</translation>
    </message>
    <message>
        <source>「うん…なんかいい感じだった。」</source>
        <translation>“Yeah… it felt kind of nice.”</translation>
    </message>
    <message>
        <source>「あっ！ケータイが鳴ってる。美穂だ！」</source>
        <translation>“Oh! My phone’s ringing. It’s Miho!”</translation>
    </message>
    <message>
        <source>「もしもし～？%1君？はぐれちゃったね～。」</source>
        <translation>“Hellooo? %1? Sooo, looks like we got separated!”</translation>
    </message>
    <message>
        <source>「はぐれちゃったね～、じゃないだろ！今どこにいるんだよ？」</source>
        <translation>“Don’t give me ‘looks like we got separated’! Where are you right now?”</translation>
    </message>
    <message>
        <source>「えっとね～、さっきまでいたとこ、名前忘れちゃった～。今はね、移動中なの。あ、それとね、ケータイ充電してくるの忘れちゃって、電池がもうあんまりないんだ～。」</source>
        <translation>“Ummm, I forgot the name of the place we were just at. We’re on the move now. Oh, and I forgot to charge my phone, so my battery’s almost dead!”</translation>
    </message>
    <message>
        <source>「そういえば、さっきから声が途切れ途切れだな…。で、どこに向かってるんだ？」</source>
        <translation>“Now that you mention it, you keep cutting out… So where are you headed?”</translation>
    </message>
    <message>
        <source>「もしもし、もしもし！？…だめだ、切れた。電池がなくなったんだな…。」</source>
        <translation>“Hello? Hello?! …No good, she’s gone. Her battery must have died…”</translation>
    </message>
    <message>
        <source>「それに美穂って、自分がかけるときしかケータイの電源入れないのよね…。」</source>
        <translation>“And Miho only ever switches her phone on when she’s the one calling…”</translation>
    </message>
    <message>
        <source>…</source>
        <translation>…</translation>
    </message>
    <message>
        <source>(…今の言い方、なんか下心ありそうに聞こえちゃったかな…。)</source>
        <translation>(…Did that sound like I had ulterior motives…?)</translation>
    </message>
    <message>
        <source>「うん、それもいいかもね。そうしよ！」</source>
        <translation>“Mm, that could be nice. Let’s do it!”</translation>
    </message>
    <message>
        <source>(おっ、ちょっとラッキー！)</source>
        <translation>(Oh, lucky me!)</translation>
    </message>
    <message>
        <source>「もしもし～？宏子～？いやぁ、はぐれちゃったね～。」</source>
        <translation>“Hellooo? Hirokooo? Wow, looks like we got separated!”</translation>
    </message>
    <message>
        <source>「もう、はぐれちゃったね～、じゃないでしょ！今どこにいるの？」</source>
        <translation>“Geez, don’t give me ‘looks like we got separated’! Where are you now?”</translation>
    </message>
    <message>
        <source>「美穂ってば、いっつもそうなんだから…。で、どこに向かってるの？」</source>
        <translation>“Honestly, Miho, you’re always like this… So where are you headed?”</translation>
    </message>
    <message>
        <source>「もしもし！もしもし！？…あああ、切れちゃった。」</source>
        <translation>“Hello! Hello?! …Aaah, we got cut off.”</translation>
    </message>
    <message>
        <source>「美穂、なんだって？」</source>
        <translation>“What did Miho say?”</translation>
    </message>
    <message>
        <source>「今どこにいるのかも、これからどこに行くのかもわかんない…。美穂って自分がかけるときしか電源入れないから、こっちからはつながらないし…。」</source>
        <translation>“I don’t know where they are or where they’re going… And Miho only turns her phone on when she’s calling, so we can’t get through to her…”</translation>
    </message>
    <message>
        <source>(これって、ひょっとして%1君ともっと仲良しになるチャンス！？)</source>
        <translation>(Wait… could this be my chance to get closer to %1?!)</translation>
    </message>
    <message>
        <source>「うん…それもいいかもね。そうしよっか！」</source>
        <translation>“Mm… that could be nice, too. Let’s do that!”</translation>
    </message>
    <message>
        <source>「宏子ちゃん、美穂から電話だ！…もしもし！？」</source>
        <translation>“Hiroko, it’s Miho calling! …Hello?!”</translation>
    </message>
    <message>
        <source>「もしもし？%1くん？ごめ～ん。今、%2に来てるの～。」</source>
        <translation>“Hello? %1? Sorryyy! We’re at %2 right now!”</translation>
    </message>
    <message>
        <source>「%1にいるんだな！？」</source>
        <translation>“You’re at %1?!”</translation>
    </message>
    <message>
        <source>「あっ、この電話、美穂だ！…もしもし！？」</source>
        <translation>“Oh, this call’s from Miho! …Hello?!”</translation>
    </message>
    <message>
        <source>「もしもし？宏子？ごめ～ん。今、%1に来てるの～。」</source>
        <translation>“Hello? Hiroko? Sorryyy! We’re at %1 right now!”</translation>
    </message>
    <message>
        <source>「%1ね！？」</source>
        <translation>“At %1?!”</translation>
    </message>
    <message>
        <source>「ここにいる間、なかなか携帯がつながらなくて、やっとつながったんだ。今からまた移動しちゃ…」</source>
        <translation>“I couldn’t get a signal the whole time we were here, and it finally went through. We’re about to head off ag—”</translation>
    </message>
    <message>
        <source>(ブチ…)</source>
        <translation>(Click…)</translation>
    </message>
    <message>
        <source>「も…もしもし！…あああ、また切れちゃったよ。」</source>
        <translation>“H-hello! …Aaah, cut off again.”</translation>
    </message>
    <message>
        <source>「…これ、もう絶対わざとだよね(^^ゞ」</source>
        <translation>“…She’s totally doing this on purpose by now ^^;”</translation>
    </message>
    <message>
        <source>「美穂ったら…わざとやってるとしか思えないよ(^^ゞ」</source>
        <translation>“Honestly, Miho… I can’t help thinking she does it on purpose ^^;”</translation>
    </message>
    <message>
        <source>「美穂ってば、もしかして、わざと切ってない？(^^ゞ」</source>
        <translation>“Is Miho hanging up on us on purpose, maybe? ^^;”</translation>
    </message>
    <message>
        <source>「ここまで来ると、美穂、わざとやってるんじゃないかって気がしてきた…(^^ゞ」</source>
        <translation>“At this point I’m starting to think Miho does it on purpose… ^^;”</translation>
    </message>
    <message>
        <source>「も…もしもし！…切れちゃったよ。」</source>
        <translation>“H-hello! …We got cut off.”</translation>
    </message>
    <message>
        <source>「美穂のことだから、しばらくはかけてこないと思う…。こっちからかけても、つながらないしね。」</source>
        <translation>“Knowing Miho, she won’t call again for a while… And if we call her, it won’t go through.”</translation>
    </message>
    <message>
        <source>「も…もしもし！…あああ、また切れちゃった…。」</source>
        <translation>“H-hello! …Aaah, cut off again…”</translation>
    </message>
    <message>
        <source>「も…もしもし！…どうしよう。切れちゃった。」</source>
        <translation>“H-hello! …Oh no. We got cut off.”</translation>
    </message>
    <message>
        <source>「これでまた当分、美穂からはかかってこないな。こっちからかけてもつながらないし、ミキオは『ケータイなんていらない』の一点張りだし…。」</source>
        <translation>“That’s the last we’ll hear from Miho for a while. Calling her won’t get through, and Mikio keeps insisting he ‘doesn’t need a phone’…”</translation>
    </message>
    <message>
        <source>「美穂のことだから、しばらくはかけてこないだろうな。こっちからはかけられないし、ミキオはケータイなんて持たない主義だしなぁ…。」</source>
        <translation>“Knowing Miho, she won’t call back for a while. We can’t call her, and Mikio refuses to carry a phone on principle…”</translation>
    </message>
    <message>
        <source>「美穂のやつ、またしばらくかけてこないぞ、きっと。こっちからは連絡のしようがないし、ミキオはケータイ持たない主義だし…。」</source>
        <translation>“I bet Miho won’t call again for ages. We’ve got no way to reach her, and Mikio doesn’t believe in phones…”</translation>
    </message>
    <message>
        <source>「宏子ちゃん、そろそろ駅に戻らないと。帰りの新幹線に乗り遅れちゃうよ。」</source>
        <translation>“Hiroko, we should head back to the station, or we’ll miss the bullet train home.”</translation>
    </message>
    <message>
        <source>「そうね。切符、美穂たちが持ってるんだもんね。」</source>
        <translation>“You’re right. Miho and Mikio have our tickets, after all.”</translation>
    </message>
    <message>
        <source>「そうそう。切符がなきゃ、帰るに帰れないもんな(^^ゞ」</source>
        <translation>“Exactly. No tickets, no way home ^^;”</translation>
    </message>
    <message>
        <source>「ねぇ…%1くん…私ね…美穂たちに会えなくて…ちょっとよかったなって思ってる。」</source>
        <translation>“Hey… %1… you know… I’m kind of glad we didn’t find Miho and Mikio.”</translation>
    </message>
    <message>
        <source>「え？…なんで？」</source>
        <translation>“Huh? …Why?”</translation>
    </message>
    <message>
        <source>「だって…ふたりで、こんなにいろんなところに行けたから…。」</source>
        <translation>“Because… we got to go to so many places, just the two of us…”</translation>
    </message>
    <message>
        <source>「！！！！」</source>
        <translation>“!!!!”</translation>
    </message>
    <message>
        <source>「さ、急ご！早く行かないと、美穂たちとすれ違っちゃうよ！」</source>
        <translation>“Come on, let’s hurry! If we dawdle, we’ll miss Miho and Mikio!”</translation>
    </message>
    <message>
        <source>「もう、夕方になっちゃったね…。」</source>
        <translation>“It’s already evening, huh…”</translation>
    </message>
    <message>
        <source>「そろそろ駅に戻らないと、帰りの新幹線に乗り遅れちゃうな。」</source>
        <translation>“We should get back to the station, or we’ll miss the bullet train home.”</translation>
    </message>
    <message>
        <source>「切符、美穂たちが持ってるんだよね…。美穂に会えないと、帰れないよ。」</source>
        <translation>“Miho and Mikio have our tickets… If we don’t find Miho, we can’t go home.”</translation>
    </message>
    <message>
        <source>「しかし、今日はすごい一日だったなぁ。」</source>
        <translation>“Man, what a day this has been.”</translation>
    </message>
    <message>
        <source>「ほんとにね。ふふっ。」</source>
        <translation>“It really has. Hee hee.”</translation>
    </message>
    <message>
        <source>「でも、俺はすっごく楽しかったよ。美穂たちにジャマされなかったしさ…。」</source>
        <translation>“But I had a really great time. And no Miho and Mikio getting in our way…”</translation>
    </message>
    <message>
        <source>「えっ…」</source>
        <translation>“Oh…”</translation>
    </message>
    <message>
        <source>「あっ、ご、ごめん。今の、深い意味はないから…。」</source>
        <translation>“Ah, s-sorry. I didn’t mean anything by that…”</translation>
    </message>
    <message>
        <source>「ねぇ…駅まで、手、つないでもいい…？」</source>
        <translation>“Hey… can I hold your hand… until we get to the station…?”</translation>
    </message>
    <message>
        <source>「え、え、駅までだぞ！…きょ、今日のところは…な。」</source>
        <translation>“J-j-just to the station! …F-for today, anyway.”</translation>
    </message>
    <message>
        <source>「えへっ。」(嬉しい…)</source>
        <translation>“Hehe.” (I’m so happy…)</translation>
    </message>
    <message>
        <source>「美穂たち…ここにはいないみたいね。」</source>
        <translation>“Miho and Mikio… don’t seem to be here.”</translation>
    </message>
    <message>
        <source>「せめて最初に行くとこくらい、決めとけばよかったなぁ…。」</source>
        <translation>“We should’ve at least decided where to go first…”</translation>
    </message>
    <message>
        <source>「でも、ここまで来たんだもん、ちょっと観光していこうよ。」</source>
        <translation>“Well, we’re here now, so let’s do a little sightseeing.”</translation>
    </message>
    <message>
        <source>「そうだな。時間はたっぷりあるし、そうしよう。」</source>
        <translation>“Yeah. We’ve got plenty of time, so let’s.”</translation>
    </message>
    <message>
        <source>「けっこう楽しかったね！」</source>
        <translation>“That was pretty fun!”</translation>
    </message>
    <message>
        <source>「楽しかったね～。いかにもツゲミって感じでさ。」</source>
        <translation>“That was fun. It felt so very Tsugemi, you know?”</translation>
    </message>
</context>
<context>
    <name>PhoneWords</name>
    <message>
        <source>着信:%1</source>
        <translation>Call: %1</translation>
    </message>
</context>
<context>
    <name>PictureWords</name>
    <message>
        <source>前の晩。ひとりきりの部屋、窓の外に月が出ている。</source>
        <translation>The night before. Alone in the room, with the moon out beyond the window.</translation>
    </message>
    <message>
        <source>テレビにツゲミのCM。五重塔と紅葉が映っている。</source>
        <translation>A Tsugemi ad on TV, showing a five-story pagoda and autumn leaves.</translation>
    </message>
    <message>
        <source>朝の新幹線のホーム。美穂とミキオ、宏子ちゃんが待っている。</source>
        <translation>The bullet-train platform in the morning. Miho, Mikio and Hiroko are waiting.</translation>
    </message>
    <message>
        <source>朝の新幹線のホーム。美穂とミキオ、そして彼が待っている。</source>
        <translation>The bullet-train platform in the morning. Miho and Mikio are waiting, and so is he.</translation>
    </message>
    <message>
        <source>ツゲミ駅。吹き抜けの大きな駅ビルを、人が行き交う。</source>
        <translation>Tsugemi Station. People come and go through the big station building with its open atrium.</translation>
    </message>
    <message>
        <source>嵐山。竹林の向こうに川と山。人影はない。</source>
        <translation>Arashiyama. A river and hills beyond the bamboo grove. No one in sight.</translation>
    </message>
    <message>
        <source>嵐山の竹林と川を背に、ふたり並んで。</source>
        <translation>The two of them side by side, Arashiyama’s bamboo grove and river behind them.</translation>
    </message>
    <message>
        <source>嵐山の竹林と川を背に、美穂たちと四人で。</source>
        <translation>All four, with Miho and Mikio, Arashiyama’s bamboo grove and river behind them.</translation>
    </message>
    <message>
        <source>八坂神社。ちょうちんの下がる朱塗りの本殿。</source>
        <translation>Yasaka Shrine. The vermilion main hall, hung with lanterns.</translation>
    </message>
    <message>
        <source>八坂神社の本殿の前に、ふたりで。</source>
        <translation>The two of them in front of Yasaka Shrine’s main hall.</translation>
    </message>
    <message>
        <source>八坂神社の本殿の前に、美穂たちと四人で。</source>
        <translation>All four, with Miho and Mikio, in front of Yasaka Shrine’s main hall.</translation>
    </message>
    <message>
        <source>夕暮れの鴨川。川の中に飛び石が並んでいる。</source>
        <translation>The Kamo River at dusk. A line of stepping stones crosses the water.</translation>
    </message>
    <message>
        <source>鴨川の飛び石のそばに、ふたりで。</source>
        <translation>The two of them by the stepping stones on the Kamo River.</translation>
    </message>
    <message>
        <source>鴨川の飛び石のそばに、美穂たちと四人で。</source>
        <translation>All four, with Miho and Mikio, by the stepping stones on the Kamo River.</translation>
    </message>
    <message>
        <source>清水寺の舞台。まわりの木々が赤く色づいている。</source>
        <translation>The wooden stage of Kiyomizu-dera, the trees around it turned red.</translation>
    </message>
    <message>
        <source>清水寺の舞台を見上げて、ふたりで。</source>
        <translation>The two of them, looking up at the stage of Kiyomizu-dera.</translation>
    </message>
    <message>
        <source>清水寺の舞台を見上げて、美穂たちと四人で。</source>
        <translation>All four, with Miho and Mikio, looking up at the stage of Kiyomizu-dera.</translation>
    </message>
    <message>
        <source>池に金色の姿を映す金閣寺。</source>
        <translation>Kinkaku-ji, its golden form mirrored in the pond.</translation>
    </message>
    <message>
        <source>金閣寺の池のほとりに、ふたりで。</source>
        <translation>The two of them at the edge of Kinkaku-ji’s pond.</translation>
    </message>
    <message>
        <source>金閣寺の池のほとりに、美穂たちと四人で。</source>
        <translation>All four, with Miho and Mikio, at the edge of Kinkaku-ji’s pond.</translation>
    </message>
    <message>
        <source>銀閣寺。白い砂の庭に、砂を盛った山がひとつ。</source>
        <translation>Ginkaku-ji. A garden of white sand, with a single mound of heaped sand.</translation>
    </message>
    <message>
        <source>銀閣寺の砂の庭に、ふたりで。</source>
        <translation>The two of them in Ginkaku-ji’s sand garden.</translation>
    </message>
    <message>
        <source>銀閣寺の砂の庭に、美穂たちと四人で。</source>
        <translation>All four, with Miho and Mikio, in Ginkaku-ji’s sand garden.</translation>
    </message>
    <message>
        <source>二条城の大きな門と石垣。</source>
        <translation>The great gate and stone walls of Nijo Castle.</translation>
    </message>
    <message>
        <source>二条城の門の前に、ふたりで。</source>
        <translation>The two of them in front of Nijo Castle’s gate.</translation>
    </message>
    <message>
        <source>二条城の門の前に、美穂たちと四人で。</source>
        <translation>All four, with Miho and Mikio, in front of Nijo Castle’s gate.</translation>
    </message>
    <message>
        <source>下鴨神社の朱色の楼門。</source>
        <translation>The vermilion tower gate of Shimogamo Shrine.</translation>
    </message>
    <message>
        <source>森に囲まれた下鴨神社の前に、ふたりで。</source>
        <translation>The two of them in front of Shimogamo Shrine, with the woods all around.</translation>
    </message>
    <message>
        <source>森に囲まれた下鴨神社の前に、美穂たちと四人で。</source>
        <translation>All four, with Miho and Mikio, in front of Shimogamo Shrine, with the woods all around.</translation>
    </message>
    <message>
        <source>哲学の道。疏水に沿って桜が咲いている。</source>
        <translation>The Philosopher’s Path. Cherry trees in bloom along the canal.</translation>
    </message>
    <message>
        <source>桜の哲学の道を、ふたりで。</source>
        <translation>The two of them on the Philosopher’s Path, under the cherry blossoms.</translation>
    </message>
    <message>
        <source>桜の哲学の道を、美穂たちと四人で。</source>
        <translation>All four, with Miho and Mikio, on the Philosopher’s Path, under the cherry blossoms.</translation>
    </message>
    <message>
        <source>夕日を背にした東寺の五重塔。</source>
        <translation>To-ji’s five-story pagoda against the setting sun.</translation>
    </message>
    <message>
        <source>東寺の五重塔の前に、ふたりで。</source>
        <translation>The two of them in front of To-ji’s five-story pagoda.</translation>
    </message>
    <message>
        <source>東寺の五重塔の前に、美穂たちと四人で。</source>
        <translation>All four, with Miho and Mikio, in front of To-ji’s five-story pagoda.</translation>
    </message>
    <message>
        <source>バスの中。ふたり並んで座っている。</source>
        <translation>On the bus. The two of them sit side by side.</translation>
    </message>
    <message>
        <source>バスの中。美穂たちと四人で座っている。</source>
        <translation>On the bus. All four sit together, Miho and Mikio too.</translation>
    </message>
    <message>
        <source>美穂とミキオ、見つけた！</source>
        <translation>Miho and Mikio: found them!</translation>
    </message>
    <message>
        <source>顔をまっかにしたふたり。</source>
        <translation>The two of them, faces bright red.</translation>
    </message>
    <message>
        <source>不満そうな美穂と、頭をかくミキオ。</source>
        <translation>Miho looking put out, and Mikio scratching his head.</translation>
    </message>
    <message>
        <source>公園の奥の小さな神社。赤い鳥居が立っている。</source>
        <translation>A little shrine at the back of the park, with a red torii gate.</translation>
    </message>
    <message>
        <source>鳥居の下に、白いひげの神様があらわれた！</source>
        <translation>A white-bearded god appears under the torii!</translation>
    </message>
    <message>
        <source>公園のベンチと、ジュースの自動販売機。</source>
        <translation>A park bench, and a vending machine selling juice.</translation>
    </message>
    <message>
        <source>いたずらな風が、さっと吹き抜けた！</source>
        <translation>A mischievous breeze sweeps through!</translation>
    </message>
    <message>
        <source>思い切って、彼にそっと寄りそう。</source>
        <translation>Taking the plunge, she leans in gently against him.</translation>
    </message>
    <message>
        <source>ベンチで、ジュースを受け取る。</source>
        <translation>On the bench, taking the juice.</translation>
    </message>
    <message>
        <source>ジュースを手に、首をかしげる彼。</source>
        <translation>Juice in hand, he tilts his head, puzzled.</translation>
    </message>
    <message>
        <source>張り紙に「本日定休日」。</source>
        <translation>A notice on it reads “Closed today: regular holiday.”</translation>
    </message>
    <message>
        <source>プシュッ！炭酸が顔に吹き出した。</source>
        <translation>Pssht! The soda sprays right in the face.</translation>
    </message>
    <message>
        <source>夕方のツゲミ駅のホームに、四人そろって。</source>
        <translation>All four together on the platform at Tsugemi Station, in the evening.</translation>
    </message>
    <message>
        <source>帰りの新幹線。夕焼けの窓辺に、ふたり並んで。</source>
        <translation>The bullet train home. The two of them side by side at the window, the sky glowing red.</translation>
    </message>
    <message>
        <source>夕日に染まるツゲミをあとにして。</source>
        <translation>Leaving Tsugemi behind, bathed in the setting sun.</translation>
    </message>
    <message>
        <source>美穂がこっそりウインク。</source>
        <translation>Miho sneaks a wink.</translation>
    </message>
    <message>
        <source>新幹線の窓辺で、寄りそうふたり。</source>
        <translation>The two of them, snuggled close at the bullet train’s window.</translation>
    </message>
    <message>
        <source>おみくじを開くと、末吉。</source>
        <translation>The fortune, opened: Future Blessing.</translation>
    </message>
    <message>
        <source>おみくじを開くと、吉。</source>
        <translation>The fortune, opened: Blessing.</translation>
    </message>
    <message>
        <source>おみくじを開くと、小吉。</source>
        <translation>The fortune, opened: Small Blessing.</translation>
    </message>
    <message>
        <source>おみくじを開くと、中吉。</source>
        <translation>The fortune, opened: Middle Blessing.</translation>
    </message>
    <message>
        <source>おみくじを開くと、大吉！</source>
        <translation>The fortune, opened: Great Blessing!</translation>
    </message>
    <message>
        <source>アクリル画で描いたツゲミの街並み。</source>
        <translation>The streets of Tsugemi, painted in acrylics.</translation>
    </message>
    <message>
        <source>写真を貼ったロケ班の地図。</source>
        <translation>The location team’s map, with photos stuck on it.</translation>
    </message>
    <message>
        <source>花と「ありがとう」のカード。</source>
        <translation>Flowers and a “Thank you” card.</translation>
    </message>
</context>
<context>
    <name>Places</name>
    <message>
        <source>嵐山</source>
        <translation>Arashiyama</translation>
    </message>
    <message>
        <source>八坂神社</source>
        <translation>Yasaka Shrine</translation>
    </message>
    <message>
        <source>鴨川</source>
        <translation>Kamo River</translation>
    </message>
    <message>
        <source>清水寺</source>
        <translation>Kiyomizu-dera</translation>
    </message>
    <message>
        <source>金閣寺</source>
        <translation>Kinkaku-ji</translation>
    </message>
    <message>
        <source>銀閣寺</source>
        <translation>Ginkaku-ji</translation>
    </message>
    <message>
        <source>二条城</source>
        <translation>Nijo Castle</translation>
    </message>
    <message>
        <source>下鴨神社</source>
        <translation>Shimogamo Shrine</translation>
    </message>
    <message>
        <source>哲学の道</source>
        <translation>Philosopher’s Path</translation>
    </message>
    <message>
        <source>東寺</source>
        <translation>To-ji</translation>
    </message>
</context>
<context>
    <name>PlacesInSentence</name>
    <message>
        <source>嵐山</source>
        <translation>Arashiyama</translation>
    </message>
    <message>
        <source>八坂神社</source>
        <translation>Yasaka Shrine</translation>
    </message>
    <message>
        <source>鴨川</source>
        <translation>the Kamo River</translation>
    </message>
    <message>
        <source>清水寺</source>
        <translation>Kiyomizu-dera</translation>
    </message>
    <message>
        <source>金閣寺</source>
        <translation>Kinkaku-ji</translation>
    </message>
    <message>
        <source>銀閣寺</source>
        <translation>Ginkaku-ji</translation>
    </message>
    <message>
        <source>二条城</source>
        <translation>Nijo Castle</translation>
    </message>
    <message>
        <source>下鴨神社</source>
        <translation>Shimogamo Shrine</translation>
    </message>
    <message>
        <source>哲学の道</source>
        <translation>the Philosopher’s Path</translation>
    </message>
    <message>
        <source>東寺</source>
        <translation>To-ji</translation>
    </message>
</context>
<context>
    <name>PrologueLines</name>
    <message>
        <source>俺は%1。彼女なし、明日の休みの予定もなし。…なんか、さみしいよなぁ～。</source>
        <translation>I’m %1. No girlfriend, no plans for my day off tomorrow. …Kinda lonely, huh.</translation>
    </message>
    <message>
        <source>「ネットも飽きちゃったし…テレビでもつけるか。」</source>
        <translation>“I’m sick of the internet… Guess I’ll turn on the TV.”</translation>
    </message>
    <message>
        <source>「お、ツゲミのCMだ。いいなぁ、行ってみたいなぁ…。でも、一人で行ってもむなしいだけだよな…。」</source>
        <translation>“Oh, an ad for Tsugemi. Looks great… I’d love to go. But going alone would just be sad…”</translation>
    </message>
    <message>
        <source>私は宏子。どこにでもいる、普通の女の子。今、友達の美穂からの電話を待ってるところ。なんか、頼みたいことがあるんだって。</source>
        <translation>I’m Hiroko. Just an ordinary girl, like any other. Right now I’m waiting for a call from my friend Miho. She says she has a favor to ask.</translation>
    </message>
    <message>
        <source>「電話が来るまで、テレビでも見てようっと。」</source>
        <translation>“I’ll watch some TV until she calls.”</translation>
    </message>
    <message>
        <source>「あっ、ツゲミのCM！これ、大好きなんだよね～。いつか行ってみたいな…まだ見ぬ彼氏といっしょに、なんてね。」</source>
        <translation>“Oh, the Tsugemi ad! I love this one. I want to go someday… with a boyfriend I haven’t even met yet. Just kidding.”</translation>
    </message>
    <message>
        <source>(電話なんて珍しいな…って、美穂から？クラスメイトで、俺の親友ミキオの彼女だ。)</source>
        <translation>(A phone call? That’s rare… Wait, it’s Miho? She’s in my class, and she’s my best friend Mikio’s girlfriend.)</translation>
    </message>
    <message>
        <source>「もしもし？%1くん？私、美穂。ねぇ、明日、暇？」</source>
        <translation>“Hello? %1? It’s me, Miho. Hey, are you free tomorrow?”</translation>
    </message>
    <message>
        <source>「いきなりそれかよ～。どうせ暇だってわかってて聞いてるだろ？…うん、暇だよ。」</source>
        <translation>“Straight to the point, huh? You already know I’m free, don’t you? …Yeah, I’m free.”</translation>
    </message>
    <message>
        <source>「よかった～！明日ね、ツゲミに日帰りで遊びに行くの。今、来られそうな人に片っ端から電話してるとこ。…で、もちろん来るよね？っていうか、もう決定！」</source>
        <translation>“Yay! We’re taking a day trip to Tsugemi tomorrow, and I’m calling everyone who might come. …So you’re coming, right? Actually, it’s already decided!”</translation>
    </message>
    <message>
        <source>「おいおい、勝手に決めるなよ～。…まぁ、バイト代も貯まってるし、ツゲミは行ってみたかったからいいけどさ。で、他に誰が来るの？」</source>
        <translation>“Whoa, whoa, don’t decide for me. …Well, I’ve saved up from my part-time job, and I’ve always wanted to see Tsugemi, so okay. Who else is coming?”</translation>
    </message>
    <message>
        <source>「ミキオと宏子は来るって。…え、なに？まさか来ないつもり？」</source>
        <translation>“Mikio and Hiroko said they’re in. …Huh, what? Don’t tell me you’re backing out?”</translation>
    </message>
    <message>
        <source>(宏子ちゃんも来るのか…！実は俺、宏子ちゃんのこと、ずっと気になってるんだよな…。)</source>
        <translation>(Hiroko’s coming too…! Truth is, I’ve had a thing for Hiroko for ages…)</translation>
    </message>
    <message>
        <source>「行く行く！絶対行く！で、何時にどこ集合？」</source>
        <translation>“I’m in, I’m in! Totally in! So when and where do we meet?”</translation>
    </message>
    <message>
        <source>「なによ～、急にやる気出しちゃって。ふ～ん？…ま、いっか。朝９時に新幹線のホームに集合ね。格安チケット、もう買ってあるから！」</source>
        <translation>“Ooh, where’d all that enthusiasm come from? Hmmm? …Well, whatever. Nine a.m., bullet-train platform. I already bought cheap tickets!”</translation>
    </message>
    <message>
        <source>「あ、電話！美穂からだ。」</source>
        <translation>“Oh, the phone! It’s Miho.”</translation>
    </message>
    <message>
        <source>「もしもし、宏子？ごめんね～、待たせちゃって。」</source>
        <translation>“Hello, Hiroko? Sorry I kept you waiting!”</translation>
    </message>
    <message>
        <source>「ううん、大丈夫。それで、頼みたいことって何？」</source>
        <translation>“No, it’s fine. So, what’s the favor?”</translation>
    </message>
    <message>
        <source>「明日ね、ツゲミに日帰りで行こうと思って。今、みんなに電話かけまくってるとこなの。」</source>
        <translation>“I want to go on a day trip to Tsugemi tomorrow. I’m calling everybody I know right now.”</translation>
    </message>
    <message>
        <source>「わぁ、行きたい行きたい！他に誰が来るの？美穂の彼氏は当然来るよね？」</source>
        <translation>“Ooh, I want to go, I want to go! Who else is coming? Your boyfriend, obviously?”</translation>
    </message>
    <message>
        <source>「うん、ミキオはもちろん強制参加。あと%1君が参加決定済み。」</source>
        <translation>“Yep, Mikio’s coming whether he likes it or not. And %1’s already signed up.”</translation>
    </message>
    <message>
        <source>(えっ、%1君も…！？私が%1君のこと好きなの、美穂、気づいてるのかな…。)</source>
        <translation>(Wait, %1 too…?! Does Miho know that I like %1…?)</translation>
    </message>
    <message>
        <source>「…宏子？どうしたの、急に黙っちゃって。」</source>
        <translation>“…Hiroko? What’s up? You went all quiet.”</translation>
    </message>
    <message>
        <source>「えっ！？う、ううん、なんでもない！で、待ち合わせはどこ？」</source>
        <translation>“Huh?! N-no, it’s nothing! So, where are we meeting?”</translation>
    </message>
    <message>
        <source>「朝９時に新幹線のホームね。格安チケット、もう取ってあるから！」</source>
        <translation>“Nine a.m. on the bullet-train platform. I’ve already got cheap tickets!”</translation>
    </message>
    <message>
        <source>「美穂とミキオ、仲いいよなぁ…ちょっとうらやましいな。でも、明日が楽しみになってきた！今日は早く寝ようっと。」</source>
        <translation>“Miho and Mikio sure are close… I’m a little jealous. But now I can’t wait for tomorrow! Early night for me.”</translation>
    </message>
    <message>
        <source>「明日、楽しみだな～。そうだ、新幹線で食べるお菓子、買いに行かなきゃ！」</source>
        <translation>“I can’t wait for tomorrow! Oh, right, I have to go buy snacks for the bullet train!”</translation>
    </message>
    <message>
        <source>そして次の日。</source>
        <translation>The next day.</translation>
    </message>
    <message>
        <source>「%1く～ん！こっち、こっち！」</source>
        <translation>“%1! Over here, over here!”</translation>
    </message>
    <message>
        <source>「あれ？早めに来たつもりだったのに、みんなもっと早いじゃん。」</source>
        <translation>“Huh? I thought I was early, but you guys beat me to it.”</translation>
    </message>
    <message>
        <source>「おはよう。%1くん。」</source>
        <translation>“Good morning, %1.”</translation>
    </message>
    <message>
        <source>「あ、お、おはよう、宏子ちゃん！…って、今日はこの４人だけ？」</source>
        <translation>“Oh, g-good morning, Hiroko! …Wait, is it just the four of us today?”</translation>
    </message>
    <message>
        <source>「昨日の今日だもん、集まったのはこれだけ。ま、ダブルデートみたいなもんね！」</source>
        <translation>“I only asked around yesterday, so this is everyone. Well, it’s kind of like a double date!”</translation>
    </message>
    <message>
        <source>「ダ、ダブルデートって…なに言ってんだよ、あはは…(^^ゞ」</source>
        <translation>“A d-double date…? What are you talking about, ha ha… ^^;”</translation>
    </message>
    <message>
        <source>「くすっ…。」</source>
        <translation>“Hee hee…”</translation>
    </message>
    <message>
        <source>「あ、美穂たち、もう来てる。」</source>
        <translation>“Oh, Miho and Mikio are already here.”</translation>
    </message>
    <message>
        <source>「宏子～！こっちこっち！おはよう！」</source>
        <translation>“Hirokooo! Over here, over here! Morning!”</translation>
    </message>
    <message>
        <source>「おはよう、宏子ちゃん。」</source>
        <translation>“Morning, Hiroko.”</translation>
    </message>
    <message>
        <source>「あ。お、おはよう。%1くん…！」</source>
        <translation>“Oh. G-good morning, %1…!”</translation>
    </message>
    <message>
        <source>「よし、これで全員そろったね！」</source>
        <translation>“Okay, that’s everyone!”</translation>
    </message>
    <message>
        <source>「え、これで全員なの？」</source>
        <translation>“Huh? This is everyone?”</translation>
    </message>
    <message>
        <source>「美穂が声かけたの、昨日だろ？暇なヤツしか来られないって。」</source>
        <translation>“Miho only asked around yesterday, right? Only people with nothing better to do could make it.”</translation>
    </message>
    <message>
        <source>「暇なヤツで悪かったな。…宏子ちゃんは、わざわざ予定空けてくれたんだろ？」</source>
        <translation>“Well, sorry for having nothing better to do. …Hiroko, you must have cleared your schedule for this, right?”</translation>
    </message>
    <message>
        <source>「ううん、全然。私も暇だったから。」</source>
        <translation>“No, not at all. I was free too.”</translation>
    </message>
    <message>
        <source>「なんか、ダブルデートみたいだね～！」</source>
        <translation>“It’s kind of like a double date, isn’t it!”</translation>
    </message>
    <message>
        <source>「デートって…そういうのはカップルがするもんだろ。」</source>
        <translation>“A date…? Dates are for couples.”</translation>
    </message>
    <message>
        <source>(…そんなに、きっぱり否定しなくてもいいのに。)</source>
        <translation>(…He didn’t have to deny it quite so flatly.)</translation>
    </message>
    <message>
        <source>「それじゃ、ツゲミに向けて出発～！」</source>
        <translation>“All right! Next stop, Tsugemi!”</translation>
    </message>
    <message>
        <source>「いっけ～！新幹線、がんばれ～！」</source>
        <translation>“Go, go, go! You can do it, bullet train!”</translation>
    </message>
    <message>
        <source>「あはは、二人とも朝からテンション高いなぁ。」</source>
        <translation>“Ha ha, you two are way too hyper for this early in the morning.”</translation>
    </message>
    <message>
        <source>ツゲミ駅。</source>
        <translation>Tsugemi Station.</translation>
    </message>
    <message>
        <source>「へぇ～、駅はずいぶん近代的だな。人も多いし、東京とあんまり変わらないや。」</source>
        <translation>“Huh, the station’s really modern. And crowded, too. It’s not much different from Tokyo.”</translation>
    </message>
    <message>
        <source>「さっき通ってきた駅ビル、吹き抜けになってて、すっごくきれいだったね！」</source>
        <translation>“That station building we just came through was so beautiful, with that big open atrium!”</translation>
    </message>
    <message>
        <source>「ほんと、でっかいビルだよなぁ。ツゲミタワーがちっちゃく見えるよ。」</source>
        <translation>“Yeah, it’s a huge building. It makes Tsugemi Tower look tiny.”</translation>
    </message>
    <message>
        <source>「ねぇ、美穂…って、あれ？美穂がいない…！？」</source>
        <translation>“Hey, Miho… Huh? Where’s Miho…?!”</translation>
    </message>
    <message>
        <source>「どうしたの？」</source>
        <translation>“What’s wrong?”</translation>
    </message>
    <message>
        <source>「%1くん、大変！<byte value="xd"/>
&#x3000;美穂たちが先にバスに乗って、行っちゃったみたい！」</source>
        <translation>“%1, this is bad!<byte value="xd"/>
Looks like Miho and Mikio got on a bus and left without us!”</translation>
    </message>
    <message>
        <source>「えぇっ！？追いかけようにも…バスの行き先って、こんなにたくさんあるのかよ…。」</source>
        <translation>“Whaaat?! We could go after them, but… the buses go to this many places?”</translation>
    </message>
    <message>
        <source>「じゃあ、今日行くつもりだった場所のどこかに、私たちも行ってみようよ。」</source>
        <translation>“Then let’s head for one of the places on today’s plan ourselves.”</translation>
    </message>
    <message>
        <source>「うん、それがいいね。じゃぁ、どこに行くバスに乗ろうか。」</source>
        <translation>“Yeah, good idea. So, which bus should we take?”</translation>
    </message>
</context>
<context>
    <name>ReaderMenu</name>
    <message>
        <source>オート：%1</source>
        <translation>Auto: %1</translation>
    </message>
    <message>
        <source>言語</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>履歴</source>
        <translation>History</translation>
    </message>
    <message>
        <source>オート</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>スキップ</source>
        <translation>Skip</translation>
    </message>
    <message>
        <source>振動</source>
        <translation>Vibration</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>オフ</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>ゆっくり</source>
        <translation>Slow</translation>
    </message>
    <message>
        <source>ふつう</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>はやい</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>音量</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>効果音</source>
        <translation>Sound Effects</translation>
    </message>
    <message>
        <source>ミュート</source>
        <translation>Mute</translation>
    </message>
    <message>
        <source>画面サイズ</source>
        <translation>Window Size</translation>
    </message>
    <message>
        <source>等倍</source>
        <translation>1×</translation>
    </message>
    <message>
        <source>1.5倍</source>
        <translation>1.5×</translation>
    </message>
    <message>
        <source>2倍</source>
        <translation>2×</translation>
    </message>
    <message>
        <source>3倍</source>
        <translation>3×</translation>
    </message>
    <message>
        <source>フルスクリーン</source>
        <translation>Full Screen</translation>
    </message>
</context>
<context>
    <name>ReunionLines</name>
    <message>
        <source>「ぃよう！君たち。遅かったじゃないか。なぁんてね。ごめんごめん。心配した？」</source>
        <translation>“Yo, you two! What took you so long? Juuust kidding. Sorry, sorry. Were you worried?”</translation>
    </message>
    <message>
        <source>「ぃよう！君たち。なぁんかいい雰囲気のところ、お邪魔しちゃったかな！？」</source>
        <translation>“Yo, you two! Ooh, did I just walk in on a moment?!”</translation>
    </message>
    <message>
        <source>「なんか…ここに美穂たちがいるような気がするんだよな。」</source>
        <translation>“I dunno… I’ve got a feeling Miho and Mikio are here.”</translation>
    </message>
    <message>
        <source>「えっ？%1くんもそう思う！？実は私も、そんな気がしてしょうがないの。」</source>
        <translation>“Huh? You think so too, %1?! Actually, I can’t shake that feeling either.”</translation>
    </message>
    <message>
        <source>「もし本当にいたら、俺たち、よっぽど気が合うってことだよな。」</source>
        <translation>“If they really are here, I guess we’re totally on the same wavelength.”</translation>
    </message>
    <message>
        <source>「ふふっ、そうかもね。…あっ！！」</source>
        <translation>“Hee hee, maybe so. …Ah!!”</translation>
    </message>
    <message>
        <source>「うわっ！？」</source>
        <translation>“Whoa?!”</translation>
    </message>
    <message>
        <source>「あの…あのね？%1くん。何かわたし、ここに美穂たちが来そうな気がするの。」</source>
        <translation>“Um… you know what, %1? I have a feeling Miho and Mikio are going to turn up here.”</translation>
    </message>
    <message>
        <source>「えっ、宏子ちゃんも？実は俺も、さっきからそんな気がしてたんだ。」</source>
        <translation>“Huh, you too, Hiroko? Actually, I’ve had the same feeling for a while now.”</translation>
    </message>
    <message>
        <source>「ほんとに美穂たちがいたら、私たち、すっごく気が合うってことだね。」</source>
        <translation>“If they’re really here, that means we’re totally on the same wavelength.”</translation>
    </message>
    <message>
        <source>「だな。…って、あっ！おーい、美穂～！！」</source>
        <translation>“Yeah. …Wait, there! Hey, Mihooo!!”</translation>
    </message>
    <message>
        <source>「…くすっ。」</source>
        <translation>“…Hee hee.”</translation>
    </message>
    <message>
        <source>「あははははっ！」</source>
        <translation>“Ahahahaha!”</translation>
    </message>
    <message>
        <source>「な、何よ～。何がそんなにおかしいの？」</source>
        <translation>“W-what? What’s so funny?”</translation>
    </message>
    <message>
        <source>「いや、なんでもないよ。」</source>
        <translation>“Nah, it’s nothing.”</translation>
    </message>
    <message>
        <source>「なんだか、これからいいことがありそうな気がする！」</source>
        <translation>“I have a feeling something good is going to happen from now on!”</translation>
    </message>
    <message>
        <source>「…変なの、君たち。」</source>
        <translation>“…You two are weird.”</translation>
    </message>
    <message>
        <source>「ここ、すごくいい雰囲気だなぁ。」</source>
        <translation>“This place has a really nice feel to it.”</translation>
    </message>
    <message>
        <source>「ツゲミって、ほんとに素敵なところね。」</source>
        <translation>“Tsugemi really is a lovely place.”</translation>
    </message>
    <message>
        <source>「ミキオと美穂がうらやましいよ。恋人同士で来たら、きっとまた違って見えるんだろうなぁ。」</source>
        <translation>“I’m jealous of Mikio and Miho. I bet it all looks different when you’re here as a couple.”</translation>
    </message>
    <message>
        <source>「ふうん…%1くんって、フリーな人なんだ。」</source>
        <translation>“Hmm… so you’re single, %1?”</translation>
    </message>
    <message>
        <source>「残念ながら、ね。」</source>
        <translation>“Sadly, yes.”</translation>
    </message>
    <message>
        <source>「実はね…今日、腕組んで歩けたらいいなって、ちょっとだけ思ってたんだ…。」</source>
        <translation>“You know… I was kind of hoping we could walk arm in arm today… just a little.”</translation>
    </message>
    <message>
        <source>「えっ？今、なんて…？」</source>
        <translation>“Huh? What did you just say…?”</translation>
    </message>
    <message>
        <source>「だから…その…今日は…」</source>
        <translation>“I said… um… today…”</translation>
    </message>
    <message>
        <source>「うわっ！み、美穂！？」</source>
        <translation>“Whoa! M-Miho?!”</translation>
    </message>
    <message>
        <source>「ち、違うの！なんでもないの！べ、別にそんなんじゃないんだから！」</source>
        <translation>“I-it’s not what it looks like! It’s nothing! I-it’s not like that at all!”</translation>
    </message>
    <message>
        <source>「あれぇ～？宏子、顔まっかだよ～？」</source>
        <translation>“Ooh? Hiroko, your face is bright red!”</translation>
    </message>
    <message>
        <source>「は、ははは…。(ちぇっ…。)」</source>
        <translation>“Ha… ha ha…” (Dang it…)</translation>
    </message>
    <message>
        <source>(あ…目に何か入っちゃった…。)</source>
        <translation>(Oh… something got in my eye…)</translation>
    </message>
    <message>
        <source>「%1くん…なんか、目にゴミが入ったみたい…。」</source>
        <translation>“%1… I think something got in my eye…”</translation>
    </message>
    <message>
        <source>「えっ、大丈夫か！？」</source>
        <translation>“Huh? Are you okay?!”</translation>
    </message>
    <message>
        <source>(わ、すごく心配してくれてる…。ほんとはもう平気なんだけど…ちょっとだけ、いたずらしちゃおうかな。)</source>
        <translation>(Wow, he’s really worried about me… It’s fine now, actually… Maybe I’ll tease him, just a little.)</translation>
    </message>
    <message>
        <source>「ね、よ～く見てくれる…？」</source>
        <translation>“Hey, could you take a really close look…?”</translation>
    </message>
    <message>
        <source>「よし、見せてみな。」</source>
        <translation>“Okay, let me see.”</translation>
    </message>
    <message>
        <source>(…そっと、目を閉じちゃおう…。)</source>
        <translation>(…And now I’ll quietly close my eyes…)</translation>
    </message>
    <message>
        <source>「きゃっ！み、美穂！？」</source>
        <translation>“Eek! M-Miho?!”</translation>
    </message>
    <message>
        <source>「やっと会えたなぁ！いや～、よかったよかった！」</source>
        <translation>“We finally found you! Man, what a relief!”</translation>
    </message>
    <message>
        <source>(あ…あれっ？なんか%1くん、私のことはもう忘れちゃったみたい…。あ痛たた…。)</source>
        <translation>(Huh…? Looks like %1 has already forgotten all about me… Ouch…)</translation>
    </message>
    <message>
        <source>「あっ！美穂たち、ここにいたぞ！」</source>
        <translation>“Hey! Miho and Mikio are here!”</translation>
    </message>
    <message>
        <source>「もう～、あちこち探したんだからね！」</source>
        <translation>“Geez, we looked for you everywhere!”</translation>
    </message>
    <message>
        <source>「ごめんごめん！でも、帰る前に会えてよかったよ～。」</source>
        <translation>“Sorry, sorry! But I’m glad we found each other before going home!”</translation>
    </message>
    <message>
        <source>「ほんとだよ。帰りの切符、美穂が全部持ってるんだからな。会えなかったら大変なことになってたぞ。」</source>
        <translation>“No kidding. Miho’s got all our tickets home. If we hadn’t met up, we’d have been in big trouble.”</translation>
    </message>
    <message>
        <source>「えへへ…(^^ゞ」</source>
        <translation>“Ehehe… ^^;”</translation>
    </message>
</context>
<context>
    <name>SceneLines</name>
    <message>
        <source>しばらく時間が経って…</source>
        <translation>Some time passes…</translation>
    </message>
</context>
<context>
    <name>ScreenReaderWords</name>
    <message>
        <source>お知らせ</source>
        <translation>Announcements</translation>
    </message>
    <message>
        <source>&#x3000;</source>
        <translation> </translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>場面の絵</source>
        <translation>Scene picture</translation>
    </message>
    <message>
        <source>絵：%1</source>
        <translation>Picture: %1</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>ケータイが鳴っている。%1</source>
        <translation>The phone is ringing. %1</translation>
    </message>
    <message>
        <source>ツゲミ駅</source>
        <translation>Tsugemi Station</translation>
    </message>
    <message>
        <source>行き先を選ぶ。いまいるのは%1。</source>
        <translation>Choose a destination. Now at: %1.</translation>
    </message>
    <message>
        <source>いま選んでいるのは%1。</source>
        <translation>Selected: %1.</translation>
    </message>
    <message>
        <source>まだ美穂たちの足あとはない。</source>
        <translation>No trace of Miho and Mikio yet.</translation>
    </message>
    <message>
        <source>美穂たちが行ったところ：%1。</source>
        <translation>Where Miho and Mikio have been: %1.</translation>
    </message>
    <message>
        <source>%1を開いた。</source>
        <translation>Opened the %1. </translation>
    </message>
</context>
<context>
    <name>SetupDialog</name>
    <message>
        <source>おとこのこ</source>
        <translation>Boy</translation>
    </message>
    <message>
        <source>おんなのこ</source>
        <translation>Girl</translation>
    </message>
    <message>
        <source>トワリコ(ゲーム設定)</source>
        <translation>Towariko (Game Setup)</translation>
    </message>
    <message>
        <source>ゲームの設定をしましょう。</source>
        <translation>Let’s set up your game.</translation>
    </message>
    <message>
        <source>あなたは…</source>
        <translation>You are…</translation>
    </message>
    <message>
        <source>あなたはゲーム中で片思いの「宏子ちゃん」とデートをします。</source>
        <translation>You go on a date with Hiroko, the girl you secretly like.</translation>
    </message>
    <message>
        <source>あなたのお名前を教えてください。</source>
        <translation>Please tell us your name.</translation>
    </message>
    <message>
        <source>あなたはゲーム中で「宏子ちゃん」になり、片思いの彼とデートをします。</source>
        <translation>You are Hiroko, going on a date with the boy you secretly like.</translation>
    </message>
    <message>
        <source>男の子の名前を決めてください。</source>
        <translation>Please choose a name for the boy.</translation>
    </message>
</context>
<context>
    <name>ShrineLines</name>
    <message>
        <source>「あれ？バスが来るまでにすごく時間があるなぁ。」</source>
        <translation>“Huh? There’s ages to wait until the bus comes.”</translation>
    </message>
    <message>
        <source>「あっちに公園があるよ。バスが来るまで、ジュースでも飲んで待ってようよ。」</source>
        <translation>“There’s a park over there. Let’s get some juice and wait there till the bus comes.”</translation>
    </message>
    <message>
        <source>「うん、そうしよう。」</source>
        <translation>“Sure, let’s do that.”</translation>
    </message>
    <message>
        <source>「じゃあ私、ジュース買ってくるね。ここで待ってて！」</source>
        <translation>“Then I’ll go buy the juice. Wait here!”</translation>
    </message>
    <message>
        <source>あれ？こんなところに小さな神社がある。…ってことは、この公園、神社の境内だったのか。</source>
        <translation>Huh? There’s a little shrine here. …So this park is actually a shrine’s grounds.</translation>
    </message>
    <message>
        <source>「あれっ…。ねぇ%1君、次のバスが来るまで、すごく時間があるよ。どうしよう…。」</source>
        <translation>“Huh… Hey, %1, there’s ages until the next bus. What should we do…?”</translation>
    </message>
    <message>
        <source>「あそこに公園があるから、そこで待ってようか。」</source>
        <translation>“There’s a park over there. Want to wait there?”</translation>
    </message>
    <message>
        <source>「うん、そうしよっか。」</source>
        <translation>“Mm, let’s.”</translation>
    </message>
    <message>
        <source>「俺、あっちの自販機でジュース買ってくるよ。ここで待ってて。」</source>
        <translation>“I’ll go get us some juice from the vending machine over there. Wait here.”</translation>
    </message>
    <message>
        <source>%1君、行っちゃった…。あれっ？こんなところに小さな神社がある。…ということは、この公園は神社の境内だったのね…。</source>
        <translation>%1’s gone… Huh? There’s a little shrine here. …So this park is really the grounds of a shrine…</translation>
    </message>
    <message>
        <source>「いょう！よく来たな！」</source>
        <translation>“Well, hello there! Good of you to come!”</translation>
    </message>
    <message>
        <source>「どわっ！？だ、誰！？」</source>
        <translation>“Gwah?! Wh-who are you?!”</translation>
    </message>
    <message>
        <source>「わしは神様じゃ。人の恋路にちょっかいを出すのが大好きな、おせっかいな神様じゃぞい。」</source>
        <translation>“Why, I’m a god, that’s who! A meddlesome old god who dearly loves poking his nose into other folks’ love lives, don’t you know.”</translation>
    </message>
    <message>
        <source>「か、か、神様ぁ！？」</source>
        <translation>“A-a-a god?!”</translation>
    </message>
    <message>
        <source>「これこれ、そう慌てるでない。お前さんがなかなか信心深そうじゃったから、ちょいと声をかけてみたんじゃよ。」</source>
        <translation>“Now, now, no need to panic. You looked like a rather devout young fellow, so I thought I’d have a little word.”</translation>
    </message>
    <message>
        <source>「は、はぁ…あはは…(^^ゞ」</source>
        <translation>“Uh, um… ha ha… ^^;”</translation>
    </message>
    <message>
        <source>「近いうちに、きっといいことがあるぞい。…おっと、わしはそろそろ消えねばならん。またツゲミに来たら、顔を見せに寄るんじゃぞ。」</source>
        <translation>“Something good’ll come your way before long, mark my words. …Oops, time I vanished. Next time you’re in Tsugemi, drop by and show your face, y’hear?”</translation>
    </message>
    <message>
        <source>き、消えた…。</source>
        <translation>H-he vanished…</translation>
    </message>
    <message>
        <source>「%1く～ん、ジュース買ってき…！キャッ！」</source>
        <translation>“%1, I got the jui— Eek!”</translation>
    </message>
    <message>
        <source>風が…！</source>
        <translation>The wind…!</translation>
    </message>
    <message>
        <source>「あ、あの…はい、これ、ジュース…。」</source>
        <translation>“U-um… here. Your juice…”</translation>
    </message>
    <message>
        <source>「あ…うん、ありがと…。」</source>
        <translation>“Oh… yeah, thanks…”</translation>
    </message>
    <message>
        <source>(一瞬、いいものが見えちゃったけど…見なかったことにしよう。な、神様？)</source>
        <translation>(For a second there I saw something nice… but I’ll pretend I didn’t. Right, God?)</translation>
    </message>
    <message>
        <source>「(そうじゃな！)」</source>
        <translation>“(Right you are!)”</translation>
    </message>
    <message>
        <source>「きゃっ！？だ、誰…！？」</source>
        <translation>“Eek?! Wh-who’s there…?!”</translation>
    </message>
    <message>
        <source>「か、神様…！？」</source>
        <translation>“A… a god…?!”</translation>
    </message>
    <message>
        <source>「これこれ、そう慌てるでない。お嬢さんがなかなか信心深そうじゃったから、ちょいと声をかけてみたんじゃよ。」</source>
        <translation>“Now, now, no need to panic. You looked like a rather devout young lady, so I thought I’d have a little word.”</translation>
    </message>
    <message>
        <source>「もしかして…さっき神社でお参りしたから？」</source>
        <translation>“Is it… because I prayed at the shrine earlier?”</translation>
    </message>
    <message>
        <source>「お嬢さん、今、恋をしておるじゃろ。ひとつ、アドバイスをしてやろうかの。」</source>
        <translation>“You’re in love right now, aren’t you, missy? Let an old god give you a word of advice.”</translation>
    </message>
    <message>
        <source>「思い切って、大胆にいってみるんじゃ。今がチャンスじゃぞい。…おっと、わしはそろそろ消えねばならん。またツゲミに来たら、遊びに寄っておくれ。」</source>
        <translation>“Take the plunge and be bold! Now’s your chance, don’t you know. …Oops, time I vanished. Next time you’re in Tsugemi, do drop by for a visit.”</translation>
    </message>
    <message>
        <source>消えちゃった…。大胆に、かぁ…。</source>
        <translation>He vanished… ‘Be bold,’ huh…</translation>
    </message>
    <message>
        <source>「宏子ちゃ～ん！ジュース買ってきたよ～！」</source>
        <translation>“Hirokooo! I got the juice!”</translation>
    </message>
    <message>
        <source>%1君が帰ってきた。よ～し…！</source>
        <translation>%1’s back. Okaaay… here goes…!</translation>
    </message>
    <message>
        <source>「%1君、どうも…ありがとう…。」</source>
        <translation>“%1… thank you… so much…”</translation>
    </message>
    <message>
        <source>「え…？あ、このジュース、ストローついてないけど…？」</source>
        <translation>“Huh…? Oh, this juice doesn’t come with a straw, though…?”</translation>
    </message>
    <message>
        <source>(…そういう意味じゃないのに…。)</source>
        <translation>(…That’s not what I meant…)</translation>
    </message>
    <message>
        <source>「(それでよいのじゃ。きっとポイントが上がったぞい。)」</source>
        <translation>“(That’ll do nicely. I’d wager you scored a point or two there.)”</translation>
    </message>
    <message>
        <source>よく見ると、何か張り紙がしてある…。</source>
        <translation>Looking closer, there’s a notice stuck on it…</translation>
    </message>
    <message>
        <source>えっ…定休日…って…。</source>
        <translation>Huh… ‘Closed: regular holiday’…?</translation>
    </message>
    <message>
        <source>こういう日って、ついてるのか、ついてないのか…。</source>
        <translation>Is a day like this lucky, or unlucky…?</translation>
    </message>
    <message>
        <source>「%1くん、お待たせ！」</source>
        <translation>“Sorry to keep you waiting, %1!”</translation>
    </message>
    <message>
        <source>「サンキュー、宏子ちゃん。…プシュッ！…うわっぷ！？炭酸が顔に～！」</source>
        <translation>“Thanks, Hiroko. …Pssht! …Bwah?! Soda in my face!”</translation>
    </message>
    <message>
        <source>「%1くん、今日、ついてないのかな…。」</source>
        <translation>“%1, maybe today just isn’t your day…”</translation>
    </message>
    <message>
        <source>不在…こんなこともあるのね…神無月って言うのは聞いたことがあるけど…。</source>
        <translation>‘Out’… So this can happen too… I’ve heard of Kannazuki, the month when the gods are away, but…</translation>
    </message>
    <message>
        <source>こういう日って、ついてるのかな、ついてないのかな…。</source>
        <translation>Is a day like this lucky, I wonder? Or unlucky…?</translation>
    </message>
    <message>
        <source>「宏子ちゃん、お待たせ。」</source>
        <translation>“Sorry for the wait, Hiroko.”</translation>
    </message>
    <message>
        <source>「ありがとう。」(…このジュース、苦手なんだよね…。ついてないなぁ…。)</source>
        <translation>“Thank you.” (…I don’t really like this juice… Just my luck…)</translation>
    </message>
    <message>
        <source>「せっかく来たんだから、お参りしていこう。」</source>
        <translation>“Since we came all this way, let’s say a prayer.”</translation>
    </message>
    <message>
        <source>「そうよね。そうすれば…いいことあるかもね！」</source>
        <translation>“You’re right. And then… maybe something good will happen!”</translation>
    </message>
    <message>
        <source>「せっかく来たんだから、お参りしていこうっと！」</source>
        <translation>“We came all this way, so I’m going to say a prayer!”</translation>
    </message>
    <message>
        <source>「そうだよな。神社に来て、お参りせずに行っちゃったら、失礼だよな。」</source>
        <translation>“Yeah. It’d be rude to come to a shrine and leave without praying.”</translation>
    </message>
    <message>
        <source>しばらくして…</source>
        <translation>A little while later…</translation>
    </message>
</context>
<context>
    <name>SightseeingLines</name>
    <message>
        <source>あ…実はそこ、私たち最初にいっちゃったんだ。でも、いいや、宏子たちはまだなんでしょ。つきあってあげるよ。</source>
        <translation>Oh… actually, that’s the first place we went. But never mind, you two haven’t been yet, right? We’ll tag along.</translation>
    </message>
    <message>
        <source>ううん…そこ、もう行ったんだけどなぁ。でも、宏子たちが行きたいんなら、つきあってあげるよ。</source>
        <translation>Hmm… we’ve already been there, you know. But if you two want to go, we’ll tag along.</translation>
    </message>
    <message>
        <source>(ありゃ。なんか、明らかに不満そう…悪いことしたかな…。)</source>
        <translation>(Uh-oh. She definitely doesn’t look happy… Did I mess up…?)</translation>
    </message>
    <message>
        <source>(あっ…なんか不満そう…ごめんね、美穂!)</source>
        <translation>(Oh… she doesn’t look happy… Sorry, Miho!)</translation>
    </message>
    <message>
        <source>え？…そこ、もう行ったところじゃない…写真でも撮り忘れた？それとも、よほど気に入ったの？</source>
        <translation>Huh? …We’ve already been there… Did you forget to take pictures? Or did you like it that much?</translation>
    </message>
    <message>
        <source>えっ？また行くの？お土産でも買い忘れた？</source>
        <translation>Huh? We’re going back? Did you forget to buy souvenirs?</translation>
    </message>
    <message>
        <source>「さて、次どこに行こうか？私たちがもう行ったとこじゃなきゃどこでもいいよ。宏子たちにまかせるよ。」</source>
        <translation>“So, where to next? Anywhere’s fine, as long as we haven’t been there yet. We’ll leave it to you two.”</translation>
    </message>
    <message>
        <source>「ねぇ、次どこに行こうか？%1くんたちにまかせるよ。私たちがもう行ったとこじゃなきゃどこでもいいよ。」</source>
        <translation>“Hey, where should we go next? We’ll leave it to you two, %1. Anywhere’s fine, as long as we haven’t been there yet.”</translation>
    </message>
    <message>
        <source>「そろそろ、美穂を探しに行かなきゃ。ねぇ、次はどこに行こうか？」</source>
        <translation>“We should go look for Miho. Hey, where should we go next?”</translation>
    </message>
    <message>
        <source>「よし、じゃぁ次はどこに行こうか。美穂に会えそうなところは…。」</source>
        <translation>“Okay, where to next? Somewhere we might run into Miho…”</translation>
    </message>
    <message>
        <source>%1。</source>
        <translation>%1.</translation>
    </message>
</context>
<context>
    <name>StaffRoll</name>
    <message>
        <source>トワリコ</source>
        <translation>Towariko</translation>
    </message>
    <message>
        <source>スタッフ</source>
        <translation>Staff</translation>
    </message>
    <message>
        <source>CG・アクリル画</source>
        <translation>CG &amp; Acrylics</translation>
    </message>
    <message>
        <source>楓坂&#x3000;ツゲ丸</source>
        <translation>Tsugemaru Kaedezaka</translation>
    </message>
    <message>
        <source>プログラム・BGM</source>
        <translation>Code &amp; Music</translation>
    </message>
    <message>
        <source>石畳&#x3000;ぴぴお</source>
        <translation>Pipio Ishidatami</translation>
    </message>
    <message>
        <source>ツゲミロケ班</source>
        <translation>Locations</translation>
    </message>
    <message>
        <source>ゆず (Yuzu)</source>
        <translation>Yuzu</translation>
    </message>
    <message>
        <source>くま吉</source>
        <translation>Kumakichi</translation>
    </message>
    <message>
        <source>作成協力</source>
        <translation>Thanks To</translation>
    </message>
    <message>
        <source>ちくわ/こまめ</source>
        <translation>Chikuwa/Komame</translation>
    </message>
    <message>
        <source>企画・総指揮</source>
        <translation>Director</translation>
    </message>
    <message>
        <source>トワリコ -スタッフ-</source>
        <translation>Towariko - Staff -</translation>
    </message>
    <message>
        <source>%1&#x3000;%2</source>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>StationLines</name>
    <message>
        <source>「一時はどうなることかと思ったけど、楽しかったな。」</source>
        <translation>“For a while there I wondered how this would turn out, but it was fun.”</translation>
    </message>
    <message>
        <source>「うん…ねぇ、また、来ようね…」</source>
        <translation>“Yeah… hey, let’s come again…”</translation>
    </message>
    <message>
        <source>「そうだね！」</source>
        <translation>“Yeah, let’s!”</translation>
    </message>
    <message>
        <source>「あれ～っ？君たち朝よりも…な～んか、くっついてないかい？ふふふふっ。」</source>
        <translation>“Ooh? Is it just me, or are you two… sticking a little closer than this morning? Hee hee hee.”</translation>
    </message>
    <message>
        <source>「あ、いたいた！美穂～！」</source>
        <translation>“Oh, there she is! Mihooo!”</translation>
    </message>
    <message>
        <source>「ようっ！宏子、%1くん。遅かったねぇ。」</source>
        <translation>“Yo! Hiroko, %1. What took you so long?”</translation>
    </message>
    <message>
        <source>「遅かったねぇ、じゃないだろ～。結局、いっしょに観光できなかったじゃんか。」</source>
        <translation>“Don’t ‘what took you so long’ us. We never got to go sightseeing together!”</translation>
    </message>
    <message>
        <source>「ごめんごめん。次はちゃんと、ケータイ充電しとくからさ！」</source>
        <translation>“Sorry, sorry. Next time I’ll charge my phone, I promise!”</translation>
    </message>
    <message>
        <source>「ああ、でも、ここでも会えなかったらどうしようかと思っちゃった。ね、%1くん。」</source>
        <translation>“Phew, I was so scared we wouldn’t find you here either. Right, %1?”</translation>
    </message>
    <message>
        <source>「だよなっ。」</source>
        <translation>“Tell me about it.”</translation>
    </message>
    <message>
        <source>「あれ～っ？朝よりも…な～んか、いい雰囲気じゃないかい？君たち…。ふふふふっ。」</source>
        <translation>“Ooh? Is it just me, or is there a nice vibe between you two… compared to this morning? Hee hee hee.”</translation>
    </message>
    <message>
        <source>「えっ！？あの、その…。」</source>
        <translation>“Huh?! Um, well…”</translation>
    </message>
    <message>
        <source>「(うまくいったみたいね。%1くん！)」</source>
        <translation>“(Looks like it worked out, %1!)”</translation>
    </message>
    <message>
        <source>「(おい、美穂…まさかお前、最初から全部わかってて…)」</source>
        <translation>“(Hey, Miho… don’t tell me you knew all along…)”</translation>
    </message>
    <message>
        <source>「さぁっ、何のことかな！？<byte value="xd"/>
&#x3000;…あ、新幹線来たよ。遅れないように、乗ろ！」</source>
        <translation>“Hmm? Whatever do you mean?!<byte value="xd"/>
…Oh, here comes the bullet train. Let’s get on before we miss it!”</translation>
    </message>
    <message>
        <source>(美穂…)</source>
        <translation>(Miho…)</translation>
    </message>
    <message>
        <source>「(よかったね。宏子！)」</source>
        <translation>“(I’m so happy for you, Hiroko!)”</translation>
    </message>
    <message>
        <source>「(ちょ、ちょっと美穂…知ってたの！？)」</source>
        <translation>“(W-wait, Miho… you knew?!)”</translation>
    </message>
    <message>
        <source>「(私だって女の子だもん。宏子が誰を好きかくらい、ちゃんとわかるって。)」</source>
        <translation>“(I’m a girl too, you know. Of course I can tell who you like.)”</translation>
    </message>
    <message>
        <source>「美穂…今日は、ありがとね。」</source>
        <translation>“Miho… thanks for today.”</translation>
    </message>
    <message>
        <source>「えへへ。あ、新幹線来たよ。遅れないように、乗ろ！」</source>
        <translation>“Ehehe. Oh, here comes the bullet train. Let’s get on before we miss it!”</translation>
    </message>
    <message>
        <source>ツゲミ駅。</source>
        <translation>Tsugemi Station.</translation>
    </message>
</context>
<context>
    <name>TitleWindow</name>
    <message>
        <source>©2025-2026 楓坂工房</source>
        <translation>©2025-2026 Kaedezaka Kobo</translation>
    </message>
    <message>
        <source>トワリコ ～ %1</source>
        <translation>Towariko ~ %1</translation>
    </message>
    <message>
        <source>トワリコ ～ ツゲミの一日</source>
        <translation>Towariko ~ A Day in Tsugemi</translation>
    </message>
    <message>
        <source>ツゲミの街の地図を背に、タイトルの文字と三人。</source>
        <translation>The title lettering and three figures, against a map of Tsugemi.</translation>
    </message>
    <message>
        <source>このゲームのHELP(説明書)を表示します</source>
        <translation>Show this game’s help (the manual)</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>アルバム</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>これまでに見た絵やできごとを見ます</source>
        <translation>Look back at the pictures and events you’ve seen so far</translation>
    </message>
    <message>
        <source>つづきから</source>
        <translation>Continue</translation>
    </message>
</context>
<context>
    <name>VisitLines</name>
    <message>
        <source>「うわぁ、ここも素敵な場所ね！！」</source>
        <translation>“Wow, this place is lovely too!!”</translation>
    </message>
    <message>
        <source>「ああ、来てよかったな！」</source>
        <translation>“Yeah, I’m glad we came!”</translation>
    </message>
    <message>
        <source>「うん、来てよかった！」</source>
        <translation>“Totally. So glad we came!”</translation>
    </message>
    <message>
        <source>「ほんとだ。来て正解だったな！」</source>
        <translation>“You said it. Coming here was the right call!”</translation>
    </message>
    <message>
        <source>「ね～、いいとこでしょ～？ねっ、ねっ？」</source>
        <translation>“Isn’t it niiice? Right? Right?”</translation>
    </message>
    <message>
        <source>「でしょでしょ～？ここ、ほんっといいとこなんだから！」</source>
        <translation>“See? See? This place is seriously great!”</translation>
    </message>
    <message>
        <source>「ね～、すっごくいいでしょ～？ねっ？ねっ？」</source>
        <translation>“Sooo good, isn’t it? Huh? Huh?”</translation>
    </message>
    <message>
        <source>「うん。…でも、なんで美穂がそんなに盛り上がってるの？(^^ゞ」</source>
        <translation>“Yeah. …But why are you the one getting all excited, Miho? ^^;”</translation>
    </message>
    <message>
        <source>「うん。…でも美穂、なんでそんなにはしゃいでるの？(^^ゞ」</source>
        <translation>“Yeah. …But Miho, why are you so giddy? ^^;”</translation>
    </message>
    <message>
        <source>「う、うん。…美穂ってば、なんでそんなにテンション高いの？(^^ゞ」</source>
        <translation>“Y-yeah. …Miho, why are you so wound up? ^^;”</translation>
    </message>
    <message>
        <source>「楽しかったね！」</source>
        <translation>“That was fun!”</translation>
    </message>
    <message>
        <source>「うん。…また、いっしょに来たいな。」</source>
        <translation>“It sure was. …I’d like to come here with you again.”</translation>
    </message>
    <message>
        <source>「ああ。…いつか、また二人で来たいな。」</source>
        <translation>“Yeah. …Someday I’d like to come back, just the two of us.”</translation>
    </message>
    <message>
        <source>「うん。…今度また、いっしょに来ような。」</source>
        <translation>“Yeah. …Let’s come back together sometime.”</translation>
    </message>
    <message>
        <source>「おおっ！？これは、愛の告白！？」</source>
        <translation>“Ooh?! Was that a declaration of love?!”</translation>
    </message>
    <message>
        <source>「ち、違うって！みんなで、ってことだよ！」</source>
        <translation>“N-no way! I meant all of us!”</translation>
    </message>
    <message>
        <source>「い、いや、みんなで！みんなでって意味だよ！」</source>
        <translation>“N-no, all of us! I meant all of us!”</translation>
    </message>
    <message>
        <source>「ち、ちがっ…みんなで、って言ったんだよ！」</source>
        <translation>“Th-that’s not… I said all of us!”</translation>
    </message>
    <message>
        <source>「ふぅん？」</source>
        <translation>“Oh, reeeally?”</translation>
    </message>
    <message>
        <source>「ああ。写真、いっぱい撮っちゃったよ。」</source>
        <translation>“It sure was. I took a ton of pictures.”</translation>
    </message>
    <message>
        <source>「うん。つい写真、撮りまくっちゃったよ。」</source>
        <translation>“Yeah. I got a little carried away with the camera.”</translation>
    </message>
    <message>
        <source>「ああ。気がついたら、写真ばっかり撮ってたよ。」</source>
        <translation>“Yeah. Before I knew it, all I’d done was take pictures.”</translation>
    </message>
    <message>
        <source>「ここ、よかったね！」</source>
        <translation>“This place was great!”</translation>
    </message>
    <message>
        <source>「うん…また…来ようね。」</source>
        <translation>“Yeah… let’s… come again.”</translation>
    </message>
    <message>
        <source>「あれぇ～？宏子、なんで赤くなってんの～？」</source>
        <translation>“Ooh? Hiroko, why are you blushing?”</translation>
    </message>
    <message>
        <source>「ん～？宏子、ほっぺ赤いよ～？」</source>
        <translation>“Hmm? Hiroko, your cheeks are all pink!”</translation>
    </message>
    <message>
        <source>「あれ～？宏子、なんか顔赤くない？」</source>
        <translation>“Huh? Hiroko, isn’t your face kind of red?”</translation>
    </message>
    <message>
        <source>「えっ！？な、なんでもないよ！」</source>
        <translation>“Huh?! I-it’s nothing!”</translation>
    </message>
    <message>
        <source>「べ、別に、なんでもないってば！」</source>
        <translation>“I-I told you, it’s nothing!”</translation>
    </message>
    <message>
        <source>「そ、そんなことないよ！なんでもない！」</source>
        <translation>“I-it is not! It’s nothing!”</translation>
    </message>
    <message>
        <source>「美穂たち…ここにもいないみたいね。」</source>
        <translation>“Miho and Mikio… don’t seem to be here either.”</translation>
    </message>
    <message>
        <source>「ってことは、こっちには来てなかったのか…。俺のカン、外れちゃったなぁ。」</source>
        <translation>“So they didn’t come this way… My hunch was wrong.”</translation>
    </message>
    <message>
        <source>「こっちには向かってなかったのか…。絶対ここだと思ったんだけどなぁ。」</source>
        <translation>“So they weren’t headed here… I was so sure it’d be this place.”</translation>
    </message>
    <message>
        <source>「ここにも来てなかったか…。俺のカン、今日はさっぱりだなぁ。」</source>
        <translation>“Not here either, huh… My hunches are way off today.”</translation>
    </message>
    <message>
        <source>「ねぇ、ここまで来たんだから、ちょっと見て回ろうよ。」</source>
        <translation>“Hey, we’ve come this far, so let’s look around a bit.”</translation>
    </message>
    <message>
        <source>「まぁいいじゃない。来たついでに、ここも見ていこうよ。」</source>
        <translation>“Oh well, never mind. While we’re here, let’s see this place too.”</translation>
    </message>
    <message>
        <source>「でも、来たからには、ここも見ていこうよ。」</source>
        <translation>“Still, now that we’re here, let’s have a look around.”</translation>
    </message>
    <message>
        <source>「そうしよう！」</source>
        <translation>“Let’s!”</translation>
    </message>
    <message>
        <source>「うん。また来たいな。」</source>
        <translation>“Yeah. I’d like to come again.”</translation>
    </message>
    <message>
        <source>「ああ。ここ、また来てみたいな。」</source>
        <translation>“It sure was. I’d like to come back here sometime.”</translation>
    </message>
    <message>
        <source>「うん。いつかまた来たいね。」</source>
        <translation>“Uh-huh. It’d be nice to come again someday.”</translation>
    </message>
</context>
</TS>
