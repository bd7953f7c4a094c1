/*
 * Passes each record first to one replaceable sink and then to a list of watchers with numbered
 * ids. Both live in function-local statics, so they exist from the first call on.
 * WriteTranscriptTo turns the sink into a file writer.
 */
#include "record/transcript.h"

#include <QFile>
#include <memory>
#include <utility>
#include <vector>

namespace {
TranscriptSink& Sink() {
    static TranscriptSink sink;
    return sink;
}

std::vector<std::pair<int, TranscriptSink>>& Watchers() {
    static std::vector<std::pair<int, TranscriptSink>> watchers;
    return watchers;
}

QString Escape(QString s) {
    // Backslashes are doubled first, so the backslashes added for \r, \n and \t below are not
    // doubled again.
    s.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    s.replace(QLatin1Char('\r'), QLatin1String("\\r"));
    s.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    s.replace(QLatin1Char('\t'), QLatin1String("\\t"));
    return s;
}
}  // namespace

void SetTranscriptSink(TranscriptSink sink) { Sink() = std::move(sink); }

void Record(const QString& kind, const QString& who, const QString& text) {
    if (Sink()) Sink()(kind, who, text);
    // A copy: a watcher may add or remove watchers while it is called.
    const auto watchers = Watchers();
    for (const auto& w : watchers) w.second(kind, who, text);
}

// Ids count up from 1 and are not reused within a run; an id that is no longer there makes
// UnwatchRecords do nothing.
int WatchRecords(TranscriptSink watcher) {
    static int lastId = 0;
    Watchers().emplace_back(++lastId, std::move(watcher));
    return lastId;
}

void UnwatchRecords(int id) {
    auto& w = Watchers();
    std::erase_if(w, [id](const auto& entry) { return entry.first == id; });
}

QString WriteTranscriptTo(const QString& path) {
    auto file = std::make_shared<QFile>(path);
    if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) return file->errorString();
    // The lambda shares the QFile, which keeps it open as long as this sink is in use. Because the
    // file is unbuffered, each record reaches it as it is written. Only who and text are escaped;
    // kind goes out as it is.
    SetTranscriptSink([file](const QString& kind, const QString& who, const QString& text) {
        file->write((kind + QLatin1Char('\t') + Escape(who) + QLatin1Char('\t') + Escape(text) + QLatin1Char('\n')).toUtf8());
    });
    return {};
}

TranscriptSink CurrentTranscriptSink() { return Sink(); }
