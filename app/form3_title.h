#pragma once
// The title window: the title picture, Start and the help button; once a day
// has been played to its end, also the album button.
#include "screen/controls.h"
#include "screen/vb_form.h"

class Form3 : public VbForm {
    Q_OBJECT
public:
    Form3();
    VbImage* Image1;     // the title picture
    VbButton* Command1;  // Start
    VbButton* Command2;  // ? (help)
    VbButton* Command3 = nullptr;  // アルバム: none until a day has been finished
    void Form_Load();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

protected:
    void Form_QueryUnload(bool& cancel, int unloadMode) override;
};

// The title window of this run; using it creates it and runs Form_Load first.
Form3& form3();

// The rights notice shown in the title bar and on the end card.
extern const char* const kRightsNotice;
