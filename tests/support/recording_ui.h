#pragma once
// The launcher's window without a person: every call that shows something is
// recorded as one line, in the words the unattended launcher prints
// ("message critical | title | text", "file x", "step x", "progress 40"),
// and the labels, the progress value, the visibility of the progress
// controls and the pointer are kept for the getters and for tests to read.
// Used by every launcher test and by the install runner.
#include "launcher_ui.h"

#include <string>
#include <vector>

namespace vex::test {

class RecordingUi : public launcher::LauncherUi {
public:
    std::vector<std::string> lines;
    bool controlsVisible = false;
    bool busy = false;

    void Beep() override { lines.push_back("beep"); }
    void Message(launcher::MessageIcon icon, const std::string& title, const std::string& text) override
    {
        lines.push_back(std::string("message ") + IconName(icon) + " | " + title + " | " + text);
    }
    void SetFileLabel(const std::string& text) override
    {
        file_ = text;
        lines.push_back("file " + text);
    }
    std::string FileLabel() const override { return file_; }
    void SetStepLabel(const std::string& text) override
    {
        step_ = text;
        lines.push_back("step " + text);
    }
    std::string StepLabel() const override { return step_; }
    void SetProgressValue(int value) override
    {
        value_ = value;
        lines.push_back("progress " + std::to_string(value));
    }
    int ProgressValue() const override { return value_; }
    int ProgressMin() const override { return 0; }
    int ProgressMax() const override { return 100; }
    void SetProgressControlsVisible(bool visible) override { controlsVisible = visible; }
    void SetBusyPointer(bool b) override { busy = b; }
    void ProcessEvents() override {}

    // The recorded lines that start with `prefix`, from line `from` on.
    std::vector<std::string> Only(const std::string& prefix, size_t from = 0) const
    {
        std::vector<std::string> out;
        for (size_t n = from; n < lines.size(); ++n)
            if (lines[n].rfind(prefix, 0) == 0)
                out.push_back(lines[n]);
        return out;
    }

private:
    static const char* IconName(launcher::MessageIcon icon)
    {
        switch (icon) {
        case launcher::MessageIcon::Information: return "information";
        case launcher::MessageIcon::Exclamation: return "exclamation";
        case launcher::MessageIcon::Critical: return "critical";
        }
        return "information";
    }

    std::string file_, step_;
    int value_ = 0;
};

} // namespace vex::test
