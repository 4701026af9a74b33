#pragma once
// Answers the modal dialogs that the code under test opens: every few
// milliseconds it looks for a modal dialog and hands each new one to a
// handler, which must close it.
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace vex::test {

class DialogResponder {
public:
    explicit DialogResponder(std::function<void(QWidget*)> handler) : handler_(std::move(handler))
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || modal == last_)
                return;
            last_ = modal;
            ++answered;
            handler_(modal);
        });
        timer_.start(5);
    }

    int answered = 0;

private:
    std::function<void(QWidget*)> handler_;
    QPointer<QWidget> last_;
    QTimer timer_;
};

// Runs the event loop for a while, so that posted events and timers run.
inline void Settle(int milliseconds = 50)
{
    QTimer done;
    done.setSingleShot(true);
    done.start(milliseconds);
    while (done.isActive())
        QApplication::processEvents(QEventLoop::AllEvents, 5);
}

} // namespace vex::test
