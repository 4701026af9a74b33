#pragma once
// A converter window on Qt's offscreen platform, driven as a person would:
// clicks land where the window's own hit-testing sends them, keys arrive as a
// press and a release.
#include "../support/recording_dialogs.h"
#include "menu.h"
#include "menu_window.h"
#include "view_fonts.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QKeyEvent>
#include <QMouseEvent>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ostream>
#include <unistd.h>
#include <string>
#include <vector>

// Readable QStrings in test failures.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace vex::test {

// The one application of the test run, made before the first test and
// destroyed after the last (qt_test_environment.cpp).
QApplication& TestApplication();

struct WindowHarness {
    explicit WindowHarness(Regional regional = {".", ","})
        : folder(std::filesystem::temp_directory_path() / ("vex_view_" + std::to_string(::getpid())))
    {
        TestApplication();
        std::filesystem::create_directories(folder);
        menu = std::make_unique<Menu>(dialogs, regional, folder.string());
        window = std::make_unique<MenuWindow>(*menu);
        window->show();
        QApplication::processEvents(); // the window's activation
    }
    ~WindowHarness()
    {
        window.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    // Runs the event loop until what waits for the window's first frame has
    // been made. The bound is only there so that a fault ends the test.
    bool WaitForFirstFrame()
    {
        for (int i = 0; i < 20000 && !window->FirstFrameDone(); ++i) {
            QApplication::processEvents();
            if (!window->FirstFrameDone())
                ::usleep(1000);
        }
        return window->FirstFrameDone();
    }

    // A left click at a point of the window, delivered to the control the
    // window finds there.
    void ClickAt(QPoint at)
    {
        QWidget* target = window->childAt(at);
        if (!target)
            target = window.get();
        const QPointF local = target->mapFrom(window.get(), at);
        const QPointF global = window->mapToGlobal(QPointF(at));
        QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &release);
    }
    // A click at the centre of a control.
    void Click(const QWidget* control) { ClickAt(control->mapTo(window.get(), control->rect().center())); }

    // Keys go where the window's focus is, and from there up to the window,
    // as a platform delivers them.
    QWidget* KeyTarget() const
    {
        QWidget* focused = window->focusWidget();
        return focused && focused->isVisible() ? focused : window.get();
    }
    void Press(int key, const QString& text = {}, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QKeyEvent e(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(KeyTarget(), &e);
    }
    void Release(int key, const QString& text = {}, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QKeyEvent e(QEvent::KeyRelease, key, modifiers, text);
        QApplication::sendEvent(KeyTarget(), &e);
    }
    void Key(int key, const QString& text = {}, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        Press(key, text, modifiers);
        Release(key, text, modifiers);
    }
    // Each character as the key that types it.
    void Type(const std::string& text)
    {
        for (char c : text) {
            const QChar q = QLatin1Char(c);
            int key = q.toUpper().unicode();
            if (c == '.') key = Qt::Key_Period;
            if (c == ',') key = Qt::Key_Comma;
            if (c == '+') key = Qt::Key_Plus;
            if (c == '-') key = Qt::Key_Minus;
            if (c == '*') key = Qt::Key_Asterisk;
            if (c == '/') key = Qt::Key_Slash;
            if (c == '=') key = Qt::Key_Equal;
            Key(key, QString(q));
        }
    }

    const PageAreaView& Page() const { return window->PageArea(); }
    const PageMenuView& PageMenu() const { return window->PageMenu(); }
    QString Display() const { return Page().LabCalc->text(); }
    QString RowValue(int n) const { return Page().LabValue[static_cast<size_t>(n)]->text(); }
    static QColor TextColour(const QWidget* label) { return label->palette().color(QPalette::WindowText); }

    std::filesystem::path folder;
    RecordingDialogs dialogs;
    std::unique_ptr<Menu> menu;
    std::unique_ptr<MenuWindow> window;
};

} // namespace vex::test
