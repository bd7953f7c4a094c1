/*
 * Builds Words values, each holding source text, an optional translation context and Words
 * arguments, and renders them only when asked: Shown translates the text and each argument in
 * turn, while Japanese uses the source text throughout.
 */
#include "platform/words.h"

#include <QCoreApplication>

Words Words::Translated(const char* context, const char* source) {
    Words w;
    w.context_ = context;
    w.source_ = QString::fromUtf8(source);
    return w;
}

Words Words::AsIs(const QString& text) {
    Words w;
    w.source_ = text;
    return w;
}

Words Words::Joined(const std::vector<Words>& pieces, const Words& separator) {
    Words w;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) {
            // Each piece and each separator becomes its own numbered argument, so the text holds
            // only placeholders: three pieces give "%1%2%3%4%5", with the separators at %2 and %4.
            w.source_ += QStringLiteral("%%1").arg(w.args_.size() + 1);
            w.args_.push_back(separator);
        }
        w.source_ += QStringLiteral("%%1").arg(w.args_.size() + 1);
        w.args_.push_back(pieces[i]);
    }
    return w;
}

Words Words::arg(const Words& value) const {
    Words w = *this;
    w.args_.push_back(value);
    return w;
}

// One pass over the text: %1 to %99 take the values in order, so a value
// that itself holds "%2" (a typed name) is left as it is.
QString Words::Render(bool translate) const {
    // A text without a context (AsIs, Joined) is never looked up.
    const QString text = translate && context_ ? QCoreApplication::translate(context_, source_.toUtf8().constData())
                                               : source_;
    if (args_.empty()) return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('%') && i + 1 < text.size() && text[i + 1].isDigit()) {
            int n = text[i + 1].digitValue();
            qsizetype end = i + 2;
            // A second digit is taken only when the two-digit number is within the argument count:
            // with 5 arguments, "%12" is %1 followed by the text "2".
            if (end < text.size() && text[end].isDigit() && n * 10 + text[end].digitValue() <= int(args_.size()))
                n = n * 10 + text[end++].digitValue();
            // "%0" or a number past the last argument is copied out as it stands.
            if (n >= 1 && n <= int(args_.size())) {
                out += translate ? args_[n - 1].Shown() : args_[n - 1].Japanese();
                i = end - 1;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

QString Words::Shown() const { return Render(true); }
QString Words::Japanese() const { return Render(false); }
