/*
 * Maps scene picture names to translatable one-line descriptions and builds the sentences a screen
 * reader speaks for a picture, a story line, the phone ringing, a destination choice and the map.
 * The descriptions stay untranslated source text marked with QT_TRANSLATE_NOOP, so the table can
 * be constant; they are translated only when looked up. PictureAnnouncement builds on
 * SceneDescription, and MapAnnouncement puts the map's name before MapDescription. Every added
 * sentence comes from ScreenReaderWords::tr, with Shown() turning it into the QString returned.
 */
#include "screen/scene_words.h"

#include <QStringList>

#include "platform/words.h"

#include "story/game_state.h"

namespace {
TSUGEMI_WORDS(ScreenReaderWords);
// Pairs a picture name with the source text of its description; both are string literals, so the
// table holds only pointers and needs no construction at run time.
struct PictureWords {
    // Matched against the asked-for name with letter case ignored.
    const char* picture;
    // Untranslated source text. SceneDescription translates it under the "PictureWords" context,
    // which must match the QT_TRANSLATE_NOOP context so the extracted text and the lookup agree.
    const char* description;
};

// One line for each scene picture, as the story sees it.
constexpr PictureWords kPictures[] = {
    // The evening before, the morning platform, the arrival.
    {"KA001", QT_TRANSLATE_NOOP("PictureWords", "前の晩。ひとりきりの部屋、窓の外に月が出ている。")},
    {"KA002", QT_TRANSLATE_NOOP("PictureWords", "テレビにツゲミのCM。五重塔と紅葉が映っている。")},
    {"KA003", QT_TRANSLATE_NOOP("PictureWords", "朝の新幹線のホーム。美穂とミキオ、宏子ちゃんが待っている。")},
    {"KA013", QT_TRANSLATE_NOOP("PictureWords", "朝の新幹線のホーム。美穂とミキオ、そして彼が待っている。")},
    {"kA004", QT_TRANSLATE_NOOP("PictureWords", "ツゲミ駅。吹き抜けの大きな駅ビルを、人が行き交う。")},
    // The ten places: a while later with nobody in sight, the pair, all four.
    {"KG000", QT_TRANSLATE_NOOP("PictureWords", "嵐山。竹林の向こうに川と山。人影はない。")},
    {"KG001", QT_TRANSLATE_NOOP("PictureWords", "嵐山の竹林と川を背に、ふたり並んで。")},
    {"KG002", QT_TRANSLATE_NOOP("PictureWords", "嵐山の竹林と川を背に、美穂たちと四人で。")},
    {"KG100", QT_TRANSLATE_NOOP("PictureWords", "八坂神社。ちょうちんの下がる朱塗りの本殿。")},
    {"KG101", QT_TRANSLATE_NOOP("PictureWords", "八坂神社の本殿の前に、ふたりで。")},
    {"KG102", QT_TRANSLATE_NOOP("PictureWords", "八坂神社の本殿の前に、美穂たちと四人で。")},
    {"KG200", QT_TRANSLATE_NOOP("PictureWords", "夕暮れの鴨川。川の中に飛び石が並んでいる。")},
    {"KG201", QT_TRANSLATE_NOOP("PictureWords", "鴨川の飛び石のそばに、ふたりで。")},
    {"KG202", QT_TRANSLATE_NOOP("PictureWords", "鴨川の飛び石のそばに、美穂たちと四人で。")},
    {"KG300", QT_TRANSLATE_NOOP("PictureWords", "清水寺の舞台。まわりの木々が赤く色づいている。")},
    {"KG301", QT_TRANSLATE_NOOP("PictureWords", "清水寺の舞台を見上げて、ふたりで。")},
    {"KG302", QT_TRANSLATE_NOOP("PictureWords", "清水寺の舞台を見上げて、美穂たちと四人で。")},
    {"KG400", QT_TRANSLATE_NOOP("PictureWords", "池に金色の姿を映す金閣寺。")},
    {"KG401", QT_TRANSLATE_NOOP("PictureWords", "金閣寺の池のほとりに、ふたりで。")},
    {"KG402", QT_TRANSLATE_NOOP("PictureWords", "金閣寺の池のほとりに、美穂たちと四人で。")},
    {"KG500", QT_TRANSLATE_NOOP("PictureWords", "銀閣寺。白い砂の庭に、砂を盛った山がひとつ。")},
    {"KG501", QT_TRANSLATE_NOOP("PictureWords", "銀閣寺の砂の庭に、ふたりで。")},
    {"KG502", QT_TRANSLATE_NOOP("PictureWords", "銀閣寺の砂の庭に、美穂たちと四人で。")},
    {"KG600", QT_TRANSLATE_NOOP("PictureWords", "二条城の大きな門と石垣。")},
    {"KG601", QT_TRANSLATE_NOOP("PictureWords", "二条城の門の前に、ふたりで。")},
    {"KG602", QT_TRANSLATE_NOOP("PictureWords", "二条城の門の前に、美穂たちと四人で。")},
    {"KG700", QT_TRANSLATE_NOOP("PictureWords", "下鴨神社の朱色の楼門。")},
    {"KG701", QT_TRANSLATE_NOOP("PictureWords", "森に囲まれた下鴨神社の前に、ふたりで。")},
    {"KG702", QT_TRANSLATE_NOOP("PictureWords", "森に囲まれた下鴨神社の前に、美穂たちと四人で。")},
    {"KG800", QT_TRANSLATE_NOOP("PictureWords", "哲学の道。疏水に沿って桜が咲いている。")},
    {"KG801", QT_TRANSLATE_NOOP("PictureWords", "桜の哲学の道を、ふたりで。")},
    {"KG802", QT_TRANSLATE_NOOP("PictureWords", "桜の哲学の道を、美穂たちと四人で。")},
    {"KG900", QT_TRANSLATE_NOOP("PictureWords", "夕日を背にした東寺の五重塔。")},
    {"KG901", QT_TRANSLATE_NOOP("PictureWords", "東寺の五重塔の前に、ふたりで。")},
    {"KG902", QT_TRANSLATE_NOOP("PictureWords", "東寺の五重塔の前に、美穂たちと四人で。")},
    // The bus.
    {"KI000", QT_TRANSLATE_NOOP("PictureWords", "バスの中。ふたり並んで座っている。")},
    {"KI001", QT_TRANSLATE_NOOP("PictureWords", "バスの中。美穂たちと四人で座っている。")},
    // Miho's group.
    {"KM000", QT_TRANSLATE_NOOP("PictureWords", "美穂とミキオ、見つけた！")},
    {"KM001", QT_TRANSLATE_NOOP("PictureWords", "顔をまっかにしたふたり。")},
    {"KM002", QT_TRANSLATE_NOOP("PictureWords", "不満そうな美穂と、頭をかくミキオ。")},
    // The shrine in the park.
    {"KY000", QT_TRANSLATE_NOOP("PictureWords", "公園の奥の小さな神社。赤い鳥居が立っている。")},
    {"KY001", QT_TRANSLATE_NOOP("PictureWords", "鳥居の下に、白いひげの神様があらわれた！")},
    {"KY002", QT_TRANSLATE_NOOP("PictureWords", "公園のベンチと、ジュースの自動販売機。")},
    {"KY003", QT_TRANSLATE_NOOP("PictureWords", "いたずらな風が、さっと吹き抜けた！")},
    {"KY004", QT_TRANSLATE_NOOP("PictureWords", "思い切って、彼にそっと寄りそう。")},
    {"KY005", QT_TRANSLATE_NOOP("PictureWords", "ベンチで、ジュースを受け取る。")},
    {"KY006", QT_TRANSLATE_NOOP("PictureWords", "ジュースを手に、首をかしげる彼。")},
    {"KY007", QT_TRANSLATE_NOOP("PictureWords", "張り紙に「本日定休日」。")},
    {"KY008", QT_TRANSLATE_NOOP("PictureWords", "プシュッ！炭酸が顔に吹き出した。")},
    // The end of the day.
    {"KB001", QT_TRANSLATE_NOOP("PictureWords", "夕方のツゲミ駅のホームに、四人そろって。")},
    {"KB002", QT_TRANSLATE_NOOP("PictureWords", "帰りの新幹線。夕焼けの窓辺に、ふたり並んで。")},
    {"KB003", QT_TRANSLATE_NOOP("PictureWords", "夕日に染まるツゲミをあとにして。")},
    {"KB004", QT_TRANSLATE_NOOP("PictureWords", "美穂がこっそりウインク。")},
    {"KB005", QT_TRANSLATE_NOOP("PictureWords", "新幹線の窓辺で、寄りそうふたり。")},
    {"KB101", QT_TRANSLATE_NOOP("PictureWords", "おみくじを開くと、末吉。")},
    {"KB102", QT_TRANSLATE_NOOP("PictureWords", "おみくじを開くと、吉。")},
    {"KB103", QT_TRANSLATE_NOOP("PictureWords", "おみくじを開くと、小吉。")},
    {"KB104", QT_TRANSLATE_NOOP("PictureWords", "おみくじを開くと、中吉。")},
    {"KB105", QT_TRANSLATE_NOOP("PictureWords", "おみくじを開くと、大吉！")},
    // The staff roll.
    {"KE000", QT_TRANSLATE_NOOP("PictureWords", "アクリル画で描いたツゲミの街並み。")},
    {"KE001", QT_TRANSLATE_NOOP("PictureWords", "写真を貼ったロケ班の地図。")},
    {"KE002", QT_TRANSLATE_NOOP("PictureWords", "花と「ありがとう」のカード。")},
};

// The separator is itself translated, so a language can put its own list mark between places;
// untranslated, {"A", "B"} gives "A、B". MapDescription handles the empty list before this is
// called.
QString Joined(const QStringList& places) { return places.join(ScreenReaderWords::tr("、").Shown()); }
}  // namespace

// Kept as source text under the "ScreenReaderWords" context, so it is translated only where it is
// shown.
const char* const kScenePictureName = QT_TRANSLATE_NOOP("ScreenReaderWords", "場面の絵");
// Source text under "MainScreen"; MapAnnouncement translates it with that same context.
const char* const kMapName = QT_TRANSLATE_NOOP("MainScreen", "ツゲミMAP");

// A linear scan of the table; the first entry whose name matches gives the description.
QString SceneDescription(const QString& pictureName) {
    // Case is ignored, so "kg300" finds "KG300", and the entry written "kA004" is found for
    // "KA004".
    for (const PictureWords& w : kPictures)
        if (pictureName.compare(QLatin1String(w.picture), Qt::CaseInsensitive) == 0)
            return Words::Translated("PictureWords", w.description).Shown();
    // An unknown name gives an empty string, which PictureAnnouncement tests to stay silent.
    return {};
}

QString PictureAnnouncement(const QString& pictureName) {
    // For "KG300" this is the translated line about the stage of 清水寺.
    const QString d = SceneDescription(pictureName);
    // A picture with no description gives a null string rather than a bare "絵：" prefix.
    return d.isEmpty() ? QString() : ScreenReaderWords::tr("絵：%1").arg(d).Shown();
}

QString LineAnnouncement(const QString& speaker, const QString& line) {
    QString text = line;
    // Only CR LF pairs become spaces, so a story line spread over several lines is read as one; a
    // lone \n or \r is left as it is.
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    // With no speaker, the narration is returned as it stands, with no translated frame around it.
    // With speaker X and line "a\r\nb", the result is "X：a b".
    return speaker.isEmpty() ? text : ScreenReaderWords::tr("%1：%2").arg(speaker).arg(text).Shown();
}

// The phone's display text follows the fixed sentence unchanged.
QString RingAnnouncement(const QString& display) { return ScreenReaderWords::tr("ケータイが鳴っている。%1").arg(display).Shown(); }

QString ChoiceAnnouncement(int here, const QString& focused) {
    // Any index outside 0 to kPlaceCount-1, such as -1, names the station instead of a place.
    const Words place = here >= 0 && here < kPlaceCount ? PlaceCaption(here) : ScreenReaderWords::tr("ツゲミ駅");
    // With here = -1 this gives "行き先を選ぶ。いまいるのはツゲミ駅。".
    QString text = ScreenReaderWords::tr("行き先を選ぶ。いまいるのは%1。").arg(place).Shown();
    // With no focused destination, only the first sentence is said.
    if (!focused.isEmpty()) text += ScreenReaderWords::tr("いま選んでいるのは%1。").arg(focused).Shown();
    return text;
}

QString MapDescription(const QStringList& markedPlaces) {
    // An empty list gets its own sentence saying there are no footprints yet, rather than an empty
    // join.
    if (markedPlaces.isEmpty()) return ScreenReaderWords::tr("まだ美穂たちの足あとはない。").Shown();
    return ScreenReaderWords::tr("美穂たちが行ったところ：%1。").arg(Joined(markedPlaces)).Shown();
}

QString MapAnnouncement(const QStringList& markedPlaces) {
    // The map's name is translated under "MainScreen" to match how kMapName was marked. The
    // description is then appended with no separator, since the first sentence already ends in
    // "。".
    return ScreenReaderWords::tr("%1を開いた。").arg(Words::Translated("MainScreen", kMapName)).Shown() + MapDescription(markedPlaces);
}
