/*
 * Counts how deeply event handling is nested by raising a counter around each processEvents call.
 */
#include "window/message_loop.h"

#include <QCoreApplication>

namespace {
int eventDepth = 0;
}  // namespace

void RunEvents(QEventLoop::ProcessEventsFlags flags) {
    // A handler that calls RunEvents again sees the depth one higher.
    ++eventDepth;
    QCoreApplication::processEvents(flags);
    --eventDepth;
}

int EventDepth() { return eventDepth; }
