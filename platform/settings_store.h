#pragma once
// The two remembered choices: whom the player plays and the boy's name,
// under application "Velkora", section "Tsugemi" in the user's settings.
#include <QString>

// A missing value reads as empty text.
QString GetSetting(const QString& key);
// Stores a value. If the settings cannot be written, says so on stderr (file
// and reason) and returns false; the game goes on with what the player chose.
bool SaveSetting(const QString& key, const QString& value);
// Where the settings file is.
QString SettingsFilePath();

// The numeric value of a text: its leading digits (after spaces and a sign);
// empty or non-numeric text gives 0.
int LeadingNumber(const QString& text);
