#include "app/game_main.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QStringList>
#include <cstdio>

#include "album/album_keeper.h"
#include "app/form2_setup.h"
#include "app/form3_title.h"
#include "app/one_copy.h"
#include "app/stop_signals.h"
#include "credits/end_card.h"
#include "credits/staff_roll.h"
#include "platform/language.h"
#include "platform/asset_files.h"
#include "platform/program_end.h"
#include "platform/random.h"
#include "reader/pad_rule.h"
#include "record/day_log.h"
#include "record/replay.h"
#include "record/transcript.h"
#include "reader/focus.h"
#include "record/waits.h"
#include "screen/window_size.h"
#include "sound/vk_midi.h"
#include "sound/volume.h"
#include "story/chapters.h"
#include "story/day_start.h"
#include "window/controls.h"
#include "window/design_pictures.h"
#include "window/large_pictures.h"

namespace {
bool seedGiven = false;
std::uint64_t seed = 0;
bool continueAsked = false;
// The day left unfinished last time, if its log can be read.
std::optional<LoggedDay> interrupted;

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

void Chapter(const QString& name) {
    DayChapter(name);
    Record(QStringLiteral("chapter"), QString(), name);
}

// The title and the setup dialog; true when the player chose to continue
// the day left unfinished instead.
bool TitleAndSetup() {
    // A window drawn larger shows the title from its large painting: read while the music starts.
    PrepareLargePicture(LargeDesignFile(QStringLiteral("title.jpg")), WindowScale());
    PlayMidi(QStringLiteral("letstsugemi.mid"));
    Record(QStringLiteral("chapter"), QString(), QStringLiteral("Title"));
    Form3& title = form3();
    if (interrupted) title.OfferToContinue();
    title.Show();
    ReportFirstWindowIfAsked();
    WaitUntil([&title] { return !title.Visible(); });
    title.Unload();

    const bool continuing = title.ContinueChosen() && interrupted;
    if (!continuing) {
        Record(QStringLiteral("chapter"), QString(), QStringLiteral("Setup"));
        Form2& setup = form2();
        setup.Show();
        WaitUntil([&setup] { return !setup.Visible(); });
        setup.Unload();
    }
    StopMidi();
    return continuing;
}
}  // namespace

QElapsedTimer& ProcessClock() {
    static QElapsedTimer clock;
    return clock;
}

bool PrepareProcess(const QStringList& arguments, Copies copies) {
    EndOnStopSignals();
    UseDesignFontStandIns();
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
        } else if (a == QLatin1String("--continue")) {
            continueAsked = true;
        } else {
            std::fprintf(stderr,
                         "usage: tsugemi [--seed N] [--transcript FILE] [--continue]\n"
                         "  --seed N          replay the same day (the same random choices)\n"
                         "  --transcript FILE write every line shown to FILE\n"
                         "  --continue        go on with the day left unfinished, without the title\n");
            return false;
        }
    }
    // Before the day's log is read: a later start leaves the player's files alone.
    if (copies == Copies::OnePerPlayer) OneCopyPerPlayer();
    interrupted = InterruptedDay();
    if (continueAsked && !interrupted) return mistake(QStringLiteral("--continue: there is no unfinished day to go on with"));
    return true;
}

void Main() {
    if (seedGiven)
        Randomize(seed);
    else
        Randomize();
    SettleAssetDirectory();
    UseStartingLanguage();
    LoadWindowSizeSettings();
    LoadVolumeSettings();
    KeepAlbum();
    WatchWindowKeys();
    ListenToPads();  // without SDL's game controllers the game plays on without pads
    if (continueAsked || TitleAndSetup())
        ContinueDay(std::move(*interrupted));
    else
        BeginDay();

    Chapter(QStringLiteral("Prologue"));
    Prologue();
    Chapter(QStringLiteral("SightseeingLoop"));
    SightseeingLoop();
    Chapter(QStringLiteral("StationEnding"));
    StationEnding();
    Chapter(QStringLiteral("StaffRoll"));
    StaffRoll();
    Chapter(QStringLiteral("FortuneEpilogue"));
    FortuneEpilogue();
    StopMidi();
    Chapter(QStringLiteral("EndCard"));
    EndCard();
    // The day is finished once the card has faded out; left before that, it
    // goes on where the credits begin.
    DayOver();
    Record(QStringLiteral("chapter"), QString(), QStringLiteral("End"));
    EndProgram();
}
