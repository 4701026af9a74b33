#include "page_records.h"

#include "own_currency.h"
#include "wind_solver.h"

#include <gtest/gtest.h>

namespace {

// A record is made once, value-initialised, and then kept: the wind pages
// find what they left, and one page's record never reaches another's.
TEST(PageRecords, EachRecordIsMadeOnceAndKept)
{
    vex::PageRecords records;
    vex::WindPagesRecord& wind = records.Get<vex::WindPagesRecord>();
    EXPECT_EQ(wind.WindData[5], 0.0f);
    EXPECT_EQ(records.Get<vex::OwnCurrency>().OwnCurrencyCode, "");

    wind.WindData[5] = 270.0f;
    records.Get<vex::OwnCurrency>().OwnCurrencyCode = "MXN";
    EXPECT_EQ(&records.Get<vex::WindPagesRecord>(), &wind);
    EXPECT_EQ(records.Get<vex::WindPagesRecord>().WindData[5], 270.0f);
    EXPECT_EQ(records.Get<vex::OwnCurrency>().OwnCurrencyCode, "MXN");

    // A copy of the state is a copy of its records, not a second view.
    vex::PageRecords copy = records;
    copy.Get<vex::WindPagesRecord>().WindData[5] = 90.0f;
    EXPECT_EQ(records.Get<vex::WindPagesRecord>().WindData[5], 270.0f);
}

} // namespace
