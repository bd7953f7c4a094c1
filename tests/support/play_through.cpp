/*
 * Builds a private temporary directory holding a copy of the assets and of the chosen game
 * program, runs that copy as a child process, and reads back the tab-separated transcript the
 * child writes. start launches a run, waitFor polls the transcript while the child lives, and
 * signal and finish end the run and fill exitCode, err, transcript and state. The queries
 * chapters, count, hasPicture, hasLine and story read only the copy made by finish, so they see
 * nothing from a run until finish has returned. Each start raises runs_, which picks the
 * transcript's name, so earlier runs' transcripts stay on disk.
 */
#include "support/play_through.h"

#include <QDir>
#include <algorithm>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <csignal>

#include "support/sound_fixtures.h"

namespace {
// QFile::copy does not overwrite an existing file, so copying into a tree that already has a file
// of that name leaves the old one.
void CopyTree(const QString& from, const QString& to) {
    QDir().mkpath(to);
    const QDir src(from);
    for (const QString& f : src.entryList(QDir::Files)) QFile::copy(src.filePath(f), QDir(to).filePath(f));
    for (const QString& d : src.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (d == "large")  // the large pictures are only ever read: linked, not copied
            QFile::link(src.filePath(d), QDir(to).filePath(d));
        else
            CopyTree(src.filePath(d), QDir(to).filePath(d));
    }
}

// Reverses the transcript's backslash escapes: "\n", "\r" and "\t" become control characters and
// any other escaped character stands for itself, so "a\tb" gives a, tab, b and a doubled backslash
// gives one; a lone backslash at the very end is kept.
QString Unescape(QString s) {
    QString out;
    for (int i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size()) {
            const QChar c = s[++i];
            out += c == 'n' ? QChar('\n') : c == 'r' ? QChar('\r') : c == 't' ? QChar('\t') : c;
        } else {
            out += s[i];
        }
    }
    return out;
}
}  // namespace

PlayThrough::PlayThrough(Player player) {
    CopyTree(QStringLiteral(TSUGEMI_ASSETS), assets());
    const QString from = player == Pad ? QStringLiteral(TSUGEMI_PADPLAY) : QStringLiteral(TSUGEMI_AUTOPLAY);
    // The copy keeps the program's own file name, but sits in the temporary directory, next to
    // "assets" and the per-run data.
    program_ = dir_.filePath(QFileInfo(from).fileName());
    QFile::copy(from, program_);
    QFile::setPermissions(program_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Overwrites only the copied assets, never the originals; the beat count truncates, so 2.0 seconds
// gives 4 beats of half a second, while 1.3 seconds gives 2 beats, one second.
void PlayThrough::shortCredits(double seconds) {
    QFile f(QDir(assets()).filePath("matakitai.mid"));
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(soundfixture::Chords(int(seconds * 2)));  // two beats a second
}

QString PlayThrough::transcriptFile() const {
    // Before the second start this is "transcript.tsv"; the second run writes "transcript-2.tsv",
    // the third "transcript-3.tsv".
    return dir_.filePath(runs_ <= 1 ? QStringLiteral("transcript.tsv") : QStringLiteral("transcript-%1.tsv").arg(runs_));
}

QString PlayThrough::playerFile(const QString& name) const { return dir_.filePath("data/Velkora/Tsugemi/" + name); }

void PlayThrough::start(const QStringList& args, const QMap<QString, QString>& env) {
    ++runs_;
    // Cleared so a signal sent in an earlier run is not measured against this one.
    sinceSignal_.invalidate();
    msFromSignalToEnd = -1;
    process_ = std::make_unique<QProcess>();
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert("QT_QPA_PLATFORM", "offscreen");
    e.insert("SDL_AUDIODRIVER", "dummy");
    // Config and data live in the temporary directory and are not cleared between starts, so a
    // later run sees the files an earlier run left, and playerFile points into them.
    e.insert("XDG_CONFIG_HOME", dir_.filePath("config"));
    e.insert("XDG_DATA_HOME", dir_.filePath("data"));
    e.insert("TSUGEMI_DESIGN_DIR", QDir(assets()).filePath("design"));
    // Applied last, so the caller's values win over the defaults above, as XDesktop::environment
    // does for QT_QPA_PLATFORM.
    for (auto it = env.begin(); it != env.end(); ++it) e.insert(it.key(), it.value());
    process_->setProcessEnvironment(e);
    process_->setWorkingDirectory(assets());
    process_->setProgram(program_);
    process_->setArguments(QStringList{"--transcript", transcriptFile()} + args);
    process_->start();
}

bool PlayThrough::waitFor(const std::function<bool(const std::vector<Shown>&)>& done, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        // Records are checked before the process state, so a run that wrote the awaited records
        // and then ended still counts as done when the check comes first; each check rereads the
        // whole file.
        if (done(records())) return true;
        // The 20 ms wait for the end doubles as the pause between polls.
        if (process_->state() == QProcess::NotRunning || process_->waitForFinished(20)) return false;
    }
    return false;
}

void PlayThrough::signal(int sig) {
    ::kill(pid_t(process_->processId()), sig);
    sinceSignal_.start();
}

bool PlayThrough::finish(int timeoutMs) {
    const bool done = process_->waitForFinished(timeoutMs);
    // Measured when the wait returns, also when it timed out.
    if (sinceSignal_.isValid()) msFromSignalToEnd = sinceSignal_.elapsed();
    if (!done) process_->kill(), process_->waitForFinished();
    // A crash or the kill above gives -1, so only a run that ended by itself reports its code.
    exitCode = process_->exitStatus() == QProcess::NormalExit ? process_->exitCode() : -1;
    err = QString::fromUtf8(process_->readAllStandardError());
    transcript = records();
    state.clear();
    for (const Shown& s : transcript)
        if (s.kind == "state") state[s.who] = s.text;
    return done;
}

std::vector<Shown> PlayThrough::records() const {
    std::vector<Shown> out;
    QFile f(transcriptFile());
    if (!f.open(QIODevice::ReadOnly)) return out;
    for (const QByteArray& raw : f.readAll().split('\n')) {
        if (raw.isEmpty()) continue;
        const QStringList parts = QString::fromUtf8(raw).split('\t');
        // Lines with fewer than three fields, such as a last line still being written, are
        // dropped; any fields after the third are ignored, and the kind is taken without
        // unescaping.
        if (parts.size() < 3) continue;
        out.push_back({parts[0], Unescape(parts[1]), Unescape(parts[2])});
    }
    return out;
}

QStringList PlayThrough::chapters() const {
    QStringList out;
    for (const Shown& s : transcript)
        if (s.kind == "chapter") out << s.text;
    return out;
}

int PlayThrough::count(const QString& kind) const {
    int n = 0;
    for (const Shown& s : transcript) n += s.kind == kind;
    return n;
}

bool PlayThrough::hasPicture(const QString& name) const {
    for (const Shown& s : transcript)
        if (s.kind == "picture" && s.text == name) return true;
    return false;
}

bool PlayThrough::hasLine(const QString& text) const {
    for (const Shown& s : transcript)
        if ((s.kind == "say" || s.kind == "narrate" || s.kind == "showline") && s.text == text) return true;
    return false;
}

QStringList PlayThrough::story() const {
    QStringList out;
    for (const Shown& s : transcript)
        if (s.kind == "say" || s.kind == "narrate" || s.kind == "showline" || s.kind == "picture")
            out << s.kind + "|" + s.who + "|" + s.text;
    return out;
}

QByteArray PlayThrough::planFile() const {
    QFile f(dir_.filePath("TGDB.dat"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Counts say and narrate only, unlike hasLine and story, which also take showline.
int LinesShown(const std::vector<Shown>& records) {
    return int(std::count_if(records.begin(), records.end(),
                             [](const Shown& s) { return s.kind == "say" || s.kind == "narrate"; }));
}
