#include "menu_window.h"

#include "control_accessible.h"
#include "control_texts.h"
#include "fitting_font.h"
#include "key_codes.h"
#include "qt_dialogs.h"
#include "text_page.h"
#include "view_fonts.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QTimer>

namespace vex {

namespace {

QString Text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

void SetTextColour(QWidget* label, const QColor& colour)
{
    if (label->palette().color(QPalette::WindowText) == colour)
        return;
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

// The labels' fonts differ in their size alone: a font of the same size is
// not set again (setting one lays the label out anew).
void SetLabelFont(QWidget* label, const QFont& font)
{
    if (label->font().pixelSize() != font.pixelSize())
        label->setFont(font);
}

void SetFontSize(QWidget* label, double points, bool bold)
{
    SetLabelFont(label, ArialFont(points, bold));
}

// A long title or unit caption is drawn smaller, as a long value caption is.
void FitTextToWidth(QLabel* label, const QFont& laidOut)
{
    SetLabelFont(label, FittingFont(laidOut, label->text(), label->contentsRect().width()));
}

// Whether the page's typed text takes blanks (a line of a report).
bool TakesBlanks(const PageDefinition& page)
{
    return page.textEntry && page.textEntry->character(' ') != 0;
}

// A value caption that does not fit its label is drawn smaller until it
// fits; one that does not fit even at the smallest size is cut with an
// ellipsis (ClickLabel). Either way the tool tip gives the whole caption.
// The caption itself stays as the model has it. The words of a decoded
// text may first break onto further lines, above the unit caption.
void DrawValueCaption(ClickLabel* value, const QLabel* unit, double points, bool wrap, const QString& toolTip)
{
    value->WrapWithin(wrap ? unit->geometry().top() - value->geometry().top() : 0);
    const QFont font = ArialFont(points, true);
    const QString text = value->text();
    const QFont drawn = wrap ? FittingWrappedFont(font, text, value->TextBox())
                             : FittingFont(font, text, value->contentsRect().width());
    SetLabelFont(value, drawn);
    const bool shrunk = drawn.pixelSize() < font.pixelSize();
    const QString tip = shrunk ? text : toolTip;
    if (value->toolTip() != tip)
        value->setToolTip(tip);
}

// A physical key: its scan code where the platform gives one, else its key.
int KeyIdentity(const QKeyEvent& event)
{
    return event.nativeScanCode() != 0 ? -static_cast<int>(event.nativeScanCode()) : event.key();
}

// The modifiers that make a key a command rather than typing.
Qt::KeyboardModifiers CommandModifiers(const QKeyEvent& event)
{
    return event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}

} // namespace

MenuWindow::MenuWindow(Menu& menu, QWidget* parent)
    : QWidget(parent), menu_(menu), pageMenu_(new PageMenuView(artwork_, this)),
      focus_(*this, *pageMenu_, page_, menu_), mark_(new FocusMark(this)),
      announcer_([](QAccessibleEvent* event) { QAccessible::updateAccessibility(event); })
{
    setWindowTitle(QStringLiteral(" vexAEROMATE"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(PageMenuView::MenuSize());
    setFocusPolicy(Qt::StrongFocus);
    MarkAsAccessibleWindow(this);

    DescribeControls(*pageMenu_, page_);
    ConnectClicks();
    focusChanges_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        focus_.Noticed(now);
        focus_.PlaceMark(*mark_);
    });

    menu_.Form_Load();
    Refresh();
}

MenuWindow::~MenuWindow()
{
    disconnect(focusChanges_);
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
}

const PageAreaView& MenuWindow::PageArea() const
{
    // Built on first use.
    const_cast<MenuWindow*>(this)->BuildPageArea();
    return page_;
}

void MenuWindow::AfterFirstFrame()
{
    // Drawn for the screen the window is on.
    pointer_ = artwork_.PointerCursor(devicePixelRatioF());
    for (ClickLabel* label : findChildren<ClickLabel*>())
        label->setCursor(*pointer_);
    setWindowIcon(artwork_.ProgramIcon());
    if (!artwork_.CheckMenuImageFont())
        pageMenu_->update();
    firstFrameDone_ = true;
}

QMenu& MenuWindow::RowMenu() const
{
    // It belongs to the rows: made with the page area.
    const_cast<MenuWindow*>(this)->BuildPageArea();
    return *rowMenu_;
}

void MenuWindow::BuildPageArea()
{
    if (page_.Built())
        return;
    page_.Build(this);
    rowMenu_ = new QMenu(this);
    copyAction_ = rowMenu_->addAction(QStringLiteral("Copy"));
    connect(copyAction_, &QAction::triggered, this, [this] {
        if (contextRow_ >= 1 && contextRow_ <= kRowCount)
            QGuiApplication::clipboard()->setText(Text(menu_.State().rows[static_cast<size_t>(contextRow_)].value));
    });
    // Above the page area, as when it was made first.
    mark_->raise();
    DescribeControls(*pageMenu_, page_);
    ConnectPageClicks();
    if (pointer_)
        for (ClickLabel* label : page_.vexFrameBG->findChildren<ClickLabel*>())
            label->setCursor(*pointer_);
    Refresh();
}

void MenuWindow::ConnectPageClicks()
{
    page_.LabelMenu->OnClick([this] { Act([&] { menu_.LabelMenu_Click(); }); });
    for (int n = 1; n <= kRowCount; ++n) {
        ClickLabel* row = page_.LabValue[static_cast<size_t>(n)];
        row->OnClick([this, n] { Act([&] { menu_.LabValue_Click(n); }); });
        row->OnContextMenu([this, n](QPoint at) { ShowRowMenu(n, at); });
    }
    for (int n = 1; n <= 5; ++n)
        page_.LabOP[static_cast<size_t>(n)]->OnClick([this, n] { Act([&] { menu_.LabOP_Click(n); }); });
    for (int n = 0; n <= 2; ++n)
        page_.LabMEM[static_cast<size_t>(n)]->OnClick([this, n] { Act([&] { menu_.LabMEM_Click(n); }); });
    page_.LabC->OnClick([this] { Act([&] { menu_.LabC_Click(); }); });
    page_.LabDEC->OnClick([this] { Act([&] { menu_.LabDEC_Click(); }); });
}

template <typename Label>
void MenuWindow::SetValueText(Label* label, const QString& text, const QString& whole, bool typedText)
{
    const QString before = SpokenText(label);
    if (label->text() != text)
        label->setText(text);
    SetWholeValue(label, whole == text ? QString() : whole);
    const QString after = SpokenText(label);
    if (after == before)
        return;
    // Screen readers hear what changed, once: a key that adds to the end of
    // a typed text, or Backspace, is told as that character (not the whole
    // report again); anything else as the new text in place of the old. A
    // row's name, which says its value, changes with it.
    if (typedText && after.size() > before.size() && after.startsWith(before)) {
        QAccessibleTextInsertEvent added(label, static_cast<int>(before.size()), after.mid(before.size()));
        announcer_(&added);
    } else if (typedText && after.size() < before.size() && before.startsWith(after) && !after.isEmpty()) {
        QAccessibleTextRemoveEvent removed(label, static_cast<int>(after.size()), before.mid(after.size()));
        announcer_(&removed);
    } else {
        QAccessibleTextUpdateEvent update(label, 0, before, after);
        announcer_(&update);
    }
    if (NamesItsValue(label)) {
        QAccessibleEvent named(label, QAccessible::NameChanged);
        announcer_(&named);
    }
}

void MenuWindow::Refresh()
{
    const bool pageShown = menu_.PageShown();
    if (pageShown && !page_.Built()) {
        BuildPageArea();
        return;
    }
    if (page_.Built())
        page_.vexFrameBG->setVisible(pageShown);
    pageMenu_->setVisible(!pageShown);

    const QString caption = Text(menu_.Caption());
    if (windowTitle() != caption) {
        setWindowTitle(caption);
        QAccessibleEvent event(this, QAccessible::NameChanged);
        announcer_(&event);
    }

    if (page_.Built())
        RefreshPageArea();
    UpdateFocus();
    if (menu_.Ended())
        close();
}

void MenuWindow::RefreshPageArea()
{
    const ConverterState& s = menu_.State();
    page_.ImgTitle->SetPicture(s.PageIndex >= 1 ? &artwork_.PagePicture(s.PageIndex) : nullptr);
    page_.LabTitle->setText(Text(ShownTitle(s)));
    FitTextToWidth(page_.LabTitle, ArialFont(15.75, true));

    SetFontSize(page_.LabCalc, s.displayFontPt, false);
    // A typed report line shows its end, as far as the display holds it; a
    // screen reader reads the whole entry.
    SetValueText(page_.LabCalc,
                 FittingTail(page_.LabCalc->font(), Text(s.display), page_.LabCalc->contentsRect().width()),
                 Text(menu_.WholeDisplay()), s.entryKind == EntryKind::Text);

    const bool panels = menu_.PanelsVisible();
    for (int frame : {3, 4, 8})
        page_.vexFrame[static_cast<size_t>(frame)]->setVisible(panels);
    const auto& memory = menu_.MemoryCaptions();
    for (size_t i = 0; i < 3; ++i)
        page_.LabMEM[i]->setText(Text(memory[i]));
    // A page with memory buttons of its own (the currency page) names them so.
    DescribeMemoryButtons(page_, PageCatalogue(s.PageIndex));
    DescribeRows(page_, PageCatalogue(s.PageIndex));
    SetTextColour(page_.LabMEM[0], menu_.MrcAmber() ? kAmber : kButtonWhite);
    SetValueText(page_.LabDEC, Text(menu_.DigitsCaption()));

    const Operator amber = menu_.AmberOperator();
    for (int n = 1; n <= 5; ++n)
        SetTextColour(page_.LabOP[static_cast<size_t>(n)], OperatorOfLabel(n) == amber ? kAmber : kButtonWhite);

    int selected = 0;
    for (int n = 1; n <= kRowCount; ++n) {
        const Row& row = s.rows[static_cast<size_t>(n)];
        if (row.colour == RowColour::Selected && !row.unit.empty())
            selected = n;
        const QColor colour = row.colour == RowColour::Selected ? kSelectedRowText : kDarkBlue;
        ClickLabel* value = page_.LabValue[static_cast<size_t>(n)];
        QLabel* unit = page_.LabUnit[static_cast<size_t>(n)];
        // A row the page does not use takes neither clicks nor the focus,
        // and is no node for a screen reader.
        const bool used = !row.unit.empty();
        const QString name = used ? Text(row.unit) : QStringLiteral("Not used");
        if (value->accessibleName() != name)
            value->setAccessibleName(name);
        value->setEnabled(used);
        value->setVisible(used);
        SetValueText(value, Text(row.value));
        DrawValueCaption(value, unit, row.fontPt, s.entryKind == EntryKind::Text,
                         RowToolTip(PageCatalogue(s.PageIndex), n));
        SetTextColour(value, colour);
        unit->setText(Text(row.unit));
        FitTextToWidth(unit, ArialFont(9.75));
        SetTextColour(unit, colour);
    }
    // The band spans the selected row's value label, which holds its unit
    // caption too (where the focus mark rings a row), and a little more, so
    // that its rounded corners stay clear of the texts.
    if (selected != 0)
        page_.SelectionBand->setGeometry(
            page_.LabValue[static_cast<size_t>(selected)]->geometry().adjusted(-2, -2, 2, 2));
    page_.SelectionBand->setVisible(selected != 0);
}

void MenuWindow::UpdateFocus()
{
    const bool pageShown = menu_.PageShown();
    // A page opens with the focus on its first row; the menu comes back with
    // the focus on the button of the page just left.
    if (pageWasShown_ != pageShown) {
        if (pageShown)
            focus_.ToFirstRow();
        else
            focus_.ToMenuButton(std::max(menu_.State().PageIndex, 1));
        pageWasShown_ = pageShown;
    }
    focus_.PlaceMark(*mark_);
}

void MenuWindow::ShowRowMenu(int row, QPoint at)
{
    if (!menu_.PageShown() || menu_.Ended())
        return;
    contextRow_ = row;
    copyAction_->setEnabled(!menu_.State().rows[static_cast<size_t>(row)].value.empty());
    rowMenu_->popup(at);
}

void MenuWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (activated_)
        return;
    activated_ = true;
    // Activation runs once the window is on screen, so that its warning
    // about the regional settings stands in front of it.
    QTimer::singleShot(0, this, [this] {
        Act([&] { menu_.Form_Activate(); });
        if (!startProblem_.empty())
            Act([&] { menu_.ShowStartProblem(startProblem_); });
    });
}

void MenuWindow::paintEvent(QPaintEvent*)
{
    // A menu of more than six lines makes the window taller than the page
    // area; the strip below the area goes on in the area's last colour.
    QPainter(this).fillRect(rect(), kLightBlue);
    // The pointer, the icon and the check of the menu image's font wait for
    // the first frame: the page menu's image is all that frame shows. Posted,
    // this runs once the frame has reached the screen. The page area waits
    // for its first use (a page opened, or a question about it): a window
    // that rests on the menu does not hold it.
    if (!firstFrameSeen_) {
        firstFrameSeen_ = true;
        QTimer::singleShot(0, this, [this] { AfterFirstFrame(); });
    }
}

void MenuWindow::closeEvent(QCloseEvent* event)
{
    if (!menu_.Ended())
        menu_.Form_QueryUnload();
    event->accept();
}

bool MenuWindow::focusNextPrevChild(bool next)
{
    return focus_.Tab(next);
}

bool MenuWindow::ClipboardKey(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers modifiers = CommandModifiers(event);
    const int key = event.key();
    if (modifiers == Qt::ControlModifier && (key == Qt::Key_C || key == Qt::Key_Insert)) {
        // The row under the focus mark rather than the selected row. A row
        // without a value has nothing to copy, as its right-click Copy is
        // off: the clipboard keeps what it holds.
        const std::string text = menu_.CopyText(focus_.FocusedRow());
        if (!text.empty())
            QGuiApplication::clipboard()->setText(Text(text));
        return true;
    }
    if ((modifiers == Qt::ControlModifier && key == Qt::Key_V) ||
        (modifiers == Qt::ShiftModifier && key == Qt::Key_Insert)) {
        const std::string text = QGuiApplication::clipboard()->text().toStdString();
        Act([&] { menu_.Paste(text); });
        return true;
    }
    return false;
}

bool MenuWindow::EnterConverts() const
{
    const ConverterState& s = menu_.State();
    return focus_.FocusedRow() != 0 && focus_.FocusedButton() != nullptr && s.entryKind == EntryKind::Number &&
           s.EntryTyped && s.calc.PendingOperator == Operator::None;
}

bool MenuWindow::NavigationKey(const QKeyEvent& event)
{
    if (CommandModifiers(event) & ~Qt::ShiftModifier)
        return false;
    const bool repeat = event.isAutoRepeat();
    const int key = event.key();
    if (!menu_.PageShown()) {
        switch (key) {
        case Qt::Key_Left: focus_.MoveOnMenu(-1); return true;
        case Qt::Key_Right: focus_.MoveOnMenu(1); return true;
        case Qt::Key_Up: focus_.MoveOnMenu(-3); return true;
        case Qt::Key_Down: focus_.MoveOnMenu(3); return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            if (const int page = focus_.FocusedPageButton()) {
                if (!repeat)
                    Act([&] { menu_.LabMenu_Click(page); });
                return true;
            }
            return false;
        default:
            return false;
        }
    }
    switch (key) {
    case Qt::Key_Home:
        if (!repeat)
            Act([&] { menu_.LabelMenu_Click(); });
        return true;
    case Qt::Key_Up: focus_.MoveInColumn(-1); return true;
    case Qt::Key_Down: focus_.MoveInColumn(1); return true;
    case Qt::Key_Left: focus_.MoveAcross(-1); return true;
    case Qt::Key_Right: focus_.MoveAcross(1); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A typed number with no calculation pending goes into the row
        // under the focus mark, as Space puts it there; otherwise Enter
        // finishes the calculation or decodes the text page.
        if (EnterConverts()) {
            if (!repeat)
                focus_.FocusedButton()->Click();
            return true;
        }
        return false;
    case Qt::Key_Space:
        // Space presses the button with the focus; on the display, and on a
        // page whose typed text takes blanks, it is a key like any other.
        if (TakesBlanks(PageCatalogue(menu_.State().PageIndex)))
            return false;
        if (ClickLabel* button = focus_.FocusedButton()) {
            if (!repeat)
                button->Click();
            return true;
        }
        return false;
    default:
        return false;
    }
}

void MenuWindow::keyPressEvent(QKeyEvent* event)
{
    if (menu_.Ended())
        return;
    if (ClipboardKey(*event) || NavigationKey(*event)) {
        focus_.PlaceMark(*mark_);
        return;
    }
    if (!event->isAutoRepeat())
        pressedKeys_[KeyIdentity(*event)] = WindowsKeyCode(*event);
    int character = KeyPressCharacter(*event);
    if (character != 0)
        Act([&] { menu_.Form_KeyPress(character); });
}

void MenuWindow::keyReleaseEvent(QKeyEvent* event)
{
    if (event->isAutoRepeat())
        return;
    const auto pressed = pressedKeys_.find(KeyIdentity(*event));
    if (pressed == pressedKeys_.end())
        return;
    const int code = pressed->second;
    pressedKeys_.erase(pressed);
    if (code == 0)
        return;
    // The function keys open their pages from a page too; a page opened so
    // starts with the focus on its first row, as from the menu.
    const bool functionKey = code >= KeyF1 && code <= KeyF12;
    if (functionKey && menu_.PageShown()) {
        Act([&] { menu_.Form_KeyUp(code); });
        focus_.ToFirstRow();
        focus_.PlaceMark(*mark_);
        return;
    }
    Act([&] { menu_.Form_KeyUp(code); });
}

void MenuWindow::changeEvent(QEvent* event)
{
    // Keys held while another window takes over are released there.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        pressedKeys_.clear();
    QWidget::changeEvent(event);
}

int RunWindow(int argc, char** argv, const Regional& regional, const std::string& folder,
              const std::string& startProblem)
{
    QApplication app(argc, argv);
    MapArialToMetricTwin();
    QtDialogs dialogs;
    Menu menu(dialogs, regional, folder);
    MenuWindow window(menu);
    dialogs.SetParent(&window);
    window.SetStartProblem(startProblem);
    window.show();
    return app.exec();
}

} // namespace vex
