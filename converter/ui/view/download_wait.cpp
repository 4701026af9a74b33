#include "download_wait.h"

#include <QApplication>
#include <QEventLoop>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>

#include <memory>

namespace vex {
namespace {

// How long a task runs before the dialog shows.
constexpr int kDialogDelayMilliseconds = 500;

} // namespace

void RunWithWaitDialog(QWidget* parent, const QString& text,
                       const std::function<void(const std::atomic<bool>& cancel)>& task)
{
    std::atomic<bool> cancel{false};
    bool finished = false;
    QEventLoop loop;
    std::unique_ptr<QThread> worker(QThread::create([&task, &cancel] { task(cancel); }));
    // Delivered on this thread, by the loop below.
    QObject::connect(worker.get(), &QThread::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    worker->start();

    // First the window only repaints: a click or key now is kept until the
    // task has ended, as it would be while the window were busy.
    QTimer delay;
    delay.setSingleShot(true);
    QObject::connect(&delay, &QTimer::timeout, &loop, &QEventLoop::quit);
    delay.start(kDialogDelayMilliseconds);
    loop.exec(QEventLoop::ExcludeUserInputEvents);

    if (!finished && !QCoreApplication::closingDown()) {
        QProgressDialog dialog(text, QStringLiteral("Cancel"), 0, 0, parent);
        dialog.setWindowTitle(QStringLiteral("vexAEROMATE"));
        dialog.setWindowModality(Qt::ApplicationModal);
        dialog.setMinimumDuration(0);
        dialog.setAutoClose(false);
        dialog.setAutoReset(false);
        // Cancel, Escape or closing the dialog.
        const auto stop = [&] {
            cancel = true;
            loop.quit();
        };
        QObject::connect(&dialog, &QProgressDialog::canceled, &loop, stop);
        QObject::connect(&dialog, &QDialog::rejected, &loop, stop);
        // The hourglass belongs to the window; the dialog's button is live.
        QApplication::setOverrideCursor(Qt::ArrowCursor);
        dialog.show();
        loop.exec();
        QApplication::restoreOverrideCursor();
    }

    // Cancelled, or the application quits (which ends every loop): the task
    // is told to stop and is waited for, as it uses what the caller owns.
    // Until it has ended, input to the window still waits.
    if (!finished) {
        cancel = true;
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    worker->wait();
}

} // namespace vex
