// A page routine's notice (what it did beyond the row it was asked for)
// reaches the person once the rows show the routine's outcome.
#include "../support/recording_dialogs.h"
#include "menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Notes the rows' captions as the window would show them when a notice
// comes, and records every dialog as the other tests do.
struct NoticeDialogs : vex::test::RecordingDialogs {
    const vex::Menu* menu = nullptr;
    std::vector<std::vector<std::string>> rowsAtNotice;

    void Notice(vex::MsgIcon icon, const std::string& title, const std::string& text) override
    {
        std::vector<std::string> rows;
        for (int n = 1; n <= vex::kRowCount; ++n)
            rows.push_back(menu->State().rows[static_cast<size_t>(n)].value);
        rowsAtNotice.push_back(rows);
        Message(icon, title, text);
    }
};

void Enter(vex::Menu& m, const std::string& keys, int row)
{
    for (char c : keys) {
        int key = static_cast<unsigned char>(c);
        m.Form_KeyPress(key);
    }
    m.LabValue_Click(row);
}

const std::string kCleared =
    "message information | Altitudes | The dew point was above the new OAT and has been cleared.";

// An OAT below the dew point clears the dew point and tells so, after the
// rows show the new OAT without dew point and cloud base; an OAT equal to
// the dew point, one refused, or one with no dew point set says nothing.
TEST(PageNotice, DewPointClearedIsToldOnceTheRowsShowIt)
{
    NoticeDialogs dialogs;
    vex::Menu m(dialogs, {".", ","}, ".");
    dialogs.menu = &m;
    m.Form_Load();
    m.Form_Activate();
    m.LabMenu_Click(vex::PageAltitudes);
    Enter(m, "1200", 1);
    Enter(m, "1013", 2);
    Enter(m, "30", 3);
    Enter(m, "20", 4);
    Enter(m, "20", 3); // equal: the dew point stays
    Enter(m, "61", 3); // refused
    ASSERT_EQ(dialogs.events.size(), 1u);
    EXPECT_EQ(dialogs.events[0].rfind("message exclamation | Altitudes | Invalid temperature", 0), 0u);
    EXPECT_TRUE(dialogs.rowsAtNotice.empty());

    Enter(m, "15", 3);
    ASSERT_EQ(dialogs.events.size(), 2u);
    EXPECT_EQ(dialogs.events[1], kCleared);
    ASSERT_EQ(dialogs.rowsAtNotice.size(), 1u);
    const std::vector<std::string>& rows = dialogs.rowsAtNotice[0];
    EXPECT_EQ(rows[2], "15.0");  // the new OAT
    EXPECT_EQ(rows[3], "");      // no dew point
    EXPECT_EQ(rows[7], "");      // so no cloud base
    EXPECT_NE(rows[5], "");      // density altitude, now of dry air
    EXPECT_EQ(m.State().rows[3].colour, vex::RowColour::Selected);

    // With the dew point gone, a lower OAT again says nothing.
    Enter(m, "10", 3);
    EXPECT_EQ(dialogs.events.size(), 2u);
}

} // namespace
