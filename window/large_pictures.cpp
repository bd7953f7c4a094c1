#include "window/large_pictures.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QScreen>
#include <QSet>
#include <future>
#include <list>
#include <malloc.h>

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
// while it stays there; this keeps a little more, for the small pictures that
// come back a moment later or are shown by several controls (the bus's two
// frames, the map's markers, the badge) and no more, so that a day at a
// larger size takes little more memory than one at the design size.
constexpr qint64 kKeptBytes = 512 << 10;

QSet<QString>& Wanting() {
    static QSet<QString> files;
    return files;
}

// A large painting being read takes a few megabytes for a moment. Once such
// a block is freed, glibc serves every block up to its size from its own heap
// from then on, and its heap keeps what is freed: a day's memory would creep
// up with the pictures read. From the first large painting read, blocks above
// 128 KB come from the system and go back to it when freed.
void BigBuffersBackToTheSystem() {
    static const bool once = mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    (void)once;
}

// A large painting read and reduced, or why it could not be.
struct Read {
    QImage image;
    QString why;
};
Read ReadReduced(const QString& file, QSize pixels) {
    BigBuffersBackToTheSystem();
    Read r;
    r.image = ReadPictureFile(file, &r.why);
    if (!r.image.isNull() && r.image.size() != pixels)
        r.image = r.image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return r;
}

// Paintings being read on another thread, for a size.
struct Preparing {
    QString file;
    QSize pixels;
    std::shared_future<Read> read;
};
std::list<Preparing>& BeingRead() {
    static std::list<Preparing> reads;
    return reads;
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
    // Read on another thread already, or read now.
    Read read;
    bool prepared = false;
    for (auto it = BeingRead().begin(); it != BeingRead().end();) {
        if (it->file != file) {
            ++it;
            continue;
        }
        if (it->pixels == pixels) {
            read = it->read.get();  // waits for the thread, if it is not done
            prepared = true;
        }
        it = BeingRead().erase(it);
    }
    if (!prepared) read = ReadReduced(file, pixels);
    if (read.image.isNull()) {
        Wanting().insert(file);
        Warn(QStringLiteral("the large picture \"%1\" %2; the picture is drawn from its design size").arg(file, read.why));
        return {};
    }
    QPixmap reduced = QPixmap::fromImage(std::move(read.image));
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

void PrepareLargePicture(const QString& file, double scale) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal ratio = screen ? screen->devicePixelRatio() : 1.0;
    if (file.isEmpty() || !ShowsLargePictures(scale, ratio) || Wanting().contains(file)) return;
    const QSize large = QImageReader(file).size();
    if (!large.isValid()) return;  // missing or broken: said when the picture is drawn
    const double k = scale * ratio / kLargePictureScale;
    const QSize pixels(qRound(large.width() * k), qRound(large.height() * k));
    for (const Reduction& r : Kept())
        if (r.file == file && r.pixels == pixels && r.ratio == ratio) return;
    for (const Preparing& p : BeingRead())
        if (p.file == file && p.pixels == pixels) return;
    BeingRead().push_back({file, pixels, std::async(std::launch::async, ReadReduced, file, pixels).share()});
}

void ForgetLargePictures() {
    for (Preparing& p : BeingRead()) p.read.wait();
    BeingRead().clear();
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
