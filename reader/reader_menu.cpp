#include "reader/reader_menu.h"

#include <QActionGroup>
#include <QMenu>

#include "reader/volume_menu.h"
#include "reader/window_size_menu.h"
#include "window/controls.h"

namespace {
// The game's colours: navy text on warm paper, a pink highlight.
const char* kMenuStyle =
    "QMenu { background: #FFF8F0; color: #000080; border: 1px solid #B03A48; padding: 3px; }"
    "QMenu::item { padding: 4px 28px 4px 22px; }"
    "QMenu::item:selected { background: #F7C8D4; color: #000060; }"
    "QMenu::item:disabled { color: #9090A8; }"
    "QMenu::separator { height: 1px; background: #E8A0A8; margin: 3px 8px; }";

void AddSubmenu(QMenu* menu, QMenu* sub) {
    sub->setFont(menu->font());
    menu->addMenu(sub);
}
}  // namespace

QMenu* MakeReaderMenu(QWidget* parent, const ReaderMenuChoices& c) {
    auto* menu = new QMenu(parent);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setAttribute(Qt::WA_NoMouseReplay);  // the click that closes it is not also a click on the window
    menu->setFont(DesignFont(10.5, false, ControlScale(parent)));
    menu->setStyleSheet(QString::fromLatin1(kMenuStyle));

    QObject::connect(menu->addAction(QStringLiteral("履歴")), &QAction::triggered, menu, c.history);

    QMenu* autoMenu = menu->addMenu(QStringLiteral("オート"));
    autoMenu->setFont(menu->font());
    auto* speeds = new QActionGroup(autoMenu);
    for (int s = 0; s < 4; ++s) {
        QAction* a = autoMenu->addAction(AutoSpeedCaption(AutoSpeed(s)));
        a->setCheckable(true);
        a->setChecked(int(c.autoSpeed) == s);
        speeds->addAction(a);
        if (s == 0) autoMenu->addSeparator();
        const auto set = c.setAutoSpeed;
        QObject::connect(a, &QAction::triggered, menu, [set, s] { set(AutoSpeed(s)); });
    }

    QAction* skip = menu->addAction(QStringLiteral("スキップ"));
    skip->setCheckable(true);
    skip->setChecked(c.skipping);
    QObject::connect(skip, &QAction::triggered, menu, c.setSkipping);

    menu->addSeparator();
    AddSubmenu(menu, WindowSizeMenu(menu));
    AddSubmenu(menu, VolumeMenu(menu));
    if (c.offerVibration) {
        QAction* buzz = menu->addAction(QStringLiteral("振動"));
        buzz->setCheckable(true);
        buzz->setChecked(c.vibration);
        QObject::connect(buzz, &QAction::triggered, menu, c.setVibration);
    }
    menu->addSeparator();
    QObject::connect(menu->addAction(QStringLiteral("ヘルプ")), &QAction::triggered, menu, c.help);
    return menu;
}
