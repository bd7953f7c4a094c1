#include "screen/scene_words.h"

#include <QStringList>

#include "story/game_state.h"

namespace {
struct Words {
    const char* picture;
    const char* description;
};

// One line for each scene picture, as the story sees it.
constexpr Words kPictures[] = {
    // The evening before, the morning platform, the arrival.
    {"KA001", "前の晩。ひとりきりの部屋、窓の外に月が出ている。"},
    {"KA002", "テレビにツゲミのCM。五重塔と紅葉が映っている。"},
    {"KA003", "朝の新幹線のホーム。美穂とミキオ、宏子ちゃんが待っている。"},
    {"KA013", "朝の新幹線のホーム。美穂とミキオ、そして彼が待っている。"},
    {"kA004", "ツゲミ駅。吹き抜けの大きな駅ビルを、人が行き交う。"},
    // The ten places: a while later with nobody in sight, the pair, all four.
    {"KG000", "嵐山。竹林の向こうに川と山。人影はない。"},
    {"KG001", "嵐山の竹林と川を背に、ふたり並んで。"},
    {"KG002", "嵐山の竹林と川を背に、美穂たちと四人で。"},
    {"KG100", "八坂神社。ちょうちんの下がる朱塗りの本殿。"},
    {"KG101", "八坂神社の本殿の前に、ふたりで。"},
    {"KG102", "八坂神社の本殿の前に、美穂たちと四人で。"},
    {"KG200", "夕暮れの鴨川。川の中に飛び石が並んでいる。"},
    {"KG201", "鴨川の飛び石のそばに、ふたりで。"},
    {"KG202", "鴨川の飛び石のそばに、美穂たちと四人で。"},
    {"KG300", "清水寺の舞台。まわりの木々が赤く色づいている。"},
    {"KG301", "清水寺の舞台を見上げて、ふたりで。"},
    {"KG302", "清水寺の舞台を見上げて、美穂たちと四人で。"},
    {"KG400", "池に金色の姿を映す金閣寺。"},
    {"KG401", "金閣寺の池のほとりに、ふたりで。"},
    {"KG402", "金閣寺の池のほとりに、美穂たちと四人で。"},
    {"KG500", "銀閣寺。白い砂の庭に、砂を盛った山がひとつ。"},
    {"KG501", "銀閣寺の砂の庭に、ふたりで。"},
    {"KG502", "銀閣寺の砂の庭に、美穂たちと四人で。"},
    {"KG600", "二条城の大きな門と石垣。"},
    {"KG601", "二条城の門の前に、ふたりで。"},
    {"KG602", "二条城の門の前に、美穂たちと四人で。"},
    {"KG700", "下鴨神社の朱色の楼門。"},
    {"KG701", "森に囲まれた下鴨神社の前に、ふたりで。"},
    {"KG702", "森に囲まれた下鴨神社の前に、美穂たちと四人で。"},
    {"KG800", "哲学の道。疏水に沿って桜が咲いている。"},
    {"KG801", "桜の哲学の道を、ふたりで。"},
    {"KG802", "桜の哲学の道を、美穂たちと四人で。"},
    {"KG900", "夕日を背にした東寺の五重塔。"},
    {"KG901", "東寺の五重塔の前に、ふたりで。"},
    {"KG902", "東寺の五重塔の前に、美穂たちと四人で。"},
    // The bus.
    {"KI000", "バスの中。ふたり並んで座っている。"},
    {"KI001", "バスの中。美穂たちと四人で座っている。"},
    // Miho's group.
    {"KM000", "美穂とミキオ、見つけた！"},
    {"KM001", "顔をまっかにしたふたり。"},
    {"KM002", "不満そうな美穂と、頭をかくミキオ。"},
    // The shrine in the park.
    {"KY000", "公園の奥の小さな神社。赤い鳥居が立っている。"},
    {"KY001", "鳥居の下に、白いひげの神様があらわれた！"},
    {"KY002", "公園のベンチと、ジュースの自動販売機。"},
    {"KY003", "いたずらな風が、さっと吹き抜けた！"},
    {"KY004", "思い切って、彼にそっと寄りそう。"},
    {"KY005", "ベンチで、ジュースを受け取る。"},
    {"KY006", "ジュースを手に、首をかしげる彼。"},
    {"KY007", "張り紙に「本日定休日」。"},
    {"KY008", "プシュッ！炭酸が顔に吹き出した。"},
    // The end of the day.
    {"KB001", "夕方のツゲミ駅のホームに、四人そろって。"},
    {"KB002", "帰りの新幹線。夕焼けの窓辺に、ふたり並んで。"},
    {"KB003", "夕日に染まるツゲミをあとにして。"},
    {"KB004", "美穂がこっそりウインク。"},
    {"KB005", "新幹線の窓辺で、寄りそうふたり。"},
    {"KB101", "おみくじを開くと、末吉。"},
    {"KB102", "おみくじを開くと、吉。"},
    {"KB103", "おみくじを開くと、小吉。"},
    {"KB104", "おみくじを開くと、中吉。"},
    {"KB105", "おみくじを開くと、大吉！"},
    // The staff roll.
    {"KE000", "アクリル画で描いたツゲミの街並み。"},
    {"KE001", "写真を貼ったロケ班の地図。"},
    {"KE002", "花と「ありがとう」のカード。"},
};

QString Joined(const QStringList& places) { return places.join(QStringLiteral("、")); }
}  // namespace

const char* const kScenePictureName = "場面の絵";
const char* const kMapName = "ツゲミMAP";

QString SceneDescription(const QString& pictureName) {
    for (const Words& w : kPictures)
        if (pictureName.compare(QLatin1String(w.picture), Qt::CaseInsensitive) == 0) return QString::fromUtf8(w.description);
    return {};
}

QString PictureAnnouncement(const QString& pictureName) {
    const QString d = SceneDescription(pictureName);
    return d.isEmpty() ? QString() : QStringLiteral("絵：") + d;
}

QString LineAnnouncement(const QString& speaker, const QString& line) {
    QString text = line;
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    return speaker.isEmpty() ? text : speaker + QStringLiteral("：") + text;
}

QString RingAnnouncement(const QString& display) { return QStringLiteral("ケータイが鳴っている。") + display; }

QString ChoiceAnnouncement(int here, const QString& focused) {
    const QString place = here >= 0 && here < kPlaceCount ? QString::fromUtf8(kPlaceCaptions[here]) : QStringLiteral("ツゲミ駅");
    QString text = QStringLiteral("行き先を選ぶ。いまいるのは") + place + QStringLiteral("。");
    if (!focused.isEmpty()) text += QStringLiteral("いま選んでいるのは") + focused + QStringLiteral("。");
    return text;
}

QString MapDescription(const QStringList& markedPlaces) {
    if (markedPlaces.isEmpty()) return QStringLiteral("まだ美穂たちの足あとはない。");
    return QStringLiteral("美穂たちが行ったところ：") + Joined(markedPlaces) + QStringLiteral("。");
}

QString MapAnnouncement(const QStringList& markedPlaces) {
    return QString::fromUtf8(kMapName) + QStringLiteral("を開いた。") + MapDescription(markedPlaces);
}
