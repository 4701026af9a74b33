/*
 * Moves the window's keyboard focus between the page-menu buttons, or between the page area's
 * controls while a page is shown, and places the focus ring around the focused control. Stops
 * lists the Tab order for whichever view shows, and Tab cycles through it. MoveOnMenu,
 * MoveInColumn and MoveAcross step by menu place or between used rows, and PlaceMark picks the
 * ring's container and rectangle. row_ remembers the last row focused, so that the rows' single
 * Tab stop returns to it.
 */
#include "keyboard_focus.h"

#include "catalogue.h"
#include "click_label.h"
#include "focus_mark.h"
#include "menu.h"
#include "page_area_view.h"
#include "page_menu_view.h"

#include <algorithm>

namespace vex {

namespace {

// A control's rectangle in the coordinates of one of its ancestors.
QRect RectIn(const QWidget* control, const QWidget* container)
{
    return {control->mapTo(container, QPoint(0, 0)), control->size()};
}

} // namespace

KeyboardFocus::KeyboardFocus(QWidget& window, PageMenuView& menu, PageAreaView& page, const Menu& model)
    : window_(window), menu_(menu), page_(page), model_(model)
{
}

QWidget* KeyboardFocus::Focused() const
{
    return window_.focusWidget();
}

bool KeyboardFocus::Reachable(const QWidget* control) const
{
    // isVisibleTo the window, so a control that is hidden, or sits under a hidden parent, is no
    // stop, and neither is a disabled one.
    return control->isVisibleTo(&window_) && control->isEnabled();
}

std::vector<QWidget*> KeyboardFocus::Stops() const
{
    std::vector<QWidget*> stops;
    if (!model_.PageShown()) {
        // Menu buttons are listed in menu-place order; a place with no page adds nothing.
        for (int place = 1; place <= kMenuColumns * MenuLineCount(); ++place)
            if (const int page = PageAtMenuPlace(place))
                stops.push_back(menu_.LabMenu[static_cast<size_t>(page)]);
    } else {
        // Reading order: the title strip, the calculator panel (display and
        // clear, the operator column, the memory and digits buttons), the rows.
        const auto& p = page_;
        // LabOP[4] is left out, because the two halves of the divide sign share LabOP[5]'s stop.
        stops = {p.LabelMenu, p.LabCalc, p.LabC, p.LabOP[1], p.LabOP[2], p.LabOP[3], p.LabOP[5],
                 p.LabMEM[1], p.LabMEM[2], p.LabMEM[0], p.LabDEC};
        const int focused = FocusedRow();
        // The rows count as one stop: the focused row, else row_, else the first used row when the
        // remembered one is out of range or cannot be reached.
        int row = focused != 0 ? focused : row_;
        if (row < 1 || row > kRowCount || !Reachable(p.LabValue[static_cast<size_t>(row)]))
            row = model_.NextUsedRow(0, 1);
        if (row != 0)
            stops.push_back(p.LabValue[static_cast<size_t>(row)]);
    }
    std::erase_if(stops, [this](const QWidget* w) { return !Reachable(w); });
    return stops;
}

bool KeyboardFocus::Tab(bool forward)
{
    const std::vector<QWidget*> stops = Stops();
    if (stops.empty())
        return false;
    const QWidget* focused = Focused();
    // Both halves of the divide sign are one stop; every row is the rows' stop.
    if (focused == page_.LabOP[4])
        focused = page_.LabOP[5];
    if (FocusedRow() != 0)
        focused = stops.back();
    const auto at = std::find(stops.begin(), stops.end(), focused);
    const auto count = static_cast<std::ptrdiff_t>(stops.size());
    // From outside the stops, forward starts at the first stop and backward at the last. Otherwise
    // the index wraps: with 12 stops, forward from 11 gives (11 + 1) % 12 = 0 and backward from 0
    // gives (0 + 11) % 12 = 11.
    std::ptrdiff_t next = forward ? 0 : count - 1;
    if (at != stops.end())
        next = ((at - stops.begin()) + (forward ? 1 : count - 1)) % count;
    stops[static_cast<size_t>(next)]->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    // Landing on the rows' stop records that row in row_, so the next call to Stops offers it
    // again.
    Noticed(stops[static_cast<size_t>(next)]);
    return true;
}

void KeyboardFocus::MoveOnMenu(int step)
{
    const int page = FocusedPageButton();
    // With no menu button focused, any move lands on page 1's button.
    if (page == 0) {
        ToMenuButton(1);
        return;
    }
    // A place with no page gives 0, and the focus stays where it is.
    if (const int next = PageAtMenuPlace(PageCatalogue(page).menuPlace + step))
        ToMenuButton(next);
}

void KeyboardFocus::ToRow(int row)
{
    if (row < 1 || row > kRowCount)
        return;
    page_.LabValue[static_cast<size_t>(row)]->setFocus(Qt::OtherFocusReason);
    // row_ changes only after a valid row is focused; a 0 from a failed search changes nothing.
    row_ = row;
}

void KeyboardFocus::MoveInColumn(int step)
{
    // Rows alternate between the columns, with the odd rows on the left, so the row above or below
    // in the same column is 2 away.
    if (const int row = FocusedRow())
        ToRow(model_.NextUsedRow(row, 2 * step));
}

void KeyboardFocus::MoveAcross(int step)
{
    const int row = FocusedRow();
    const bool left = row % 2 == 1;
    // Right from the left column or Left from the right one; no way round.
    if (row == 0 || left != (step > 0))
        return;
    const int partner = left ? row + 1 : row - 1;
    // The search runs outward in the other column from the partner row, trying above before below:
    // going right from row 3 tries 4, then 2 and 6, and so on.
    for (int lines = 0; lines < kRowCount / 2; ++lines) {
        for (const int n : {partner - 2 * lines, partner + 2 * lines}) {
            if (model_.RowUsed(n)) {
                ToRow(n);
                return;
            }
        }
    }
}

void KeyboardFocus::ToMenuButton(int page)
{
    if (page >= 1 && page <= kPageCount)
        menu_.LabMenu[static_cast<size_t>(page)]->setFocus(Qt::OtherFocusReason);
}

void KeyboardFocus::ToFirstRow()
{
    ToRow(model_.NextUsedRow(0, 1));
}

int KeyboardFocus::FocusedPageButton() const
{
    const QWidget* focused = Focused();
    for (int n = 1; n <= kPageCount; ++n)
        if (focused == menu_.LabMenu[static_cast<size_t>(n)])
            return n;
    return 0;
}

int KeyboardFocus::FocusedRow() const
{
    const QWidget* focused = Focused();
    for (int n = 1; n <= kRowCount; ++n)
        if (focused == page_.LabValue[static_cast<size_t>(n)])
            return n;
    return 0;
}

ClickLabel* KeyboardFocus::FocusedButton() const
{
    auto* button = qobject_cast<ClickLabel*>(Focused());
    return button && Reachable(button) ? button : nullptr;
}

void KeyboardFocus::Noticed(const QWidget* now)
{
    for (int n = 1; n <= kRowCount; ++n)
        if (now == page_.LabValue[static_cast<size_t>(n)])
            row_ = n;
}

void KeyboardFocus::PlaceMark(FocusMark& mark) const
{
    const QWidget* focused = Focused();
    // The ring is hidden when nothing in the window has the focus or the focused control cannot be
    // reached.
    if (!focused || !Reachable(focused)) {
        mark.Place(nullptr, {});
        return;
    }
    const auto& p = page_;
    const auto& f = p.vexFrame;
    if (const int page = FocusedPageButton()) {
        mark.Place(&menu_, menu_.LabMenu[static_cast<size_t>(page)]->geometry());
    } else if (FocusedRow() != 0) {
        // Drawn on the page area: beside the left column there is less room
        // in the rows panel than the ring needs.
        mark.Place(p.vexFrameBG, RectIn(focused, p.vexFrameBG), FocusMark::kRowOutset);
    } else if (focused == p.LabelMenu) {
        // The title strip and the display get the ring around another widget's geometry, not their
        // own.
        mark.Place(f[1], f[7]->geometry());
    } else if (focused == p.LabCalc) {
        mark.Place(f[2], f[6]->geometry());
    } else if (focused == p.LabOP[4] || focused == p.LabOP[5]) {
        // The lower label's rectangle holds the whole drawn sign; the upper
        // one reaches into the "x" above it.
        mark.Place(f[2], RectIn(p.LabOP[5], f[2]));
    } else if (f[2] && focused->parentWidget() && f[2]->isAncestorOf(focused)) {
        // Any other control inside f[2] gets the ring around its own rectangle; a control anywhere
        // else gets no ring.
        mark.Place(f[2], RectIn(focused, f[2]));
    } else {
        mark.Place(nullptr, {});
    }
}

} // namespace vex
