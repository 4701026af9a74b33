#pragma once
// The currency page's state over a settings folder of its own (a temp
// folder with Tech/vexAEROMATE.ini), and dialogs that answer from queues
// and record what the person would see, in the script driver's words.
#include "../support/temp_folder.h"
#include "catalogue.h"
#include "converter_state.h"
#include "page_test_rig.h"
#include "private_profile.h"

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vex::testing_rig {

// Beeps and messages are recorded as on any page; questions and inputs
// take their answers from the queues.
class QueuedDialogs : public RecordingDialogs {
public:
    std::deque<bool> questionAnswers;                    // empty: No
    std::deque<std::optional<std::string>> inputAnswers; // empty: cancelled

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
};

struct CurrencyRig {
    test::TempFolder dir;
    ConverterState s;
    QueuedDialogs dialogs;

    explicit CurrencyRig(const std::string& ini, Regional regional = {})
    {
        std::filesystem::create_directory(dir.path() / "Tech");
        test::WriteBytes(IniPath(), ini);
        s.folder = dir.path().string();
        s.regional = regional;
        s.DecimalSymbol = regional.decimal;
        SelectPage(s, PageCurrency);
    }
    PageContext Context() { return {s, dialogs}; }
    std::string IniPath() const { return dir / "Tech/vexAEROMATE.ini"; }
    std::string Ini() const { return test::ReadBytes(IniPath()); }
    std::string Rate(const std::string& key) const
    {
        return platform::ReadPrivateProfileString("Rates", key, IniPath());
    }
};

} // namespace vex::testing_rig
