// Paints every picture of the game into the given directory, then a contact
// sheet of all of them for review; and every picture a window shows once more
// at three times its size, under the same name in large/ of that directory.
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>

#include "paint_scale.h"
#include "registry.h"

std::vector<PictureRecipe>& Recipes() {
    static std::vector<PictureRecipe> recipes;
    return recipes;
}

namespace {
// A picture as the contact sheet shows it: at most 260 pixels a side.
QImage Thumbnail(QImage img) {
    img.setDevicePixelRatio(1);
    if (img.width() > 260 || img.height() > 260) img = img.scaled(260, 260, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return img;
}

void WriteContactSheet(const QString& path, std::vector<std::pair<QString, QImage>>& all) {
    std::sort(all.begin(), all.end(), [](auto& a, auto& b) { return a.first < b.first; });
    const int cell = 270, cols = 8;
    const int rows = int((all.size() + cols - 1) / cols);
    QImage sheet(cols * cell, std::max(1, rows) * (cell + 20), QImage::Format_RGB32);
    sheet.fill(QColor(60, 60, 60));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setPen(Qt::white);
    for (size_t i = 0; i < all.size(); ++i) {
        const int x = int(i % cols) * cell, y = int(i / cols) * (cell + 20);
        const QImage& img = all[i].second;
        p.drawImage(x + 5 + (260 - img.width()) / 2, y + 5 + (260 - img.height()) / 2, img);
        p.drawText(QRect(x, y + cell - 5, cell, 22), Qt::AlignCenter, all[i].first);
    }
    p.end();
    sheet.save(path);
}
}  // namespace

namespace {
bool Write(const QImage& img, const QString& path, const QString& format) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    return !img.isNull() && img.save(path, format.toLatin1().constData(), format == "JPEG" ? 92 : -1);
}

// What painting one recipe gave: its thumbnails, or what went wrong.
struct Painted {
    QImage thumbnail, largeThumbnail;
    QString error;
};

Painted PaintOne(const PictureRecipe& r, const QDir& out, const QDir& large) {
    Painted done;
    SetPaintScale(1);
    const QImage img = r.paint();
    if (!Write(img, out.filePath(r.fileName), r.format)) {
        done.error = QStringLiteral("could not write %1").arg(out.filePath(r.fileName));
        return done;
    }
    done.thumbnail = Thumbnail(img);
    if (!r.large) return done;
    SetPaintScale(kLargeScale);
    const QImage big = r.paint();
    if (big.size() != img.size() * kLargeScale) {
        done.error = QStringLiteral("%1 came out %2x%3 at %4 times its size %5x%6")
                         .arg(r.fileName).arg(big.width()).arg(big.height()).arg(kLargeScale).arg(img.width()).arg(img.height());
    } else if (!Write(big, large.filePath(r.fileName), r.format)) {
        done.error = QStringLiteral("could not write %1").arg(large.filePath(r.fileName));
    } else {
        done.largeThumbnail = Thumbnail(big);
    }
    return done;
}
}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: make_pictures OUTPUT_DIR\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const QDir large(out.filePath(QStringLiteral("large")));
    QElapsedTimer clock;
    clock.start();
    // Each recipe paints on its own canvases with its own seeded generators,
    // so the pictures come out the same whichever thread paints them.
    const std::vector<PictureRecipe>& recipes = Recipes();
    std::vector<Painted> painted(recipes.size());
    std::atomic<size_t> next{0};
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    std::vector<std::thread> painters;
    for (unsigned t = 0; t < threads; ++t)
        painters.emplace_back([&] {
            for (size_t i = next++; i < recipes.size(); i = next++) painted[i] = PaintOne(recipes[i], out, large);
        });
    for (std::thread& t : painters) t.join();

    std::vector<std::pair<QString, QImage>> all, allLarge;
    for (size_t i = 0; i < recipes.size(); ++i) {
        if (!painted[i].error.isEmpty()) {
            std::fprintf(stderr, "make_pictures: %s\n", qPrintable(painted[i].error));
            return 1;
        }
        all.emplace_back(recipes[i].fileName, painted[i].thumbnail);
        if (recipes[i].large) allLarge.emplace_back(recipes[i].fileName, painted[i].largeThumbnail);
    }
    WriteContactSheet(out.filePath(QStringLiteral("contact_sheet.png")), all);
    WriteContactSheet(out.filePath(QStringLiteral("contact_sheet_large.png")), allLarge);
    std::printf("make_pictures: %zu pictures, %zu of them also at %d times the size, in %.1f s on %u threads\n", all.size(),
                allLarge.size(), kLargeScale, clock.elapsed() / 1000.0, threads);
    return 0;
}
