/*
 * Keeps one replaceable sink and any number of watchers in function-local statics. Record hands
 * each record first to the sink, if one is set, and then to every watcher in the order they were
 * added. WriteTranscriptTo installs a sink that writes escaped, tab-separated lines to a file held
 * open by the lambda.
 */
#include "screen/transcript.h"

#include <QFile>
#include <memory>
#include <vector>

namespace {
TranscriptSink& Sink() {
    static TranscriptSink sink;
    return sink;
}

std::vector<TranscriptSink>& Watchers() {
    static std::vector<TranscriptSink> watchers;
    return watchers;
}

// The backslash is doubled first, so the backslashes added later for \r, \n and \t are not doubled
// again.
QString Escape(QString s) {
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
    for (const TranscriptSink& watch : Watchers()) watch(kind, who, text);
}

void WriteTranscriptTo(const QString& path) {
    auto file = std::make_shared<QFile>(path);
    // When the file cannot be opened, the sink in use stays as it was.
    if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) return;
    SetTranscriptSink([file](const QString& kind, const QString& who, const QString& text) {
        file->write((kind + QLatin1Char('\t') + Escape(who) + QLatin1Char('\t') + Escape(text) + QLatin1Char('\n')).toUtf8());
    });
}

TranscriptSink CurrentTranscriptSink() { return Sink(); }

void AddRecordWatcher(TranscriptSink watcher) { Watchers().push_back(std::move(watcher)); }
