#include "reader/reader_menu.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>

#include "platform/language.h"
#include "platform/words.h"

#include "reader/volume_menu.h"
#include "reader/window_size_menu.h"
#include "window/controls.h"

namespace {
TSUGEMI_WORDS(ReaderMenu);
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

// 言語: each language under its own name, the one in use checked. The
// choice is applied once the menu has closed, so every window (this menu's
// own too) is told of it when nothing of the menu is left.
QMenu* LanguageMenu(QMenu* parent) {
    auto* menu = new QMenu(ReaderMenu::tr("言語").Shown(), parent);
    auto* languages = new QActionGroup(menu);
    const std::pair<Language, QString> names[] = {{Language::Japanese, QStringLiteral("日本語")},
                                                  {Language::English, QStringLiteral("English")}};
    for (const auto& [language, name] : names) {
        QAction* a = languages->addAction(name);
        a->setCheckable(true);
        a->setChecked(CurrentLanguage() == language);
        const Language l = language;
        QObject::connect(a, &QAction::triggered, parent, [l] {
            QMetaObject::invokeMethod(QCoreApplication::instance(), [l] { ChooseLanguage(l); }, Qt::QueuedConnection);
        });
    }
    menu->addActions(languages->actions());
    return menu;
}
}  // namespace

QMenu* MakeReaderMenu(QWidget* parent, const ReaderMenuChoices& c) {
    auto* menu = new QMenu(parent);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setAttribute(Qt::WA_NoMouseReplay);  // the click that closes it is not also a click on the window
    menu->setFont(DesignFont(10.5, false, ControlScale(parent)));
    menu->setStyleSheet(QString::fromLatin1(kMenuStyle));

    QObject::connect(menu->addAction(ReaderMenu::tr("履歴").Shown()), &QAction::triggered, menu, c.history);

    QMenu* autoMenu = menu->addMenu(ReaderMenu::tr("オート").Shown());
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

    QAction* skip = menu->addAction(ReaderMenu::tr("スキップ").Shown());
    skip->setCheckable(true);
    skip->setChecked(c.skipping);
    QObject::connect(skip, &QAction::triggered, menu, c.setSkipping);

    menu->addSeparator();
    AddSubmenu(menu, WindowSizeMenu(menu));
    AddSubmenu(menu, VolumeMenu(menu));
    if (c.offerVibration) {
        QAction* buzz = menu->addAction(ReaderMenu::tr("振動").Shown());
        buzz->setCheckable(true);
        buzz->setChecked(c.vibration);
        QObject::connect(buzz, &QAction::triggered, menu, c.setVibration);
    }
    // Where the desktop names no language (C, POSIX), the menu stays as it
    // always was, unless English is already in use.
    if (!DesktopMessageLanguage().isEmpty() || InEnglish()) AddSubmenu(menu, LanguageMenu(menu));
    menu->addSeparator();
    QObject::connect(menu->addAction(ReaderMenu::tr("ヘルプ").Shown()), &QAction::triggered, menu, c.help);
    return menu;
}
