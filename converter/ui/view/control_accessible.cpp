/*
 * Gives the window's widgets their screen-reader behaviour through a Qt accessibility factory that
 * is steered by dynamic properties the public setters place on each widget.
 * ControlAccessibleFactory gives each ClickLabel a pressable button node, DisplayLabels and
 * flagged QLabels a static-text node with an optional value and read-only text, FocusMarks an
 * invisible node, and the plain QWidgets of a marked window a container listing only the children
 * present. InstallControlAccessibility runs before the flagging setters and installs the factory
 * only once.
 */
#include "control_accessible.h"

#include "click_label.h"
#include "display_label.h"
#include "focus_mark.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QMenu>

#include <vector>

namespace vex {

namespace {

// Dynamic property names, set only by the public functions below and read through Flag and
// ShownText.
const char* const kShowsValue = "vexShowsValue";
const char* const kNamesValue = "vexNamesValue";
const char* const kOutOfTree = "vexOutOfTree";
const char* const kWindow = "vexAccessibleWindow";
const char* const kWholeValue = "vexWholeValue";

// A property never set yields an invalid QVariant, whose toBool is false, so an unflagged widget
// reads as false.
bool Flag(const QObject* object, const char* name)
{
    return object->property(name).toBool();
}

// The value a label stands for: its text (the buttons are the window's
// own labels, the display and the captions are Qt's), or the whole value
// where the label shows only part of it.
QString ShownText(const QWidget* label)
{
    // A whole value set by SetWholeValue takes precedence over the text the label shows.
    const QVariant whole = label->property(kWholeValue);
    if (whole.isValid())
        return whole.toString();
    // Checked from the window's own label classes down to QLabel; any other widget gives an empty
    // text.
    if (const auto* button = qobject_cast<const ClickLabel*>(label))
        return button->text();
    if (const auto* display = qobject_cast<const DisplayLabel*>(label))
        return display->text();
    if (const auto* plain = qobject_cast<const QLabel*>(label))
        return plain->text();
    return {};
}

// A read-only text: no caret, no selection, no attributes.
class ReadOnlyText : public QAccessibleTextInterface {
public:
    // Recomputed on every call, so the text interface follows the label's current value.
    virtual QString Whole() const = 0;

    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    // Clamps the offsets: with whole "12.5", text(1, -1) gives "2.5" and text(3, 2) gives an empty
    // string.
    QString text(int startOffset, int endOffset) const override
    {
        const QString whole = Whole();
        if (endOffset < 0 || endOffset > whole.size())
            endOffset = static_cast<int>(whole.size());
        if (startOffset < 0 || startOffset > endOffset)
            return {};
        return whole.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Whole().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // One run without attributes spans the whole text.
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }
};

// One object serves both the widget node and, where kShowsValue is set, its text interface.
class ControlAccessible : public QAccessibleWidget, public ReadOnlyText {
public:
    ControlAccessible(QWidget* label, QAccessible::Role role) : QAccessibleWidget(label, role) {}

    const QWidget* Label() const { return widget(); }

    // Whole is the spoken text, so a label named "Metres" showing "12" with kNamesValue reads as
    // "Metres: 12".
    QString Whole() const override { return SpokenText(Label()); }

    QString text(QAccessible::Text t) const override
    {
        const QWidget* label = Label();
        switch (t) {
        case QAccessible::Name:
            // A name-with-value label carries name and value in its name; otherwise an explicit
            // accessible name wins, else the trimmed shown text.
            if (Flag(label, kNamesValue))
                return SpokenText(label);
            return label->accessibleName().isEmpty() ? ShownText(label).trimmed() : label->accessibleName();
        case QAccessible::Value:
            // Only labels flagged with kShowsValue report a value.
            return Flag(label, kShowsValue) ? ShownText(label) : QString();
        default:
            return QAccessibleWidget::text(t);
        }
    }
    using ReadOnlyText::text;

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        // The text interface is offered only with kShowsValue; every other request goes to the
        // base class.
        if (t == QAccessible::TextInterface && Flag(Label(), kShowsValue))
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        // The press action comes first, and only while the button is enabled.
        if (role() == QAccessible::Button && widget()->isEnabled())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& action) override
    {
        // A press on a disabled or hidden button is swallowed without a click; the Button role
        // comes from the factory only for a ClickLabel.
        if (action == pressAction() && role() == QAccessible::Button) {
            if (widget()->isEnabled() && widget()->isVisible())
                static_cast<ClickLabel*>(widget())->Click();
            return;
        }
        QAccessibleWidget::doAction(action);
    }
};

// A drawing only: nothing for a screen reader to stop at.
class DrawingAccessible : public QAccessibleWidget {
public:
    explicit DrawingAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::NoRole) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // Marked invisible so that a screen reader passes over the drawing.
        state.invisible = true;
        return state;
    }
};

// The window and its panels: their children are the controls shown, less
// those kept out of the tree, so hidden pages, unused rows, drawings and
// captions that a control's name already says make no nodes.
class ContainerAccessible : public QAccessibleWidget {
public:
    ContainerAccessible(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    // childCount, child and indexOfChild each rebuild the list, so they agree as long as no child
    // changes between the calls.
    int childCount() const override { return static_cast<int>(Present().size()); }

    QAccessibleInterface* child(int index) const override
    {
        const std::vector<QWidget*> present = Present();
        if (index < 0 || index >= static_cast<int>(present.size()))
            return nullptr;
        return QAccessible::queryAccessibleInterface(present[static_cast<size_t>(index)]);
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child)
            return -1;
        const std::vector<QWidget*> present = Present();
        for (size_t i = 0; i < present.size(); ++i)
            if (present[i] == child->object())
                return static_cast<int>(i);
        return -1;
    }

private:
    std::vector<QWidget*> Present() const
    {
        std::vector<QWidget*> present;
        for (QObject* object : widget()->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            // Drops top-level children, children hidden explicitly, those flagged out of the tree,
            // and menus.
            if (child && !child->isWindow() && !child->isHidden() && !Flag(child, kOutOfTree) &&
                !qobject_cast<QMenu*>(child))
                present.push_back(child);
        }
        return present;
    }
};

// The class checks run before the class-name tests; nullptr leaves the object to Qt's own
// interfaces.
QAccessibleInterface* ControlAccessibleFactory(const QString& className, QObject* object)
{
    if (auto* mark = qobject_cast<FocusMark*>(object))
        return new DrawingAccessible(mark);
    if (auto* button = qobject_cast<ClickLabel*>(object))
        return new ControlAccessible(button, QAccessible::Button);
    if (auto* display = qobject_cast<DisplayLabel*>(object))
        return new ControlAccessible(display, QAccessible::StaticText);
    // An exact class-name match, so QLabel subclasses are not taken here.
    if (className == QLatin1String("QLabel") && Flag(object, kShowsValue))
        return new ControlAccessible(static_cast<QLabel*>(object), QAccessible::StaticText);
    // The window and the plain panels inside it.
    if (className == QLatin1String("QWidget") && object->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(object);
        // Only widgets in a marked window: the window itself gets the Window role, the panels
        // inside it Client.
        if (Flag(widget->window(), kWindow))
            return new ContainerAccessible(widget, widget->isWindow() ? QAccessible::Window : QAccessible::Client);
    }
    return nullptr;
}

} // namespace

void InstallControlAccessibility()
{
    // A function-local static initialises once, so repeated calls install the factory a single
    // time.
    static const bool installed = [] {
        QAccessible::installFactory(ControlAccessibleFactory);
        return true;
    }();
    (void)installed;
}

void ShowTextAsValue(QWidget* label)
{
    InstallControlAccessibility();
    label->setProperty(kShowsValue, true);
}

void NameWithValue(QWidget* label)
{
    ShowTextAsValue(label);
    // Naming with the value implies showing the text as the value.
    label->setProperty(kNamesValue, true);
}

void KeepOutOfAccessibleTree(QWidget* widget)
{
    widget->setProperty(kOutOfTree, true);
}

void MarkAsAccessibleWindow(QWidget* window)
{
    InstallControlAccessibility();
    window->setProperty(kWindow, true);
}

void SetWholeValue(QWidget* label, const QString& whole)
{
    // A null string removes the property, so the label's own text applies again; an empty but
    // non-null string keeps an empty whole value.
    label->setProperty(kWholeValue, whole.isNull() ? QVariant() : QVariant(whole));
}

QString SpokenText(const QWidget* label)
{
    const QString text = ShownText(label);
    if (!Flag(label, kNamesValue))
        return text;
    // With kNamesValue set and no text, only the name is spoken, without a separator.
    if (text.isEmpty())
        return label->accessibleName();
    return label->accessibleName() + QStringLiteral(": ") + text;
}

bool NamesItsValue(const QWidget* label)
{
    return Flag(label, kNamesValue);
}

} // namespace vex
