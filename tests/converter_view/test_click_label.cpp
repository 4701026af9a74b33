// The clickable label draws its caption itself: where a focusable QLabel
// drew it through a text document, pixel for pixel, and without one.
#include "window_harness.h"

#include "click_label.h"
#include "pictures.h"
#include "view_fonts.h"

#include <QImage>
#include <QLabel>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace vex::test {
namespace {

struct Caption {
    const char* what;
    QSize size;
    QFont font;
    Qt::Alignment align;
    QString text;
    bool wrap = false;
    QMargins margins = {};
};

template <typename Label>
void Prepare(Label& label, const Caption& c)
{
    label.resize(c.size);
    label.setFont(c.font);
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, QColor(0, 51, 102));
    label.setPalette(palette);
    label.setContentsMargins(c.margins);
    label.setAlignment(c.align);
    label.setText(c.text);
}

QImage Rendered(QWidget& label, qreal scale)
{
    QImage image(label.size() * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    label.render(&image);
    return image;
}

// Centred lines fall on half pixels, trailing blanks, a last line shorter
// than the others: the captions of the window's kinds of button.
TEST(ClickLabel, DrawsItsCaptionWhereAFocusableQLabelDrewIt)
{
    TestApplication();
    const Caption captions[] = {
        {"calculator key", {80, 27}, ArialFont(12, true), Qt::AlignCenter, QStringLiteral("MRC")},
        {"odd height", {32, 18}, ArialFont(12.75, true), Qt::AlignCenter, QStringLiteral("+")},
        {"blanks, underlined", {32, 18}, ArialFont(12.75, true, true), Qt::AlignCenter, QStringLiteral(" . ")},
        {"menu button", {88, 51}, ArialFont(9), Qt::AlignHCenter | Qt::AlignBottom, QStringLiteral("Altitudes"),
         false, {0, 0, 0, 3}},
        {"row value", {122, 40}, ArialFont(12, true), Qt::AlignRight | Qt::AlignTop, QStringLiteral("1,234.56")},
        {"wrapped text", {122, 40}, ArialFont(6.75, true), Qt::AlignRight | Qt::AlignTop,
         QStringLiteral("Dry snow on top of compacted snow 999 mm, 100 %"), true},
        {"left, wrapped", {70, 60}, ArialFont(9), Qt::AlignLeft | Qt::AlignVCenter,
         QStringLiteral("three short lines here"), true},
    };
    for (const Caption& c : captions) {
        SCOPED_TRACE(c.what);
        QLabel reference;
        reference.setTextInteractionFlags(Qt::NoTextInteraction);
        reference.setFocusPolicy(Qt::StrongFocus);
        reference.setWordWrap(c.wrap);
        Prepare(reference, c);
        ClickLabel label(nullptr);
        label.WrapWithin(c.wrap ? c.size.height() : 0);
        Prepare(label, c);
        ASSERT_EQ(label.DrawnText(), c.text);
        for (qreal scale : {1.0, 2.0}) {
            SCOPED_TRACE(scale);
            const QImage drawn = Rendered(label, scale);
            EXPECT_EQ(DifferingPixels(Rendered(reference, scale), drawn), 0);
            QImage blank(drawn.size(), drawn.format());
            blank.fill(Qt::white);
            EXPECT_GT(DifferingPixels(blank, drawn), 0);
        }
    }
}

// A focusable QLabel keeps a text document per label; the window's buttons
// take the focus and are drawn without one.
TEST(ClickLabel, NoButtonBuildsATextDocument)
{
    WindowHarness h;
    h.Key(Qt::Key_F7);
    h.Type("15");
    for (ClickLabel* button : h.window->findChildren<ClickLabel*>()) {
        button->setFocus(Qt::TabFocusReason);
        button->grab();
    }
    h.Click(h.Page().LabelMenu);
    for (ClickLabel* button : h.PageMenu().findChildren<ClickLabel*>()) {
        button->setFocus(Qt::TabFocusReason);
        button->grab();
    }
    for (const ClickLabel* button : h.window->findChildren<ClickLabel*>())
        EXPECT_TRUE(button->findChildren<QTextDocument*>().isEmpty()) << button->text().toStdString();
}

} // namespace
} // namespace vex::test
