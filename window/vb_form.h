#pragma once
// The base of every window of the game: created on first use (Form_Load runs
// once), shown without being modal, hidden, and closed with a reason.
#include <QColor>
#include <QMargins>
#include <QPixmap>
#include <QPoint>
#include <QWidget>

#include "window/large_pictures.h"

// Why a window closes: our own code, or anything else (the close box, the
// window manager, logging off).
enum UnloadMode : int { vbFormControlMenu = 0, vbFormCode = 1 };

class VbForm : public QWidget {
    Q_OBJECT
public:
    explicit VbForm(QWidget* parent = nullptr);

    // Client area in twips; the window cannot be resized by the player.
    void SetClientSizeTw(int widthTw, int heightTw);
    void SetBackColor(const QColor& c);
    QColor BackColor() const { return backColor_; }
    // A picture drawn at the top-left corner of the client area at its own
    // size; drawn larger, from its large painting when it has one.
    void SetPicture(const QPixmap& p, const QString& largeFile = QString());
    QPixmap Picture() const { return picture_.Picture(); }
    QString LargeFile() const { return picture_.LargeFile(); }

    // Outer size and position (frame included) in twips. The desktop frames a
    // window only once it is shown: until then the outer size is the client's.
    int OuterWidthTw() const;
    int OuterHeightTw() const;
    int LeftTw() const;
    int TopTw() const;
    void MoveTw(int leftTw, int topTw);

    // While windows are held back (a continued day being replayed), Show
    // and Hide only note what should be on screen, and Visible answers that.
    void Show();
    void Hide();
    bool Visible() const;
    // Whether the program wants it on screen (it may be held back, or closed from outside).
    bool MeantToBeSeen() const { return shown_ && !unloaded_; }
    // Closes the window by the program's own code (the closing handler gets 1).
    void Unload();
    bool Unloaded() const { return unloaded_; }

    // Pixels per design pixel of everything inside: the player's window size,
    // or in full screen whatever fits the screen.
    double Scale() const { return scale_; }
    // Where the design's top-left corner lies in the window: (0, 0), except in
    // full screen, where the picture is centred on black.
    QPoint ContentOrigin() const { return origin_; }
    // Draws every control again at another scale, from the twips and points it
    // was given; the window keeps its centre where it is on the screen.
    void SetScale(double scale);
    // The window fills the screen, its contents scaled to fit and centred on
    // black; leaving it brings back the window at the player's window size.
    void SetFullScreen(bool on);
    bool FullScreen() const { return fullScreen_; }

protected:
    // Called for every close, with the reason. Our windows never refuse.
    virtual void Form_QueryUnload(bool& cancel, int unloadMode) {
        (void)cancel;
        (void)unloadMode;
    }
    // After the controls have been placed at a new scale: what a window draws
    // in pixels of its own (a style sheet) is made anew here.
    virtual void ScaleChanged() {}
    // After the player has chosen another language: the window sets its words
    // anew (its controls already have the language's font).
    virtual void LanguageChanged() {}
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend void CenterForm(VbForm& form);
    QSize OuterSizePx() const;
    void PlaceCorner(QPoint corner);  // the outer corner, in pixels
    void PlaceContents(double scale, QPoint origin);
    void FitToScreen();
    bool framed_ = false;            // on screen once: the frame is known
    QMargins frame_;                 // the frame the desktop drew when it was last on screen
    bool centreWhenFramed_ = false;  // centred before that, on the client size
    QColor backColor_{Qt::white};
    HeldPicture picture_;
    bool closingByCode_ = false;
    bool unloaded_ = false;
    bool shown_ = false;  // what the program last asked: shown or hidden
    int leftTw_ = 0;
    int topTw_ = 0;
    int clientWidthTw_ = -1;
    int clientHeightTw_ = -1;
    double scale_;
    QPoint origin_;
    bool fullScreen_ = false;
};

// The window of a kind that is open now: made on first use (onLoad runs its
// load handler), and made afresh once the previous one has been closed; the
// closed one is freed then.
template <class F, class OnLoad>
F& OpenForm(F*& slot, OnLoad onLoad) {
    if (!slot || slot->Unloaded()) {
        delete slot;
        slot = new F;
        onLoad(*slot);
    }
    return *slot;
}

// Windows held back: none comes on screen until ShowWindowsHeldBack (a
// continued day is replayed without a window, up to where it was left).
void HoldWindowsBack();
bool WindowsHeldBack();
// Holding back ends: the windows meant to be seen come up as they are.
void ShowWindowsHeldBack();

// Centres a window by its outer size on the whole primary screen, in twips:
// the difference is rounded half to even, then halved with the remainder
// dropped. No clamping. A window centred before the desktop has framed it is
// centred again, with its frame, as soon as it is first on screen.
void CenterForm(VbForm& form);

// The primary screen in twips at the window size in use; tests may pretend
// to have another screen.
int ScreenWidthTw();
int ScreenHeightTw();
void SetFakeScreenSizeTw(int widthTw, int heightTw);  // 0, 0 restores the real one

// The player's full screen: while it is on, every window of the game fills
// the screen, scaled to fit and centred on black, as it comes up (the title,
// the setup, the main window, the album, the credits); turned off, each goes
// back to the player's window size.
void SetEveryWindowFullScreen(bool on);
bool EveryWindowFullScreen();

// The player's window size: 1 draws every window as designed, 2 twice as
// large. Windows made from now on take it; SetWindowScale also draws every
// open window at once at the new size (a window in full screen stays so).
double WindowScale();
void SetWindowScale(double scale);
