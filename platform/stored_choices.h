#pragma once
// The reading comforts' remembered choices (auto-forward, window size, volume) beside
// "Seibetsu" and "Namae". Each is a number from a short list; anything else
// found in the settings (a typo, a value from another version) counts as no
// choice at all, so the comfort starts at its default.
#include <QString>
#include <optional>
#include <span>

// The stored number when it is one of `allowed`; empty otherwise.
std::optional<double> StoredChoice(const QString& key, std::span<const double> allowed);
// "1" for on, "0" for off; anything else reads as off.
bool StoredFlag(const QString& key);

void SaveChoice(const QString& key, double value);
void SaveFlag(const QString& key, bool on);
