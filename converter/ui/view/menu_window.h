#pragma once
#include "artwork.h"
#include "menu.h"
#include "page_area_view.h"
#include "page_menu_view.h"
#include "regional.h"

#include <QWidget>

#include <set>
#include <string>

namespace vex {

// The converter's window. It draws the control model of Menu and forwards
// every click and key to Menu, then draws again; the converter's state lives
// in Menu alone. The window's client area is the 288 x 383 pixel page menu.
class MenuWindow : public QWidget {
public:
    explicit MenuWindow(Menu& menu, QWidget* parent = nullptr);

    const PageMenuView& PageMenu() const { return *pageMenu_; }
    const PageAreaView& PageArea() const { return page_; }

    // Draws the controls from Menu's model; closes the window when the
    // program has ended.
    void Refresh();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    template <typename F>
    void Act(F&& action);
    void ConnectClicks();

    Menu& menu_;
    Artwork artwork_;
    PageMenuView* pageMenu_;
    PageAreaView page_;
    // Keys whose press this window received: only their release goes on to
    // Form_KeyUp. The Enter that closes a message box is pressed in the box.
    std::set<int> pressedKeys_;
    bool activated_ = false;
};

// Opens the converter window and runs the event loop; returns the exit code.
int RunWindow(int argc, char** argv, const Regional& regional, const std::string& folder);

} // namespace vex
