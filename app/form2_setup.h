#pragma once
// The setup dialog: whom to play, and the boy's name.
#include <QLineEdit>
#include <array>

#include "screen/controls.h"
#include "screen/vb_form.h"

class Form2 : public VbForm {
    Q_OBJECT
public:
    Form2();
    VbButton* Command1;  // OK!
    void Form_Load();
    void Command1_Click();
protected:
    void Form_QueryUnload(bool& cancel, int unloadMode) override;
};

Form2& form2();
