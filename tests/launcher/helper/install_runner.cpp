// Runs the update check and, when it finds an update, the install on the
// suite folder named by its first argument, without a window: the child
// process that the interruption test kills at random moments. With a second
// argument N it kills itself just before the N-th move or copy of the
// unpack and the database rotation. Exit status 0 when the install showed
// no error message, 1 otherwise.
#include "../../support/recording_ui.h"
#include "update_check.h"
#include "update_install.h"

#include <signal.h>

#include <cstdlib>

namespace {

// The file system's moves, ending the process before the chosen one.
class KillingMoves : public vex::launcher::FileMoves {
public:
    explicit KillingMoves(long killAt) : left_(killAt) {}

    vex::platform::FileError Move(const std::string& from, const std::string& to) override
    {
        Count();
        return FileMoves::Move(from, to);
    }
    vex::platform::FileError Copy(const std::string& from, const std::string& to) override
    {
        Count();
        return FileMoves::Copy(from, to);
    }

private:
    void Count()
    {
        if (--left_ == 0)
            ::raise(SIGKILL);
    }
    long left_;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2 && argc != 3)
        return 2;
    KillingMoves moves(argc == 3 ? std::atol(argv[2]) : 0);
    vex::launcher::LauncherState state;
    state.BaseFolder = argv[1];
    vex::test::RecordingUi ui;
    if (!vex::launcher::Update_Check(state, ui))
        return 0;
    const size_t installFrom = ui.lines.size();
    vex::launcher::Update_Install(state, ui, moves);
    return ui.Only("message critical", installFrom).empty() ? 0 : 1;
}
