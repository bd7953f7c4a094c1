#pragma once
// Seasonal motifs for the badges and staff-roll backdrops: branches, maple
// leaves, cherry blossom, bamboo, pampas grass, snow.
#include <QColor>
#include <QPainter>
#include <QPointF>
#include <cstdint>
#include <vector>

namespace design {

struct Twig {
    QPointF at;
    double angle;  // degrees, 0 = pointing right, 90 = pointing down
};

// A tapering, gently bending branch with side twigs; returns the points along
// it (tips and joints) where leaves or flowers may grow.
std::vector<Twig> PaintBranch(QPainter& p, QPointF base, double angle, double length, double width, QColor bark,
                              std::uint32_t seed, int depth = 2);

void PaintMaple(QPainter& p, QPointF c, double size, double rotation, QColor colour);
void PaintBlossom(QPainter& p, QPointF c, double size, double rotation, QColor petal);
void PaintPetal(QPainter& p, QPointF c, double size, double rotation, QColor petal);   // a single falling petal
void PaintBambooLeaf(QPainter& p, QPointF base, double length, double angle, QColor leaf);
void PaintBambooCane(QPainter& p, double x, double top, double bottom, double width, QColor cane,
                     std::uint32_t seed);
void PaintPampas(QPainter& p, QPointF base, double height, double lean, QColor plume, std::uint32_t seed);
void PaintSnowflake(QPainter& p, QPointF c, double size, QColor colour);
// Scattered specks of gold or silver dust (sunago) over an area.
void PaintDust(QPainter& p, const QRectF& area, int count, QColor colour, std::uint32_t seed);

}  // namespace design
