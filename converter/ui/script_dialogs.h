#pragma once
#include "dialogs.h"

#include <deque>
#include <iosfwd>
#include <optional>
#include <string>

namespace vex {

// The dialogs of a headless run: every event is printed as one line, input
// boxes and questions are answered from queues the script fills.
class ScriptDialogs : public Dialogs {
public:
    explicit ScriptDialogs(std::ostream& out) : out_(out) {}
    void Beep() override;
    void Message(MsgIcon icon, const std::string& title, const std::string& text) override;
    bool Question(const std::string& title, const std::string& text) override;
    std::optional<std::string> Input(const std::string& title, const std::string& prompt,
                                     const std::string& defaultText) override;

    std::deque<std::optional<std::string>> inputs;  // nullopt: cancel
    std::deque<bool> answers;                        // true: yes

private:
    std::ostream& out_;
};

} // namespace vex
