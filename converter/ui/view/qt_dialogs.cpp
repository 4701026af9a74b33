/*
 * Implements the converter's dialogs with Qt. Each blocking call builds a box on the stack with
 * parent_ as its parent, runs exec and turns the result into the caller's answer. DialogText
 * converts the UTF-8 text and turns CR breaks into LF, and BoxIcon maps the icon. Notice instead
 * posts the box to the event loop with a zero-delay timer. Hourglass calls must come in on/off
 * pairs, because Qt keeps override cursors on a stack.
 */
#include "qt_dialogs.h"

#include "download_wait.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

namespace vex {

namespace {

// CR, CR LF and LF each end a line.
QString DialogText(const std::string& text)
{
    QString t = QString::fromStdString(text);
    // CR LF must be replaced before a lone CR: "a\r\nb" becomes "a\nb", while the reverse order
    // would give "a\n\nb".
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

QMessageBox::Icon BoxIcon(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::Exclamation: return QMessageBox::Warning;
    case MsgIcon::Critical: return QMessageBox::Critical;
    case MsgIcon::Question: return QMessageBox::Question;
    // Information falls through to the return below, as does any value outside the listed ones.
    case MsgIcon::Information: break;
    }
    return QMessageBox::Information;
}

} // namespace

void QtDialogs::Beep()
{
    QApplication::beep();
}

void QtDialogs::Hourglass(bool on)
{
    if (on) {
        // Qt stacks override cursors, so each on needs a matching off before the normal cursor
        // returns.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // Show it now: the task that follows blocks the window.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    } else {
        QApplication::restoreOverrideCursor();
    }
}

void QtDialogs::Wait(const std::string& text, const std::function<void(const std::atomic<bool>& cancel)>& task)
{
    RunWithWaitDialog(parent_, QString::fromStdString(text), task);
}

void QtDialogs::Message(MsgIcon icon, const std::string& title, const std::string& text)
{
    QMessageBox box(BoxIcon(icon), QString::fromStdString(title), DialogText(text), QMessageBox::Ok, parent_);
    box.exec();
}

void QtDialogs::Notice(MsgIcon icon, const std::string& title, const std::string& text)
{
    // The window draws the event's outcome as the event ends; the box is
    // opened after that, from the event loop. It goes with the window.
    QObject* owner = parent_ ? static_cast<QObject*>(parent_) : qApp;
    QPointer<QWidget> parent = parent_;
    // The strings are captured by value because the caller's may be gone when the timer fires. If
    // the window is destroyed first, the timer is dropped with its owner, and the QPointer keeps
    // the box from getting a dangling parent.
    QTimer::singleShot(0, owner, [icon, title, text, parent] {
        QMessageBox box(BoxIcon(icon), QString::fromStdString(title), DialogText(text), QMessageBox::Ok, parent);
        box.exec();
    });
}

bool QtDialogs::Question(const std::string& title, const std::string& text)
{
    QMessageBox box(QMessageBox::Question, QString::fromStdString(title), DialogText(text),
                    QMessageBox::Yes | QMessageBox::No, parent_);
    // Enter answers Yes.
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

std::optional<std::string> QtDialogs::Input(const std::string& title, const std::string& prompt,
                                            const std::string& defaultText)
{
    QInputDialog box(parent_);
    box.setWindowTitle(QString::fromStdString(title));
    box.setLabelText(DialogText(prompt));
    box.setTextValue(QString::fromStdString(defaultText));
    // Cancel or closing the box gives nullopt, which is distinct from accepted empty text.
    if (box.exec() != QDialog::Accepted)
        return std::nullopt;
    return box.textValue().toStdString();
}

} // namespace vex
