/*
 * Switches between Japanese and English by installing or removing one QTranslator loaded from the
 * translation file. At start-up the language comes from the stored setting, else from the desktop
 * locale read the gettext way; ChooseLanguage saves the setting only when the switch worked. A
 * separate translator serves EnglishOf, so English text is available while Japanese is shown.
 */
#include "platform/language.h"

#include <QCoreApplication>
#include <QTranslator>

#include "platform/asset_files.h"
#include "platform/program_end.h"
#include "platform/settings_store.h"

namespace {
const QString kSettingKey = QStringLiteral("Language");
const QString kTranslationFile = QStringLiteral("tsugemi_en.qm");

Language current = Language::Japanese;
QTranslator* english = nullptr;

// "en_GB.UTF-8" -> "en"; "C", "C.UTF-8" and "POSIX" name no language.
QString LanguageOf(const QString& locale) {
    if (locale == QLatin1String("C") || locale.startsWith(QLatin1String("C.")) || locale == QLatin1String("POSIX"))
        return QString();
    // "de_DE@euro" loses "@euro", then "_DE", giving "de".
    QString code = locale.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    return code.section(QLatin1Char('_'), 0, 0).toLower();
}

QString Env(const char* name) { return qEnvironmentVariable(name); }
}  // namespace

Language CurrentLanguage() { return current; }

QString DesktopMessageLanguage() {
    // The locale for messages: the first of LC_ALL, LC_MESSAGES and LANG that is set.
    QString locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = Env(name);
        if (!locale.isEmpty()) break;
    }
    const QString fromLocale = LanguageOf(locale);
    // LANGUAGE, a list of preferences, counts only where the locale names a language.
    if (fromLocale.isEmpty()) return QString();
    // Only its first entry counts: "fr:en" gives "fr", even when LANG is "ja_JP.UTF-8".
    const QString preferred = Env("LANGUAGE").section(QLatin1Char(':'), 0, 0);
    return preferred.isEmpty() ? fromLocale : LanguageOf(preferred);
}

bool DesktopIsForeign() {
    const QString lang = DesktopMessageLanguage();
    return !lang.isEmpty() && lang != QLatin1String("ja");
}

void UseStartingLanguage() {
    const QString stored = GetSetting(kSettingKey);
    if (stored == QLatin1String("en"))
        UseLanguage(Language::English);
    else if (stored == QLatin1String("ja"))
        UseLanguage(Language::Japanese);
    else
        UseLanguage(DesktopIsForeign() ? Language::English : Language::Japanese);
}

bool UseLanguage(Language language) {
    // Asking for the language already in use does nothing and counts as success, so English is
    // never loaded twice.
    if (language == current) return true;
    if (language == Language::English) {
        auto* t = new QTranslator(QCoreApplication::instance());
        const QString path = FindAssetFile(kTranslationFile);
        // A missing file or a failed load leaves current and any installed translator untouched.
        if (path.isEmpty() || !t->load(path)) {
            Warn(QStringLiteral("the English text (%1) cannot be read; the game stays in Japanese").arg(kTranslationFile));
            delete t;
            return false;
        }
        english = t;
        current = language;  // set first: the windows ask for it when Qt tells them
        QCoreApplication::installTranslator(english);
    } else {
        current = language;
        // Reached only when English is current, so english holds the translator installed above.
        QCoreApplication::removeTranslator(english);
        delete english;
        english = nullptr;
    }
    return true;
}

void ChooseLanguage(Language language) {
    if (UseLanguage(language))
        SaveSetting(kSettingKey, language == Language::English ? QStringLiteral("en") : QStringLiteral("ja"));
}

QString EnglishOf(const char* context, const char* source) {
    static QTranslator* reference = nullptr;
    if (!reference) reference = new QTranslator(QCoreApplication::instance());
    // Loads on first use and tries again on later calls while the file could not be read.
    if (reference->isEmpty()) {
        const QString path = FindAssetFile(kTranslationFile);
        if (!path.isEmpty()) (void)reference->load(path);
    }
    const QString english = reference->translate(context, source);
    // An empty translation means no entry, so the UTF-8 source text is returned.
    return english.isEmpty() ? QString::fromUtf8(source) : english;
}
