#pragma once
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include "launcher_state.h"
#include "launcher_ui.h"

class QLabel;
class QProgressBar;

namespace vex::launcher {

// The launcher's translucent splash window. The update check and install
// report through it (LauncherUi); Timer1 hands over to the next program one
// second after the activation work and ends the program.
class frmUpdate : public QWidget, public LauncherUi {
    Q_OBJECT
public:
    frmUpdate(LauncherState& state, std::string ownFolder);

    // Size, style and translucency, before the window is first shown.
    void Form_Load();

    void Beep() override;
    void Message(MessageIcon icon, const std::string& title, const std::string& text) override;
    void SetFileLabel(const std::string& text) override;
    std::string FileLabel() const override;
    void SetStepLabel(const std::string& text) override;
    std::string StepLabel() const override;
    void SetProgressValue(int value) override;
    int ProgressValue() const override;
    int ProgressMin() const override;
    int ProgressMax() const override;
    void SetProgressControlsVisible(bool visible) override;
    void SetBusyPointer(bool busy) override;
    void ProcessEvents() override;

    // The status of the hand-over: 0 when the next program started.
    int ExitStatus() const { return exitStatus_; }

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Form_Activate();
    void Timer1_Timer();

    LauncherState& state_;
    std::string ownFolder_;
    QPixmap background_;
    QLabel* fileLabel_;   // the file being processed
    QLabel* stepLabel_;   // the step being performed
    QLabel* noticeLabel_; // the fixed line along the bottom
    QProgressBar* progressBar_;
    QTimer Timer1;
    bool activated_ = false;
    bool busy_ = false;
    int exitStatus_ = 0;
};

} // namespace vex::launcher
