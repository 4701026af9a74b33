#pragma once
#include <string>

namespace vex::launcher {

enum class MessageIcon { Information, Exclamation, Critical };

// Everything the launcher's start-up, update check and update install show to
// the person. The splash window (frmUpdate) implements it with Qt widgets; the
// unattended printer (VEX_UNATTENDED=1) prints one line per call instead.
//
// The launcher's message boxes have only an OK button, so Message returns when
// the box is closed (the printer answers with that default button at once).
class LauncherUi {
public:
    virtual ~LauncherUi() = default;

    // The system's default beep.
    virtual void Beep() = 0;
    // A message box with one OK button.
    virtual void Message(MessageIcon icon, const std::string& title, const std::string& text) = 0;

    // The file label (name of the file being processed) and the step label
    // (the step being performed). A new text is shown at once, even while
    // the caller blocks the window's thread. The getters give the text last
    // set (empty at start), which error messages quote.
    virtual void SetFileLabel(const std::string& text) = 0;
    virtual std::string FileLabel() const = 0;
    virtual void SetStepLabel(const std::string& text) = 0;
    virtual std::string StepLabel() const = 0;

    // The progress bar: value within [ProgressMin(), ProgressMax()]. Its range
    // is fixed by the implementation; callers only read it.
    virtual void SetProgressValue(int value) = 0;
    virtual int ProgressValue() const = 0;
    virtual int ProgressMin() const = 0;
    virtual int ProgressMax() const = 0;

    // Shows or hides the file label, the step label and the progress bar
    // together (hidden at start; shown when an update waits).
    virtual void SetProgressControlsVisible(bool visible) = 0;

    // Hourglass (true) or normal (false) mouse pointer.
    virtual void SetBusyPointer(bool busy) = 0;
    // Lets pending window events be handled (repaint, ...).
    virtual void ProcessEvents() = 0;
};

} // namespace vex::launcher
