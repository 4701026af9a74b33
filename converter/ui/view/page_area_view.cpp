#include "page_area_view.h"

#include "control_accessible.h"
#include "twips.h"
#include "view_fonts.h"

namespace vex {

namespace {

const QColor kGreyTop(157, 157, 157), kGreyBottom(128, 128, 128);

GradientFrame* Frame(QWidget* container, QRect at, QColor top, QColor bottom, int radius)
{
    auto* frame = new GradientFrame(top, bottom, radius, container);
    frame->setGeometry(at);
    return frame;
}

template <typename Label>
Label* MakeLabel(QWidget* container, QRect at, const QFont& font, QColor colour, Qt::Alignment align,
                 const QString& text = {})
{
    auto* label = new Label(container);
    label->setGeometry(at);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->setAlignment(align);
    label->setText(text);
    return label;
}

ClickLabel* Button(QWidget* container, QRect at, const QString& text, double points = 12)
{
    return MakeLabel<ClickLabel>(container, at, ArialFont(points, true), kButtonWhite, Qt::AlignCenter, text);
}

QFrame* SeparatorLine(QWidget* container, QRect at)
{
    auto* line = new QFrame(container);
    line->setGeometry(at);
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, kLineColour);
    line->setPalette(palette);
    line->setAttribute(Qt::WA_TransparentForMouseEvents);
    KeepOutOfAccessibleTree(line);
    return line;
}

} // namespace

void PageAreaView::Build(QWidget* window)
{
    vexFrameBG = Frame(window, TwipsRect(0, 0, 4455, 6045), QColor(0, 69, 125), QColor(85, 142, 191), 0);
    auto& f = vexFrame;

    // Title strip.
    f[1] = Frame(vexFrameBG, TwipsRect(0, 0, 4440, 525), QColor(235, 235, 235), QColor(255, 255, 255), 0);
    ImgTitle = new SvgPicture(f[1]);
    KeepOutOfAccessibleTree(ImgTitle);
    ImgTitle->setGeometry(Twips(120), Twips(15), 32, 32);
    LabTitle = MakeLabel<QLabel>(f[1], QRect(Twips(720), Twips(90), Twips(3140 - 720), 26),
                                 ArialFont(15.75, true), kDarkBlue, Qt::AlignLeft | Qt::AlignTop);
    f[7] = Frame(f[1], TwipsRect(3140, 90, 960, 360), QColor(235, 235, 235), QColor(255, 255, 255), 6);
    LabelMenu = MakeLabel<ClickLabel>(f[7], f[7]->rect(), ArialFont(11.25), kDarkBlue, Qt::AlignCenter,
                                      QStringLiteral("Menu"));

    // Calculator panel.
    f[2] = Frame(vexFrameBG, TwipsRect(120, 720, 4095, 1335), QColor(211, 211, 207), QColor(192, 192, 192), 9);
    f[6] = Frame(f[2], TwipsRect(120, 120, 2280, 600), QColor(255, 255, 255), QColor(235, 235, 235), 6);
    // The display keeps the system's window-text colour.
    LabCalc = new DisplayLabel(f[6]);
    ShowTextAsValue(LabCalc);
    // It takes the focus, so that a screen reader reads it out; the keys go
    // on to the window.
    LabCalc->setFocusPolicy(Qt::StrongFocus);
    LabCalc->setGeometry(f[6]->rect().adjusted(4, 0, -5, 0));
    LabCalc->setFont(ArialFont(18));
    LabCalc->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    f[3] = Frame(f[2], TwipsRect(120, 840, 2280, 405), kGreyTop, kGreyBottom, 6);
    const int third = f[3]->width() / 3;
    LabMEM[1] = Button(f[3], QRect(0, 0, third, f[3]->height()), QStringLiteral("M+"));
    LabMEM[2] = Button(f[3], QRect(third, 0, third, f[3]->height()), QStringLiteral("M-"));
    LabMEM[0] = Button(f[3], QRect(2 * third, 0, f[3]->width() - 2 * third, f[3]->height()), QStringLiteral("MRC"));

    f[4] = Frame(f[2], TwipsRect(2520, 840, 840, 405), kGreyTop, kGreyBottom, 6);
    LabDEC = Button(f[4], f[4]->rect(), QString());
    ShowTextAsValue(LabDEC);

    f[5] = Frame(f[2], TwipsRect(2520, 120, 840, 405), kGreyTop, kGreyBottom, 6);
    LabC = Button(f[5], f[5]->rect(), QStringLiteral("C"));

    // The operator column; the divide sign is an underlined dot above a dot.
    f[8] = Frame(f[2], TwipsRect(3500, 120, 480, 1155), kGreyTop, kGreyBottom, 6);
    const int w = f[8]->width();
    LabOP[1] = Button(f[8], QRect(0, 0, w, 18), QStringLiteral("+"), 12.75);
    LabOP[2] = Button(f[8], QRect(0, 17, w, 18), QStringLiteral("-"), 12.75);
    LabOP[3] = Button(f[8], QRect(0, 34, w, 18), QStringLiteral("x"), 12.75);
    LabOP[5] = Button(f[8], QRect(0, 54, w, 18), QStringLiteral(" . "), 12.75);
    LabOP[4] = MakeLabel<ClickLabel>(f[8], QRect(0, 47, w, 18), ArialFont(12.75, true, true), kButtonWhite,
                                     Qt::AlignCenter, QStringLiteral(" . "));
    // The two halves of the divide sign are one control for a screen reader:
    // the lower half, which Tab reaches.
    KeepOutOfAccessibleTree(LabOP[4]);

    // Rows panel: odd rows on the left, even rows on the right.
    // Its grey ends light enough for the rows' dark blue texts to keep 4.5:1
    // down to the last unit caption (the classic 157 left them 3.7:1).
    f[0] = Frame(vexFrameBG, TwipsRect(120, 2280, 4095, 3360), QColor(235, 235, 235), QColor(176, 176, 176), 9);
    // The selection band lies beneath the rows' captions.
    SelectionBand = Frame(f[0], QRect(), kSelectedRowBand, kSelectedRowBand, 3);
    SelectionBand->setAttribute(Qt::WA_TransparentForMouseEvents);
    KeepOutOfAccessibleTree(SelectionBand);
    SelectionBand->hide();
    constexpr int valueTops[4] = {150, 960, 1800, 2640};
    constexpr int unitTops[4] = {480, 1320, 2160, 3000};
    for (int row = 1; row <= 8; ++row) {
        const int left = row % 2 == 1 ? 60 : 2100;
        const int line = (row - 1) / 2;
        // The unit caption lies under its value, which takes the clicks.
        LabUnit[static_cast<size_t>(row)] =
            MakeLabel<QLabel>(f[0], TwipsRect(left, unitTops[line], 1830, 240), ArialFont(9.75), kDarkBlue,
                              Qt::AlignRight | Qt::AlignTop);
        LabUnit[static_cast<size_t>(row)]->setAttribute(Qt::WA_TransparentForMouseEvents);
        // The row's accessible name says its unit.
        KeepOutOfAccessibleTree(LabUnit[static_cast<size_t>(row)]);
        LabValue[static_cast<size_t>(row)] =
            MakeLabel<ClickLabel>(f[0], TwipsRect(left, valueTops[line], 1830, 600), ArialFont(12, true), kDarkBlue,
                                  Qt::AlignRight | Qt::AlignTop);
        NameWithValue(LabValue[static_cast<size_t>(row)]);
    }
    // One line between the columns, one between each two lines of rows.
    const int between = (Twips(60 + 1830) + Twips(2100)) / 2;
    Line[0] = SeparatorLine(f[0], QRect(between, 8, 1, f[0]->height() - 16));
    for (int i = 1; i <= 3; ++i) {
        const int y = Twips((unitTops[i - 1] + 240 + valueTops[i]) / 2);
        Line[static_cast<size_t>(i)] = SeparatorLine(f[0], QRect(8, y, f[0]->width() - 16, 1));
    }

    vexFrameBG->hide();
}

} // namespace vex
