// The game's folders are layers, and a layer includes only the layers below
// it, so each folder can be read without those above. A file that reaches up
// fails here, named with its line, unless it is one of the few places where
// the design reaches up on purpose (listed below, each with its reason).
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace {
// Lowest first. Folders of the same rank do not include each other.
const QMap<QString, int> kRank = {
    {"platform", 0},  // the process and the disk: clock, random numbers, ending, files, settings
    {"window", 1},    // the window runtime: forms, controls, twips and scale, message loop, clicks, pictures
    {"sound", 1},     // music and the bell
    {"record", 2},    // the day's record: its log, wait points, replay, transcript
    {"screen", 3},    // the main window and its parts
    {"reader", 4},    // the reader's tools: input table and rule, menu, history, auto-forward, skip
    {"credits", 5},   // the staff roll and the end card
    {"story", 6},     // the day's state, its plan and its chapters
    {"album", 7},     // what the player has seen across days
    {"app", 8},       // start-up, the title window, the setup dialog
};

struct Exception {
    QString from;  // a file, or a folder ending in "/" for every file in it
    QString to;    // the file included
    const char* why;
};

const Exception kExceptions[] = {
    {"screen/", "story/game_state.h",
     "GameState is the day's shared state: the screens' handlers set its flags (waitingForClick, swallowKeyUp, "
     "currentPlace) and the screens show what it holds"},
    {"reader/", "story/game_state.h", "auto-forward and skip ask GameState whether a line still waits and whether the bell answers"},
    {"credits/", "story/game_state.h", "the staff roll shows the role the player took"},
    {"screen/form1.cpp", "story/shrine.h",
     "the scene picture's click and double click are the shrine's bell and prayer: the main window's handlers "
     "belong to the story"},
    {"screen/form1.cpp", "reader/reader_comforts.h",
     "the main window is made with its reader's tools, which must see every input before the story does, in the "
     "game and in every test that opens the window"},
};

bool Excepted(const QString& from, const QString& to) {
    for (const Exception& e : kExceptions) {
        const bool fromMatches = e.from.endsWith('/') ? from.startsWith(e.from) : from == e.from;
        if (fromMatches && to == e.to) return true;
    }
    return false;
}

QString FolderOf(const QString& path) { return path.section('/', 0, 0); }

struct Include {
    QString from;
    int line;
    QString to;
};

QList<Include> GameIncludes(const QDir& source) {
    static const QRegularExpression include(R"(^\s*#\s*include\s+"([^"]+)\")");
    QList<Include> out;
    for (const QString& folder : kRank.keys()) {
        QDirIterator it(source.filePath(folder), {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly)) continue;
            const QString from = source.relativeFilePath(path);
            int n = 0;
            while (!f.atEnd()) {
                ++n;
                const auto m = include.match(QString::fromUtf8(f.readLine()));
                if (m.hasMatch()) out.append({from, n, m.captured(1)});
            }
        }
    }
    return out;
}
}  // namespace

class TestLayers : public QObject {
    Q_OBJECT
    QDir source{TSUGEMI_SOURCE_DIR};

private slots:
    void noLayerReachesUp() {
        const QList<Include> includes = GameIncludes(source);
        QVERIFY2(includes.size() > 100, "the game's includes were not found");
        QStringList wrong;
        for (const Include& i : includes) {
            const QString from = FolderOf(i.from), to = FolderOf(i.to);
            if (!kRank.contains(to)) {
                wrong << QStringLiteral("%1:%2 includes %3, which is in no layer").arg(i.from).arg(i.line).arg(i.to);
                continue;
            }
            if (from == to || kRank[to] < kRank[from] || Excepted(i.from, i.to)) continue;
            wrong << QStringLiteral("%1:%2 (%3) includes %4 (%5)").arg(i.from).arg(i.line).arg(from, i.to, to);
        }
        QVERIFY2(wrong.isEmpty(), qPrintable("a lower layer reaches up:\n" + wrong.join('\n')));
    }

    // An exception that no longer happens is taken out, so the list stays the design's.
    void everyExceptionIsStillNeeded() {
        const QList<Include> includes = GameIncludes(source);
        for (const Exception& e : kExceptions) {
            const bool used = std::any_of(includes.begin(), includes.end(), [&e](const Include& i) {
                return i.to == e.to && (e.from.endsWith('/') ? i.from.startsWith(e.from) : i.from == e.from);
            });
            QVERIFY2(used, qPrintable(QStringLiteral("no file of %1 includes %2 any more").arg(e.from, e.to)));
        }
    }

    // Every folder of the game's code is in the table (the tests and the
    // asset tools are not the game).
    void everyFolderIsALayer() {
        for (const QString& dir : source.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            if (dir == "tests" || dir == "tools" || dir.startsWith("build")) continue;
            const bool gameCode = !QDir(source.filePath(dir)).entryList({"*.cpp", "*.h"}, QDir::Files).isEmpty();
            if (gameCode) QVERIFY2(kRank.contains(dir), qPrintable(dir + "/ holds code but is no layer"));
        }
    }
};

QTEST_GUILESS_MAIN(TestLayers)
#include "test_layers.moc"
