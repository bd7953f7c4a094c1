#include "window/large_pictures.h"

#include <QPainter>
#include <QSet>
#include <list>

#include "platform/program_end.h"
#include "window/picture_file.h"

namespace {
// A large painting reduced to one size; the most recently used first.
struct Reduction {
    QString file;
    QSize pixels;
    qreal ratio;
    QPixmap pixmap;
};
std::list<Reduction>& Kept() {
    static std::list<Reduction> kept;
    return kept;
}
// A control keeps what it shows, so nothing on the screen is reduced again
// while it stays there; this keeps a little more, for the pictures that come
// back a moment later (the bus's two frames, the map's markers, one picture
// shown by several controls, the last scene pictures) and no more, so a day
// at a larger size takes little more memory than one at the design size.
constexpr qint64 kKeptBytes = 4 << 20;

QSet<QString>& Wanting() {
    static QSet<QString> files;
    return files;
}

qint64 Bytes(const QPixmap& p) { return qint64(p.width()) * p.height() * std::max(1, p.depth() / 8); }
}  // namespace

bool ShowsLargePictures(double scale, qreal pixelRatio) { return scale * pixelRatio > 1.0; }

QPixmap LargePicture(const QString& file, QSize pixels, qreal ratio) {
    if (file.isEmpty()) return {};
    std::list<Reduction>& kept = Kept();
    for (auto it = kept.begin(); it != kept.end(); ++it) {
        if (it->file == file && it->pixels == pixels && it->ratio == ratio) {
            kept.splice(kept.begin(), kept, it);
            return kept.front().pixmap;
        }
    }
    if (Wanting().contains(file)) return {};
    QString why;
    QImage large = ReadPictureFile(file, &why);
    if (large.isNull()) {
        Wanting().insert(file);
        Warn(QStringLiteral("the large picture \"%1\" %2; the picture is drawn from its design size").arg(file, why));
        return {};
    }
    if (large.size() != pixels) large = large.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPixmap reduced = QPixmap::fromImage(std::move(large));
    reduced.setDevicePixelRatio(ratio);
    kept.push_front({file, pixels, ratio, reduced});
    qint64 bytes = 0;
    for (auto it = kept.begin(); it != kept.end(); ++it) {
        bytes += Bytes(it->pixmap);
        if (bytes > kKeptBytes && it != kept.begin()) {
            kept.erase(it, kept.end());
            break;
        }
    }
    return reduced;
}

void ForgetLargePictures() {
    Kept().clear();
    Wanting().clear();
}

void HeldPicture::Set(const QPixmap& picture, const QString& largeFile) {
    picture_ = picture;
    largeFile_ = largeFile;
    shown_ = QPixmap();
}

bool HeldPicture::DrawLarge(QPainter& p, const QRectF& target, double scale) {
    const qreal ratio = p.device()->devicePixelRatio();
    if (largeFile_.isEmpty() || picture_.isNull() || !ShowsLargePictures(scale, ratio)) return false;
    // The device pixels the picture covers: its edges on the device, to the nearest pixel.
    const QRectF onDevice = p.deviceTransform().mapRect(target);
    const QSize pixels(qRound(onDevice.right()) - qRound(onDevice.left()),
                       qRound(onDevice.bottom()) - qRound(onDevice.top()));
    if (pixels.isEmpty()) return true;
    if (shown_.size() != pixels || shown_.devicePixelRatio() != ratio) shown_ = LargePicture(largeFile_, pixels, ratio);
    if (shown_.isNull()) return false;
    p.drawPixmap(target.topLeft(), shown_);  // one pixmap pixel to one device pixel
    return true;
}
