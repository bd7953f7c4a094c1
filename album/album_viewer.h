#pragma once
// One print of the album at full size, laid over the album page: the page
// darkens behind it, the picture sits on a white mount with its caption
// below. A click anywhere or a key puts it away again; the rest of the double
// click that opened it does not.
#include <QPointer>

#include "window/clickable.h"
#include "window/controls.h"

class AlbumViewer : public VbClickable {
    Q_OBJECT
public:
    explicit AlbumViewer(QWidget* page);
    // The picture, the file of its large painting (for a window drawn larger) and its caption.
    void Open(const QString& name, const QImage& picture, const QString& largeFile, const QString& caption);
    void Close();
    VbImage* Image1;  // the picture at its own size
    VbLabel* Label1;  // its caption

protected:
    void paintEvent(QPaintEvent*) override;
    void keyReleaseEvent(QKeyEvent*) override;

private:
    int Scaled(int px) const;  // pixels of the design at the window's size
    QPointer<QWidget> openedFrom_;  // the print that had the focus: it gets it back
};
