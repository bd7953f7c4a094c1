// The bus drives right to left across the lower part of the scene picture in
// seven jumps of 300 twips, its two frames alternating, then disappears.
#include "record/waits.h"
#include "screen/destinations.h"
#include "screen/form1.h"
#include "screen/scene.h"

void RideBus() {
    Form1& f = form1();
    f.Label1->SetCaption(QString());
    ShowPicture(gs().withMiho == kTrue ? QStringLiteral("KI001") : QStringLiteral("KI000"));
    VbImage* bus = f.busg[0];
    SetTopTw(bus, 2880);
    bus->show();
    bool frame = false;
    for (int x = 3480; x >= 1680; x -= 300) {
        VbImage* source = frame ? f.busg[1] : f.busg[2];
        bus->ShowPictureOf(*source);
        SetLeftTw(bus, x);
        for (int k = 0; k < 3; ++k) {
            Sleep(100);
            DoEvents();
        }
        frame = !frame;
    }
    bus->hide();
}
