#pragma once
// The city bus, one of its two frames (1 or 2), 121 × 61 with a transparent ground.
#include <QImage>

namespace design {

QImage BusFrame(int frame);

}  // namespace design
