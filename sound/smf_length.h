#pragma once
// Reads a Standard MIDI File far enough to know whether the synthesizer can
// play it and how long it lasts.
#include <QByteArray>
#include <optional>

// Seconds from the first tick to the end of the longest track (its End of
// Track event, or its last event when the marker is missing), following every
// tempo change. Empty when the bytes are not a playable Standard MIDI File:
// no "MThd" header, no tracks, SMPTE time division, or a chunk or event that
// runs past the end of the data.
std::optional<double> SmfPlayingSeconds(const QByteArray& bytes);
