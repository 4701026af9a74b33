/*
 * Checks two steps of installing an update: which destination a file's name sends it to, and which
 * folder each destination stands for. The first test runs a table of names through RouteFile. The
 * second passes every Destination to DestinationFolder with "/s" as the suite's base folder and
 * "/sys" as the system folder.
 */
#include "update_routing.h"

#include <gtest/gtest.h>

namespace vex::launcher {
namespace {

// One row of the routing table: a file name and the destination RouteFile must give it.
struct RouteCase {
    const char* name;
    Destination expected;
};

TEST(UpdateRouting, RoutesByTheLastFourCharacters)
{
    // The rows show that the extension is matched in any case. Names shorter than four characters,
    // such as "zip" and "exe", go to Tech rather than Skip or Program. So do names with no listed
    // ending, such as "LICENSE" or "a.jpeg". A .dll counts as Library only when its name is
    // "vex…lib.dll", as vexcorelib.dll and vexlib.dll are; corelib.dll and vexcore.dll go to
    // System.
    const RouteCase cases[] = {
        {"vexapp1.exe", Destination::Program},
        {"SETUP.EXE", Destination::Program},
        {"logbook.mdb", Destination::Database},
        {"Readme.txt", Destination::Tech},
        {"report.LOG", Destination::Tech},
        {"vexSoft.ini", Destination::Tech},
        {"page.htm", Destination::Tech},
        {"page.html", Destination::Tech}, // "html" is not a listed key
        {"data.dat", Destination::Tech},
        {"LICENSE", Destination::Tech},
        {"a.jpeg", Destination::Tech},
        {"intro.avi", Destination::Multimedia},
        {"logo.PNG", Destination::Multimedia},
        {"clip.mov", Destination::Multimedia},
        {"arial.ttf", Destination::Fonts},
        {"arial.FOT", Destination::Fonts},
        {"manual.pdf", Destination::Help},
        {"help.chm", Destination::Help},
        {"vexcorelib.dll", Destination::Library},
        {"VEXCORELIB.DLL", Destination::Library},
        {"VexCoreLib.Dll", Destination::Library},
        {"vexlib.dll", Destination::Library},
        {"corelib.dll", Destination::System},
        {"vexcore.dll", Destination::System},
        {"vexgridlib.ocx", Destination::System}, // only .dll libraries are the suite's own
        {"grid.OCX", Destination::System},
        {"vexcorelib.dep", Destination::System},
        {"msvbvm.lib", Destination::System},
        {"grid.oca", Destination::System},
        {"x.exp", Destination::System},
        {"update.zip", Destination::Skip},
        {"UPDATE.ZIP", Destination::Skip},
        {"zip", Destination::Tech},
        {".txt", Destination::Tech},
        {"exe", Destination::Tech},
    };
    // Streaming the name makes a failure report which row broke.
    for (const auto& c : cases)
        EXPECT_EQ(RouteFile(c.name), c.expected) << c.name;
}

TEST(UpdateRouting, DestinationFolders)
{
    // Program files land in the base folder itself, System files in the system folder, and every
    // other destination in a subfolder of the base named after it.
    EXPECT_EQ(DestinationFolder(Destination::Program, "/s", "/sys"), "/s");
    EXPECT_EQ(DestinationFolder(Destination::Database, "/s", "/sys"), "/s/Database");
    EXPECT_EQ(DestinationFolder(Destination::Tech, "/s", "/sys"), "/s/Tech");
    EXPECT_EQ(DestinationFolder(Destination::Multimedia, "/s", "/sys"), "/s/Multimedia");
    EXPECT_EQ(DestinationFolder(Destination::Fonts, "/s", "/sys"), "/s/Fonts");
    EXPECT_EQ(DestinationFolder(Destination::Help, "/s", "/sys"), "/s/Help");
    EXPECT_EQ(DestinationFolder(Destination::Library, "/s", "/sys"), "/s/Library");
    EXPECT_EQ(DestinationFolder(Destination::System, "/s", "/sys"), "/sys");
}

} // namespace
} // namespace vex::launcher
