#include "screen/message_loop.h"

#include <QThread>

void DoEvents() {
    const WaitPoint point;
    if (Replaying()) {
        if (!NothingLeftToReplay()) return;
        EndReplayHere();  // the day was left in this pause
    }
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
