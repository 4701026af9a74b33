#pragma once
#include <atomic>
#include <functional>
#include <optional>
#include <string>

namespace vex {

enum class MsgIcon { Information, Exclamation, Critical, Question };

// How the converter talks to the person: the window shows Qt dialogs, the
// script driver prints and answers from its queues, tests record.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual void Beep() = 0;
    virtual void Message(MsgIcon icon, const std::string& title, const std::string& text) = 0;
    // A message about what an event has just done, given at the event's
    // end: the window shows it once it shows the event's outcome, so that
    // the box stands in front of the rows it speaks of. Elsewhere it is a
    // message like any other.
    virtual void Notice(MsgIcon icon, const std::string& title, const std::string& text)
    {
        Message(icon, title, text);
    }
    // A Yes/No question; true for Yes.
    virtual bool Question(const std::string& title, const std::string& text) = 0;
    // An input box; nullopt when cancelled.
    virtual std::optional<std::string> Input(const std::string& title, const std::string& prompt,
                                             const std::string& defaultText) = 0;
    // The hourglass mouse pointer while a long task blocks the window (on),
    // the normal pointer again (off). Nothing to show without a window.
    virtual void Hourglass(bool on) { (void)on; }
    // Runs a task that blocks until it is done, such as a download, and
    // returns when it has ended. Without a window it simply runs. The window
    // runs it off its own thread and keeps repainting; when it takes longer
    // than half a second, `text` shows in a small modal dialog whose Cancel
    // sets the flag given to the task, which then ends soon.
    virtual void Wait(const std::string& text, const std::function<void(const std::atomic<bool>& cancel)>& task)
    {
        (void)text;
        const std::atomic<bool> never{false};
        task(never);
    }
};

} // namespace vex
