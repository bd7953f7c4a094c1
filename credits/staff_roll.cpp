// The credits: the main window steps aside and the staff roll runs as long
// as its music does.
#include "credits/staff_roll.h"

#include <QTimer>

#include "credits/credits_platform.h"
#include "credits/form4_staff_roll.h"
#include "record/waits.h"
#include "screen/form1.h"
#include "sound/vk_midi.h"
#include "window/game_pads.h"

void LoadStaffRollWindow() { form4(); }

void StaffRoll() {
    currentMusic.clear();
    Credits().StopMidi();
    form1().Hide();  // still open: its music timer keeps ticking
    GamePads::Instance().StopRumble();  // the credits are not buzzed through

    // Hold on to this window: once it is closed, nothing here may bring it back.
    Form4& roll = form4();
    roll.Timer1->SetEnabled(true);
    roll.Show();
    Credits().PlayMidi(QStringLiteral("matakitai.mid"));

    {
        // The music ends without an event of its own, so look again every 20 ms.
        QTimer look;
        look.start(20);
        WaitUntil([&roll] {
            const bool playing = Credits().MidiPlaying();
            const bool visible = roll.Visible();
            return !(playing && visible);
        });
    }

    if (roll.Visible()) {
        // The music is over: the last card stays two more seconds.
        for (int i = 0; i < 20; ++i) Credits().Pause(100);
    }
    roll.Unload();
}
