#pragma once
// The title window: the title picture, Start and the help button; once a day
// has been played to its end, also the album button; while a day left
// unfinished can be continued, つづきから beside Start; on a desktop in another
// language than Japanese, a button for the other language.
#include "window/controls.h"
#include "window/vb_form.h"

class Form3 : public VbForm {
    Q_OBJECT
public:
    Form3();
    VbImage* Image1;     // the title picture
    VbButton* Command1;  // Start
    VbButton* Command2;  // ? (help)
    VbButton* Command3 = nullptr;  // アルバム: none until a day has been finished
    VbButton* Command4 = nullptr;  // つづきから: none unless a day left unfinished can be continued
    VbButton* Command5 = nullptr;  // English / 日本語: only on a desktop in another language than Japanese
    void Form_Load();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();

    // Puts つづきから beside Start; without it the title is as it always was.
    void OfferToContinue();
    bool ContinueChosen() const { return continueChosen_; }

protected:
    void Form_QueryUnload(bool& cancel, int unloadMode) override;
    void LanguageChanged() override;

private:
    bool continueChosen_ = false;
};

// The title window of this run; using it creates it and runs Form_Load first.
Form3& form3();

// The rights notice shown in the title bar and on the end card.
extern const char* const kRightsNotice;
