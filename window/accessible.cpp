/*
 * Gives the runtime's drawn controls Qt accessibility interfaces through one factory. Forms and
 * picture panels become containers whose children are read anew on every query from their direct,
 * non-window child widgets, skipping any whose decorative dynamic property is true. Labels answer
 * with their spoken name and value and a read-only text interface, and images and clickable
 * controls are plain graphics. Qt asks this factory only after InstallAccessibleControls has
 * registered it; MarkDecorative and IsDecorative share the property name that Presented reads.
 */
#include "window/accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "window/controls.h"
#include "window/vb_form.h"

namespace {
const char* kDecorative = "tsugemiDecorative";

// Keeps Qt's child order, so childCount, child and indexOfChild agree with one another as long as
// the children do not change between the calls.
QList<QWidget*> Presented(const QWidget* parent) {
    QList<QWidget*> out;
    for (QObject* o : parent->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (w && !w->isWindow() && !IsDecorative(w)) out << w;
    }
    return out;
}

// A window or a panel: its controls, without the decorative ones.
class ContainerAccessible : public QAccessibleWidget {
public:
    ContainerAccessible(QWidget* w, QAccessible::Role role) : QAccessibleWidget(w, role) {}
    int childCount() const override { return int(Presented(widget()).size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> shown = Presented(widget());
        // An index outside the presented list gives null, not an interface.
        return index >= 0 && index < shown.size() ? QAccessible::queryAccessibleInterface(shown[index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // A child that is not a widget, or one that is decorative, is not in the list, so indexOf
        // gives -1.
        return child ? int(Presented(widget()).indexOf(qobject_cast<QWidget*>(child->object()))) : -1;
    }
};

// A label: its text is what it shows, or what it was told to say instead.
class LabelAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit LabelAccessible(VbLabel* w) : QAccessibleWidget(w, QAccessible::StaticText) {}
    VbLabel* label() const { return static_cast<VbLabel*>(widget()); }
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return label()->SpokenName();
        if (t == QAccessible::Value) return label()->SpokenText();
        return QAccessibleWidget::text(t);
    }
    // The text interface, read only.
    QString text(int start, int end) const override { return label()->SpokenText().mid(start, end - start); }
    int characterCount() const override { return int(label()->SpokenText().size()); }
    // No selection exists: the one range reported is empty at 0.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // One run spanning the whole text, carrying no attributes.
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }
};

// The first match wins, so a form is a window before any later test; any other widget gets null,
// which leaves it to Qt's own interfaces. The picture panel is a graphic that still lists its own
// controls.
QAccessibleInterface* Factory(const QString&, QObject* object) {
    auto* w = qobject_cast<QWidget*>(object);
    if (!w) return nullptr;
    if (auto* form = qobject_cast<VbForm*>(w)) return new ContainerAccessible(form, QAccessible::Window);
    if (auto* label = qobject_cast<VbLabel*>(w)) return new LabelAccessible(label);
    if (qobject_cast<VbImage*>(w)) return new QAccessibleWidget(w, QAccessible::Graphic);
    if (dynamic_cast<VbPicturePanel*>(w)) return new ContainerAccessible(w, QAccessible::Graphic);
    if (qobject_cast<VbClickable*>(w)) return new QAccessibleWidget(w, QAccessible::Graphic);
    return nullptr;
}
}  // namespace

void InstallAccessibleControls() {
    // The static flag makes repeated calls register the factory only once.
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(Factory);
}

void MarkDecorative(QWidget* control, bool decorative) { control->setProperty(kDecorative, decorative); }

// A control never marked has no such property, which reads as false, so it is presented.
bool IsDecorative(const QWidget* control) { return control->property(kDecorative).toBool(); }
