/*
 * Maps a place index to its scene painter and builds a whole picture: a fresh canvas, the scene,
 * an optional overlay painted inside its own saved painter state, then Finish with the same light.
 */
#include "landmarks.h"

namespace landmarks {

ScenePainter SceneOf(int place) {
    static const ScenePainter painters[10] = {
        PaintArashiyama,     PaintYasakaShrine, PaintKamogawa,        PaintKiyomizuTemple,   PaintGoldenPavilion,
        PaintSilverPavilion, PaintNijoCastle,   PaintShimogamoShrine, PaintPhilosophersPath, PaintToji,
    };
    return painters[place];
}

QImage PaintPlace(int place, TimeOfDay time, const std::function<void(QPainter&, const Light&)>& extra) {
    const Light light = LightFor(time);
    QImage img = NewCanvas();
    {
        QPainter p(&img);
        Begin(p);
        SceneOf(place)(p, light);
        if (extra) {
            p.save();
            extra(p, light);
            p.restore();
        }
    }
    Finish(img, light);
    return img;
}

}  // namespace landmarks
