// The contrast of a row's texts with what is drawn behind them, read from the
// window as it is drawn: every page, the selected row and the row with the
// focus mark.
#include "window_harness.h"

#include "catalogue.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace vex::test {
namespace {

// Relative luminance of an sRGB colour (WCAG 2).
double Luminance(const QColor& c)
{
    auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

double Contrast(const QColor& a, const QColor& b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The lowest contrast of a label's text colour with the pixels behind it:
// the window drawn once without the label's texts, so that what remains
// under them is the panel, the selection band and the focus mark.
double LowestContrast(WindowHarness& h, QWidget* label, const QRect& area)
{
    const QColor text = h.TextColour(label);
    const PageAreaView& p = h.Page();
    std::vector<QWidget*> hidden;
    for (size_t n = 1; n <= kRowCount; ++n)
        for (QWidget* w : {static_cast<QWidget*>(p.LabValue[n]), static_cast<QWidget*>(p.LabUnit[n])})
            if (w->isVisible()) {
                w->setVisible(false);
                hidden.push_back(w);
            }
    const QImage behind = h.window->grab().toImage();
    for (QWidget* w : hidden)
        w->setVisible(true);
    double lowest = 1e9;
    const QRect at(label->mapTo(h.window.get(), area.topLeft()), area.size());
    for (int y = at.top(); y <= at.bottom(); ++y)
        for (int x = at.left(); x <= at.right(); ++x)
            lowest = std::min(lowest, Contrast(text, behind.pixelColor(x, y)));
    return lowest;
}

// A row's value is drawn above its unit caption, which lies inside the
// value label's rectangle; each is checked over the area its text takes.
void ExpectReadable(WindowHarness& h, int row, const char* what)
{
    SCOPED_TRACE(std::string(what) + " row " + std::to_string(row));
    ClickLabel* value = h.Page().LabValue[static_cast<size_t>(row)];
    QLabel* unit = h.Page().LabUnit[static_cast<size_t>(row)];
    const QRect valueArea(QPoint(0, 0), QSize(value->width(), unit->geometry().top() - value->geometry().top()));
    EXPECT_GE(LowestContrast(h, value, valueArea), 4.5);
    EXPECT_GE(LowestContrast(h, unit, unit->rect()), 4.5);
}

TEST(RowContrast, SelectedAndFocusedRowsReachFourAndAHalfToOne)
{
    WindowHarness h;
    int selectedChecked = 0, focusedChecked = 0;
    for (int page = 1; page <= kPageCount; ++page) {
        SCOPED_TRACE(PageCatalogue(page).title);
        h.Click(h.PageMenu().LabMenu[static_cast<size_t>(page)]);
        ASSERT_EQ(h.menu->State().PageIndex, page);
        for (int row = 1; row <= kRowCount; ++row) {
            if (!h.menu->RowUsed(row))
                continue;
            // A click with no entry selects a row of a number page; a text
            // page's rows take no selection.
            if (h.menu->State().entryKind == EntryKind::Number) {
                h.Click(h.Page().LabValue[static_cast<size_t>(row)]);
                ASSERT_EQ(h.menu->State().rows[static_cast<size_t>(row)].colour, RowColour::Selected);
                ExpectReadable(h, row, "selected");
                ++selectedChecked;
            }
            // The focus mark on the row, selected or not.
            h.Page().LabValue[static_cast<size_t>(row)]->setFocus();
            QApplication::processEvents();
            ASSERT_TRUE(h.window->Mark().isVisible());
            ExpectReadable(h, row, "focused");
            ++focusedChecked;
        }
        h.Click(h.Page().LabelMenu);
    }
    EXPECT_GT(selectedChecked, 100);
    EXPECT_GT(focusedChecked, selectedChecked);
}

} // namespace
} // namespace vex::test
