/*
 * Gives the title and setup windows in minimal form. Start and OK unload their window, and OK also
 * sets the boy's name to 明博 after Form_Load has set the role to 1. Closing either window in any
 * way not made by code stops the music and ends the program.
 */
#include "app/form2_setup.h"
#include "app/form3_title.h"
#include "app/program_end.h"
#include "sound/vk_midi.h"
#include "story/game_state.h"

Form3::Form3() {
    SetClientSizeTw(5985, 6000);
    Image1 = new VbImage(this);
    Command1 = new VbButton(this, QStringLiteral("Start"));
    SetGeometryTw(Command1, 2520, 5520, 1095, 375);
    Command2 = new VbButton(this, QStringLiteral("?"));
    SetGeometryTw(Command2, 5640, 0, 375, 375);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}
void Form3::Form_Load() { CenterForm(*this); }
void Form3::Command1_Click() { Unload(); }
void Form3::Command2_Click() {}
void Form3::Form_QueryUnload(bool&, int mode) {
    if (mode != vbFormCode) { StopMidi(); EndProgram(); }
}
Form3& form3() {
    static Form3* f = nullptr;
    // Created on the first call and kept for the run; Form_Load runs only that once.
    if (!f) { f = new Form3; f->Form_Load(); }
    return *f;
}

Form2::Form2() {
    SetClientSizeTw(4680, 3240);
    Command1 = new VbButton(this, QStringLiteral("OK!"));
    SetGeometryTw(Command1, 3840, 2760, 735, 375);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}
// The role is fixed at 1 on load, and nothing here changes it.
void Form2::Form_Load() { CenterForm(*this); gs().playerGender = 1; }
void Form2::Command1_Click() { gs().boyName = QStringLiteral("明博"); StopMidi(); Unload(); }
void Form2::Form_QueryUnload(bool&, int mode) {
    if (mode != vbFormCode) { StopMidi(); EndProgram(); }
}
Form2& form2() {
    static Form2* f = nullptr;
    if (!f) { f = new Form2; f->Form_Load(); }
    return *f;
}
