#pragma once
#include "artwork.h"
#include "focus_mark.h"
#include "keyboard_focus.h"
#include "menu.h"
#include "page_area_view.h"
#include "page_menu_view.h"
#include "regional.h"

#include <QWidget>

#include <functional>
#include <map>
#include <optional>
#include <string>

class QAccessibleEvent;
class QAction;
class QMenu;

namespace vex {

// The converter's window. It draws the control model of Menu and forwards
// every click and key to Menu, then draws again; the converter's state lives
// in Menu alone. The window's client area is the page menu: 288 pixels wide,
// as high as its lines of buttons need (383 for six).
// Beyond the mouse, it is driven from the keyboard (focus, Tab, arrows,
// Space, Home, the clipboard keys) and tells screen readers what changes.
class MenuWindow : public QWidget {
public:
    explicit MenuWindow(Menu& menu, QWidget* parent = nullptr);
    ~MenuWindow() override;

    const PageMenuView& PageMenu() const { return *pageMenu_; }
    const PageAreaView& PageArea() const;
    const FocusMark& Mark() const { return *mark_; }
    // The small menu that a right click on a row's value opens.
    QMenu& RowMenu() const;

    // A problem of the start that the person is told of once the window is
    // activated (after the regional-settings warning).
    void SetStartProblem(std::string problem) { startProblem_ = std::move(problem); }

    // Whether what waits for the first frame (the clickable labels' pointer,
    // the window icon) has been made.
    bool FirstFrameDone() const { return firstFrameDone_; }

    // Draws the controls from Menu's model; closes the window when the
    // program has ended.
    void Refresh();

    // What the window tells screen readers (changed values, the window's new
    // name when the page changes) goes through here; by default to Qt's
    // accessibility.
    using Announcer = std::function<void(QAccessibleEvent*)>;
    void SetAnnouncer(Announcer announcer) { announcer_ = std::move(announcer); }

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    template <typename F>
    void Act(F&& action);
    void ConnectClicks();
    void ConnectPageClicks();
    void BuildPageArea();
    void AfterFirstFrame();
    void RefreshPageArea();
    bool ClipboardKey(const QKeyEvent& event);
    bool NavigationKey(const QKeyEvent& event);
    bool EnterConverts() const;
    void ShowRowMenu(int row, QPoint at);
    // For the display (a QLabel) and the buttons that show a value; `whole`
    // is what a screen reader reads where the label shows only part of it;
    // `typedText`: it shows a text typed key by key.
    template <typename Label>
    void SetValueText(Label* label, const QString& text, const QString& whole, bool typedText = false);
    template <typename Label>
    void SetValueText(Label* label, const QString& text) { SetValueText(label, text, text); }
    void UpdateFocus();

    Menu& menu_;
    Artwork artwork_;
    PageMenuView* pageMenu_;
    PageAreaView page_;
    KeyboardFocus focus_;
    FocusMark* mark_;
    QMenu* rowMenu_ = nullptr;     // with the page area
    QAction* copyAction_ = nullptr;
    int contextRow_ = 0;
    Announcer announcer_;
    // Focus changes of the application move the mark; the window's own
    // destruction moves the focus too, after this window's part is gone.
    QMetaObject::Connection focusChanges_;
    // Keys whose press this window received, with the key code their release
    // delivers to Form_KeyUp (taken at the press: a shift let go in between
    // does not turn "+" into "="). The Enter that closes a message box is
    // pressed in the box, and keys the window handles itself are not kept.
    std::map<int, int> pressedKeys_;
    // Whether a page was shown at the last drawing; none before the first.
    std::optional<bool> pageWasShown_;
    bool activated_ = false;
    std::string startProblem_;
    bool firstFrameSeen_ = false;
    bool firstFrameDone_ = false;
    // The pointing cursor of the clickable labels, once drawn for the screen.
    std::optional<QCursor> pointer_;
};

// Opens the converter window and runs the event loop; returns the exit code.
// A non-empty `startProblem` is shown in a message box once the window is up.
int RunWindow(int argc, char** argv, const Regional& regional, const std::string& folder,
              const std::string& startProblem = {});

} // namespace vex
