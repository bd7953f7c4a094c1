#pragma once
// A record of everything the player is shown: lines, pictures, chapters.
// Tests read it; `--transcript FILE` writes it for a whole run.
#include <QString>
#include <functional>

// kind: "say", "showline", "narrate", "picture", "chapter", "music", ...;
// "rollpicture", a picture of the staff roll; what a day came to: "reunion"
// (lucky, unlucky, ordinary), "shrine" (god, closed), "fortune" (its rank);
// "continued", where a day continued from its log went live.
using TranscriptSink = std::function<void(const QString& kind, const QString& who, const QString& text)>;

void SetTranscriptSink(TranscriptSink sink);
void Record(const QString& kind, const QString& who = QString(), const QString& text = QString());
// Writes every record to a file as tab-separated lines (line breaks as \n).
// Returns why the file cannot be opened, or an empty string.
QString WriteTranscriptTo(const QString& path);

// The sink now in use (empty when nothing records).
TranscriptSink CurrentTranscriptSink();

// Parts of the game that follow what the player is shown (the backlog, the
// album, the lines already read) watch the same records, beside the sink and
// whatever it is. Watchers are called in the order they were added, after
// the sink. Returns a number for UnwatchRecords.
int WatchRecords(TranscriptSink watcher);
void UnwatchRecords(int id);
