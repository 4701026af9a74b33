// The converter window driven from the keyboard alone: the focus and its
// mark, the arrow keys, Tab, Space, Home, the function keys and "=".
#include "window_harness.h"

#include "catalogue.h"

#include <gtest/gtest.h>

namespace vex::test {
namespace {

const QColor kSelected = kSelectedRowText;

QWidget* Focused(const WindowHarness& h)
{
    return h.window->focusWidget();
}

void Space(WindowHarness& h)
{
    h.Key(Qt::Key_Space, QStringLiteral(" "));
}

void Tab(WindowHarness& h, bool forward = true)
{
    if (forward)
        h.Key(Qt::Key_Tab);
    else
        h.Key(Qt::Key_Backtab, {}, Qt::ShiftModifier);
}

// Presses Tab until the control has the focus; false when it never gets it.
bool TabTo(WindowHarness& h, const QWidget* control)
{
    for (int i = 0; i < 20 && Focused(h) != control; ++i)
        Tab(h);
    return Focused(h) == control;
}

// The mark lies around the focused control, in the panel that holds it.
void ExpectMarkAround(const WindowHarness& h, const QWidget* control)
{
    const FocusMark& mark = h.window->Mark();
    ASSERT_TRUE(mark.isVisible());
    const QRect around(mark.mapTo(h.window.get(), QPoint(0, 0)), mark.size());
    const QRect at(control->mapTo(h.window.get(), QPoint(0, 0)), control->size());
    EXPECT_TRUE(around.contains(at)) << "mark " << around.x() << "," << around.y() << " " << around.width() << "x"
                                     << around.height();
    EXPECT_LE(around.width(), at.width() + 2 * FocusMark::kRowOutset);
}

// Done when of the keyboard: a conversion, a selection, the way back to the
// menu and the function keys, without the mouse.
TEST(Keyboard, ConvertsSelectsAndChangesPagesWithoutTheMouse)
{
    WindowHarness h;
    const PageAreaView& page = h.Page();
    ASSERT_EQ(Focused(h), h.PageMenu().LabMenu[1]);
    ExpectMarkAround(h, h.PageMenu().LabMenu[1]);

    h.Key(Qt::Key_Down);
    h.Key(Qt::Key_Down);
    EXPECT_EQ(Focused(h), h.PageMenu().LabMenu[7]);
    ExpectMarkAround(h, h.PageMenu().LabMenu[7]);
    h.Key(Qt::Key_Return, QStringLiteral("\r"));
    ASSERT_TRUE(page.vexFrameBG->isVisible());
    EXPECT_EQ(h.menu->State().PageIndex, 7);
    EXPECT_EQ(h.window->windowTitle(), QStringLiteral(" vexAEROMATE - Temperature"));
    EXPECT_EQ(Focused(h), page.LabValue[1]);
    ExpectMarkAround(h, page.LabValue[1]);

    h.Type("15");
    Space(h);
    EXPECT_EQ(h.RowValue(1), QStringLiteral("15.00"));
    EXPECT_EQ(h.RowValue(2), QStringLiteral("59.00"));
    EXPECT_EQ(h.TextColour(page.LabValue[1]), kSelected);
    EXPECT_EQ(Focused(h), page.LabValue[1]);

    h.Key(Qt::Key_Right);
    EXPECT_EQ(Focused(h), page.LabValue[2]);
    ExpectMarkAround(h, page.LabValue[2]);
    Space(h);
    EXPECT_EQ(h.TextColour(page.LabValue[2]), kSelected);
    EXPECT_EQ(h.Display(), QStringLiteral("59."));

    h.Key(Qt::Key_Home);
    EXPECT_TRUE(h.PageMenu().isVisible());
    EXPECT_EQ(h.window->windowTitle(), QStringLiteral(" vexAEROMATE"));
    EXPECT_EQ(Focused(h), h.PageMenu().LabMenu[7]); // the page just left

    h.Key(Qt::Key_F4);
    EXPECT_EQ(h.menu->State().PageIndex, 4);
    EXPECT_EQ(Focused(h), page.LabValue[1]);
    h.Key(Qt::Key_Down);
    h.Key(Qt::Key_F7);
    EXPECT_EQ(h.menu->State().PageIndex, 7);
    EXPECT_EQ(h.window->windowTitle(), QStringLiteral(" vexAEROMATE - Temperature"));
    EXPECT_EQ(Focused(h), page.LabValue[1]); // a page opens on its first row
    EXPECT_EQ(h.RowValue(2), QString());
}

TEST(Keyboard, ArrowsMoveOverTheMenuGridAndSpaceOrEnterOpens)
{
    struct Case { int from; int key; int to; };
    const Case cases[] = {
        {1, Qt::Key_Left, 1}, {1, Qt::Key_Up, 1}, {1, Qt::Key_Right, 2}, {3, Qt::Key_Right, 4},
        {4, Qt::Key_Left, 3}, {2, Qt::Key_Down, 5}, {16, Qt::Key_Up, 13}, {15, Qt::Key_Down, 18},
        // The seventh line: Altitudes and Runway Condition.
        {18, Qt::Key_Right, 19}, {16, Qt::Key_Down, 19}, {19, Qt::Key_Up, 16}, {19, Qt::Key_Left, 18},
        {19, Qt::Key_Down, 19}, {18, Qt::Key_Down, 18}, {17, Qt::Key_Down, 20}, {19, Qt::Key_Right, 20},
        {20, Qt::Key_Left, 19}, {20, Qt::Key_Up, 17}, {20, Qt::Key_Right, 20}, {20, Qt::Key_Down, 20},
    };
    WindowHarness h;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        h.PageMenu().LabMenu[static_cast<size_t>(c.from)]->setFocus();
        h.Key(c.key);
        EXPECT_EQ(Focused(h), h.PageMenu().LabMenu[static_cast<size_t>(c.to)]);
        EXPECT_TRUE(h.PageMenu().isVisible());
    }
    // Tab walks the buttons in order and comes round.
    Tab(h);
    EXPECT_EQ(Focused(h), h.PageMenu().LabMenu[1]);
    Tab(h, false);
    EXPECT_EQ(Focused(h), h.PageMenu().LabMenu[vex::kPageCount]);

    h.PageMenu().LabMenu[9]->setFocus();
    Space(h);
    EXPECT_EQ(h.menu->State().PageIndex, 9);
    h.Click(h.Page().LabelMenu);
    EXPECT_EQ(Focused(h), h.PageMenu().LabMenu[9]);
    h.Key(Qt::Key_Enter, QStringLiteral("\r"), Qt::KeypadModifier);
    EXPECT_EQ(h.menu->State().PageIndex, 9);
    EXPECT_TRUE(h.Page().vexFrameBG->isVisible());
}

// The Enter that opens a page from the menu is the menu's: its release must
// not finish a calculation left pending on a page.
TEST(Keyboard, EnterThatOpensAPageDoesNotFinishAPendingCalculation)
{
    WindowHarness h;
    h.Key(Qt::Key_F1);
    h.Type("5+");
    h.Key(Qt::Key_Home);
    h.Key(Qt::Key_Return, QStringLiteral("\r"));
    ASSERT_TRUE(h.Page().vexFrameBG->isVisible());
    EXPECT_EQ(h.menu->State().calc.PendingOperator, vex::Operator::Add);
    EXPECT_EQ(h.menu->AmberOperator(), vex::Operator::Add);
    h.Type("3");
    h.Key(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(h.Display(), QStringLiteral("8."));
}

// The rows stand in two columns (1 | 2, 3 | 4, ...): Up and Down stay in
// their column, Left and Right cross to the other one; unused rows are
// passed over.
TEST(Keyboard, ArrowsWalkTheTwoColumnsOfUsedRows)
{
    struct Case { int page; int from; int key; int to; };
    const Case cases[] = {
        // Temperature: rows 1 to 4.
        {PageTemperature, 1, Qt::Key_Down, 3}, {PageTemperature, 3, Qt::Key_Down, 3},
        {PageTemperature, 3, Qt::Key_Up, 1}, {PageTemperature, 1, Qt::Key_Up, 1},
        {PageTemperature, 2, Qt::Key_Down, 4}, {PageTemperature, 1, Qt::Key_Right, 2},
        {PageTemperature, 2, Qt::Key_Right, 2}, {PageTemperature, 4, Qt::Key_Left, 3},
        {PageTemperature, 3, Qt::Key_Left, 3},
        // Wind components: rows 1, 2, 3, 6 and 8.
        {PageWindComp, 2, Qt::Key_Down, 6}, {PageWindComp, 6, Qt::Key_Down, 8}, {PageWindComp, 8, Qt::Key_Up, 6},
        {PageWindComp, 3, Qt::Key_Down, 3}, {PageWindComp, 3, Qt::Key_Right, 2}, {PageWindComp, 6, Qt::Key_Left, 3},
        {PageWindComp, 8, Qt::Key_Left, 3},
        // Snowtam: rows 1, 2, 4, 6, 7 and 8.
        {PageSnowtam, 1, Qt::Key_Down, 7}, {PageSnowtam, 7, Qt::Key_Up, 1}, {PageSnowtam, 7, Qt::Key_Right, 8},
        {PageSnowtam, 4, Qt::Key_Left, 1}, {PageSnowtam, 2, Qt::Key_Down, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "page " << c.page << " row " << c.from << " key " << c.key);
        WindowHarness h;
        h.Click(h.PageMenu().LabMenu[static_cast<size_t>(c.page)]);
        h.Page().LabValue[static_cast<size_t>(c.from)]->setFocus();
        h.Key(c.key);
        EXPECT_EQ(Focused(h), h.Page().LabValue[static_cast<size_t>(c.to)]);
        ExpectMarkAround(h, h.Page().LabValue[static_cast<size_t>(c.to)]);
        // A row the page does not use takes no focus, also from a click.
        for (int row = 1; row <= kRowCount; ++row)
            EXPECT_EQ(h.Page().LabValue[static_cast<size_t>(row)]->isEnabled(),
                      !h.menu->State().rows[static_cast<size_t>(row)].unit.empty());
    }
}

// Enter puts a typed number into the row under the focus mark, as Space
// does; with an operator pending it still gives the result. Ctrl+C copies
// the row under the focus mark.
TEST(Keyboard, EnterConvertsIntoTheFocusedRowAndCtrlCCopiesIt)
{
    WindowHarness h;
    const PageAreaView& p = h.Page();
    h.Key(Qt::Key_F7);
    h.Key(Qt::Key_Down); // kelvin
    h.Type("300");
    h.Key(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(h.RowValue(3), QStringLiteral("300.00"));
    EXPECT_EQ(h.RowValue(1), QStringLiteral("26.85"));
    EXPECT_EQ(h.TextColour(p.LabValue[3]), kSelected);

    h.Key(Qt::Key_Right); // rankine
    h.Key(Qt::Key_C, QStringLiteral("c"), Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("540.00"));

    // The keypad's Enter too; an entry that was not typed stays out of the rows.
    h.Type("1");
    h.Key(Qt::Key_Enter, QStringLiteral("\r"), Qt::KeypadModifier);
    EXPECT_EQ(h.RowValue(4), QStringLiteral("1.00"));
    h.Key(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(h.RowValue(4), QStringLiteral("1.00"));

    // With an operator pending Enter calculates; the result goes into no row.
    h.Type("5+3");
    h.Key(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(h.Display(), QStringLiteral("8."));
    EXPECT_NE(h.RowValue(4), QStringLiteral("8.00"));

    // Away from the rows Ctrl+C copies as before: the entry.
    ASSERT_TRUE(TabTo(h, p.LabCalc));
    h.Key(Qt::Key_C, QStringLiteral("c"), Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("8."));

    // On the Snowtam page Enter still decodes the typed group.
    h.Key(Qt::Key_F11);
    h.Type("88290533");
    h.Key(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_FALSE(h.RowValue(1).isEmpty());
}

TEST(Keyboard, TabFollowsThePageInReadingOrder)
{
    WindowHarness h;
    const PageAreaView& p = h.Page();
    h.Key(Qt::Key_F1);
    h.Key(Qt::Key_Down); // row 3: the rows' stop
    const std::vector<QWidget*> order = {p.LabelMenu, p.LabCalc, p.LabC, p.LabOP[1], p.LabOP[2], p.LabOP[3],
                                         p.LabOP[5], p.LabMEM[1], p.LabMEM[2], p.LabMEM[0], p.LabDEC,
                                         p.LabValue[3]};
    for (QWidget* stop : order) {
        Tab(h);
        EXPECT_EQ(Focused(h), stop) << stop->accessibleName().toStdString();
        ExpectMarkAround(h, stop == p.LabCalc ? p.vexFrame[6] : stop); // the display's frame
    }
    for (auto it = order.rbegin() + 1; it != order.rend(); ++it) {
        Tab(h, false);
        EXPECT_EQ(Focused(h), *it) << (*it)->accessibleName().toStdString();
    }
    Tab(h, false);
    EXPECT_EQ(Focused(h), p.LabValue[3]); // round from the first stop to the last

    // The Snowtam page hides the calculator's buttons but for the clear one.
    h.Key(Qt::Key_F11);
    EXPECT_EQ(Focused(h), p.LabValue[1]);
    for (QWidget* stop : {static_cast<QWidget*>(p.LabelMenu), static_cast<QWidget*>(p.LabCalc),
                          static_cast<QWidget*>(p.LabC), static_cast<QWidget*>(p.LabValue[1])}) {
        Tab(h);
        EXPECT_EQ(Focused(h), stop) << stop->accessibleName().toStdString();
    }
}

TEST(Keyboard, SpacePressesTheFocusedButton)
{
    WindowHarness h;
    const PageAreaView& p = h.Page();
    h.Key(Qt::Key_F5);

    // 8, divide, 2, Enter: 4.
    h.Type("8");
    ASSERT_TRUE(TabTo(h, p.LabOP[5]));
    ExpectMarkAround(h, p.LabOP[5]);
    Space(h);
    EXPECT_EQ(h.menu->AmberOperator(), vex::Operator::Divide);
    h.Type("2");
    h.Key(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(h.Display(), QStringLiteral("4."));

    ASSERT_TRUE(TabTo(h, p.LabMEM[1])); // M+
    Space(h);
    EXPECT_TRUE(h.menu->MrcAmber());
    ASSERT_TRUE(TabTo(h, p.LabC));
    Space(h);
    EXPECT_EQ(h.Display(), QStringLiteral("0."));
    ASSERT_TRUE(TabTo(h, p.LabMEM[0])); // MRC recalls
    Space(h);
    EXPECT_EQ(h.Display(), QStringLiteral("4."));
    ASSERT_TRUE(TabTo(h, p.LabDEC));
    const QString digits = p.LabDEC->text();
    Space(h);
    EXPECT_NE(p.LabDEC->text(), digits);
    EXPECT_EQ(Focused(h), p.LabDEC);

    // On the display Space is only a key: nothing is pressed.
    ASSERT_TRUE(TabTo(h, p.LabMEM[0]));
    Space(h);
    ASSERT_EQ(h.Display(), QStringLiteral("4."));
    ASSERT_TRUE(TabTo(h, p.LabCalc));
    Space(h);
    EXPECT_EQ(h.Display(), QStringLiteral("4."));
    EXPECT_TRUE(h.menu->MrcAmber());
    EXPECT_TRUE(h.dialogs.events.empty());

    ASSERT_TRUE(TabTo(h, p.LabelMenu));
    Space(h);
    EXPECT_TRUE(h.PageMenu().isVisible());
    EXPECT_EQ(Focused(h), h.PageMenu().LabMenu[5]);
}

// "=" finishes a calculation as Enter does. The release of the "+" key is
// not an "=" when the shift is let go before it.
TEST(Keyboard, EqualsIsASecondEnterKey)
{
    WindowHarness h;
    h.Key(Qt::Key_F9);
    h.Type("12+30=");
    EXPECT_EQ(h.Display(), QStringLiteral("42."));

    h.Key(Qt::Key_Escape);
    h.Type("2");
    const quint32 scanCode = 21;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Plus, Qt::ShiftModifier, scanCode, 0, 0, QStringLiteral("+"));
    QApplication::sendEvent(h.KeyTarget(), &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Equal, Qt::NoModifier, scanCode, 0, 0, QStringLiteral("="));
    QApplication::sendEvent(h.KeyTarget(), &release);
    EXPECT_EQ(h.menu->State().calc.PendingOperator, vex::Operator::Add);
    h.Type("3=");
    EXPECT_EQ(h.Display(), QStringLiteral("5."));
}

TEST(Keyboard, RightClickOnARowOffersCopy)
{
    WindowHarness h;
    h.Key(Qt::Key_F7);
    h.Type("15");
    h.Key(Qt::Key_Space, QStringLiteral(" "));
    QGuiApplication::clipboard()->clear();

    for (int row : {2, 3}) {
        SCOPED_TRACE(row);
        ClickLabel* value = h.Page().LabValue[static_cast<size_t>(row)];
        QContextMenuEvent event(QContextMenuEvent::Mouse, value->rect().center(),
                                value->mapToGlobal(value->rect().center()));
        QApplication::sendEvent(value, &event);
        QMenu& menu = h.window->RowMenu();
        ASSERT_TRUE(menu.isVisible());
        ASSERT_EQ(menu.actions().size(), 1);
        QAction* copy = menu.actions().front();
        EXPECT_EQ(copy->text(), QStringLiteral("Copy"));
        ASSERT_TRUE(copy->isEnabled());
        copy->trigger();
        menu.hide();
        EXPECT_EQ(QGuiApplication::clipboard()->text(), h.RowValue(row));
    }
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("288.15"));

    // A used row without a value has nothing to copy.
    h.Key(Qt::Key_F1);
    ClickLabel* empty = h.Page().LabValue[1];
    QContextMenuEvent event(QContextMenuEvent::Keyboard, empty->rect().center(),
                            empty->mapToGlobal(empty->rect().center()));
    QApplication::sendEvent(empty, &event);
    EXPECT_TRUE(h.window->RowMenu().isVisible());
    EXPECT_FALSE(h.window->RowMenu().actions().front()->isEnabled());
    h.window->RowMenu().hide();
}

} // namespace
} // namespace vex::test
