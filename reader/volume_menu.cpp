/*
 * Builds the volume submenu. LevelMenu adds one list of percent levels for a channel, from a
 * getter for the level in use and a function that chooses a level. VolumeMenu makes one list for
 * music and one for effects, then adds a mute toggle. Checks and titles are set when the menu is
 * built and again whenever the enclosing menu is about to show, so changes made elsewhere appear.
 */
#include "reader/volume_menu.h"

#include <QActionGroup>
#include <QMenu>
#include <functional>

#include "platform/words.h"
#include "sound/volume.h"

namespace {
TSUGEMI_WORDS(ReaderMenu);
// A list of levels, loudest first; its title shows the level in use.
QMenu* LevelMenu(QMenu* parent, const QString& name, std::function<int()> level, void (*choose)(int)) {
    auto* menu = parent->addMenu(name);
    // The action group makes the checks exclusive, so at most one level is checked at a time.
    auto* levels = new QActionGroup(menu);
    for (auto it = kVolumeSteps.rbegin(); it != kVolumeSteps.rend(); ++it) {
        const int percent = int(*it);
        QAction* a = levels->addAction(QStringLiteral("%1%").arg(percent));
        a->setCheckable(true);
        // The percent is stored as data so that showCurrent can compare it with level().
        a->setData(percent);
        QObject::connect(a, &QAction::triggered, menu, [choose, percent] { choose(percent); });
    }
    menu->addActions(levels->actions());
    auto showCurrent = [menu, levels, name, level] {
        // For music at 70 the title reads "BGM (70%)".
        menu->setTitle(QStringLiteral("%1 (%2%)").arg(name).arg(level()));
        for (QAction* a : levels->actions()) a->setChecked(a->data().toInt() == level());
    };
    showCurrent();
    // The title is shown in the parent menu, so it is refreshed when the parent opens, which
    // happens before this list can be opened.
    QObject::connect(parent, &QMenu::aboutToShow, menu, showCurrent);
    return menu;
}
}  // namespace

QMenu* VolumeMenu(QWidget* parent) {
    auto* menu = new QMenu(ReaderMenu::tr("音量").Shown(), parent);
    LevelMenu(menu, QStringLiteral("BGM"), MusicVolume, ChooseMusicVolume);
    LevelMenu(menu, ReaderMenu::tr("効果音").Shown(), EffectsVolume, ChooseEffectsVolume);
    menu->addSeparator();
    QAction* mute = menu->addAction(ReaderMenu::tr("ミュート").Shown());
    mute->setCheckable(true);
    // The action's checked state is passed straight on to ChooseMute.
    QObject::connect(mute, &QAction::triggered, menu, [](bool on) { ChooseMute(on); });
    auto showCurrent = [mute] { mute->setChecked(Muted()); };
    showCurrent();
    QObject::connect(menu, &QMenu::aboutToShow, menu, showCurrent);
    return menu;
}
