#include "control_accessible.h"

#include "click_label.h"
#include "focus_mark.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace vex {

namespace {

const char* const kShowsValue = "vexShowsValue";

bool ShowsValue(const QObject* object)
{
    return object->property(kShowsValue).toBool();
}

class ControlAccessible : public QAccessibleWidget {
public:
    ControlAccessible(QLabel* label, QAccessible::Role role) : QAccessibleWidget(label, role) {}

    QString text(QAccessible::Text t) const override
    {
        const auto* label = static_cast<const QLabel*>(widget());
        switch (t) {
        case QAccessible::Name:
            return label->accessibleName().isEmpty() ? label->text().trimmed() : label->accessibleName();
        case QAccessible::Value:
            return ShowsValue(label) ? label->text() : QString();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (role() == QAccessible::Button && widget()->isEnabled())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& action) override
    {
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
        state.invisible = true;
        return state;
    }
};

QAccessibleInterface* ControlAccessibleFactory(const QString& className, QObject* object)
{
    if (auto* mark = qobject_cast<FocusMark*>(object))
        return new DrawingAccessible(mark);
    if (auto* button = qobject_cast<ClickLabel*>(object))
        return new ControlAccessible(button, QAccessible::Button);
    if (className == QLatin1String("QLabel") && ShowsValue(object))
        return new ControlAccessible(static_cast<QLabel*>(object), QAccessible::StaticText);
    return nullptr;
}

} // namespace

void InstallControlAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(ControlAccessibleFactory);
        return true;
    }();
    (void)installed;
}

void ShowTextAsValue(QLabel* label)
{
    InstallControlAccessibility();
    label->setProperty(kShowsValue, true);
}

} // namespace vex
