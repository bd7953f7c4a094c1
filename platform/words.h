#pragma once
// Words the player sees, kept as what the source says so they can be shown
// in the language now chosen, and again in another one when the player
// switches. The Japanese of the source is the text itself: it is what the
// game shows in Japanese, and what knows a line again in any language.
//
// A file names its words' context once and writes them as Qt's tools expect:
//
//     TSUGEMI_WORDS(ShrineLines);
//     Say(kHiroko, ShrineLines::tr("「%1くん、お参りしていこうよ。」").arg(boy));
#include <QString>
#include <vector>

class Words {
public:
    Words() = default;
    // A text of the source under its context: translated when shown.
    static Words Translated(const char* context, const char* source);
    // A text shown the same in every language (a name as typed, a number).
    static Words AsIs(const QString& text);
    // The pieces one after another, with a separator between them.
    static Words Joined(const std::vector<Words>& pieces, const Words& separator);

    // Fills the lowest %n left in the text, in every language.
    Words arg(const Words& value) const;
    Words arg(const QString& value) const { return arg(AsIs(value)); }

    // In the language now chosen.
    QString Shown() const;
    // As the source writes it (the Japanese).
    QString Japanese() const;
    bool IsEmpty() const { return source_.isEmpty() && args_.empty(); }

private:
    QString Render(bool translate) const;

    const char* context_ = nullptr;  // null: shown as it stands
    QString source_;
    std::vector<Words> args_;
};

// A context of words, named for its file's subject: Name::tr("…") is found
// by lupdate under that context, and gives Words.
#define TSUGEMI_WORDS(Name)                                                                    \
    struct Name {                                                                              \
        static Words tr(const char* source) { return Words::Translated(#Name, source); }       \
    }
