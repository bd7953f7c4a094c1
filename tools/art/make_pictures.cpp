// Paints every picture of the game into the given directory, then a contact
// sheet of all of them for review.
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <algorithm>
#include <cstdio>

#include "registry.h"

std::vector<PictureRecipe>& Recipes() {
    static std::vector<PictureRecipe> recipes;
    return recipes;
}

namespace {
void WriteContactSheet(const QDir& out, std::vector<std::pair<QString, QImage>>& all) {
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
        QImage img = all[i].second;
        if (img.width() > 260 || img.height() > 260) img = img.scaled(260, 260, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        p.drawImage(x + 5 + (260 - img.width()) / 2, y + 5 + (260 - img.height()) / 2, img);
        p.drawText(QRect(x, y + cell - 5, cell, 22), Qt::AlignCenter, all[i].first);
    }
    p.end();
    sheet.save(out.filePath(QStringLiteral("contact_sheet.png")));
}
}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: make_pictures OUTPUT_DIR\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    std::vector<std::pair<QString, QImage>> all;
    for (const PictureRecipe& r : Recipes()) {
        const QImage img = r.paint();
        const QString path = out.filePath(r.fileName);
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (img.isNull() || !img.save(path, r.format.toLatin1().constData(), r.format == "JPEG" ? 92 : -1)) {
            std::fprintf(stderr, "make_pictures: could not write %s\n", qPrintable(path));
            return 1;
        }
        all.emplace_back(r.fileName, img);
    }
    WriteContactSheet(out, all);
    std::printf("make_pictures: %zu pictures\n", all.size());
    return 0;
}
