// Runs the update check and, when it finds an update, the install on the
// suite folder named by its argument, without a window: the child process
// that the interruption test kills at random moments. Exit status 0 when
// the install showed no error message, 1 otherwise.
#include "update_check.h"
#include "update_install.h"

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

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    vex::launcher::LauncherState state;
    state.BaseFolder = argv[1];
    SilentUi ui;
    if (vex::launcher::Update_Check(state, ui)) {
        ui.installing = true;
        vex::launcher::Update_Install(state, ui);
    }
    return ui.failed ? 1 : 0;
}
