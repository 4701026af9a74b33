#include "catalogue.h"
#include "text_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>

namespace {

// The classic pages keep their numbers (scripts name them), their menu
// buttons and their function keys whatever pages follow them.
TEST(Catalogue, ClassicPagesKeepNumbersButtonsAndKeys)
{
    struct Classic { const char* title; int functionKey; } classic[] = {
        {"Weight", 1}, {"Fluid", 2}, {"Surface", 3}, {"Speed", 4}, {"Distance", 5}, {"Angle", 6},
        {"Temperature", 7}, {"Pressure", 8}, {"Power", 9}, {"Fuel Uplift", 10}, {"Endurance", 0},
        {"Fuel Range", 0}, {"Mach - AS", 0}, {"Snowtam", 11}, {"Track Time", 0}, {"Wind", 0},
        {"Wind Comp", 0}, {"Currency", 12},
    };
    ASSERT_GE(vex::kPageCount, 18);
    for (int p = 1; p <= 18; ++p) {
        const vex::PageDefinition& page = vex::PageCatalogue(p);
        const Classic& c = classic[p - 1];
        EXPECT_EQ(page.title, c.title) << p;
        EXPECT_EQ(page.menuCaption, c.title) << p;
        EXPECT_EQ(page.menuPlace, p) << p;
        EXPECT_EQ(vex::PageAtMenuPlace(p), p);
        EXPECT_EQ(vex::FunctionKeyOfPage(p), c.functionKey) << p;
        if (c.functionKey != 0) {
            EXPECT_EQ(vex::PageOfFunctionKey(c.functionKey), p);
        }
    }
    EXPECT_EQ(vex::PageOfFunctionKey(0), 0);
    EXPECT_EQ(vex::PageOfFunctionKey(13), 0);
}

// Every page has a place of its own on the menu and at most one function
// key, which no other page has; the menu has as many lines as its last
// place needs, so a seventh line comes with the nineteenth place.
TEST(Catalogue, MenuPlacesAndFunctionKeysAreUnique)
{
    std::set<int> places, keys;
    int last = 0;
    for (int p = 1; p <= vex::kPageCount; ++p) {
        const vex::PageDefinition& page = vex::PageCatalogue(p);
        EXPECT_GE(page.menuPlace, 1) << p;
        EXPECT_TRUE(places.insert(page.menuPlace).second) << p;
        EXPECT_EQ(vex::PageAtMenuPlace(page.menuPlace), p);
        last = std::max(last, page.menuPlace);
        EXPECT_GE(page.functionKey, 0) << p;
        EXPECT_LE(page.functionKey, 12) << p;
        if (page.functionKey != 0) {
            EXPECT_TRUE(keys.insert(page.functionKey).second) << p;
        }
    }
    EXPECT_EQ(vex::MenuLineCount(), (last + 2) / 3);
    EXPECT_EQ(vex::PageAtMenuPlace(0), 0);
    EXPECT_EQ(vex::PageAtMenuPlace(last + 1), 0);
}

// The window logic asks the page shown for everything it does differently,
// so an entry missing its routine would only show when the page is used.
TEST(Catalogue, EveryPageCarriesWhatItsEntryKindNeeds)
{
    EXPECT_EQ(vex::PageCatalogue(0).title, "");
    for (int p = 1; p <= vex::kPageCount; ++p) {
        const vex::PageDefinition& page = vex::PageCatalogue(p);
        if (page.entry == vex::EntryKind::Text) {
            EXPECT_NE(page.textEntry, nullptr) << p;
            EXPECT_NE(page.decode, nullptr) << p;
        } else {
            EXPECT_NE(page.paste, vex::PasteRule::Text) << p; // a text paste needs a text entry
            EXPECT_NE(page.convert, nullptr) << p;
        }
        // A page with buttons of its own names all three.
        if (page.memoryButton) {
            for (const vex::PageButton& b : page.ownButtons) {
                EXPECT_STRNE(b.caption, "") << p;
                EXPECT_STRNE(b.name, "") << p;
                EXPECT_STRNE(b.toolTip, "") << p;
            }
        }
        // 0: the page's caption rule renders every row itself.
        EXPECT_GE(page.renderedRows, 0) << p;
        EXPECT_LE(page.renderedRows, vex::kRowCount) << p;
    }
    EXPECT_EQ(vex::PageCatalogue(vex::PageSnowtam).entry, vex::EntryKind::Text);
    EXPECT_EQ(vex::PageCatalogue(vex::PageSnowtam).paste, vex::PasteRule::Group);
    EXPECT_EQ(vex::PageCatalogue(vex::PageWeight).paste, vex::PasteRule::Number);
    EXPECT_EQ(vex::PageCatalogue(vex::PageRunwayCondition).paste, vex::PasteRule::Text);
    EXPECT_EQ(vex::PageCatalogue(vex::PageRunwayCondition).textEntry->pasteLimit, 4000u);
    EXPECT_THROW(vex::PageCatalogue(vex::kPageCount + 1), std::out_of_range);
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
