// The converter's dialogs as real Qt dialogs, answered by key and button.
#include "dialog_responder.h"
#include "qt_dialogs.h"
#include "window_harness.h"

#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

namespace vex::test {
namespace {

// Sends only the press, no release: the box acts on the press, which leaves the live tests free to
// post the matching release to the window on their own.
void PressKey(QWidget* target, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
}

// Each icon kind is checked against the Qt icon it maps to; the "\r\r" paragraph break in the
// message must reach the box as "\n\n", while the UTF-8 ellipsis passes through unchanged.
TEST(QtDialogs, MessageBoxesShowIconTitleAndParagraphs)
{
    TestApplication();
    struct Case { MsgIcon icon; QMessageBox::Icon shown; };
    const Case cases[] = {
        {MsgIcon::Information, QMessageBox::Information},
        {MsgIcon::Exclamation, QMessageBox::Warning},
        {MsgIcon::Critical, QMessageBox::Critical},
    };
    for (const Case& c : cases) {
        QtDialogs dialogs;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QString title, text;
        // The responder runs while the modal box is open, and answered counts its calls; this is
        // the only point at which the box's fields can be read before it closes.
        DialogResponder responder([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            ASSERT_NE(box, nullptr);
            icon = box->icon();
            title = box->windowTitle();
            text = box->text();
            // Return triggers the default button, which closes the box so that Message returns.
            PressKey(box, Qt::Key_Return);
        });
        dialogs.Message(c.icon, "Currency", "Currency Rates are retrieved.\r\rPress the Rates button\xE2\x80\xA6");
        EXPECT_EQ(responder.answered, 1);
        EXPECT_EQ(icon, c.shown);
        EXPECT_EQ(title, QStringLiteral("Currency"));
        EXPECT_EQ(text, QString::fromUtf8("Currency Rates are retrieved.\n\nPress the Rates button\xE2\x80\xA6"));
    }
}

TEST(QtDialogs, QuestionIsYesOnEnterAndNoOnItsButton)
{
    TestApplication();
    // Return must give true, so Yes has to be the default button; No is clicked directly rather
    // than reached by key.
    for (bool yes : {true, false}) {
        QtDialogs dialogs;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        DialogResponder responder([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            ASSERT_NE(box, nullptr);
            icon = box->icon();
            if (yes)
                PressKey(box, Qt::Key_Return);
            else
                box->button(QMessageBox::No)->click();
        });
        EXPECT_EQ(dialogs.Question("Currency", "Download recent currency rates ?"), yes);
        EXPECT_EQ(icon, QMessageBox::Question);
    }
}

TEST(QtDialogs, InputBoxGivesTheTextOrNothingWhenCancelled)
{
    TestApplication();
    struct Case { bool accept; std::optional<std::string> expected; };
    const Case cases[] = {{true, "Mexican Peso"}, {false, std::nullopt}};
    for (const Case& c : cases) {
        QtDialogs dialogs;
        QString label, shownDefault;
        DialogResponder responder([&](QWidget* w) {
            auto* box = qobject_cast<QInputDialog*>(w);
            ASSERT_NE(box, nullptr);
            label = box->labelText();
            shownDefault = box->textValue();
            // The text is replaced before the box closes. An accepted box therefore returns the
            // new text, and an Escape-closed box returns nullopt even though its text was changed.
            box->setTextValue(QStringLiteral("Mexican Peso"));
            if (c.accept)
                box->accept();
            else
                PressKey(box, Qt::Key_Escape);
        });
        EXPECT_EQ(dialogs.Input("myCurrency", "Enter the long name : \r\re.g. Mexican Peso", "EUR"), c.expected);
        EXPECT_EQ(label, QStringLiteral("Enter the long name : \n\ne.g. Mexican Peso"));
        EXPECT_EQ(shownDefault, QStringLiteral("EUR"));
    }
}

// Real dialogs over the real window: the key that closes a box is pressed in
// the box, and its release, which reaches the window, changes nothing.
struct LiveWindow {
    // Members are built in declaration order, so dialogs exists before menu takes it. SetParent
    // runs only once window is built, so the boxes open over the window.
    explicit LiveWindow(Regional regional)
        : menu(dialogs, regional, std::filesystem::temp_directory_path().string()), window(menu)
    {
        dialogs.SetParent(&window);
    }
    QtDialogs dialogs;
    Menu menu;
    MenuWindow window;
};

TEST(QtDialogs, EnterClosingTheSnowtamWarningDoesNotDecodeAgain)
{
    TestApplication();
    // With these regional marks no Format Numbers box opens at show, so answered == 1 counts the
    // Snowtam warning alone.
    LiveWindow live({".", ","});
    QString text;
    DialogResponder responder([&](QWidget* w) {
        text = static_cast<QMessageBox*>(w)->text();
        PressKey(w, Qt::Key_Return);
        // Stands in for the real key's release, which reaches the window after the box closes. If
        // the window took it as a new Return, the page would decode "12" again and a second
        // warning would make answered 2.
        QApplication::postEvent(&live.window, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier));
    });
    live.window.show();
    Settle();
    // Press and release both go synchronously to the window, as from a person typing.
    auto key = [&](int k, const QString& t) {
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, t);
        QApplication::sendEvent(&live.window, &press);
        QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier, t);
        QApplication::sendEvent(&live.window, &release);
    };
    key(Qt::Key_F11, {});
    key(Qt::Key_1, QStringLiteral("1"));
    key(Qt::Key_2, QStringLiteral("2"));
    // "12" has fewer than 8 digits, so this Return raises the warning.
    key(Qt::Key_Return, QStringLiteral("\r"));
    Settle(100);
    EXPECT_EQ(responder.answered, 1);
    EXPECT_EQ(text, QStringLiteral("Snowtam must be 8 digits..."));
}

TEST(QtDialogs, EscapeClosingTheRegionalWarningDoesNotEndTheProgram)
{
    TestApplication();
    // With "." as both marks the regional warning opens on show. Escape on the menu ends the
    // program, so the posted Escape release must be ignored for the window to stay open.
    LiveWindow live({".", "."});
    QString title;
    DialogResponder responder([&](QWidget* w) {
        title = w->windowTitle();
        PressKey(w, Qt::Key_Escape);
        QApplication::postEvent(&live.window, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier));
    });
    live.window.show();
    Settle(100);
    EXPECT_EQ(responder.answered, 1);
    EXPECT_EQ(title, QStringLiteral("Format Numbers"));
    EXPECT_FALSE(live.menu.Ended());
    EXPECT_TRUE(live.window.isVisible());
}

// A notice opens once the window shows the rows it speaks of: the Altitudes
// page's dew point, cleared by a lower OAT, is gone from its row behind the
// box.
TEST(QtDialogs, NoticeOpensOverTheRowsItSpeaksOf)
{
    TestApplication();
    LiveWindow live({".", ","});
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title, text, oat, dewPoint;
    DialogResponder responder([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        icon = box->icon();
        title = box->windowTitle();
        text = box->text();
        // Read while the box is open: this proves the rows were redrawn before the notice
        // appeared.
        oat = live.window.PageArea().LabValue[3]->text();
        dewPoint = live.window.PageArea().LabValue[4]->text();
        PressKey(box, Qt::Key_Return);
    });
    live.window.show();
    Settle();
    auto enter = [&](const QString& digits, int row) {
        for (QChar c : digits) {
            // Qt's digit key codes are consecutive, so '3' gives Qt::Key_0 + 3 = Qt::Key_3. Only
            // presses are sent here.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_0 + (c.unicode() - '0'), Qt::NoModifier, QString(c));
            QApplication::sendEvent(&live.window, &press);
        }
        // Calls Click directly, through const_cast because PageArea hands out const pointers, so
        // no mouse event is involved.
        const_cast<ClickLabel*>(live.window.PageArea().LabValue[static_cast<size_t>(row)])->Click();
    };
    const_cast<ClickLabel*>(live.window.PageMenu().LabMenu[PageAltitudes])->Click();
    enter(QStringLiteral("30"), 3);
    // Dew point 20 with OAT 30 is below the OAT, so no notice is expected (answered stays 0).
    enter(QStringLiteral("20"), 4);
    Settle();
    EXPECT_EQ(responder.answered, 0);
    // An OAT of 15 falls below the dew point of 20, which clears the dew point and raises the
    // notice. The dew point row is then empty behind the box.
    enter(QStringLiteral("15"), 3);
    Settle(100);
    ASSERT_EQ(responder.answered, 1);
    EXPECT_EQ(icon, QMessageBox::Information);
    EXPECT_EQ(title, QStringLiteral("Altitudes"));
    EXPECT_EQ(text, QStringLiteral("The dew point was above the new OAT and has been cleared."));
    EXPECT_EQ(oat, QStringLiteral("15.0"));
    EXPECT_EQ(dewPoint, QString());
}

} // namespace
} // namespace vex::test
