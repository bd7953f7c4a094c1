#include "album/album_pictures.h"

#include "story/game_state.h"

namespace {
const char* const kFortunes[5] = {"末吉", "吉", "小吉", "中吉", "大吉"};

AlbumGroup Group(const char* title, std::initializer_list<std::pair<const char*, const char*>> pictures) {
    AlbumGroup g{QString::fromUtf8(title), {}};
    for (const auto& [name, caption] : pictures)
        g.pictures.push_back({QString::fromLatin1(name), QString::fromUtf8(caption)});
    return g;
}

// Each place as the pair first see it, later in the day, and with all four.
AlbumGroup Places() {
    AlbumGroup g{QStringLiteral("十の場所"), {}};
    const std::pair<const char*, const char*> versions[3] = {{"01", "ふたりで"}, {"00", "しばらくして"}, {"02", "みんなで"}};
    for (int p = 0; p < kPlaceCount; ++p)
        for (const auto& [suffix, words] : versions)
            g.pictures.push_back({QStringLiteral("KG%1%2").arg(p).arg(QLatin1String(suffix)),
                                  QString::fromUtf8(kPlaceCaptions[p]) + QStringLiteral("　") + QString::fromUtf8(words)});
    return g;
}

// The five slips, from "末吉" to "大吉".
AlbumGroup Fortunes() {
    AlbumGroup g{QStringLiteral("おみくじ"), {}};
    for (int r = 1; r <= 5; ++r) g.pictures.push_back({QStringLiteral("KB10%1").arg(r), FortuneName(r)});
    return g;
}

std::vector<AlbumGroup> MakeGroups() {
    return {
        Group("前の晩", {{"KA001", "前の晩、ひとりの部屋"}, {"KA002", "テレビにツゲミのCM"}}),
        Group("駅", {{"KA003", "朝のホーム"}, {"KA013", "朝のホーム（宏子から）"}, {"kA004", "ツゲミ駅に着いて"}}),
        Places(),
        Group("バス", {{"KI000", "バスでふたり"}, {"KI001", "バスでみんなと"}}),
        Group("再会", {{"KM000", "美穂たち、見つけた！"}, {"KM001", "見られちゃった…"}, {"KM002", "そこ、もう行ったのに…"}}),
        Group("公園の神社", {{"KY002", "公園のベンチ"},
                             {"KY000", "公園の小さな神社"},
                             {"KY001", "神様、あらわる"},
                             {"KY003", "いたずらな風"},
                             {"KY004", "思い切って…"},
                             {"KY006", "ストローがない？"},
                             {"KY005", "ジュースをどうぞ"},
                             {"KY007", "本日定休日"},
                             {"KY008", "プシュッ！"}}),
        Group("結末", {{"KB001", "夕方のツゲミ駅"},
                       {"KB004", "美穂のウインク"},
                       {"KB002", "帰りの新幹線で"},
                       {"KB003", "夕日に向かって"},
                       {"KB005", "また、いっしょに"}}),
        Fortunes(),
        Group("スタッフ", {{"KE000", "アクリル画のツゲミ"}, {"KE001", "ロケ班の地図"}, {"KE002", "ありがとう"}}),
    };
}
}  // namespace

const std::vector<AlbumGroup>& AlbumGroups() {
    static const std::vector<AlbumGroup> groups = MakeGroups();
    return groups;
}

QString AlbumPictureName(const QString& shown) {
    for (const AlbumGroup& g : AlbumGroups())
        for (const AlbumPicture& p : g.pictures)
            if (p.name.compare(shown, Qt::CaseInsensitive) == 0) return p.name;
    return {};
}

QString FortuneName(int rank) { return rank >= 1 && rank <= 5 ? QString::fromUtf8(kFortunes[rank - 1]) : QString(); }

int RankOfFortune(const QString& name) {
    for (int r = 1; r <= 5; ++r)
        if (name == FortuneName(r)) return r;
    return 0;
}
