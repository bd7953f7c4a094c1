#include "screen/window_size.h"

#include <QGuiApplication>
#include <QScreen>

#include "platform/stored_choices.h"
#include "screen/form1.h"
#include "window/twips.h"
#include "window/vb_form.h"

namespace {
const QString kScaleKey = QStringLiteral("WindowScale");
const QString kFullScreenKey = QStringLiteral("WindowFullScreen");

// Room for a title bar and borders around the main window.
constexpr int kFrameAllowancePx = 40;

bool fullScreen = false;

// Every window of the game, the main window first among them.
void ApplyFullScreen() { SetEveryWindowFullScreen(fullScreen); }
}  // namespace

double DefaultWindowScale(int availableHeightPx) {
    double best = kWindowScales.front();
    for (double s : kWindowScales)
        if ((TwipsToPx(Form1::kHeightTw, s) + kFrameAllowancePx) * 3 <= availableHeightPx * 2.0) best = s;
    return best;
}

void LoadWindowSizeSettings() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double fallback = screen ? DefaultWindowScale(screen->availableGeometry().height()) : 1.0;
    SetWindowScale(StoredChoice(kScaleKey, kWindowScales).value_or(fallback));
    fullScreen = StoredFlag(kFullScreenKey);
    ApplyFullScreen();
}

bool MainWindowFullScreen() { return fullScreen; }

void ChooseWindowScale(double scale) {
    SaveChoice(kScaleKey, scale);
    SetWindowScale(scale);  // the main window in full screen takes it as it leaves
    if (fullScreen) ChooseFullScreen(false);
}

void ChooseFullScreen(bool on) {
    SaveFlag(kFullScreenKey, on);
    fullScreen = on;
    ApplyFullScreen();
}
