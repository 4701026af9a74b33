#pragma once
#include <QRect>

#include <vector>

class QWidget;

namespace vex {

class ClickLabel;
class FocusMark;
class Menu;
class PageMenuView;
struct PageAreaView;

// Where the keyboard focus is and where the keys take it. On the page menu
// the page buttons take it, in reading order; on a page the Menu button, the display,
// the calculator, memory, digits and clear buttons, and the rows, which
// count as one stop for Tab (the row last reached) and are walked with the
// arrow keys. The focus itself is Qt's: this class only chooses the widget.
class KeyboardFocus {
public:
    KeyboardFocus(QWidget& window, PageMenuView& menu, PageAreaView& page, const Menu& model);

    // Tab (forward) and Shift+Tab: the next or previous stop in reading
    // order, round from the last to the first. False when nothing can take
    // the focus.
    bool Tab(bool forward);
    // An arrow key on the page menu: `step` menu places on in reading order
    // (1 or -1 for Right and Left, 3 or -3 for Down and Up); no move onto an
    // empty place or past the first or the last button.
    void MoveOnMenu(int step);
    // The rows stand in two columns (1 | 2, 3 | 4, ...). Up (-1) and Down
    // (+1): the nearest used row above or below in the same column.
    void MoveInColumn(int step);
    // Left (-1) and Right (+1): the used row of the other column on the same
    // line, else the nearest used one there (the upper one of two as near).
    void MoveAcross(int step);

    void ToMenuButton(int page);
    // The first used row of the page shown: where the focus starts on a page.
    void ToFirstRow();

    // The page button (1 to kPageCount) or row (1 to 8) that has the focus,
    // else 0.
    int FocusedPageButton() const;
    int FocusedRow() const;
    // The button that has the focus, when it can be clicked now.
    ClickLabel* FocusedButton() const;

    // Notes the row that took the focus (also by a click), so that Tab comes
    // back to it.
    void Noticed(const QWidget* now);
    // Puts the mark around the control that has the focus.
    void PlaceMark(FocusMark& mark) const;

private:
    // Gives row 1 to 8 the focus; another number does nothing.
    void ToRow(int row);
    std::vector<QWidget*> Stops() const;
    QWidget* Focused() const;
    bool Reachable(const QWidget* control) const;

    QWidget& window_;
    PageMenuView& menu_;
    PageAreaView& page_;
    const Menu& model_;
    int row_ = 1;
};

} // namespace vex
