// Pictures of the window for a person to review, and the checks that a
// picture cannot make: every text fits its label.
#include "window_harness.h"

#include "catalogue.h"
#include "control_texts.h"
#include "fitting_font.h"
#include "pictures.h"
#include "runway_condition_report.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <type_traits>

namespace vex::test {
namespace {

// The pictures go where VEX_SCREENSHOT_DIR says (scripts/screenshots points
// it at docs/screenshots); otherwise to a temporary folder, so that a test
// run leaves the working tree as it found it.
std::filesystem::path ScreenshotFolder()
{
    if (const char* dir = std::getenv("VEX_SCREENSHOT_DIR"); dir && *dir)
        return dir;
    return std::filesystem::temp_directory_path() / "vex-screenshots";
}

const std::filesystem::path kScreenshots = ScreenshotFolder();

void FillSpeedPage(WindowHarness& h)
{
    h.Key(Qt::Key_F4);
    h.Type("250");
    h.Click(h.Page().LabValue[1]);
}

// The largest product the calculator takes, on Weight: every row's caption
// is longer than its label.
void FillWeightPageWithBigValues(WindowHarness& h)
{
    h.Key(Qt::Key_F1);
    h.Type("999999999999999*999999999=");
    h.Click(h.Page().LabValue[1]);
}

void FillSnowtamPage(WindowHarness& h)
{
    h.Key(Qt::Key_F11);
    h.Type("88290533");
    h.Key(Qt::Key_Return, QStringLiteral("\r"));
}

void FillWindPage(WindowHarness& h)
{
    h.Click(h.PageMenu().LabMenu[16]);
    for (auto [text, row] : {std::pair{"90", 1}, {"100", 2}, {"360", 5}, {"20", 6}}) {
        h.Type(text);
        h.Click(h.Page().LabValue[static_cast<size_t>(row)]);
    }
    h.Type("7");
    h.Click(h.Page().LabOP[1]);
}

// The moist hot-and-high day, opened from the seventh menu line.
// The longest texts a runway condition report gives, typed in the window
// (Space types the blanks on this page).
void FillRunwayConditionPage(WindowHarness& h)
{
    h.Click(h.PageMenu().LabMenu[PageRunwayCondition]);
    h.Type("02170135 18r 3/2/1 100/100/100 999/999/999 DRY SNOW ON TOP OF COMPACTED SNOW/"
           "wet snow on top of compacted snow/WATER ON TOP OF COMPACTED SNOW 45");
    h.Key(Qt::Key_Return, QStringLiteral("\r"));
}

void FillAltitudesPage(WindowHarness& h)
{
    h.Click(h.PageMenu().LabMenu[PageAltitudes]);
    for (auto [text, row] : {std::pair{"5883", 1}, {"1019.3", 2}, {"21.1", 3}, {"10", 4}}) {
        h.Type(text);
        h.Click(h.Page().LabValue[static_cast<size_t>(row)]);
    }
}

// The focus mark on the dark menu, on a light row and on a grey button.
void FocusOnMenu(WindowHarness& h)
{
    h.Key(Qt::Key_Down);
    h.Key(Qt::Key_Down);
}

void FocusOnRow(WindowHarness& h)
{
    FocusOnMenu(h);
    h.Key(Qt::Key_Return, QStringLiteral("\r"));
    h.Type("15");
    h.Key(Qt::Key_Space, QStringLiteral(" "));
    h.Key(Qt::Key_Down);
}

void FocusOnButton(WindowHarness& h)
{
    FocusOnRow(h);
    for (int i = 0; i < 3; ++i) // the Menu button, the display, C
        h.Key(Qt::Key_Tab);
}

// The ring in the picture: amber in its middle, dark at its outer edge, on
// whatever lies beneath.
void ExpectMarkDrawn(const QImage& image, const WindowHarness& h, qreal scale)
{
    const FocusMark& mark = h.window->Mark();
    ASSERT_TRUE(mark.isVisible());
    const QRect ring(mark.mapTo(h.window.get(), QPoint(0, 0)), mark.size());
    const int y = static_cast<int>(ring.center().y() * scale);
    const QColor edge = image.pixelColor(static_cast<int>(ring.left() * scale), y);
    const QColor middle = image.pixelColor(static_cast<int>((ring.left() + FocusMark::kWidth / 2.0) * scale), y);
    EXPECT_LT(edge.lightness(), 60);
    EXPECT_GT(middle.red(), 230);
    EXPECT_NEAR(middle.green(), 190, 25);
    EXPECT_LT(middle.blue(), 60);
}

TEST(Screenshots, MenuAndFilledPagesAreSavedForReview)
{
    struct Shot { const char* name; std::function<void(WindowHarness&)> fill; int page; };
    const Shot shots[] = {
        {"menu", [](WindowHarness&) {}, 0},
        {"page01_weight_big", FillWeightPageWithBigValues, 1},
        {"page04_speed", FillSpeedPage, 4},
        {"page14_snowtam", FillSnowtamPage, 14},
        {"page16_wind", FillWindPage, 16},
        {"page19_altitudes", FillAltitudesPage, 19},
        {"page20_runway_condition", FillRunwayConditionPage, 20},
        {"focus_menu", FocusOnMenu, 0},
        {"focus_page07_row", FocusOnRow, 7},
        {"focus_page07_button", FocusOnButton, 7},
    };
    std::filesystem::create_directories(kScreenshots);
    for (const Shot& shot : shots) {
        SCOPED_TRACE(shot.name);
        WindowHarness h;
        shot.fill(h);
        ASSERT_EQ(h.menu->State().PageIndex, shot.page);
        for (qreal scale : {1.0, 2.0}) {
            const QImage image = Picture(*h.window, scale);
            ASSERT_EQ(image.size(), PageMenuView::MenuSize() * scale);
            const std::string file = std::string(shot.name) + (scale == 1.0 ? "" : "@2x") + ".png";
            ASSERT_TRUE(image.save(QString::fromStdString((kScreenshots / file).string())));
            ExpectMarkDrawn(image, h, scale);
            if (shot.page == 0)
                continue;
            // The title strip's gradient starts light grey; beside the
            // panels the page area runs from dark to light blue.
            EXPECT_NEAR(image.pixelColor(QPoint(2, 2) * scale).red(), 235, 2);
            for (int y : {40, 200, 380}) {
                const QColor area = image.pixelColor(QPoint(2, y) * scale);
                EXPECT_NEAR(area.red(), 85.0 * y / 403, 2);
                EXPECT_NEAR(area.blue(), 125 + 66.0 * y / 403, 2);
            }
        }
        // Values are on the page.
        if (shot.page != 0) {
            EXPECT_FALSE(h.RowValue(2).isEmpty());
        }
    }
}

// A caption longer than its label is drawn smaller, not below the readable
// minimum, and its tool tip gives it whole; its text stays the model's. A
// caption that fits is drawn as laid out again.
TEST(Layout, LongValueCaptionIsDrawnSmallerWithItsToolTip)
{
    WindowHarness h;
    FillWeightPageWithBigValues(h);
    const PageAreaView& p = h.Page();
    const int laidOut = ArialFont(h.menu->State().rows[1].fontPt, true).pixelSize();
    int fitting = 0;
    for (int row = 1; row <= kRowCount; ++row) {
        SCOPED_TRACE(row);
        const ClickLabel* value = p.LabValue[static_cast<size_t>(row)];
        const std::string& caption = h.menu->State().rows[static_cast<size_t>(row)].value;
        EXPECT_EQ(value->text().toStdString(), caption);
        EXPECT_EQ(value->toolTip().toStdString(), caption);
        EXPECT_LT(value->font().pixelSize(), laidOut);
        EXPECT_GE(value->font().pixelSize(), kMinimumCaptionPixels);
        const int width = QFontMetrics(value->font()).horizontalAdvance(value->text());
        if (width <= value->contentsRect().width()) {
            ++fitting;
            // Drawn at the largest size that fits.
            QFont larger = value->font();
            larger.setPixelSize(larger.pixelSize() + 1);
            EXPECT_GT(QFontMetrics(larger).horizontalAdvance(value->text()), value->contentsRect().width());
            EXPECT_EQ(value->DrawnText(), value->text());
        } else {
            // Too long even so: its leading digits are drawn, cut with an
            // ellipsis.
            EXPECT_EQ(value->font().pixelSize(), kMinimumCaptionPixels);
            const QString drawn = value->DrawnText();
            ASSERT_TRUE(drawn.endsWith(QChar(0x2026))) << drawn.toStdString();
            EXPECT_TRUE(value->text().startsWith(drawn.chopped(1))) << drawn.toStdString();
            EXPECT_LE(QFontMetrics(value->font()).horizontalAdvance(drawn), value->contentsRect().width());
        }
    }
    EXPECT_GT(fitting, 0);

    h.Type("5");
    h.Click(p.LabValue[1]);
    EXPECT_EQ(h.RowValue(1), QStringLiteral("5.00"));
    EXPECT_EQ(p.LabValue[1]->font().pixelSize(), ArialFont(h.menu->State().rows[1].fontPt, true).pixelSize());
    EXPECT_EQ(p.LabValue[1]->DrawnText(), QStringLiteral("5.00"));
    EXPECT_EQ(p.LabValue[1]->toolTip(), RowToolTip(PageCatalogue(h.menu->State().PageIndex), 1));
}

// A text fits its label, or, when it breaks onto lines, the box they may
// take (a value's lines stay above its unit caption).
template <typename Label>
bool Fits(const Label* label)
{
    const QFontMetrics metrics(label->font());
    QRect box = label->contentsRect();
    if constexpr (std::is_same_v<Label, ClickLabel>)
        box.setSize(label->TextBox());
    bool wrap = false; // the display is one line
    if constexpr (requires { label->wordWrap(); })
        wrap = label->wordWrap();
    const int flags = static_cast<int>(label->alignment()) | (wrap ? Qt::TextWordWrap : 0);
    const QRect text = metrics.boundingRect(box, flags, label->text());
    const bool fits = box.contains(text) || label->text().isEmpty();
    if (!fits)
        ADD_FAILURE() << label->text().toStdString() << " needs " << text.width() << " x " << text.height()
                      << ", has " << box.width() << " x " << box.height();
    return fits;
}

TEST(Layout, EveryTextFitsItsLabel)
{
    WindowHarness h;
    for (int page = 1; page <= kPageCount; ++page) {
        SCOPED_TRACE(page);
        EXPECT_TRUE(Fits(h.PageMenu().LabMenu[static_cast<size_t>(page)]));
        const int key = FunctionKeyOfPage(page);
        if (key != 0) {
            EXPECT_TRUE(Fits(h.PageMenu().LabFkey[static_cast<size_t>(key)]));
        }
    }
    auto pageFits = [&](const std::string& what) {
        SCOPED_TRACE(what);
        const PageAreaView& p = h.Page();
        EXPECT_TRUE(Fits(p.LabTitle));
        EXPECT_TRUE(Fits(p.LabCalc));
        EXPECT_TRUE(Fits(p.LabDEC));
        for (const ClickLabel* l : p.LabMEM)
            EXPECT_TRUE(Fits(l));
        for (int row = 1; row <= kRowCount; ++row) {
            SCOPED_TRACE(row);
            EXPECT_TRUE(Fits(p.LabUnit[static_cast<size_t>(row)]));
            EXPECT_TRUE(Fits(p.LabValue[static_cast<size_t>(row)]));
        }
    };
    for (int page = 1; page <= kPageCount; ++page) {
        h.Click(h.PageMenu().LabMenu[static_cast<size_t>(page)]);
        pageFits(PageCatalogue(page).title);
        h.Click(h.Page().LabelMenu);
    }
    // The longest captions: sixteen characters in the small font, fourteen
    // in the large one, and a long Snowtam text; the digits captions.
    h.Key(Qt::Key_F1);
    h.Type("1234567890");
    h.Click(h.Page().LabValue[8]);
    EXPECT_EQ(h.RowValue(8), QStringLiteral("1,234,567,890.00"));
    h.Type("123456789.5");
    h.Click(h.Page().LabValue[7]);
    EXPECT_EQ(h.RowValue(7), QStringLiteral("123,456,789.50"));
    h.Type("12345678901");
    pageFits("weight");
    h.Click(h.Page().LabDEC);
    pageFits("weight, all digits");
    h.Click(h.Page().LabelMenu);
    FillSnowtamPage(h);
    pageFits("snowtam");
    h.Click(h.Page().LabelMenu);

    // The longest surface texts break onto the label's lines, drawn smaller
    // as far as need be, and are drawn whole; so is the longest title.
    FillRunwayConditionPage(h);
    EXPECT_EQ(h.RowValue(4), QStringLiteral("Dry snow on top of compacted snow 999 mm, 100 %"));
    EXPECT_EQ(h.RowValue(6), QStringLiteral("Wet snow on top of compacted snow 999 mm, 100 %"));
    EXPECT_EQ(h.RowValue(1), QStringLiteral("18R, 45 m wide"));
    pageFits("runway condition");
    for (int row = 1; row <= kRowCount; ++row) {
        SCOPED_TRACE(row);
        const ClickLabel* value = h.Page().LabValue[static_cast<size_t>(row)];
        EXPECT_EQ(value->DrawnText(), value->text());
        EXPECT_GE(value->font().pixelSize(), kMinimumCaptionPixels);
    }
    EXPECT_EQ(h.Page().LabTitle->text(), QStringLiteral("Runway Condition"));
}

// Every surface description the Runway Condition page knows, with the
// longest depth and coverage, in each third: drawn whole at 100 %, on the
// lines above its unit caption, never smaller than the readable minimum.
TEST(Layout, EverySurfaceTextIsDrawnWholeAndReadable)
{
    WindowHarness h;
    h.Click(h.PageMenu().LabMenu[PageRunwayCondition]);
    for (std::string_view description : SurfaceDescriptions()) {
        const std::string d(description);
        SCOPED_TRACE(d);
        h.Key(Qt::Key_Escape);
        QGuiApplication::clipboard()->setText(
            QString::fromStdString("09R 0/1/2 100/100/100 999/999/999 " + d + "/" + d + "/" + d + " 45"));
        h.Key(Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
        h.Key(Qt::Key_Return, QStringLiteral("\r"));
        ASSERT_TRUE(h.dialogs.events.empty()) << h.dialogs.events.front();
        for (int row : {4, 6, 8}) {
            SCOPED_TRACE(row);
            const ClickLabel* value = h.Page().LabValue[static_cast<size_t>(row)];
            ASSERT_TRUE(value->text().endsWith(QStringLiteral(" 999 mm, 100 %"))) << value->text().toStdString();
            EXPECT_GE(value->font().pixelSize(), kMinimumCaptionPixels);
            EXPECT_EQ(value->DrawnText(), value->text());
            EXPECT_TRUE(WrappedTextFits(value->font(), value->text(), value->TextBox()));
            EXPECT_LE(value->geometry().top() + value->TextBox().height(),
                      h.Page().LabUnit[static_cast<size_t>(row)]->geometry().top());
        }
    }
}

} // namespace
} // namespace vex::test
