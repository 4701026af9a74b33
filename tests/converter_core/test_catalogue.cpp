#include "catalogue.h"

#include <gtest/gtest.h>

namespace {

TEST(Catalogue, TitlesAndFunctionKeys)
{
    const char* titles[] = {"", "Weight", "Fluid", "Surface", "Speed", "Distance", "Angle", "Temperature",
                            "Pressure", "Power", "Fuel Uplift", "Endurance", "Fuel Range", "Mach - AS",
                            "Snowtam", "Track Time", "Wind", "Wind Comp", "Currency"};
    for (int p = 1; p <= vex::kPageCount; ++p)
        EXPECT_EQ(vex::PageCatalogue(p).title, titles[p]);
    for (int k = 1; k <= 12; ++k)
        EXPECT_EQ(vex::FunctionKeyOfPage(vex::PageOfFunctionKey(k)), k);
    EXPECT_EQ(vex::PageOfFunctionKey(11), vex::PageSnowtam);
    EXPECT_EQ(vex::PageOfFunctionKey(12), vex::PageCurrency);
    EXPECT_EQ(vex::FunctionKeyOfPage(vex::PageWindComp), 0);
}

// The window logic asks the page shown for everything it does differently,
// so an entry missing its routine would only show when the page is used.
TEST(Catalogue, EveryPageCarriesWhatItsEntryKindNeeds)
{
    EXPECT_EQ(vex::PageCatalogue(0).title, "");
    for (int p = 1; p <= vex::kPageCount; ++p) {
        const vex::PageDefinition& page = vex::PageCatalogue(p);
        if (page.entry == vex::EntryKind::Text) {
            EXPECT_NE(page.textKey, nullptr) << p;
            EXPECT_NE(page.decode, nullptr) << p;
        } else {
            EXPECT_NE(page.convert, nullptr) << p;
        }
        EXPECT_GE(page.renderedRows, 1) << p;
        EXPECT_LE(page.renderedRows, vex::kRowCount) << p;
    }
    EXPECT_EQ(vex::PageCatalogue(vex::PageSnowtam).entry, vex::EntryKind::Text);
}

TEST(Catalogue, FactorsAsGivenNotRounded)
{
    struct Case { int page, row; double factor; } cases[] = {
        {1, 2, 2205}, {1, 5, 0.984207}, {2, 4, -0.00378541178}, {3, 5, -2589988},
        {4, 2, -1.851999692}, {4, 3, 0.27777777778}, {4, 4, -1.609343871}, {4, 7, 0}, {4, 8, 0},
        {5, 2, -1.851999692}, {5, 8, 39370.07874}, {8, 2, -101.325}, {8, 8, 0.295301},
        {9, 2, 0.986320070619531}, {9, 7, 2684519.53769617}, {9, 8, -1560},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vex::PageCatalogue(c.page).factors[static_cast<size_t>(c.row)], c.factor) << c.page << "/" << c.row;
    // Pages that convert by their own routine carry no factors at all.
    for (int p : {6, 7, 10, 11, 12, 13, 14, 15, 16, 17})
        for (int r = 1; r <= 8; ++r)
            EXPECT_EQ(vex::PageCatalogue(p).factors[static_cast<size_t>(r)], 0) << p << "/" << r;
}

TEST(Catalogue, CaptionsWithSpecialCharactersAndInactiveRows)
{
    EXPECT_EQ(vex::PageCatalogue(6).units[1], "degrees - \xC2\xB0");
    EXPECT_EQ(vex::PageCatalogue(6).units[5], "pi - ||");
    EXPECT_EQ(vex::PageCatalogue(5).units[8], "inch - \"");
    EXPECT_EQ(vex::PageCatalogue(8).units[8], "inches mercury - \"Hg");
    EXPECT_EQ(vex::PageCatalogue(7).units[4], "rankine - \xC2\xB0R");
    EXPECT_EQ(vex::PageCatalogue(13).units[3], "(OAT) SAT - \xC2\xB0" "C");
    struct Inactive { int page; std::vector<int> rows; } inactive[] = {
        {14, {3, 5}}, {6, {7, 8}}, {7, {5, 6, 7, 8}}, {17, {4, 5, 7}},
    };
    for (const auto& i : inactive)
        for (int r = 1; r <= 8; ++r) {
            const bool empty = std::find(i.rows.begin(), i.rows.end(), r) != i.rows.end();
            EXPECT_EQ(vex::PageCatalogue(i.page).units[static_cast<size_t>(r)].empty(), empty) << i.page << "/" << r;
        }
}

} // namespace
