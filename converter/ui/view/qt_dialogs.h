#pragma once
#include "dialogs.h"

class QWidget;

namespace vex {

// The converter's dialogs as Qt dialogs, modal over the window: message
// boxes with their icon and title, Yes/No questions, the input box and the
// system beep. Texts come as UTF-8 with CR between paragraphs.
class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(QWidget* parent = nullptr) : parent_(parent) {}
    void SetParent(QWidget* parent) { parent_ = parent; }

    void Beep() override;
    void Message(MsgIcon icon, const std::string& title, const std::string& text) override;
    // Shown when the event that gave it has ended and the window has drawn
    // its outcome: the box waits for the event loop.
    void Notice(MsgIcon icon, const std::string& title, const std::string& text) override;
    bool Question(const std::string& title, const std::string& text) override;
    std::optional<std::string> Input(const std::string& title, const std::string& prompt,
                                     const std::string& defaultText) override;
    void Hourglass(bool on) override;
    void Wait(const std::string& text, const std::function<void(const std::atomic<bool>& cancel)>& task) override;

private:
    QWidget* parent_;
};

} // namespace vex
