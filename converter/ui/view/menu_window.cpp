#include "menu_window.h"

#include "key_codes.h"
#include "qt_dialogs.h"
#include "view_fonts.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QTimer>

namespace vex {

namespace {

QString Text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

void SetTextColour(QLabel* label, const QColor& colour)
{
    if (label->palette().color(QPalette::WindowText) == colour)
        return;
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

void SetFontSize(QLabel* label, double points, bool bold)
{
    const QFont font = ArialFont(points, bold);
    if (label->font().pixelSize() != font.pixelSize())
        label->setFont(font);
}

// A physical key: its scan code where the platform gives one, else its key.
int KeyIdentity(const QKeyEvent& event)
{
    return event.nativeScanCode() != 0 ? -static_cast<int>(event.nativeScanCode()) : event.key();
}

} // namespace

MenuWindow::MenuWindow(Menu& menu, QWidget* parent)
    : QWidget(parent), menu_(menu), pageMenu_(new PageMenuView(artwork_, this)), page_(this)
{
    setWindowTitle(QStringLiteral(" vexAEROMATE"));
    setWindowIcon(artwork_.ProgramIcon());
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(288, 383);
    setFocusPolicy(Qt::StrongFocus);

    ConnectClicks();

    menu_.Form_Load();
    Refresh();
}

template <typename F>
void MenuWindow::Act(F&& action)
{
    if (menu_.Ended())
        return;
    action();
    Refresh();
}

void MenuWindow::ConnectClicks()
{
    for (int n = 1; n <= kPageCount; ++n)
        pageMenu_->LabMenu[static_cast<size_t>(n)]->OnClick([this, n] { Act([&] { menu_.LabMenu_Click(n); }); });
    page_.LabelMenu->OnClick([this] { Act([&] { menu_.LabelMenu_Click(); }); });
    for (int n = 1; n <= kRowCount; ++n)
        page_.LabValue[static_cast<size_t>(n)]->OnClick([this, n] { Act([&] { menu_.LabValue_Click(n); }); });
    for (int n = 1; n <= 5; ++n)
        page_.LabOP[static_cast<size_t>(n)]->OnClick([this, n] { Act([&] { menu_.LabOP_Click(n); }); });
    for (int n = 0; n <= 2; ++n)
        page_.LabMEM[static_cast<size_t>(n)]->OnClick([this, n] { Act([&] { menu_.LabMEM_Click(n); }); });
    page_.LabC->OnClick([this] { Act([&] { menu_.LabC_Click(); }); });
    page_.LabDEC->OnClick([this] { Act([&] { menu_.LabDEC_Click(); }); });
}

void MenuWindow::Refresh()
{
    const ConverterState& s = menu_.State();
    const bool pageShown = menu_.PageShown();
    page_.vexFrameBG->setVisible(pageShown);
    pageMenu_->setVisible(!pageShown);

    page_.ImgTitle->SetPicture(s.PageIndex >= 1 ? &artwork_.PagePicture(s.PageIndex) : nullptr);
    page_.LabTitle->setText(Text(s.title));

    page_.LabCalc->setText(Text(s.display));
    SetFontSize(page_.LabCalc, s.displayFontPt, false);

    const bool panels = menu_.PanelsVisible();
    for (int frame : {3, 4, 8})
        page_.vexFrame[static_cast<size_t>(frame)]->setVisible(panels);
    const auto& memory = menu_.MemoryCaptions();
    for (size_t i = 0; i < 3; ++i)
        page_.LabMEM[i]->setText(Text(memory[i]));
    SetTextColour(page_.LabMEM[0], menu_.MrcAmber() ? kAmber : kButtonWhite);
    page_.LabDEC->setText(Text(menu_.DigitsCaption()));

    const Operator amber = menu_.AmberOperator();
    for (int n = 1; n <= 5; ++n)
        SetTextColour(page_.LabOP[static_cast<size_t>(n)], OperatorOfLabel(n) == amber ? kAmber : kButtonWhite);

    for (int n = 1; n <= kRowCount; ++n) {
        const Row& row = s.rows[static_cast<size_t>(n)];
        const QColor colour = row.colour == RowColour::Selected ? kLightBlue : kDarkBlue;
        ClickLabel* value = page_.LabValue[static_cast<size_t>(n)];
        QLabel* unit = page_.LabUnit[static_cast<size_t>(n)];
        value->setText(Text(row.value));
        SetFontSize(value, row.fontPt, true);
        SetTextColour(value, colour);
        unit->setText(Text(row.unit));
        SetTextColour(unit, colour);
    }

    if (menu_.Ended())
        close();
}

void MenuWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (activated_)
        return;
    activated_ = true;
    // Activation runs once the window is on screen, so that its warning
    // about the regional settings stands in front of it. The pointer is drawn
    // then too, for the screen the window is on, and after the window shows.
    QTimer::singleShot(0, this, [this] {
        const QCursor pointer = artwork_.PointerCursor(devicePixelRatioF());
        for (QLabel* label : findChildren<ClickLabel*>())
            label->setCursor(pointer);
        Act([&] { menu_.Form_Activate(); });
    });
}

void MenuWindow::closeEvent(QCloseEvent* event)
{
    if (!menu_.Ended())
        menu_.Form_QueryUnload();
    event->accept();
}

void MenuWindow::keyPressEvent(QKeyEvent* event)
{
    if (menu_.Ended())
        return;
    if (!event->isAutoRepeat())
        pressedKeys_.insert(KeyIdentity(*event));
    int character = KeyPressCharacter(*event);
    if (character != 0)
        Act([&] { menu_.Form_KeyPress(character); });
}

void MenuWindow::keyReleaseEvent(QKeyEvent* event)
{
    if (event->isAutoRepeat() || pressedKeys_.erase(KeyIdentity(*event)) == 0)
        return;
    const int code = WindowsKeyCode(*event);
    if (code != 0)
        Act([&] { menu_.Form_KeyUp(code); });
}

void MenuWindow::changeEvent(QEvent* event)
{
    // Keys held while another window takes over are released there.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        pressedKeys_.clear();
    QWidget::changeEvent(event);
}

int RunWindow(int argc, char** argv, const Regional& regional, const std::string& folder)
{
    QApplication app(argc, argv);
    MapArialToMetricTwin();
    QtDialogs dialogs;
    Menu menu(dialogs, regional, folder);
    MenuWindow window(menu);
    dialogs.SetParent(&window);
    window.show();
    return app.exec();
}

} // namespace vex
