#pragma once
// The title window: the title picture, Start and the help button.
#include "screen/controls.h"
#include "screen/vb_form.h"

class Form3 : public VbForm {
    Q_OBJECT
public:
    Form3();
    VbImage* Image1;
    VbButton* Command1;  // Start
    VbButton* Command2;  // ?
    void Form_Load();
    void Command1_Click();
    void Command2_Click();
protected:
    void Form_QueryUnload(bool& cancel, int unloadMode) override;
};

Form3& form3();
