// The clipboard keys of the window, read back from the application's
// clipboard as another program would read it.
#include "window_harness.h"

#include <gtest/gtest.h>

namespace vex::test {
namespace {

QString Clipboard()
{
    return QGuiApplication::clipboard()->text();
}

void Copy(WindowHarness& h, bool insertKey = false)
{
    if (insertKey)
        h.Key(Qt::Key_Insert, {}, Qt::ControlModifier);
    else
        h.Key(Qt::Key_C, QStringLiteral("\x03"), Qt::ControlModifier);
}

void Paste(WindowHarness& h, const QString& text, bool insertKey = false)
{
    QGuiApplication::clipboard()->setText(text);
    if (insertKey)
        h.Key(Qt::Key_Insert, {}, Qt::ShiftModifier);
    else
        h.Key(Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
}

TEST(Clipboard, CopyTakesTheMarkedRowOrTheEntryBeingTyped)
{
    WindowHarness h;
    h.Key(Qt::Key_F7);
    h.Type("15");
    Copy(h);
    EXPECT_EQ(Clipboard(), QStringLiteral("15.")); // the entry as the display shows it
    h.Key(Qt::Key_Space, QStringLiteral(" "));
    Copy(h);
    EXPECT_EQ(Clipboard(), QStringLiteral("15.00")); // the row just converted
    h.Key(Qt::Key_Right);
    h.Key(Qt::Key_Space, QStringLiteral(" "));
    Copy(h, true);
    EXPECT_EQ(Clipboard(), QStringLiteral("59.00")); // the row selected, by Ctrl+Insert
    h.Key(Qt::Key_Down);
    Copy(h);
    EXPECT_EQ(Clipboard(), QStringLiteral("518.67")); // the row under the focus mark, not the selected one
    EXPECT_EQ(h.menu->CopyText(), "59.00");             // the script's copy: the selected row
    h.Type("5");
    Copy(h);
    EXPECT_EQ(Clipboard(), h.Display());
    EXPECT_EQ(Clipboard(), QStringLiteral("595."));
    h.Page().LabCalc->setFocus(); // also with the focus on the display
    QGuiApplication::clipboard()->clear();
    Copy(h);
    EXPECT_EQ(Clipboard(), QStringLiteral("595."));
    // The clipboard keys type nothing and their release reaches no handler.
    EXPECT_EQ(h.Display(), QStringLiteral("595."));
    EXPECT_TRUE(h.dialogs.events.empty());

    // On the Snowtam page: the decoded rows, one "caption: value" a line.
    h.Key(Qt::Key_F11);
    h.Type("88290533");
    h.Key(Qt::Key_Return, QStringLiteral("\r"));
    Copy(h);
    EXPECT_TRUE(Clipboard().startsWith(QStringLiteral("Runway: "))) << Clipboard().toStdString();
    EXPECT_TRUE(Clipboard().endsWith(QStringLiteral("\nBraking Action: Medium"))) << Clipboard().toStdString();
}

// A report pasted on the Runway Condition page comes back whole, though the
// display shows only its end; on the Snowtam page a long entry left by the
// calculator is shown and copied whole.
TEST(Clipboard, TextPagesCopyTheWholeEntry)
{
    WindowHarness h;
    h.Click(h.PageMenu().LabMenu[PageRunwayCondition]);
    const QString report = QStringLiteral("(SNOWTAM 0124 ENGM 02170135 09R 5/5/1 NR/NR/NR NR/NR/NR WET/WET/WET)");
    Paste(h, report);
    ASSERT_LT(h.Display().size(), report.size());
    QGuiApplication::clipboard()->clear();
    Copy(h);
    EXPECT_EQ(Clipboard(), report);

    h.Key(Qt::Key_F5);
    h.Type("1234567890+");
    h.Key(Qt::Key_F11);
    h.Key(Qt::Key_Return, QStringLiteral("\r"));
    h.Key(Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_EQ(h.Display(), QStringLiteral("123456789"));
    Copy(h);
    EXPECT_EQ(Clipboard(), QStringLiteral("123456789"));
    EXPECT_TRUE(h.dialogs.events.empty());
}

// A row without a value has nothing to copy (its right-click Copy is off):
// Ctrl+C on it leaves the clipboard as it was rather than emptying it.
TEST(Clipboard, CopyOnARowWithoutValueKeepsTheClipboard)
{
    WindowHarness h;
    h.PageMenu().LabMenu[PageAltitudes]->setFocus();
    h.Key(Qt::Key_Space, QStringLiteral(" "));
    ASSERT_EQ(h.menu->State().PageIndex, PageAltitudes);
    h.Type("1500");
    h.Key(Qt::Key_Space, QStringLiteral(" ")); // the elevation, selected
    h.Key(Qt::Key_Right);
    h.Key(Qt::Key_Down); // the dew point, empty
    ASSERT_TRUE(h.RowValue(4).isEmpty());
    QGuiApplication::clipboard()->setText(QStringLiteral("QNH 1013"));
    Copy(h);
    EXPECT_EQ(Clipboard(), QStringLiteral("QNH 1013"));
    // On a fresh page the focus mark stands on an empty row too.
    h.Key(Qt::Key_F7);
    Copy(h);
    EXPECT_EQ(Clipboard(), QStringLiteral("QNH 1013"));
}

TEST(Clipboard, PasteEntersANumberInEveryRegionAndBeepsAtTheRest)
{
    struct Case { Regional regional; const char* text; bool insertKey; const char* display; };
    const Case cases[] = {
        {{".", ","}, "1,234.5", false, "1,234.5"},
        {{",", "."}, "1.234,5", false, "1.234,5"},
        {{".", ","}, " -42 ", true, "-42."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        WindowHarness h(c.regional);
        h.Key(Qt::Key_F7);
        Paste(h, QString::fromUtf8(c.text), c.insertKey);
        EXPECT_EQ(h.Display(), QString::fromUtf8(c.display));
        EXPECT_TRUE(h.dialogs.events.empty());
        if (std::string(c.text) != " -42 ") {
            EXPECT_EQ(h.menu->State().EnteredValue, 1234.5);
        }
        // Space puts it into the row with the focus, as a typed number.
        h.Key(Qt::Key_Space, QStringLiteral(" "));
        EXPECT_FALSE(h.RowValue(2).isEmpty());
        EXPECT_TRUE(h.dialogs.events.empty());
    }

    WindowHarness h;
    h.Key(Qt::Key_F1);
    h.Type("7");
    Paste(h, QStringLiteral("abc"));
    EXPECT_EQ(h.dialogs.events, std::vector<std::string>{"beep"});
    EXPECT_EQ(h.Display(), QStringLiteral("7."));
    EXPECT_EQ(h.menu->State().EnteredValue, 7);
}

} // namespace
} // namespace vex::test
