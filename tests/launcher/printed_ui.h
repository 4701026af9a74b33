/*
 * Records each LauncherUi call as one text line in `lines`, so a test can compare the whole
 * sequence of calls the launcher code made. Each label and progress setter also stores its value,
 * so the matching getter returns it, and the progress range is fixed at 0 to 100. Visibility of
 * the progress controls is stored but not logged, and the busy pointer and event processing do
 * nothing.
 */
#pragma once
// A LauncherUi that prints every call as a line, as the unattended launcher does.
#include <string>
#include <vector>

#include "launcher_ui.h"

namespace vex::test {

class PrintedUi : public vex::launcher::LauncherUi {
public:
    std::vector<std::string> lines;
    std::string file, step;
    int progress = 0;
    bool controlsVisible = false;

    void Beep() override { lines.push_back("beep"); }
    void Message(vex::launcher::MessageIcon icon, const std::string& title, const std::string& text) override
    {
        // Any icon other than Critical or Exclamation is printed as information.
        const char* name = icon == vex::launcher::MessageIcon::Critical      ? "critical"
                           : icon == vex::launcher::MessageIcon::Exclamation ? "exclamation"
                                                                              : "information";
        lines.push_back(std::string("message ") + name + " | " + title + " | " + text);
    }
    // The comma operator stores the label before logging it, so FileLabel returns the text of the
    // last call.
    void SetFileLabel(const std::string& text) override { file = text, lines.push_back("file " + text); }
    std::string FileLabel() const override { return file; }
    void SetStepLabel(const std::string& text) override { step = text, lines.push_back("step " + text); }
    std::string StepLabel() const override { return step; }
    void SetProgressValue(int value) override { progress = value, lines.push_back("progress " + std::to_string(value)); }
    int ProgressValue() const override { return progress; }
    int ProgressMin() const override { return 0; }
    int ProgressMax() const override { return 100; }
    void SetProgressControlsVisible(bool visible) override { controlsVisible = visible; }
    void SetBusyPointer(bool) override {}
    void ProcessEvents() override {}
};

} // namespace vex::test
