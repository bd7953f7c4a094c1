#pragma once
// The language the game is read in: Japanese, as it was written, or English
// from its translation file ("tsugemi_en.qm" among the game's files). The
// choice is remembered as "Language" ("ja" or "en") beside "Seibetsu" and
// "Namae"; until the player chooses, the desktop's message language decides:
// Japanese for a Japanese desktop and for one that names none (C, POSIX),
// English for any other.
#include <QString>

enum class Language { Japanese, English };

Language CurrentLanguage();
inline bool InEnglish() { return CurrentLanguage() == Language::English; }

// The desktop's message language as gettext reads it (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG): a language code such as "ja" or "en", or empty for
// C, POSIX or nothing set.
QString DesktopMessageLanguage();
// True on a desktop that asks for a language other than Japanese.
bool DesktopIsForeign();

// At start-up: the remembered language, or the desktop's.
void UseStartingLanguage();
// Shows every window in this language at once (Qt tells each window of the
// change). False, with a line on stderr, when English is asked for and its
// translation cannot be read: the game stays in Japanese.
bool UseLanguage(Language language);
// The player's choice: used at once and remembered.
void ChooseLanguage(Language language);

// The English of a text of the source, whatever the language now chosen
// (the source itself when the translation cannot be read).
QString EnglishOf(const char* context, const char* source);
