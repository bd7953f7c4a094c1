/*
 * Builds the end card: a frameless white window with three transparent bold black lines, each
 * translated in the EndCard context and placed in twips from one table.
 */
#include "credits/form5_end_card.h"

#include "platform/words.h"

namespace {
Form5* theForm = nullptr;

struct Line {
    const char* text;
    int leftTw, topTw, widthTw, heightTw;
};

// Text and twip geometry of the heading, the makers and the rights line; the third carries no
// QT_TRANSLATE_NOOP mark, so translation tools do not collect it.
constexpr Line kLines[3] = {
    {QT_TRANSLATE_NOOP("EndCard", "著作・製作"), 120, 0, 1695, 375},
    {QT_TRANSLATE_NOOP("EndCard", "楓坂工房・ツゲミ制作班"), 360, 480, 3495, 375},
    {"©2025-2026", 2280, 960, 1935, 375},
};
}  // namespace

Form5::Form5() {
    // No title bar, no close box, no resizing.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    SetClientSizeTw(4335, 1305);
    SetBackColor(Qt::white);
    setAccessibleName(Words::Translated("EndCard", QT_TRANSLATE_NOOP("EndCard", "エンドカード")).Shown());
    for (int i = 0; i < 3; ++i) {
        const Line& l = kLines[i];
        Label1[i] = new VbLabel(this);
        Label1[i]->SetTransparent(true);  // the card's grey shows around the letters
        Label1[i]->SetForeColor(Qt::black);
        SetDesignFont(Label1[i], 14.25, true);
        Label1[i]->SetCaption(Words::Translated("EndCard", l.text).Shown());
        SetGeometryTw(Label1[i], l.leftTw, l.topTw, l.widthTw, l.heightTw);
    }
}

Form5& form5() {
    // OpenForm is given no setup step, so nothing runs after the constructor; showing and
    // colouring are left to the caller.
    return OpenForm(theForm, [](Form5&) {});
}
