/*
 * Writes each dialog event of a headless run to the output stream as one line, with titles and
 * texts escaped. Questions and input boxes take their answers from the front of the queues the
 * script fills, so each queued answer is used once and in order.
 */
#include "script_dialogs.h"

#include "event_text.h"

#include <ostream>

namespace vex {

using platform::EscapeEventText;

void ScriptDialogs::Beep()
{
    out_ << "beep\n";
}

void ScriptDialogs::Message(MsgIcon icon, const std::string& title, const std::string& text)
{
    // Any icon other than Exclamation or Critical prints as "information".
    const char* name = icon == MsgIcon::Exclamation ? "exclamation"
                     : icon == MsgIcon::Critical    ? "critical"
                                                    : "information";
    out_ << "message " << name << " | " << EscapeEventText(title) << " | " << EscapeEventText(text) << "\n";
}

bool ScriptDialogs::Question(const std::string& title, const std::string& text)
{
    bool yes = false;
    // With no queued answer, the question is answered no.
    if (!answers.empty()) {
        yes = answers.front();
        answers.pop_front();
    }
    out_ << "question | " << EscapeEventText(title) << " | " << EscapeEventText(text) << " -> "
         << (yes ? "yes" : "no") << "\n";
    return yes;
}

std::optional<std::string> ScriptDialogs::Input(const std::string& title, const std::string& prompt,
                                                const std::string&)
{
    std::optional<std::string> answer;
    // An empty queue, or a queued nullopt, cancels the box and prints "(cancel)"; the default text
    // is ignored.
    if (!inputs.empty()) {
        answer = inputs.front();
        inputs.pop_front();
    }
    out_ << "input | " << EscapeEventText(title) << " | " << EscapeEventText(prompt) << " -> "
         << (answer ? EscapeEventText(*answer) : std::string("(cancel)")) << "\n";
    return answer;
}

} // namespace vex
