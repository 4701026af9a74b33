#pragma once
// The converter's dialogs without a person: every event is recorded as one
// line, in the words the script driver prints, and questions and input boxes
// take their answers from queues. Used by every converter test and the
// benchmarks, so a page, the Menu and the window are checked the same way.
#include "dialogs.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace vex::test {

class RecordingDialogs : public Dialogs {
public:
    // "beep", "message exclamation | title | text",
    // "question | title | text -> yes", "input | title | prompt -> answer",
    // "hourglass", "pointer".
    std::vector<std::string> events;
    std::deque<bool> questionAnswers;                    // empty: No
    std::deque<std::optional<std::string>> inputAnswers; // empty: cancelled

    void Beep() override { events.push_back("beep"); }
    void Message(MsgIcon icon, const std::string& title, const std::string& text) override
    {
        events.push_back(std::string("message ") + IconName(icon) + " | " + title + " | " + text);
    }
    bool Question(const std::string& title, const std::string& text) override
    {
        const bool yes = !questionAnswers.empty() && questionAnswers.front();
        if (!questionAnswers.empty())
            questionAnswers.pop_front();
        events.push_back("question | " + title + " | " + text + (yes ? " -> yes" : " -> no"));
        return yes;
    }
    std::optional<std::string> Input(const std::string& title, const std::string& prompt, const std::string&) override
    {
        std::optional<std::string> answer;
        if (!inputAnswers.empty()) {
            answer = inputAnswers.front();
            inputAnswers.pop_front();
        }
        events.push_back("input | " + title + " | " + prompt + " -> " + answer.value_or("(cancel)"));
        return answer;
    }
    void Hourglass(bool on) override { events.push_back(on ? "hourglass" : "pointer"); }

private:
    static const char* IconName(MsgIcon icon)
    {
        switch (icon) {
        case MsgIcon::Information: return "information";
        case MsgIcon::Exclamation: return "exclamation";
        case MsgIcon::Critical: return "critical";
        case MsgIcon::Question: return "question";
        }
        return "information";
    }
};

} // namespace vex::test
