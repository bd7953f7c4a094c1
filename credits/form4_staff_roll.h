#pragma once
// The staff-roll window: a role line and a name line slide in from the right,
// card after card, over changing artwork.
#include <QString>
#include <array>

#include "story/game_state.h"
#include "window/controls.h"
#include "window/vb_form.h"

class Form4 : public VbForm {
    Q_OBJECT
public:
    Form4();

    VbTimer* Timer1;                   // the next card, every 4700 ms
    std::array<VbImage*, 4> Image2;    // hidden: the four backdrops
    VbImage* Image1;                   // the right half: pictures loaded from files
    std::array<VbLabel*, 2> Label1;    // 0: the role line, 1: the name line
    Integer cardNo = 0;                // the card shown last
    double namePt_ = 21.75;            // the name line's size in the design, as the cards change it

    void Form_Load();
    void Timer1_Timer();
    // Slides the role line in, then the name line; returns when both are in place.
    void ApearString(const QString& role, const QString& name);

protected:
    void Form_QueryUnload(bool& cancel, int unloadMode) override;
};

// The one staff-roll window; using it creates it (hidden) and runs Form_Load first.
Form4& form4();
bool Form4Exists();
