/*
 * Builds the album's fixed catalogue and looks things up in it. MakeGroups assembles nine groups
 * in the story's order: Places gives each place three versions and Fortunes names KB101 to KB105.
 * AlbumGroups builds that list once and hands out the same instance afterwards. AlbumPictureName
 * finds a shown picture in the catalogue. The fortune helpers convert between a rank and its name
 * through kFortunes.
 */
#include "album/album_pictures.h"

#include "story/game_state.h"

namespace {
TSUGEMI_WORDS(AlbumWords);
const char* const kFortunes[5] = {QT_TRANSLATE_NOOP("AlbumWords", "末吉"), QT_TRANSLATE_NOOP("AlbumWords", "吉"),
                                  QT_TRANSLATE_NOOP("AlbumWords", "小吉"), QT_TRANSLATE_NOOP("AlbumWords", "中吉"),
                                  QT_TRANSLATE_NOOP("AlbumWords", "大吉")};

// The titles and captions come in as untranslated source strings marked at the call site. They are
// translated here, in the "AlbumWords" context, while the picture names stay as written.
AlbumGroup Group(const char* title, std::initializer_list<std::pair<const char*, const char*>> pictures) {
    AlbumGroup g{Words::Translated("AlbumWords", title), {}};
    for (const auto& [name, caption] : pictures)
        g.pictures.push_back({QString::fromLatin1(name), Words::Translated("AlbumWords", caption)});
    return g;
}

// Each place as the pair first see it, later in the day, and with all four.
AlbumGroup Places() {
    AlbumGroup g{AlbumWords::tr("十の場所"), {}};
    // The array's order, not the suffixes, decides where a version lands. Pictures are pushed as
    // 01, 00, 02, and Form6 places them down a column in that order.
    const std::pair<const char*, const char*> versions[3] = {{"01", QT_TRANSLATE_NOOP("AlbumWords", "%1　ふたりで")},
                                                             {"00", QT_TRANSLATE_NOOP("AlbumWords", "%1　しばらくして")},
                                                             {"02", QT_TRANSLATE_NOOP("AlbumWords", "%1　みんなで")}};
    // Each name is "KG" followed by the unpadded place number and a suffix. For example, place 3
    // with "02" gives "KG302". The caption puts PlaceCaption(p) in for %1.
    for (int p = 0; p < kPlaceCount; ++p)
        for (const auto& [suffix, words] : versions)
            g.pictures.push_back({QStringLiteral("KG%1%2").arg(p).arg(QLatin1String(suffix)),
                                  Words::Translated("AlbumWords", words).arg(PlaceCaption(p))});
    return g;
}

// The five slips, from "末吉" to "大吉".
AlbumGroup Fortunes() {
    AlbumGroup g{AlbumWords::tr("おみくじ"), {}};
    // Rank r gives "KB10" followed by r, so rank 1 is "KB101". Its caption is the same translated
    // fortune word the rest of the game uses.
    for (int r = 1; r <= 5; ++r) g.pictures.push_back({QStringLiteral("KB10%1").arg(r), FortuneWords(r)});
    return g;
}

// With ten places the groups hold 2 + 3 + 30 + 2 + 3 + 9 + 5 + 5 + 3 = 62 pictures, matching
// kAlbumPictureCount. Form6 fills its fixed-size arrays from this order.
std::vector<AlbumGroup> MakeGroups() {
    return {
        Group(QT_TRANSLATE_NOOP("AlbumWords", "前の晩"), {{"KA001", QT_TRANSLATE_NOOP("AlbumWords", "前の晩、ひとりの部屋")}, {"KA002", QT_TRANSLATE_NOOP("AlbumWords", "テレビにツゲミのCM")}}),
        Group(QT_TRANSLATE_NOOP("AlbumWords", "駅"), {{"KA003", QT_TRANSLATE_NOOP("AlbumWords", "朝のホーム")}, {"KA013", QT_TRANSLATE_NOOP("AlbumWords", "朝のホーム（宏子から）")}, {"kA004", QT_TRANSLATE_NOOP("AlbumWords", "ツゲミ駅に着いて")}}),
        Places(),
        Group(QT_TRANSLATE_NOOP("AlbumWords", "バス"), {{"KI000", QT_TRANSLATE_NOOP("AlbumWords", "バスでふたり")}, {"KI001", QT_TRANSLATE_NOOP("AlbumWords", "バスでみんなと")}}),
        Group(QT_TRANSLATE_NOOP("AlbumWords", "再会"), {{"KM000", QT_TRANSLATE_NOOP("AlbumWords", "美穂たち、見つけた！")}, {"KM001", QT_TRANSLATE_NOOP("AlbumWords", "見られちゃった…")}, {"KM002", QT_TRANSLATE_NOOP("AlbumWords", "そこ、もう行ったのに…")}}),
        Group(QT_TRANSLATE_NOOP("AlbumWords", "公園の神社"), {{"KY002", QT_TRANSLATE_NOOP("AlbumWords", "公園のベンチ")},
                             {"KY000", QT_TRANSLATE_NOOP("AlbumWords", "公園の小さな神社")},
                             {"KY001", QT_TRANSLATE_NOOP("AlbumWords", "神様、あらわる")},
                             {"KY003", QT_TRANSLATE_NOOP("AlbumWords", "いたずらな風")},
                             {"KY004", QT_TRANSLATE_NOOP("AlbumWords", "思い切って…")},
                             {"KY006", QT_TRANSLATE_NOOP("AlbumWords", "ストローがない？")},
                             {"KY005", QT_TRANSLATE_NOOP("AlbumWords", "ジュースをどうぞ")},
                             {"KY007", QT_TRANSLATE_NOOP("AlbumWords", "本日定休日")},
                             {"KY008", QT_TRANSLATE_NOOP("AlbumWords", "プシュッ！")}}),
        Group(QT_TRANSLATE_NOOP("AlbumWords", "結末"), {{"KB001", QT_TRANSLATE_NOOP("AlbumWords", "夕方のツゲミ駅")},
                       {"KB004", QT_TRANSLATE_NOOP("AlbumWords", "美穂のウインク")},
                       {"KB002", QT_TRANSLATE_NOOP("AlbumWords", "帰りの新幹線で")},
                       {"KB003", QT_TRANSLATE_NOOP("AlbumWords", "夕日に向かって")},
                       {"KB005", QT_TRANSLATE_NOOP("AlbumWords", "また、いっしょに")}}),
        Fortunes(),
        Group(QT_TRANSLATE_NOOP("AlbumWords", "スタッフ"), {{"KE000", QT_TRANSLATE_NOOP("AlbumWords", "アクリル画のツゲミ")}, {"KE001", QT_TRANSLATE_NOOP("AlbumWords", "ロケ班の地図")}, {"KE002", QT_TRANSLATE_NOOP("AlbumWords", "ありがとう")}}),
    };
}
}  // namespace

const std::vector<AlbumGroup>& AlbumGroups() {
    // Built on the first call only. Later callers share the one vector, so pointers into its
    // pictures, such as Form6's, stay valid for the rest of the run.
    static const std::vector<AlbumGroup> groups = MakeGroups();
    return groups;
}

// A linear scan over every picture that returns the first case-insensitive match. Because the
// album's stored spelling is returned, "KA004" from the story comes back as "kA004".
QString AlbumPictureName(const QString& shown) {
    for (const AlbumGroup& g : AlbumGroups())
        for (const AlbumPicture& p : g.pictures)
            if (p.name.compare(shown, Qt::CaseInsensitive) == 0) return p.name;
    return {};
}

// Returns the untranslated source string, so the file's fortune names are the same in every
// language. A rank outside 1 to 5 gives an empty string.
QString FortuneName(int rank) { return rank >= 1 && rank <= 5 ? QString::fromUtf8(kFortunes[rank - 1]) : QString(); }

Words FortuneWords(int rank) { return rank >= 1 && rank <= 5 ? Words::Translated("AlbumWords", kFortunes[rank - 1]) : Words(); }

// Compares against the untranslated names, so a translated fortune name is not recognised and
// gives 0.
int RankOfFortune(const QString& name) {
    for (int r = 1; r <= 5; ++r)
        if (name == FortuneName(r)) return r;
    return 0;
}
