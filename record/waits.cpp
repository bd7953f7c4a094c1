#include "record/waits.h"

#include <QThread>

void DoEvents() {
    const WaitPoint point;
    if (Replaying()) return;  // a pause of a replayed day passes at once
    RunEvents(QEventLoop::AllEvents);
}

void Sleep(int ms) {
    if (Replaying()) return;  // a replayed day takes no time
    QThread::msleep(static_cast<unsigned long>(ms));
}

void PauseWithEvents(int ms) {
    DoEvents();
    Sleep(ms);
    DoEvents();
}
