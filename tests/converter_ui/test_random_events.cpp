// Drives the real Menu with a few thousand seeded random keys and clicks on
// every page and checks the invariants a person relies on: nothing crashes,
// every Tag (and, off the Snowtam page, the display) reads back as a number,
// and no caption shows "nan" or "inf".
#include "../support/recording_dialogs.h"
#include "../support/temp_folder.h"
#include "menu.h"
#include "number_text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

namespace {

// Matches only these four spellings, as case-sensitive substrings.
bool ShowsNonNumber(const std::string& text)
{
    for (const char* bad : {"nan", "NaN", "inf", "Inf"})
        if (text.find(bad) != std::string::npos)
            return true;
    return false;
}

// Chooses one event from 0-99: below 45 a printable key, then Back (5), Return (5), Escape (2), a
// row click (18), an operator (8), memory (4), C (2), DEC (2), back to the menu (3), opening a
// page (3), and an F-key release (3).
void RandomEvent(vex::Menu& m, std::mt19937& rng)
{
    // The digits appear four times, so most typed keys are digits.
    static const std::string keys = "0123456789012345678901234567890123456789.,.,+-*/xX/aZ ";
    std::uniform_int_distribution<int> kind(0, 99);
    const int k = kind(rng);
    if (k < 45) {
        int key = static_cast<unsigned char>(keys[std::uniform_int_distribution<size_t>(0, keys.size() - 1)(rng)]);
        m.Form_KeyPress(key);
        // The release carries the upper-case code for a letter or digit and 0 for any other key.
        m.Form_KeyUp(std::isalnum(key) ? std::toupper(key) : 0);
    } else if (k < 50) {
        int key = vex::KeyBack;
        m.Form_KeyPress(key);
        m.Form_KeyUp(vex::KeyBack);
    } else if (k < 55) {
        int key = vex::KeyReturn;
        m.Form_KeyPress(key);
        m.Form_KeyUp(vex::KeyReturn);
    } else if (k < 57) {
        int key = vex::KeyEscape;
        m.Form_KeyPress(key);
        m.Form_KeyUp(vex::KeyEscape);
    } else if (k < 75) {
        if (m.PageShown())
            m.LabValue_Click(std::uniform_int_distribution<int>(1, 8)(rng));
    } else if (k < 83) {
        // Operator and memory clicks are sent only when the page shows its panels.
        if (m.PageShown() && m.PanelsVisible())
            m.LabOP_Click(std::uniform_int_distribution<int>(1, 5)(rng));
    } else if (k < 87) {
        if (m.PageShown() && m.PanelsVisible())
            m.LabMEM_Click(std::uniform_int_distribution<int>(0, 2)(rng));
    } else if (k < 89) {
        if (m.PageShown())
            m.LabC_Click();
    } else if (k < 91) {
        if (m.PageShown() && m.PanelsVisible())
            m.LabDEC_Click();
    } else if (k < 94) {
        if (m.PageShown())
            m.LabelMenu_Click();
    } else if (k < 97) {
        // A page is opened only from the menu.
        if (!m.PageShown())
            m.LabMenu_Click(std::uniform_int_distribution<int>(1, vex::kPageCount)(rng));
    } else {
        m.Form_KeyUp(vex::KeyF1 + std::uniform_int_distribution<int>(0, 11)(rng));
    }
}

// Rows are indexed from 1. A failed ASSERT returns only from this function, so the caller must
// check for a fatal failure.
void CheckInvariants(const vex::Menu& m, int step)
{
    const vex::ConverterState& s = m.State();
    for (int n = 1; n <= vex::kRowCount; ++n) {
        const vex::Row& r = s.rows[static_cast<size_t>(n)];
        ASSERT_TRUE(vex::ParseNumber(r.tag, s.regional).has_value())
            << "step " << step << " page " << s.PageIndex << " row " << n << " tag " << r.tag;
        ASSERT_FALSE(ShowsNonNumber(r.value)) << "step " << step << " row " << n << " caption " << r.value;
    }
    // Only a numeric entry is read back; a text entry, as on the Snowtam page, is skipped.
    if (s.entryKind == vex::EntryKind::Number) {
        ASSERT_TRUE(vex::ParseNumber(s.display, s.regional).has_value())
            << "step " << step << " page " << s.PageIndex << " display " << s.display;
    }
}

TEST(RandomEvents, NoCrashAndNoUnreadableValues)
{
    const char* env = std::getenv("VEX_RANDOM_EVENTS");
    // A non-numeric value gives 0 from atoi, and then no steps run.
    const int count = env ? std::atoi(env) : 4000;
    const vex::test::TempFolder folder;
    for (const vex::Regional& r : {vex::Regional{".", ","}, vex::Regional{",", "."}, vex::Regional{",", "\xE2\x80\xAF"}}) {
        // Each region starts from the same seed.
        std::mt19937 rng(20261217);
        vex::test::RecordingDialogs dialogs;
        auto menu = std::make_unique<vex::Menu>(dialogs, r, folder.path().string());
        menu->Form_Load();
        menu->Form_Activate();
        for (int step = 0; step < count; ++step) {
            // Visit every page in turn, then wander.
            if (step % 200 == 0) {
                menu->LabelMenu_Click();
                menu->LabMenu_Click(1 + (step / 200) % vex::kPageCount);
            }
            RandomEvent(*menu, rng);
            // When an event ends the Menu, a fresh one with the same dialogs and folder takes its
            // place, so the run goes on.
            if (menu->Ended()) {
                menu = std::make_unique<vex::Menu>(dialogs, r, folder.path().string());
                menu->Form_Load();
                menu->Form_Activate();
            }
            CheckInvariants(*menu, step);
            if (HasFatalFailure())
                return;
        }
    }
}

} // namespace
