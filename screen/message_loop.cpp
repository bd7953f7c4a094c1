#include "screen/message_loop.h"

#include <QThread>

void DoEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void Sleep(int ms) { QThread::msleep(static_cast<unsigned long>(ms)); }

void PauseWithEvents(int ms) {
    DoEvents();
    Sleep(ms);
    DoEvents();
}
