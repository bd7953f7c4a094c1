#pragma once
// The main screen: scene picture, the phone, the name tag, the message window,
// ten destination buttons, the map and the bus.
#include <QSet>
#include <array>

#include "window/controls.h"
#include "window/vb_form.h"

class Form1 : public VbForm {
    Q_OBJECT
public:
    Form1();
    // The client area as designed.
    static constexpr int kWidthTw = 7815;
    static constexpr int kHeightTw = 5820;

    VbImage* Image1;                   // the scene picture
    VbPicturePanel* Picture1;          // the map, over the scene picture
    std::array<VbImage*, 10> miho;     // the markers on the map
    std::array<VbButton*, 10> Command1;  // destination buttons
    VbButton* cmdMap;
    std::array<VbImage*, 3> busg;      // the moving bus and its two frames
    VbImage* Image3;                   // the title badge
    std::array<VbImage*, 4> Image4;    // the four badges it may show
    VbShape* Shape1;  // phone case
    VbShape* Shape2;  // antenna
    VbShape* Shape3;  // display
    VbShape* Shape4;  // covers the phone's lower end
    VbShape* Shape5;  // lamp
    VbShape* Shape6;  // slot
    VbLabel* Label1;  // the message window
    VbLabel* Label3;  // phone display line 1: the date
    VbLabel* Label4;  // the name tag
    VbLabel* Label5;  // phone display line 2: the caller
    std::array<VbImage*, 3> Image2;    // message-window backgrounds
    VbTimer* Timer1;  // the lamp's flashing
    VbTimer* Timer2;  // the markers' blinking
    VbTimer* Timer3;  // keeps the music playing

    void Form_Load();
    void Label1_Click();
    void Form_KeyUp(int keyCode, int shift);
    void Timer3_Timer();
    // Esc, Space or Enter is down on this window now: its release is still to come.
    bool AbsorbableKeyHeld() const { return !heldKeys_.isEmpty(); }

protected:
    void Form_QueryUnload(bool& cancel, int unloadMode) override;
    // Every word of the screen, and the line it shows, in the language now chosen.
    void LanguageChanged() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QSet<int> heldKeys_;  // key codes 13, 27, 32 pressed and not yet released
};

// The one main screen; using it creates it and runs Form_Load first.
Form1& form1();
bool Form1Exists();

// The key code a key release reports: 13 Enter, 27 Esc, 32 Space, letters and digits
// as their upper-case characters.
int VirtualKeyCode(int qtKey);
