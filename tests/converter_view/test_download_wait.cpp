// The rate download in the window: the fetch runs off the window's thread,
// a slow one shows the wait dialog while the window repaints, and Cancel
// ends it with nothing stored. A settings file that another program holds
// is waited for the same way.
#include "../support/loopback_http_server.h"
#include "../support/temp_folder.h"
#include "day_number.h"
#include "file_lock.h"
#include "dialog_responder.h"
#include "menu.h"
#include "menu_window.h"
#include "qt_dialogs.h"
#include "window_harness.h"

#include <QInputDialog>
#include <QMessageBox>
#include <QMouseEvent>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>

#include <gtest/gtest.h>

#include <cstdlib>

namespace vex::test {
namespace {

const char* const kFeed =
    "<?xml version='1.0'?><gesmes:Envelope xmlns:gesmes='http://www.gesmes.org/xml/2002-08-01'><Cube>"
    "<Cube time='2024-03-01'><Cube currency='USD' rate='1.0876'/><Cube currency='JPY' rate='162.85'/></Cube>"
    "</Cube></gesmes:Envelope>";

// Counts the paint events of a widget.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// The real window with its Qt dialogs over a settings folder whose feed
// lives on a server of this machine.
struct DownloadWindow {
    LoopbackHttpServer server;
    TempFolder folder;
    QtDialogs dialogs;
    std::unique_ptr<Menu> menu;
    std::unique_ptr<MenuWindow> window;

    explicit DownloadWindow(const std::string& feedPath)
    {
        TestApplication();
        std::filesystem::create_directory(folder.path() / "Tech");
        WriteBytes(folder / "Tech/vexAEROMATE.ini",
                   "[Rates]\r\nEUR=1\r\nUSD=1.1\r\nDate=99999\r\n\r\n[Download]\r\nEcbAddress=" + server.Url(feedPath) +
                       "\r\nConnectTimeout=5\r\nTimeout=60\r\n");
        menu = std::make_unique<Menu>(dialogs, Regional{".", ","}, folder.path().string());
        window = std::make_unique<MenuWindow>(*menu);
        dialogs.SetParent(window.get());
        window->show();
        QApplication::processEvents();
        Click(window->PageMenu().LabMenu[18]);
    }
    void Click(QWidget* control)
    {
        const QPointF at = QRectF(control->rect()).center();
        QMouseEvent press(QEvent::MouseButtonPress, at, control->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(control, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, control->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(control, &release);
    }
    std::string Settings() const { return ReadBytes(folder / "Tech/vexAEROMATE.ini"); }
};

// How the person ends the wait.
void CancelButton(QProgressDialog* wait) { wait->findChild<QPushButton*>()->click(); }
void EscapeKey(QProgressDialog* wait)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(wait, &press);
}

TEST(DownloadWait, SlowFeedShowsTheDialogAndCancelStoresNothing)
{
    for (void (*cancel)(QProgressDialog*) : {&CancelButton, &EscapeKey}) {
        SCOPED_TRACE(cancel == &CancelButton ? "Cancel button" : "Escape key");
        DownloadWindow w("/slow.xml");
        // Headers and the start of the feed, then nothing more for ever.
        w.server.Set("/slow.xml", {200, std::string(kFeed).substr(0, 60), "", true});
        const std::string before = w.Settings();

        PaintCounter counter;
        w.window->installEventFilter(&counter);
        std::vector<QString> seen;
        QString waitText;
        bool repaintedBehind = false;
        QTimer watch;
        DialogResponder responder([&](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                seen.push_back(box->text());
                box->button(box->icon() == QMessageBox::Question ? QMessageBox::Yes : QMessageBox::Ok)->click();
                return;
            }
            auto* wait = qobject_cast<QProgressDialog*>(modal);
            ASSERT_NE(wait, nullptr);
            waitText = wait->labelText();
            if (const char* dir = std::getenv("VEX_SCREENSHOT_DIR");
                dir && *dir && QGuiApplication::platformName() == "xcb") {
                QApplication::processEvents();
                QGuiApplication::primaryScreen()->grabWindow(0).save(QString::fromUtf8(dir) + "/download_wait.png");
            }
            // The window behind the dialog still paints; then the person
            // ends the wait.
            const int paints = counter.paints;
            w.window->update();
            // On a busy machine the fetch may not have reached the server
            // yet; the cancel waits for that, so it ends a running transfer.
            QObject::connect(&watch, &QTimer::timeout, [&, wait, paints] {
                if (counter.paints == paints || w.server.Requests().empty())
                    return;
                watch.stop();
                repaintedBehind = true;
                cancel(wait);
            });
            watch.start(5);
        });

        w.Click(w.window->PageArea().LabMEM[0]); // "Rates": returns when the download has ended

        // No message follows the cancel (a transfer still running would
        // end in a timeout message after a minute).
        EXPECT_EQ(seen, std::vector<QString>{QStringLiteral("Download recent currency rates ?")});
        EXPECT_EQ(waitText, QStringLiteral("Downloading currency rates..."));
        EXPECT_TRUE(repaintedBehind);
        EXPECT_EQ(w.server.Requests(), std::vector<std::string>{"/slow.xml"});
        EXPECT_EQ(w.Settings(), before);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

TEST(DownloadWait, FeedFetchedOffTheWindowsThreadIsStored)
{
    DownloadWindow w("/feed.xml");
    w.server.Set("/feed.xml", {200, kFeed, "", false});
    std::vector<QString> seen;
    DialogResponder responder([&](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            seen.push_back(box->text());
            box->button(box->icon() == QMessageBox::Question ? QMessageBox::Yes : QMessageBox::Ok)->click();
        }
    });
    w.Click(w.window->PageArea().LabMEM[0]);

    // The rates not in this feed are reported in one message; the two in it
    // are stored.
    const std::vector<QString> expected{QStringLiteral("Download recent currency rates ?"),
                                        QStringLiteral("Cannot find currency rate for AUD, CAD, INR, GBP")};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(w.Settings(), "[Rates]\r\nEUR=1\r\nUSD=1.0876\r\nDate=" + std::to_string(TodayDayNumber()) +
                                "\r\nJPY=162.85\r\nRatesDate=2024-03-01\r\n\r\n[Download]\r\nEcbAddress=" +
                                w.server.Url("/feed.xml") + "\r\nConnectTimeout=5\r\nTimeout=60\r\n");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// The own currency's name and code while another program holds the
// settings file: the window paints on behind a dialog that names the file,
// and stores them once the file is free; a cancelled wait says the file is in
// use, and stores nothing.
TEST(DownloadWait, SettingsFileInUseIsWaitedForWhileTheWindowPaints)
{
    for (const bool cancelled : {false, true}) {
        SCOPED_TRACE(cancelled ? "cancelled" : "the other program lets go");
        DownloadWindow w("/feed.xml");
        const std::string ini = (w.folder.path() / "Tech/vexAEROMATE.ini").string();
        const std::string before = w.Settings();
        platform::FileWriteLock other(ini);
        ASSERT_FALSE(other.Acquire(std::chrono::milliseconds(0)));

        PaintCounter counter;
        w.window->installEventFilter(&counter);
        std::vector<QString> seen;
        QString waitText;
        bool repaintedBehind = false;
        QTimer watch;
        std::vector<QString> answers{QStringLiteral("Mexican Peso"), QStringLiteral("MXN")};
        DialogResponder responder([&](QWidget* modal) {
            if (auto* input = qobject_cast<QInputDialog*>(modal)) {
                input->setTextValue(answers.front());
                answers.erase(answers.begin());
                input->accept();
                return;
            }
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                seen.push_back(box->text());
                box->button(box->icon() == QMessageBox::Question ? QMessageBox::No : QMessageBox::Ok)->click();
                return;
            }
            auto* wait = qobject_cast<QProgressDialog*>(modal);
            ASSERT_NE(wait, nullptr);
            waitText = wait->labelText();
            const int paints = counter.paints;
            w.window->update();
            QObject::connect(&watch, &QTimer::timeout, [&, wait, paints] {
                if (counter.paints == paints)
                    return;
                watch.stop();
                repaintedBehind = true;
                if (cancelled)
                    CancelButton(wait);
                else
                    other.Release();
            });
            watch.start(5);
        });

        w.Click(w.window->PageArea().LabMEM[1]); // "Set": returns when the name and code are stored or not

        const QString inUse =
            QString::fromStdString("The settings file " + ini + " is in use by another program.");
        EXPECT_EQ(waitText, inUse + QStringLiteral("\n\nWaiting until it is free..."));
        EXPECT_TRUE(repaintedBehind);
        if (cancelled) {
            EXPECT_EQ(seen, std::vector<QString>{QStringLiteral("The currency rates could not be saved.\n\n") + inUse});
            EXPECT_EQ(w.Settings(), before);
        } else {
            EXPECT_EQ(seen, std::vector<QString>{QStringLiteral("Download recent currency rates ?")});
            EXPECT_NE(w.Settings().find("myCurrCode=MXN"), std::string::npos) << w.Settings();
        }
    }
}

} // namespace
} // namespace vex::test
