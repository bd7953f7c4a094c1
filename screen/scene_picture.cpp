// The scene picture and the interlude in which time passes at a place.
#include <QPixmap>

#include "record/replay.h"
#include "record/transcript.h"
#include "screen/form1.h"
#include "screen/message_window.h"
#include "screen/scene.h"
#include "screen/scene_words.h"
#include "story/game_state.h"
#include "window/announce.h"

namespace {
TSUGEMI_WORDS(SceneLines);
}  // namespace

void ShowPicture(const QString& name) {
    if (Replaying()) {
        form1().Image1->SetPictureName(name);  // read from disk if it is still there when the day goes live
    } else {
        const QImage image = LoadPictureFile(name);
        Form1& f = form1();
        f.Image1->SetPicture(QPixmap::fromImage(image), LargePictureFile(name));
        f.Image1->SetPictureName(name);
        f.Image1->setAccessibleDescription(SceneDescription(name));
        Announce(&f, PictureAnnouncement(name));
    }
    Record(QStringLiteral("picture"), QString(), name);
}

void ShowHeldPicture() {
    if (!Form1Exists()) return;
    VbImage* picture = form1().Image1;
    const QString name = picture->PictureName();
    if (name.isEmpty()) return;
    picture->SetPicture(QPixmap::fromImage(LoadPictureFile(name)), LargePictureFile(name));
    picture->setAccessibleDescription(SceneDescription(name));
}

// The place a little later; at a shrine, before praying and without Miho's
// group, the picture answers clicks with the shrine bell while this waits.
void TimePasses() {
    GameState& g = gs();
    g.shrineBellEnabled = kFalse;
    if (g.prayState == 0 && g.withMiho == 0 && (g.currentPlace == 1 || g.currentPlace == 7))
        g.shrineBellEnabled = kTrue;
    ShowPicture(QStringLiteral("KG") + Hex(g.currentPlace) + QStringLiteral("00"));
    Narrate(SceneLines::tr("しばらく時間が経って…"));
    g.shrineBellEnabled = kFalse;
    ShowPicture(QStringLiteral("KG") + Hex(g.currentPlace) + (g.withMiho != 0 ? QStringLiteral("02") : QStringLiteral("01")));
}

QString Hex(int value) { return QString::number(value, 16).toUpper(); }
