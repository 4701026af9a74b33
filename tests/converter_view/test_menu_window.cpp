// The converter window driven with the mouse and the keyboard.
#include "window_harness.h"

#include "catalogue.h"

#include <QAccessible>
#include <QFile>
#include <QFontMetrics>
#include <QSvgRenderer>

#include <gtest/gtest.h>

namespace vex::test {
namespace {

const QColor kNormal(0, 69, 125), kSelected(kSelectedRowText), kWhite(255, 255, 255), kAmberText(255, 190, 0);

TEST(MenuWindow, OpensAsTheFixedPageMenu)
{
    WindowHarness h;
    EXPECT_EQ(h.window->windowTitle(), QStringLiteral(" vexAEROMATE"));
    // Six lines of buttons make 288 x 383; each further line 54 more.
    EXPECT_EQ(h.window->size(), QSize(288, 383 + 54 * (MenuLineCount() - 6)));
    EXPECT_EQ(h.PageMenu().geometry(), h.window->rect());
    EXPECT_EQ(h.window->minimumSize(), h.window->maximumSize());
    EXPECT_TRUE(h.PageMenu().isVisible());
    EXPECT_FALSE(h.Page().vexFrameBG->isVisible());
    EXPECT_EQ(h.Display(), QStringLiteral("0.")); // set by the activation
    // Every clickable label shows the program's pointing hand once the first
    // frame is out.
    ASSERT_TRUE(h.WaitForFirstFrame());
    const auto clickable = h.window->findChildren<ClickLabel*>();
    EXPECT_EQ(clickable.size(), kPageCount + 1 + 8 + 5 + 3 + 2);
    for (const ClickLabel* label : clickable) {
        EXPECT_EQ(label->cursor().shape(), Qt::BitmapCursor);
        EXPECT_EQ(label->cursor().hotSpot(), QPoint(12, 3));
    }
    for (const QWidget* label : std::initializer_list<const QWidget*>{h.Page().LabCalc, h.Page().LabTitle, h.Page().LabUnit[1], h.PageMenu().LabFkey[1]})
        EXPECT_NE(label->cursor().shape(), Qt::BitmapCursor);
}

// A page is drawn from its catalogue entry alone: a button at its menu place
// inside the window, clear of every other button, with its caption; a
// picture that exists; a title.
TEST(MenuWindow, EveryCatalogueEntryHasItsButtonPictureAndTexts)
{
    WindowHarness h;
    const QRect window = h.window->rect();
    for (int page = 1; page <= kPageCount; ++page) {
        SCOPED_TRACE(page);
        const PageDefinition& entry = PageCatalogue(page);
        EXPECT_FALSE(entry.title.empty());
        EXPECT_FALSE(entry.menuCaption.empty());

        const ClickLabel* button = h.PageMenu().LabMenu[static_cast<size_t>(page)];
        const QRect slot = button->geometry();
        EXPECT_EQ(slot, PageMenuView::ButtonRect(page));
        EXPECT_TRUE(window.contains(slot)) << slot.x() << "," << slot.y();
        EXPECT_EQ(h.window->childAt(slot.center()), button);
        EXPECT_EQ(button->text().toStdString(), entry.menuCaption);
        for (int other = 1; other < page; ++other)
            EXPECT_FALSE(slot.intersects(PageMenuView::ButtonRect(other))) << other;

        const QString file = Artwork::Path(entry.artwork);
        ASSERT_TRUE(QFile::exists(file)) << file.toStdString();
        QSvgRenderer picture(file);
        EXPECT_TRUE(picture.isValid()) << file.toStdString();
        EXPECT_EQ(picture.defaultSize(), QSize(32, 32)) << file.toStdString();
    }
}

// Every menu button opens its page where a person clicks it: in the middle
// and on the function-key label in its corner.
TEST(MenuWindow, EveryMenuButtonOpensItsPageAndMenuReturns)
{
    WindowHarness h;
    for (int page = 1; page <= kPageCount; ++page) {
        SCOPED_TRACE(page);
        h.Click(h.PageMenu().LabMenu[static_cast<size_t>(page)]);
        ASSERT_TRUE(h.Page().vexFrameBG->isVisible());
        EXPECT_FALSE(h.PageMenu().isVisible());
        EXPECT_EQ(h.Page().LabTitle->text().toStdString(), PageCatalogue(page).title);
        EXPECT_EQ(h.window->windowTitle().toStdString(), " vexAEROMATE - " + PageCatalogue(page).title);
        EXPECT_NE(h.Page().ImgTitle->Picture(), nullptr);
        for (int row = 1; row <= kRowCount; ++row)
            EXPECT_EQ(h.Page().LabUnit[static_cast<size_t>(row)]->text().toStdString(),
                      h.menu->State().rows[static_cast<size_t>(row)].unit);
        h.Click(h.Page().LabelMenu);
        EXPECT_TRUE(h.PageMenu().isVisible());
        EXPECT_FALSE(h.Page().vexFrameBG->isVisible());
        EXPECT_EQ(h.window->windowTitle(), QStringLiteral(" vexAEROMATE"));

        const int key = FunctionKeyOfPage(page);
        if (key == 0)
            continue;
        h.Click(h.PageMenu().LabFkey[static_cast<size_t>(key)]);
        EXPECT_EQ(h.menu->State().PageIndex, page);
        h.Click(h.Page().LabelMenu);
    }
}

TEST(MenuWindow, FunctionKeysOpenTheirPagesFromTheMenuAndFromAPage)
{
    struct Case { int qtKey; int page; bool panels; };
    const Case cases[] = {
        {Qt::Key_F1, 1, true}, {Qt::Key_F7, 7, true}, {Qt::Key_F10, 10, true},
        {Qt::Key_F11, 14, false}, {Qt::Key_F12, 18, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        WindowHarness h;
        h.Key(c.qtKey);
        ASSERT_TRUE(h.Page().vexFrameBG->isVisible());
        EXPECT_EQ(h.menu->State().PageIndex, c.page);
        EXPECT_EQ(h.Page().vexFrame[3]->isVisible(), c.panels);
        EXPECT_EQ(h.Page().vexFrame[4]->isVisible(), c.panels);
        EXPECT_EQ(h.Page().vexFrame[8]->isVisible(), c.panels);
        // From a page, a function key opens its page as from the menu.
        h.Type("5");
        h.Click(h.Page().LabValue[1]);
        h.Key(Qt::Key_F2);
        EXPECT_EQ(h.menu->State().PageIndex, 2);
        EXPECT_EQ(h.Page().LabTitle->text(), QStringLiteral("Fluid"));
        EXPECT_TRUE(h.Page().vexFrame[3]->isVisible());
        EXPECT_EQ(h.RowValue(1), QString());
    }
}

TEST(MenuWindow, TypedNumberShowsInTheDisplayAndGoesIntoTheClickedRow)
{
    WindowHarness h;
    h.Key(Qt::Key_F1);
    h.Type("12");
    EXPECT_EQ(h.Display(), QStringLiteral("12."));
    h.Type(",5");
    EXPECT_EQ(h.Display(), QStringLiteral("12.5"));
    h.Key(Qt::Key_Backspace, QStringLiteral("\b"));
    h.Key(Qt::Key_Backspace, QStringLiteral("\b"));
    h.Type("1");
    EXPECT_EQ(h.Display(), QStringLiteral("11."));
    h.Key(Qt::Key_Backspace, QStringLiteral("\b"));

    // 1 kilogram: every row converted, the kilogram row marked.
    h.Click(h.Page().LabValue[1]);
    EXPECT_EQ(h.RowValue(1), QStringLiteral("1.00"));
    EXPECT_EQ(h.RowValue(2), QStringLiteral("2.21"));
    EXPECT_EQ(h.RowValue(3), QStringLiteral("0.00"));
    EXPECT_EQ(h.RowValue(4), QStringLiteral("1,000.00"));
    EXPECT_EQ(h.Display(), QStringLiteral("0."));
    for (int row = 1; row <= kRowCount; ++row) {
        SCOPED_TRACE(row);
        const QColor expected = row == 1 ? kSelected : kNormal;
        EXPECT_EQ(h.TextColour(h.Page().LabValue[static_cast<size_t>(row)]), expected);
        EXPECT_EQ(h.TextColour(h.Page().LabUnit[static_cast<size_t>(row)]), expected);
    }

    // A click on the unit caption belongs to the row's value: with no entry
    // it selects the row and takes its value into the display.
    h.Click(h.Page().LabUnit[4]);
    EXPECT_EQ(h.Display(), QStringLiteral("1,000."));
    EXPECT_EQ(h.TextColour(h.Page().LabValue[4]), kSelected);
    EXPECT_EQ(h.TextColour(h.Page().LabUnit[1]), kNormal);
}

TEST(MenuWindow, LongCaptionsTakeTheSmallerFont)
{
    WindowHarness h;
    h.Key(Qt::Key_F1);
    h.Type("1234567890");
    h.Click(h.Page().LabValue[8]); // milligrams: 1,234,567,890.00 (16 characters)
    EXPECT_EQ(h.RowValue(8), QStringLiteral("1,234,567,890.00"));
    EXPECT_EQ(h.Page().LabValue[8]->font().pixelSize(), 12);
    EXPECT_EQ(h.Page().LabValue[3]->font().pixelSize(), 16);
    h.Type("123456789012");
    EXPECT_EQ(h.Display(), QStringLiteral("123,456,789,012."));
    EXPECT_EQ(h.Page().LabCalc->font().pixelSize(), 13);
}

// While the rows show a runway of a report of several, the title strip,
// the window caption and what a screen reader gets as the title's name say
// which runway of how many; the whole title is drawn, smaller.
TEST(MenuWindow, RunwayConditionTitleSaysWhichRunwayOfHowMany)
{
    WindowHarness h;
    h.Click(h.PageMenu().LabMenu[PageRunwayCondition]);
    h.Type("09L 5/5/5 WET/WET/WET 27R 1/1/1 ICE/ICE/ICE");
    const QLabel* title = h.Page().LabTitle;
    auto expectTitle = [&](const QString& shown) {
        EXPECT_EQ(title->text(), shown);
        EXPECT_EQ(h.window->windowTitle(), QStringLiteral(" vexAEROMATE - ") + shown);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(const_cast<QLabel*>(title))->text(QAccessible::Name), shown);
        EXPECT_LE(QFontMetrics(title->font()).horizontalAdvance(shown), title->contentsRect().width());
    };
    expectTitle(QStringLiteral("Runway Condition"));
    h.Key(Qt::Key_Return, QStringLiteral("\r"));
    expectTitle(QStringLiteral("Runway Condition (1 of 2)"));
    h.Key(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(h.RowValue(1), QStringLiteral("27R"));
    expectTitle(QStringLiteral("Runway Condition (2 of 2)"));
    h.Key(Qt::Key_Escape, QStringLiteral("\x1B"));
    expectTitle(QStringLiteral("Runway Condition"));
    EXPECT_TRUE(h.dialogs.events.empty());
}

TEST(MenuWindow, CalculatorButtonsWorkWithTheMouse)
{
    WindowHarness h;
    h.Key(Qt::Key_F5);
    const auto& op = h.Page().LabOP;

    // 8, divide by a click on the lower dot, 2, Enter: 4.
    h.Type("8");
    h.Click(op[5]);
    EXPECT_EQ(h.TextColour(op[4]), kAmberText);
    EXPECT_EQ(h.TextColour(op[5]), kAmberText);
    for (int n : {1, 2, 3})
        EXPECT_EQ(h.TextColour(op[static_cast<size_t>(n)]), kWhite);
    h.Type("2");
    h.Key(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(h.Display(), QStringLiteral("4."));
    EXPECT_EQ(h.TextColour(op[4]), kWhite);

    // 6, "+" then "x" clicked, 2, Enter: (6 + 6) x 2.
    h.Click(h.Page().LabC);
    h.Type("6");
    h.Click(op[1]);
    h.Click(op[3]);
    EXPECT_EQ(h.TextColour(op[3]), kAmberText);
    EXPECT_EQ(h.TextColour(op[1]), kWhite);
    h.Type("2");
    h.Key(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(h.Display(), QStringLiteral("24."));

    // Memory: M+ turns MRC amber; C, then MRC recalls; MRC again clears.
    h.Click(h.Page().LabMEM[1]);
    EXPECT_EQ(h.TextColour(h.Page().LabMEM[0]), kAmberText);
    h.Click(h.Page().LabC);
    EXPECT_EQ(h.Display(), QStringLiteral("0."));
    h.Click(h.Page().LabMEM[0]);
    EXPECT_EQ(h.Display(), QStringLiteral("24."));
    h.Click(h.Page().LabMEM[0]);
    EXPECT_EQ(h.TextColour(h.Page().LabMEM[0]), kWhite);

    // The digits button cycles its caption and re-renders the rows.
    h.Click(h.Page().LabC);
    h.Type("3");
    h.Click(h.Page().LabValue[3]);
    EXPECT_EQ(h.Page().LabDEC->text(), QStringLiteral("0.00")); // regional from activation on
    EXPECT_EQ(h.RowValue(3), QStringLiteral("3.00"));
    h.Click(h.Page().LabDEC);
    EXPECT_EQ(h.Page().LabDEC->text(), QStringLiteral("0...."));
    EXPECT_EQ(h.RowValue(3), QStringLiteral("3"));
    h.Click(h.Page().LabDEC);
    EXPECT_EQ(h.Page().LabDEC->text(), QStringLiteral("0"));
    h.Click(h.Page().LabDEC);
    EXPECT_EQ(h.Page().LabDEC->text(), QStringLiteral("0.00"));
}

TEST(MenuWindow, HiddenCalculatorButtonsTakeNoClicksOnTheSnowtamPage)
{
    WindowHarness h;
    h.Key(Qt::Key_F11);
    const auto& page = h.Page();
    const QPoint divide = page.LabOP[4]->mapTo(h.window.get(), page.LabOP[4]->rect().center());
    const QPoint mrc = page.LabMEM[0]->mapTo(h.window.get(), page.LabMEM[0]->rect().center());
    h.ClickAt(divide);
    h.ClickAt(mrc);
    EXPECT_EQ(h.menu->State().calc.PendingOperator, vex::Operator::None);
    EXPECT_EQ(h.menu->AmberOperator(), vex::Operator::None);
    EXPECT_TRUE(h.dialogs.events.empty());

    h.Type("88290533");
    EXPECT_EQ(h.Display(), QStringLiteral("88290533"));
    h.Key(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(h.RowValue(8), QStringLiteral("Medium"));
}

// A key release whose press went elsewhere (to the message box that it
// closed) must not reach the converter.
TEST(MenuWindow, ReleaseWithoutItsPressIsNotForwarded)
{
    WindowHarness h;
    h.Key(Qt::Key_F1);
    h.Type("2+3");
    h.Release(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(h.Display(), QStringLiteral("3."));
    h.Key(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(h.Display(), QStringLiteral("5."));

    h.Click(h.Page().LabelMenu);
    h.Release(Qt::Key_Escape);
    EXPECT_TRUE(h.window->isVisible());
    EXPECT_FALSE(h.menu->Ended());
}

TEST(MenuWindow, EscapeOnTheMenuEndsTheProgramAndClosesTheWindow)
{
    WindowHarness h;
    h.Key(Qt::Key_F3);
    h.Key(Qt::Key_Escape); // on a page: clear
    EXPECT_TRUE(h.window->isVisible());
    h.Click(h.Page().LabelMenu);
    h.Key(Qt::Key_Escape);
    EXPECT_TRUE(h.menu->Ended());
    EXPECT_FALSE(h.window->isVisible());
}

TEST(MenuWindow, ClosingTheWindowEndsTheProgram)
{
    WindowHarness h;
    h.Key(Qt::Key_F2);
    h.window->close();
    EXPECT_TRUE(h.menu->Ended());
}

// A settings folder that could not be made ready is told to the person at
// the window once it is up, after the regional-settings warning.
TEST(MenuWindow, StartProblemIsShownOnceTheWindowIsUp)
{
    TestApplication();
    for (const bool problem : {false, true}) {
        RecordingDialogs dialogs;
        Menu menu(dialogs, {".", "."}, ".");
        MenuWindow window(menu);
        if (problem)
            window.SetStartProblem("cannot create /ro/vexAEROMATE/Tech: Permission denied");
        EXPECT_TRUE(dialogs.events.empty());
        window.show();
        QApplication::processEvents();
        ASSERT_EQ(dialogs.events.size(), problem ? 2u : 1u);
        EXPECT_EQ(dialogs.events[0].rfind("message information | Format Numbers | ", 0), 0u);
        if (problem) {
            EXPECT_EQ(dialogs.events[1], "message exclamation | vexAEROMATE | The settings folder could not be "
                                         "prepared.\r\rcannot create /ro/vexAEROMATE/Tech: Permission denied");
        }
        window.hide();
        window.show(); // shown again (restored): not told twice
        QApplication::processEvents();
        EXPECT_EQ(dialogs.events.size(), problem ? 2u : 1u);
    }
}

} // namespace
} // namespace vex::test
