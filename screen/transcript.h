#pragma once
// A record of everything the player is shown: lines, pictures, chapters.
// Tests read it; `--transcript FILE` writes it for a whole run.
#include <QString>
#include <functional>

// kind: "say", "showline", "narrate", "picture", "chapter", "music", ...;
// "rollpicture", a picture of the staff roll; what a day came to: "reunion"
// (lucky, unlucky, ordinary), "shrine" (god, closed), "fortune" (its rank).
using TranscriptSink = std::function<void(const QString& kind, const QString& who, const QString& text)>;

void SetTranscriptSink(TranscriptSink sink);
void Record(const QString& kind, const QString& who = QString(), const QString& text = QString());
// Writes every record to a file as tab-separated lines (line breaks as \n).
void WriteTranscriptTo(const QString& path);

// The sink now in use (empty when nothing records).
TranscriptSink CurrentTranscriptSink();

// A part of the game that keeps track of what was shown (the album) hears
// every record too, whatever sink the transcript has or gets later.
void AddRecordWatcher(TranscriptSink watcher);
