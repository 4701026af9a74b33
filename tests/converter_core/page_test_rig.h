#pragma once
// A page of the converter set up as the window sets it up, with dialogs that
// record what the person would see, so a page routine can be driven alone.
#include "../support/recording_dialogs.h"
#include "altitudes.h"
#include "angle.h"
#include "catalogue.h"
#include "converter_state.h"
#include "endurance.h"
#include "fuel_range.h"
#include "fuel_uplift.h"
#include "mach_airspeeds.h"
#include "speed.h"
#include "temperature.h"
#include "track_time.h"
#include "wind_components.h"
#include "wind_triangle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <string>
#include <vector>

namespace vex::testing_rig {

// A value entered in a row, as the person types it before the frame calls
// the page routine.
struct Entry {
    int row;
    double value;
};

using Tags = std::array<const char*, kRowCount>; // rows 1 to 8

using test::RecordingDialogs;

struct PageRig {
    ConverterState s;
    RecordingDialogs dialogs;

    explicit PageRig(int page, Regional regional = {})
    {
        s.regional = regional;
        s.DecimalSymbol = regional.decimal;
        s.Pi = 3.1415927f;
        SelectPage(s, page);
        FrameContext c{s, dialogs};
        LoadUnits(c);
        ResetPage(s);
    }

    // Runs the page's routine on an entry in row `row`, as the frame calls
    // it; returns the row the routine leaves to be marked.
    template <void (*Routine)(PageContext&, int&)>
    int Enter(int row, double value)
    {
        s.EnteredValue = value;
        PageContext c{s, dialogs};
        int index = row;
        Routine(c, index);
        return index;
    }

    // Enters the values one after another, ignoring the rows left marked.
    template <void (*Routine)(PageContext&, int&)>
    void EnterAll(const std::vector<Entry>& entries)
    {
        for (const Entry& e : entries)
            Enter<Routine>(e.row, e.value);
    }

    std::array<std::string, kRowCount + 1> Tags() const
    {
        std::array<std::string, kRowCount + 1> tags{};
        for (int n = 1; n <= kRowCount; ++n)
            tags[static_cast<size_t>(n)] = s.rows[static_cast<size_t>(n)].tag;
        return tags;
    }
    const std::string& Tag(int n) const { return s.rows[static_cast<size_t>(n)].tag; }
    const std::string& Caption(int n) const { return s.rows[static_cast<size_t>(n)].value; }
};

inline void ExpectTags(const PageRig& rig, const Tags& tags)
{
    for (int n = 1; n <= kRowCount; ++n)
        EXPECT_EQ(rig.Tag(n), tags[static_cast<size_t>(n - 1)]) << "row " << n;
}

// A case of a page driven row by row: the entries in order, the Tags of rows
// 1 to 8 they leave, and the dialog events raised on the way.
struct SequenceCase {
    const char* name;
    std::vector<Entry> entries;
    Tags tags;
    std::vector<std::string> events;
};

// The same for pages whose only event is a beep: how many beeps.
struct BeepCase {
    const char* name;
    std::vector<Entry> entries;
    Tags tags;
    int beeps = 0;
};

inline void PrintTo(const SequenceCase& k, std::ostream* os) { *os << k.name; }
inline void PrintTo(const BeepCase& k, std::ostream* os) { *os << k.name; }

// Drives a fresh page through the case's entries; checks the rows and events.
template <void (*Routine)(PageContext&, int&)>
void ExpectSequence(int page, const SequenceCase& k)
{
    PageRig rig(page);
    rig.EnterAll<Routine>(k.entries);
    ExpectTags(rig, k.tags);
    EXPECT_EQ(rig.dialogs.events, k.events);
}

// Drives a fresh page through the case's entries, each of which must leave
// its own row to be marked; checks the rows and that only the beeps came.
template <void (*Routine)(PageContext&, int&)>
void ExpectMarkedSequence(int page, const BeepCase& k)
{
    PageRig rig(page);
    for (const Entry& e : k.entries)
        EXPECT_EQ(rig.Enter<Routine>(e.row, e.value), e.row);
    ExpectTags(rig, k.tags);
    EXPECT_EQ(std::count(rig.dialogs.events.begin(), rig.dialogs.events.end(), "beep"), k.beeps);
    EXPECT_EQ(rig.dialogs.events.size(), static_cast<size_t>(k.beeps));
}

// Names a parameterised case after its `name` field.
template <class Case>
std::string CaseName(const testing::TestParamInfo<Case>& info)
{
    return info.param.name;
}

} // namespace vex::testing_rig
