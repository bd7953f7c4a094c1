#include "app/game_main.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFont>
#include <QStringList>
#include <cstdio>

#include "album/album_keeper.h"
#include "app/asset_files.h"
#include "app/form2_setup.h"
#include "app/form3_title.h"
#include "app/program_end.h"
#include "app/random.h"
#include "app/stop_signals.h"
#include "credits/end_card.h"
#include "credits/staff_roll.h"
#include "screen/message_loop.h"
#include "screen/transcript.h"
#include "screen/window_size.h"
#include "sound/vk_midi.h"
#include "sound/volume.h"
#include "story/chapters.h"

namespace {
bool seedGiven = false;
std::uint64_t seed = 0;

// When the current directory holds a "*.vbp" file, the assets are in
// "本体" beside the program instead. An installed game started from a
// directory that holds none of its files (the home directory, the desktop's
// menu) goes to its own data directory. Either way this is the only change
// of directory in the whole run.
void SettleAssetDirectory() {
    if (QDir::current().entryList({QStringLiteral("*.vbp")}, QDir::Files).isEmpty()) {
        const QString installed = InstalledDataDirectory();
        if (!installed.isEmpty() && !HoldsGameFiles(QDir::current())) QDir::setCurrent(installed);
        return;
    }
    const QString target = QCoreApplication::applicationDirPath() + QStringLiteral("/本体");
    if (!QDir::setCurrent(target))
        FatalError(QStringLiteral("the asset directory %1 does not exist").arg(target));
}
// For the benchmark: TSUGEMI_STARTUP_PROBE=1 ends the run as soon as the
// title window has been shown and painted, printing how long that took.
void ReportFirstWindowIfAsked() {
    if (qEnvironmentVariableIsEmpty("TSUGEMI_STARTUP_PROBE")) return;
    DoEvents();
    std::printf("first window shown after %lld ms\n", static_cast<long long>(ProcessClock().elapsed()));
    EndProgram();
}
}  // namespace

QElapsedTimer& ProcessClock() {
    static QElapsedTimer clock;
    return clock;
}

bool PrepareProcess(const QStringList& arguments) {
    EndOnStopSignals();
    // The designs ask for "ＭＳ Ｐゴシック"; a proportional Japanese Gothic takes its place.
    QFont::insertSubstitutions(QStringLiteral("ＭＳ Ｐゴシック"),
                               {QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic"),
                                QStringLiteral("Noto Sans CJK JP")});
    // A mistake on the command line stops the game before any window, with status 2.
    auto mistake = [](const QString& message) {
        Warn(message);
        return false;
    };
    const QByteArray envSeed = qgetenv("TSUGEMI_SEED");
    if (!envSeed.isEmpty()) {
        seed = envSeed.toULongLong(&seedGiven);
        if (!seedGiven) return mistake(QStringLiteral("TSUGEMI_SEED needs a whole number, not \"%1\"").arg(QString::fromLocal8Bit(envSeed)));
    }
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (a == QLatin1String("--seed") && i + 1 < arguments.size()) {
            seed = arguments[++i].toULongLong(&seedGiven);
            if (!seedGiven) return mistake(QStringLiteral("--seed needs a whole number, not \"%1\"").arg(arguments[i]));
        } else if (a == QLatin1String("--transcript") && i + 1 < arguments.size()) {
            const QString path = arguments[++i];
            const QString why = WriteTranscriptTo(path);
            if (!why.isEmpty()) return mistake(QStringLiteral("cannot write the transcript to %1: %2").arg(path, why));
        } else {
            std::fprintf(stderr,
                         "usage: tsugemi [--seed N] [--transcript FILE]\n"
                         "  --seed N          replay the same day (the same random choices)\n"
                         "  --transcript FILE write every line shown to FILE\n");
            return false;
        }
    }
    return true;
}

void Main() {
    if (seedGiven)
        Randomize(seed);
    else
        Randomize();
    SettleAssetDirectory();
    LoadWindowSizeSettings();
    LoadVolumeSettings();
    KeepAlbum();
    PlayMidi(QStringLiteral("letstsugemi.mid"));

    Record(QStringLiteral("chapter"), QString(), QStringLiteral("Title"));
    Form3& title = form3();
    title.Show();
    ReportFirstWindowIfAsked();
    WaitUntil([&title] { return !title.Visible(); });
    title.Unload();

    Record(QStringLiteral("chapter"), QString(), QStringLiteral("Setup"));
    Form2& setup = form2();
    setup.Show();
    WaitUntil([&setup] { return !setup.Visible(); });
    setup.Unload();
    StopMidi();

    Record(QStringLiteral("chapter"), QString(), QStringLiteral("Prologue"));
    Prologue();
    Record(QStringLiteral("chapter"), QString(), QStringLiteral("SightseeingLoop"));
    SightseeingLoop();
    Record(QStringLiteral("chapter"), QString(), QStringLiteral("StationEnding"));
    StationEnding();
    Record(QStringLiteral("chapter"), QString(), QStringLiteral("StaffRoll"));
    StaffRoll();
    Record(QStringLiteral("chapter"), QString(), QStringLiteral("FortuneEpilogue"));
    FortuneEpilogue();
    StopMidi();
    Record(QStringLiteral("chapter"), QString(), QStringLiteral("EndCard"));
    EndCard();
    Record(QStringLiteral("chapter"), QString(), QStringLiteral("End"));
    EndProgram();
}
