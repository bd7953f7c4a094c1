#pragma once
// The setup dialog: whom to play, and the boy's name.
#include <QLineEdit>
#include <array>

#include "window/controls.h"
#include "window/vb_form.h"

class Form2 : public VbForm {
    Q_OBJECT
public:
    Form2();
    VbLabel* Label1;   // "ゲームの設定をしましょう。"
    VbLabel* Label2;   // "あなたは…"
    std::array<QRadioButton*, 2> Option1;
    VbLabel* Label5;   // the explanation of the chosen role
    VbLabel* Label3;   // the name prompt
    QLineEdit* Text1;  // the boy's name
    VbLabel* Label4;   // "くん"
    VbButton* Command1;  // OK!

    void Form_Load();
    void Option1_Click(int index);
    void Command1_Click();
    // The pad's way to a name: a short list to pick from, the name in the box first.
    void OfferNames();

protected:
    void Form_QueryUnload(bool& cancel, int unloadMode) override;
    void ScaleChanged() override;
};

Form2& form2();
