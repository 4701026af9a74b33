/*
 * Checks how the launcher picks and starts the next program from a LauncherState: the logbook
 * vexapp1.exe in the base folder, or, when elevation is needed, the update installer in the
 * launcher's own folder. WindowsCommandLine flattens that choice into one string,
 * ChooseNextProgram keeps the arguments as a separate list, and HandOver reports a start that
 * fails through the UI.
 */
#include "hand_over.h"
#include "process_start.h"

#include <gtest/gtest.h>

#include "../support/recording_ui.h"

namespace {

using namespace vex::launcher;

LauncherState State(const std::string& base, std::vector<std::string> arguments, bool elevation)
{
    LauncherState state;
    state.BaseFolder = base;
    state.Arguments = std::move(arguments);
    state.NeedsElevation = elevation;
    return state;
}

TEST(HandOver, WindowsCommandLine)
{
    // A normal start quotes the program and adds one space before the argument text as given, so
    // no arguments still ends in a space and "  " gives three spaces. The installer gets its
    // argument text right after the closing quote, and "E:\" gains no second backslash.
    const struct {
        LauncherState state;
        const char* ownFolder;
        const char* commandLine;
    } cases[] = {
        {State("D:\\Suite", {"D:\\Suite  "}, false), "C:\\Prog", "\"D:\\Suite\\vexapp1.exe\" D:\\Suite  "},
        {State("C:\\Users\\a\\AppData\\Roaming\\VEX Flightbook", {}, false), "C:\\Prog",
         "\"C:\\Users\\a\\AppData\\Roaming\\VEX Flightbook\\vexapp1.exe\" "},
        {State("C:\\AD\\VEX Flightbook", {"  "}, false), "C:\\Prog", "\"C:\\AD\\VEX Flightbook\\vexapp1.exe\"   "},
        {State("D:\\Suite", {"D:\\Suite"}, true), "D:\\Apps\\Log",
         "\"D:\\Apps\\Log\\VEX Flightbook update installer.exe\"D:\\Suite"},
        {State("D:\\Suite", {}, true), "E:\\", "\"E:\\VEX Flightbook update installer.exe\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WindowsCommandLine(c.state, c.ownFolder), c.commandLine);
}

TEST(HandOver, NextProgramKeepsTheArgumentsApart)
{
    const std::vector<std::string> arguments = {"/srv/my suite ", "-platform", ""};
    // The arguments, a trailing space and an empty one included, come through unchanged.
    const auto app = ChooseNextProgram(State("/srv/my suite", arguments, false), "/opt/vex/bin/");
    EXPECT_EQ(app.path, "/srv/my suite/vexapp1.exe");
    EXPECT_EQ(app.arguments, arguments);

    const auto installer = ChooseNextProgram(State("/srv/my suite", arguments, true), "/opt/vex/bin/");
    EXPECT_EQ(installer.path, "/opt/vex/bin/VEX Flightbook update installer.exe");
    EXPECT_EQ(installer.arguments, arguments);

    // A trailing slash on the own folder is not doubled.
    EXPECT_EQ(ChooseNextProgram(State("/s", {}, true), "/").path, "/VEX Flightbook update installer.exe");
}

TEST(HandOver, ProgramThatCannotStartIsReported)
{
    vex::test::RecordingUi ui;
    const LauncherState state = State("/nonexistent/suite", {"x"}, false);
    EXPECT_FALSE(HandOver(state, ui, "/nonexistent/bin"));
    // The system's own reason, as the start reports it.
    const std::string reason = vex::platform::StartDetached(ChooseNextProgram(state, "/nonexistent/bin").path, {}).error;
    ASSERT_FALSE(reason.empty());
    // The reason, the program path and the advice are each separated by two carriage returns.
    EXPECT_EQ(ui.lines, (std::vector<std::string>{
                            "message critical | vexFLIGHTBOOK | " + reason + "\r\r"
                            "/nonexistent/suite/vexapp1.exe\r\rInstall the logbook program in /nonexistent/suite, "
                            "or start vexFLIGHTBOOK with the suite folder as its argument."}));
}

} // namespace
