/*
 * Implements LauncherUi without a window: each report becomes one line on standard output. The
 * last file label, step label and progress are kept so that the getters return them. Form_Activate
 * runs the start-up work and starts Timer1. Its first timeout stops the timer, runs the hand-over
 * and ends the event loop with 0 on success or 1 otherwise.
 */
#include "unattended_frame.h"

#include <QCoreApplication>

#include <cstdio>

#include "event_text.h"
#include "hand_over.h"
#include "start_up.h"

namespace vex::launcher {

using platform::EscapeEventText;

namespace {

void PrintLine(const std::string& line)
{
    // Writing with the length writes the whole string, even past a NUL byte.
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    // Flushed at once: the program handed over to may write to the same
    // output, and the launcher ends right after.
    std::fflush(stdout);
}

const char* IconName(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information: return "information";
    case MessageIcon::Exclamation: return "exclamation";
    case MessageIcon::Critical: return "critical";
    }
    // Reached only for a value outside the three listed.
    return "information";
}

} // namespace

UnattendedFrame::UnattendedFrame(LauncherState& state, std::string ownFolder)
    : state_(state)
    , ownFolder_(std::move(ownFolder))
{
    Timer1.setInterval(1000);
    Timer1.setTimerType(Qt::PreciseTimer);
    connect(&Timer1, &QTimer::timeout, this, &UnattendedFrame::Timer1_Timer);
}

void UnattendedFrame::Form_Activate()
{
    ActivationWork(state_, *this);
    Timer1.start();
}

void UnattendedFrame::Timer1_Timer()
{
    // Stopped first so that a hand-over that runs the event loop through ProcessEvents gets no
    // second timeout and cannot hand over twice.
    Timer1.stop();
    exitStatus_ = HandOver(state_, *this, ownFolder_) ? 0 : 1;
    QCoreApplication::exit(exitStatus_);
}

void UnattendedFrame::Beep() { PrintLine("beep"); }

void UnattendedFrame::Message(MessageIcon icon, const std::string& title, const std::string& text)
{
    // One line per message: the icon name, the title and the text, separated by " | ".
    PrintLine(std::string("message ") + IconName(icon) + " | " + EscapeEventText(title) + " | " +
              EscapeEventText(text));
}

void UnattendedFrame::SetFileLabel(const std::string& text)
{
    fileLabel_ = text;
    PrintLine("file " + EscapeEventText(text));
}

void UnattendedFrame::SetStepLabel(const std::string& text)
{
    stepLabel_ = text;
    PrintLine("step " + EscapeEventText(text));
}

void UnattendedFrame::SetProgressValue(int value)
{
    progress_ = value;
    PrintLine("progress " + std::to_string(value));
}

void UnattendedFrame::ProcessEvents() { QCoreApplication::processEvents(); }

} // namespace vex::launcher
