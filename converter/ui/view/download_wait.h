#pragma once
#include <atomic>
#include <functional>

class QString;
class QWidget;

namespace vex {

// Runs a blocking task on a thread of its own while the window's event loop
// goes on, so the window keeps repainting; input to the window waits until
// the task has ended. When the task takes longer than half a second, a
// small modal dialog over `parent` shows `text` with a busy bar and a
// Cancel button; Cancel (or closing the dialog) sets the task's cancel flag
// and the dialog goes. Returns when the task has ended.
void RunWithWaitDialog(QWidget* parent, const QString& text,
                       const std::function<void(const std::atomic<bool>& cancel)>& task);

} // namespace vex
