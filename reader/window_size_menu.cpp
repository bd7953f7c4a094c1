/*
 * Builds the window-size submenu: one exclusive, checkable action for each entry of kWindowScales,
 * each carrying its scale as data and calling ChooseWindowScale, plus a full-screen toggle. Its
 * checks are refreshed from WindowScale and MainWindowFullScreen each time it is about to show.
 */
#include "reader/window_size_menu.h"

#include <QActionGroup>
#include <QMenu>

#include "platform/words.h"
#include "screen/window_size.h"
#include "window/vb_form.h"

namespace {
TSUGEMI_WORDS(ReaderMenu);
}  // namespace

QMenu* WindowSizeMenu(QWidget* parent) {
    auto* menu = new QMenu(ReaderMenu::tr("画面サイズ").Shown(), parent);
    auto* sizes = new QActionGroup(menu);  // one size at a time
    // names[i] is read for every i below kWindowScales.size(), and the names pair with the scales
    // by position, so the scale list must have no more entries than these four names.
    const char* names[] = {QT_TRANSLATE_NOOP("ReaderMenu", "等倍"), QT_TRANSLATE_NOOP("ReaderMenu", "1.5倍"),
                           QT_TRANSLATE_NOOP("ReaderMenu", "2倍"), QT_TRANSLATE_NOOP("ReaderMenu", "3倍")};
    for (size_t i = 0; i < kWindowScales.size(); ++i) {
        const double scale = kWindowScales[i];
        QAction* a = sizes->addAction(Words::Translated("ReaderMenu", names[i]).Shown());
        a->setCheckable(true);
        a->setData(scale);
        QObject::connect(a, &QAction::triggered, menu, [scale] { ChooseWindowScale(scale); });
    }
    menu->addActions(sizes->actions());
    menu->addSeparator();
    QAction* full = menu->addAction(ReaderMenu::tr("フルスクリーン").Shown());
    full->setCheckable(true);
    QObject::connect(full, &QAction::triggered, menu, [](bool on) { ChooseFullScreen(on); });

    // Checked as things are each time it opens, whatever changed them meanwhile.
    auto showCurrent = [sizes, full] {
        // This is an exact comparison of doubles, so a current scale that is not in the list
        // leaves no size checked.
        for (QAction* a : sizes->actions()) a->setChecked(a->data().toDouble() == WindowScale());
        full->setChecked(MainWindowFullScreen());
    };
    showCurrent();
    QObject::connect(menu, &QMenu::aboutToShow, menu, showCurrent);
    return menu;
}
