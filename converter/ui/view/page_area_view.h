#pragma once
#include "click_label.h"
#include "display_label.h"
#include "gradient_frame.h"
#include "svg_picture.h"

#include <QFrame>
#include <QLabel>

#include <array>

namespace vex {

// The page area vexFrameBG and every control on it: the title strip with the
// page picture, the title and the Menu button; the calculator panel with the
// display, memory, digits, clear and operator buttons; the rows panel with
// two columns of four rows and the separator lines. Built once, hidden, when
// the window first needs it (a page opened, or a question about it).
struct PageAreaView {
    void Build(QWidget* window);
    bool Built() const { return vexFrameBG != nullptr; }

    GradientFrame* vexFrameBG = nullptr;
    std::array<GradientFrame*, 9> vexFrame{};  // 0 to 8

    SvgPicture* ImgTitle = nullptr;
    QLabel* LabTitle = nullptr;
    ClickLabel* LabelMenu = nullptr;

    DisplayLabel* LabCalc = nullptr;
    std::array<ClickLabel*, 3> LabMEM{};  // 0 "MRC", 1 "M+", 2 "M-"
    ClickLabel* LabDEC = nullptr;
    ClickLabel* LabC = nullptr;
    std::array<ClickLabel*, 6> LabOP{};   // 1 to 5; 4 and 5 draw the divide sign

    std::array<ClickLabel*, 9> LabValue{};  // 1 to 8
    std::array<QLabel*, 9> LabUnit{};       // 1 to 8
    std::array<QFrame*, 4> Line{};
    // Beneath the selected row's value and unit caption; hidden while no
    // row is selected.
    GradientFrame* SelectionBand = nullptr;
};

// Colours of the page area.
inline const QColor kDarkBlue(0, 69, 125);
inline const QColor kLightBlue(85, 142, 191);
inline const QColor kButtonWhite(255, 255, 255);
inline const QColor kAmber(255, 190, 0);
inline const QColor kLineColour(55, 116, 168);
// The selected row: white texts on a band of the lines' blue, 5:1 (the
// light blue texts on the light panel that marked it once reached 2:1).
inline const QColor kSelectedRowBand = kLineColour;
inline const QColor kSelectedRowText = kButtonWhite;

} // namespace vex
