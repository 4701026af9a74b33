#pragma once
#include <QObject>
#include <QTimer>

#include "launcher_state.h"
#include "launcher_ui.h"

namespace vex::launcher {

// The launcher without a window (VEX_UNATTENDED=1): the same start-up and
// hand-over, with every message box, beep, label text and progress value
// printed as one line on standard output. Message boxes are answered with
// their default (and only) button.
class UnattendedFrame : public QObject, public LauncherUi {
    Q_OBJECT
public:
    UnattendedFrame(LauncherState& state, std::string ownFolder);

    // The activation work, then Timer1 (1000 ms) hands over and ends the
    // event loop.
    void Form_Activate();
    int ExitStatus() const { return exitStatus_; }

    void Beep() override;
    void Message(MessageIcon icon, const std::string& title, const std::string& text) override;
    void SetFileLabel(const std::string& text) override;
    std::string FileLabel() const override { return fileLabel_; }
    void SetStepLabel(const std::string& text) override;
    std::string StepLabel() const override { return stepLabel_; }
    void SetProgressValue(int value) override;
    int ProgressValue() const override { return progress_; }
    int ProgressMin() const override { return 0; }
    int ProgressMax() const override { return 100; }
    void SetProgressControlsVisible(bool) override {}
    void SetBusyPointer(bool) override {}
    void ProcessEvents() override;

private:
    void Timer1_Timer();

    LauncherState& state_;
    std::string ownFolder_;
    std::string fileLabel_;
    std::string stepLabel_;
    int progress_ = 0;
    QTimer Timer1;
    int exitStatus_ = 0;
};

} // namespace vex::launcher
