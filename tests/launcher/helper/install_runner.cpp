// Runs the update check and, when it finds an update, the install on the
// suite folder named by its argument, without a window: the child process
// that the interruption test kills at random moments. Exit status 0 when
// the install showed no error message, 1 otherwise.
#include "../../support/recording_ui.h"
#include "update_check.h"
#include "update_install.h"

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    vex::launcher::LauncherState state;
    state.BaseFolder = argv[1];
    vex::test::RecordingUi ui;
    if (!vex::launcher::Update_Check(state, ui))
        return 0;
    const size_t installFrom = ui.lines.size();
    vex::launcher::Update_Install(state, ui);
    return ui.Only("message critical", installFrom).empty() ? 0 : 1;
}
