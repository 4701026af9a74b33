// Runs the update check and, when it finds an update, the install on the
// suite folder named by its first argument, without a window: the child
// process that the interruption test kills at random moments. With a second
// argument N it kills itself just before the N-th move or copy of the
// unpack and the database rotation. Exit status 0 when the install showed
// no error message, 1 otherwise.
#include "update_check.h"
#include "update_install.h"

#include <signal.h>

#include <cstdlib>

namespace {

class SilentUi : public vex::launcher::LauncherUi {
public:
    bool installing = false;
    bool failed = false;

    void Beep() override {}
    void Message(vex::launcher::MessageIcon icon, const std::string&, const std::string&) override
    {
        if (installing && icon == vex::launcher::MessageIcon::Critical)
            failed = true;
    }
    void SetFileLabel(const std::string& text) override { file_ = text; }
    std::string FileLabel() const override { return file_; }
    void SetStepLabel(const std::string& text) override { step_ = text; }
    std::string StepLabel() const override { return step_; }
    void SetProgressValue(int value) override { value_ = value; }
    int ProgressValue() const override { return value_; }
    int ProgressMin() const override { return 0; }
    int ProgressMax() const override { return 100; }
    void SetProgressControlsVisible(bool) override {}
    void SetBusyPointer(bool) override {}
    void ProcessEvents() override {}

private:
    std::string file_, step_;
    int value_ = 0;
};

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
    SilentUi ui;
    if (vex::launcher::Update_Check(state, ui)) {
        ui.installing = true;
        vex::launcher::Update_Install(state, ui, moves);
    }
    return ui.failed ? 1 : 0;
}
