// What a screen reader learns of the window and what it is told of changes;
// the tool tips of the buttons.
#include "window_harness.h"

#include "catalogue.h"

#include <QAccessible>

#include <gtest/gtest.h>

namespace vex::test {
namespace {

void Space(WindowHarness& h)
{
    h.Key(Qt::Key_Space, QStringLiteral(" "));
}

// 15 °C on the Temperature page, from the keyboard.
void ConvertTemperature(WindowHarness& h)
{
    h.Key(Qt::Key_F7);
    h.Type("15");
    Space(h);
}

TEST(Accessibility, EveryClickableControlIsANamedButton)
{
    WindowHarness h;
    ConvertTemperature(h);
    const PageAreaView& p = h.Page();
    struct Case { const QWidget* control; QString name; QString value; };
    std::vector<Case> cases = {
        {p.LabelMenu, "Back to the page menu", ""},
        {p.LabOP[1], "Add", ""}, {p.LabOP[2], "Subtract", ""}, {p.LabOP[3], "Multiply", ""},
        {p.LabOP[4], "Divide", ""}, {p.LabOP[5], "Divide", ""},
        {p.LabMEM[0], "Memory recall", ""}, {p.LabMEM[1], "Add to memory", ""},
        {p.LabMEM[2], "Subtract from memory", ""},
        {p.LabC, "Clear", ""}, {p.LabDEC, "Number of digits", "0.00"},
        {p.LabValue[1], "celsius - °C: 15.00", "15.00"}, {p.LabValue[2], "fahrenheit - °F: 59.00", "59.00"},
        {p.LabValue[3], "kelvin - K: 288.15", "288.15"}, {p.LabValue[4], "rankine - °R: 518.67", "518.67"},
        {p.LabValue[5], "Not used", ""}, {p.LabValue[6], "Not used", ""},
        {p.LabValue[7], "Not used", ""}, {p.LabValue[8], "Not used", ""},
    };
    // A page button is named by the page's title, also where its caption
    // is an abbreviation.
    for (int page = 1; page <= kPageCount; ++page)
        cases.push_back({h.PageMenu().LabMenu[static_cast<size_t>(page)],
                         QString::fromStdString(PageCatalogue(page).title), ""});
    EXPECT_EQ(h.PageMenu().LabMenu[PageRunwayCondition]->text(), QStringLiteral("RWY Cond."));
    EXPECT_EQ(cases.back().name, QStringLiteral("Runway Condition"));
    // The table holds every clickable control of the window.
    ASSERT_EQ(cases.size(), static_cast<size_t>(h.window->findChildren<ClickLabel*>().size()));

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(const_cast<QWidget*>(c.control));
        ASSERT_NE(iface, nullptr);
        EXPECT_EQ(iface->role(), QAccessible::Button);
        EXPECT_EQ(iface->text(QAccessible::Name), c.name);
        EXPECT_FALSE(iface->text(QAccessible::Name).isEmpty());
        EXPECT_EQ(iface->text(QAccessible::Value), c.value);
        EXPECT_FALSE(iface->text(QAccessible::Description).isEmpty());
        // A row the page does not use is there, but unavailable.
        EXPECT_EQ(iface->state().disabled, c.name == QStringLiteral("Not used"));
        // A value is read as text too: a row's as "unit: value".
        if (!c.value.isEmpty()) {
            ASSERT_NE(iface->textInterface(), nullptr);
            EXPECT_EQ(iface->textInterface()->text(0, -1), c.name == "Number of digits" ? c.value : c.name);
        }
    }

    // The display reads as what it shows.
    QAccessibleInterface* display = QAccessible::queryAccessibleInterface(p.LabCalc);
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->role(), QAccessible::StaticText);
    EXPECT_EQ(display->text(QAccessible::Name), QStringLiteral("Display"));
    EXPECT_EQ(display->text(QAccessible::Value), QStringLiteral("0."));
    ASSERT_NE(display->textInterface(), nullptr);
    EXPECT_EQ(display->textInterface()->text(0, -1), QStringLiteral("0."));
    EXPECT_EQ(display->textInterface()->characterCount(), 2);
    EXPECT_TRUE(display->state().focusable);

    // The focus mark is a drawing a screen reader passes by.
    ASSERT_TRUE(h.window->Mark().isVisible());
    QAccessibleInterface* mark = QAccessible::queryAccessibleInterface(const_cast<FocusMark*>(&h.window->Mark()));
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->state().invisible);

    // A screen reader presses a button as a click does.
    QAccessibleInterface* add = QAccessible::queryAccessibleInterface(p.LabOP[1]);
    ASSERT_NE(add->actionInterface(), nullptr);
    EXPECT_TRUE(add->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    h.Type("2");
    add->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(h.menu->AmberOperator(), vex::Operator::Add);
}

TEST(Accessibility, EveryButtonHasAToolTip)
{
    WindowHarness h;
    const PageAreaView& p = h.Page();
    const QString operatorTip = QStringLiteral("Press + - x / on keyboard and press ENTER or =");
    const std::pair<const QWidget*, QString> tips[] = {
        {p.LabMEM[1], "Add to memory"}, {p.LabMEM[2], "Subtract from memory"},
        {p.LabMEM[0], "Memory recall; press twice to clear"}, {p.LabelMenu, "Back to the page menu (Home)"},
        {h.PageMenu().LabMenu[1], "Weight (F1)"}, {h.PageMenu().LabMenu[7], "Temperature (F7)"},
        {h.PageMenu().LabMenu[11], "Endurance"}, {h.PageMenu().LabMenu[14], "Snowtam (F11)"},
        {h.PageMenu().LabMenu[18], "Currency (F12)"}, {h.PageMenu().LabMenu[PageAltitudes], "Altitudes"},
        {p.LabOP[1], operatorTip}, {p.LabOP[2], operatorTip}, {p.LabOP[3], operatorTip},
        {p.LabOP[4], operatorTip}, {p.LabOP[5], operatorTip},
        {p.LabC, " Clear "}, {p.LabDEC, " Change number of digits "},
    };
    for (const auto& [control, tip] : tips)
        EXPECT_EQ(control->toolTip(), tip) << tip.toStdString();
    for (const ClickLabel* button : h.window->findChildren<ClickLabel*>())
        EXPECT_FALSE(button->toolTip().trimmed().isEmpty()) << button->accessibleName().toStdString();

    // On the currency page the memory buttons serve the rates, and say so.
    h.Key(Qt::Key_F12);
    ASSERT_EQ(h.menu->State().PageIndex, PageCurrency);
    const QString currency[][2] = {{"Download rates", "Download the latest currency rates"},
                                   {"Set own currency", "Set your own currency"},
                                   {"About the rates", "Where the currency rates come from"}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(p.LabMEM[i]->accessibleName(), currency[i][0]);
        EXPECT_EQ(p.LabMEM[i]->toolTip(), currency[i][1]);
    }
    h.Key(Qt::Key_F1);
    EXPECT_EQ(p.LabMEM[0]->accessibleName(), QStringLiteral("Memory recall"));
    EXPECT_EQ(p.LabMEM[0]->toolTip(), QStringLiteral("Memory recall; press twice to clear"));
}

// The nodes a screen reader walks: the names of every node under `node`.
void CollectNames(QAccessibleInterface* node, QStringList& names)
{
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(node->indexOfChild(child), i);
        EXPECT_EQ(child->parent()->object(), node->object());
        names << child->text(QAccessible::Name);
        CollectNames(child, names);
    }
}

// The tree holds what a person can reach, once: the window is a window; the
// menu's function-key labels are in the buttons' descriptions; a page shows
// no unused rows, no unit captions of their own and one divide button.
TEST(Accessibility, TheTreeHoldsTheReachableControlsOnce)
{
    WindowHarness h;
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(h.window.get());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Window);

    QStringList names;
    CollectNames(window, names);
    EXPECT_TRUE(names.contains(QStringLiteral("Temperature")));
    EXPECT_FALSE(names.contains(QStringLiteral("F7")));
    EXPECT_FALSE(names.contains(QStringLiteral("Display"))); // the page is hidden
    EXPECT_EQ(h.PageMenu().LabMenu[7]->accessibleDescription(), QStringLiteral("Opens the page (F7)"));

    h.Key(Qt::Key_F7);
    names.clear();
    CollectNames(window, names);
    EXPECT_FALSE(names.contains(QStringLiteral("Temperature (F7)")));
    EXPECT_FALSE(names.contains(QStringLiteral("Weight"))); // the menu is hidden
    EXPECT_EQ(names.count(QStringLiteral("Divide")), 1);
    EXPECT_FALSE(names.contains(QStringLiteral("Not used")));
    // The unit captions are said by the rows' names, not by nodes of their own.
    EXPECT_EQ(names.filter(QStringLiteral("celsius")).size(), 1);
    EXPECT_TRUE(names.contains(QStringLiteral("Display")));
    for (int row = 5; row <= kRowCount; ++row)
        EXPECT_FALSE(h.Page().LabValue[static_cast<size_t>(row)]->isVisible()) << row;

    // Wind Comp leaves rows 4, 5 and 7 unused: they come back out.
    h.Click(h.Page().LabelMenu);
    h.Click(h.PageMenu().LabMenu[PageWindComp]);
    names.clear();
    CollectNames(window, names);
    EXPECT_FALSE(names.contains(QStringLiteral("Not used")));
    EXPECT_EQ(names.filter(QStringLiteral(" - ")).size(), 5) << names.join(QStringLiteral(" | ")).toStdString();
}

// Counts the tool-tip changes of the controls it watches.
struct ToolTipChanges : QObject {
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::ToolTipChange)
            ++count;
        return false;
    }
};

// The Altitudes page from the keyboard alone: its button on the seventh
// menu line, then rows named by their units that read as they show, set or
// not (a result row is a button like the others, though it takes no entry).
TEST(Accessibility, AltitudesPageFromTheKeyboard)
{
    WindowHarness h;
    h.PageMenu().LabMenu[16]->setFocus();
    h.Key(Qt::Key_Down);
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(h.PageMenu().LabMenu[PageAltitudes]);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->state().focused);
    EXPECT_EQ(button->text(QAccessible::Name), QStringLiteral("Altitudes"));
    EXPECT_EQ(button->text(QAccessible::Description), QStringLiteral("Opens the page"));
    Space(h);
    ASSERT_EQ(h.menu->State().PageIndex, PageAltitudes);
    EXPECT_EQ(h.window->windowTitle(), QStringLiteral(" vexAEROMATE - Altitudes"));

    h.Type("0");
    Space(h); // the first row has the focus
    h.Key(Qt::Key_Right);
    h.Type("1013.25");
    Space(h);
    const PageAreaView& p = h.Page();
    const std::pair<QString, QString> rows[] = {
        {"Elevation - ft", "0"}, {"QNH - hPa", "1013.3"}, {"OAT - °C", ""}, {"Dew Point - °C", ""},
        {"Pressure Alt. - ft", "0"}, {"Density Alt. - ft", ""}, {"ISA Dev. - °C", ""}, {"Cloud Base - ft", ""},
    };
    for (size_t n = 1; n <= kRowCount; ++n) {
        SCOPED_TRACE(n);
        QAccessibleInterface* row = QAccessible::queryAccessibleInterface(p.LabValue[n]);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->role(), QAccessible::Button);
        // The name says the unit, and the value once there is one.
        const QString name = rows[n - 1].second.isEmpty() ? rows[n - 1].first
                                                          : rows[n - 1].first + QStringLiteral(": ") + rows[n - 1].second;
        EXPECT_EQ(row->text(QAccessible::Name), name);
        EXPECT_EQ(row->text(QAccessible::Value), rows[n - 1].second);
        EXPECT_FALSE(row->state().disabled);
        EXPECT_FALSE(p.LabValue[n]->toolTip().isEmpty());
    }
}

// What the window tells a screen reader as the person works.
struct Announcement {
    QAccessible::Event type;
    const QObject* control;
    QString value;
};

TEST(Accessibility, ChangedValuesAndPagesAreAnnounced)
{
    WindowHarness h;
    std::vector<Announcement> told;
    h.window->SetAnnouncer([&](QAccessibleEvent* event) {
        QString value;
        if (event->type() == QAccessible::TextUpdated)
            value = static_cast<QAccessibleTextUpdateEvent*>(event)->textInserted();
        if (event->type() == QAccessible::NameChanged && event->object() != h.window.get())
            value = QAccessible::queryAccessibleInterface(event->object())->text(QAccessible::Name);
        told.push_back({event->type(), event->object(), value});
    });
    auto announced = [&](QAccessible::Event type, const QObject* control, const QString& value = {}) {
        for (const Announcement& a : told)
            if (a.type == type && a.control == control && a.value == value)
                return true;
        return false;
    };
    const PageAreaView& p = h.Page();

    h.Key(Qt::Key_F7);
    EXPECT_TRUE(announced(QAccessible::NameChanged, h.window.get()));
    told.clear();

    h.Type("15");
    EXPECT_TRUE(announced(QAccessible::TextUpdated, p.LabCalc, QStringLiteral("1.")));
    EXPECT_TRUE(announced(QAccessible::TextUpdated, p.LabCalc, QStringLiteral("15.")));
    Space(h);
    // A row's text and name say unit and value.
    EXPECT_TRUE(announced(QAccessible::TextUpdated, p.LabValue[2], QStringLiteral("fahrenheit - °F: 59.00")));
    EXPECT_TRUE(announced(QAccessible::NameChanged, p.LabValue[2], QStringLiteral("fahrenheit - °F: 59.00")));
    EXPECT_TRUE(announced(QAccessible::TextUpdated, p.LabValue[4], QStringLiteral("rankine - °R: 518.67")));
    EXPECT_TRUE(announced(QAccessible::TextUpdated, p.LabCalc, QStringLiteral("0.")));
    // Nothing is announced that did not change, and no value change: the
    // labels offer text, not a value interface.
    for (const Announcement& a : told) {
        EXPECT_NE(a.control, p.LabValue[5]);
        EXPECT_NE(a.type, QAccessible::ValueChanged);
    }
    EXPECT_FALSE(announced(QAccessible::NameChanged, h.window.get()));

    h.Click(p.LabDEC);
    EXPECT_TRUE(announced(QAccessible::TextUpdated, p.LabDEC, p.LabDEC->text()));

    // Keys change no description: the memory buttons' tool tips, which are
    // their descriptions, are not set again (each setting reaches a screen
    // reader as a changed description).
    ToolTipChanges changes;
    for (ClickLabel* button : p.LabMEM)
        button->installEventFilter(&changes);
    h.Type("12+3=");
    Space(h);
    EXPECT_EQ(changes.count, 0);

    told.clear();
    h.Key(Qt::Key_Home);
    EXPECT_TRUE(announced(QAccessible::NameChanged, h.window.get()));
    EXPECT_EQ(h.window->windowTitle(), QStringLiteral(" vexAEROMATE"));
}

// A row's description and tool tip say what a click does there: a row that
// takes the entry, a result row (the Altitudes page's results, Fuel
// Uplift's totals), a row of a decoded text. They follow the page shown.
TEST(Accessibility, RowsSayWhatAClickDoesThere)
{
    WindowHarness h;
    const QString entry = QStringLiteral("Puts the entry into the row");
    const QString result = QStringLiteral("Shows a result and takes no entry");
    const QString decoded = QStringLiteral("a click decodes the typed text into the rows, as Enter does");
    const struct {
        int page;
        int row;
        QString says;
        QString tipSays;
    } cases[] = {
        {PageTemperature, 1, entry, QStringLiteral("Put the entry into this row")},
        {PageAltitudes, 1, entry, QStringLiteral("Put the entry into this row")},
        {PageAltitudes, 5, result, QStringLiteral("A result")},
        {PageAltitudes, 8, result, QStringLiteral("A result")},
        {PageFuelUplift, 1, entry, QStringLiteral("Put the entry into this row")},
        {PageFuelUplift, 7, result, QStringLiteral("A result")},
        {PageFuelUplift, 8, result, QStringLiteral("A result")},
        {PageSnowtam, 1, decoded, QStringLiteral("Decode the typed text")},
        {PageRunwayCondition, 4, decoded, QStringLiteral("Decode the typed text")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(PageCatalogue(c.page).title + " row " + std::to_string(c.row));
        h.Click(h.PageMenu().LabMenu[static_cast<size_t>(c.page)]);
        const ClickLabel* row = h.Page().LabValue[static_cast<size_t>(c.row)];
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(const_cast<ClickLabel*>(row));
        ASSERT_NE(iface, nullptr);
        EXPECT_TRUE(iface->text(QAccessible::Description).contains(c.says))
            << iface->text(QAccessible::Description).toStdString();
        EXPECT_TRUE(row->toolTip().startsWith(c.tipSays)) << row->toolTip().toStdString();
        if (c.says != entry) {
            EXPECT_FALSE(iface->text(QAccessible::Description).contains(entry));
        }
        h.Click(h.Page().LabelMenu);
    }
}

// The Runway Condition page: the display shows the end of a pasted report;
// a screen reader reads the whole of it, and each key is told once, as the
// character it adds or removes.
TEST(Accessibility, RunwayConditionDisplayReadsTheWholeEntry)
{
    WindowHarness h;
    std::vector<Announcement> told;
    h.window->SetAnnouncer([&](QAccessibleEvent* event) {
        QString value;
        if (event->type() == QAccessible::TextInserted)
            value = static_cast<QAccessibleTextInsertEvent*>(event)->textInserted();
        if (event->type() == QAccessible::TextRemoved)
            value = static_cast<QAccessibleTextRemoveEvent*>(event)->textRemoved();
        if (event->type() == QAccessible::TextUpdated)
            value = static_cast<QAccessibleTextUpdateEvent*>(event)->textInserted();
        told.push_back({event->type(), event->object(), value});
    });
    h.Click(h.PageMenu().LabMenu[PageRunwayCondition]);
    const PageAreaView& p = h.Page();
    const QString report = QStringLiteral("(SNOWTAM 0124 ENGM 02170135 09R 5/5/1 NR/NR/NR NR/NR/NR WET/WET/WET)");
    QGuiApplication::clipboard()->setText(report);
    h.Key(Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
    QAccessibleInterface* display = QAccessible::queryAccessibleInterface(p.LabCalc);
    ASSERT_NE(display, nullptr);
    EXPECT_LT(h.Display().size(), report.size());
    EXPECT_TRUE(report.endsWith(h.Display()));
    EXPECT_EQ(display->text(QAccessible::Value), report);
    ASSERT_NE(display->textInterface(), nullptr);
    EXPECT_EQ(display->textInterface()->text(0, -1), report);
    EXPECT_EQ(display->textInterface()->characterCount(), report.size());

    told.clear();
    h.Key(Qt::Key_Space, QStringLiteral(" "));
    h.Type("x");
    h.Key(Qt::Key_Backspace, QStringLiteral("\b"));
    const std::vector<std::pair<QAccessible::Event, QString>> expected = {
        {QAccessible::TextInserted, QStringLiteral(" ")},
        {QAccessible::TextInserted, QStringLiteral("X")},
        {QAccessible::TextRemoved, QStringLiteral("X")},
    };
    std::vector<std::pair<QAccessible::Event, QString>> heard;
    for (const Announcement& a : told)
        if (a.control == p.LabCalc)
            heard.emplace_back(a.type, a.value);
    EXPECT_EQ(heard, expected);
    EXPECT_EQ(display->textInterface()->text(0, -1), report + QStringLiteral(" "));
}

} // namespace
} // namespace vex::test
