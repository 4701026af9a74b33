/*
 * Sets the accessible names, tool tips and descriptions of the page menu's buttons and the page
 * area's controls, and gives the row texts for a page definition. DescribeControls sets the fixed
 * controls and then hands the memory buttons and rows to DescribeMemoryButtons and DescribeRows.
 * Those two are called again with another definition when their texts must follow the page shown.
 * Every setter compares first, so a repeated call with the same texts changes nothing.
 */
#include "control_texts.h"

#include "catalogue.h"
#include "page_area_view.h"
#include "page_menu_view.h"

namespace vex {

namespace {

// An omitted description is empty, so a call without one clears any description the control had;
// the back button and a page's own memory buttons are set this way.
void Describe(QWidget* control, const QString& name, const QString& toolTip, const QString& description = {})
{
    // Each change is told to screen readers: only what differs is set.
    if (control->accessibleName() != name)
        control->setAccessibleName(name);
    if (control->toolTip() != toolTip)
        control->setToolTip(toolTip);
    if (control->accessibleDescription() != description)
        control->setAccessibleDescription(description);
}

// What a click on a row does, as its tool tip and its description.
struct RowTexts {
    const char* toolTip;
    const char* description;
};

// The order of the tests decides the case: a text-entry page gets the decoded texts for every row
// before the result test runs. A page with no resultOnly test has every row take the entry. The
// returned reference is to a function-local static, so it stays valid after the call.
const RowTexts& TextsOfRow(const PageDefinition& page, int row)
{
    static constexpr RowTexts kEntry{
        "Put the entry into this row, or take its value (Space); right click to copy",
        "Puts the entry into the row; with no entry, takes the row's value into the display"};
    static constexpr RowTexts kResult{
        "A result: take its value (Space); right click to copy",
        "Shows a result and takes no entry; a click takes the row's value into the display"};
    static constexpr RowTexts kDecoded{
        "Decode the typed text (Space or Enter); right click to copy",
        "Shows a decoded text; a click decodes the typed text into the rows, as Enter does"};
    if (page.entry == EntryKind::Text)
        return kDecoded;
    if (page.resultOnly && page.resultOnly(row))
        return kResult;
    return kEntry;
}

} // namespace

QString PageButtonToolTip(int page)
{
    const QString title = QString::fromStdString(PageCatalogue(page).title);
    const int key = FunctionKeyOfPage(page);
    // A function key of 0 means there is none, so the tip is the bare title; key 5 gives "Title
    // (F5)".
    return key == 0 ? title : QStringLiteral("%1 (F%2)").arg(title).arg(key);
}

QString RowToolTip(const PageDefinition& page, int row)
{
    return QString::fromUtf8(TextsOfRow(page, row).toolTip);
}

QString RowDescription(const PageDefinition& page, int row)
{
    return QString::fromUtf8(TextsOfRow(page, row).description);
}

void DescribeControls(PageMenuView& menu, PageAreaView& page)
{
    // LabMenu is indexed by page number, starting at 1.
    for (int n = 1; n <= kPageCount; ++n) {
        const int key = FunctionKeyOfPage(n);
        // The page's title names its button, also where the button's
        // caption is an abbreviation ("RWY Cond.").
        Describe(menu.LabMenu[static_cast<size_t>(n)], QString::fromStdString(PageCatalogue(n).title),
                 PageButtonToolTip(n),
                 key == 0 ? QStringLiteral("Opens the page") : QStringLiteral("Opens the page (F%1)").arg(key));
    }
    // Without a built page area, only the menu buttons get their texts and the page controls are
    // left as they are.
    if (!page.Built())
        return;

    Describe(page.LabelMenu, QStringLiteral("Back to the page menu"), QStringLiteral("Back to the page menu (Home)"));
    // The display gets a name and a description but no tool tip, so whatever tool tip it has
    // stays.
    page.LabCalc->setAccessibleName(QStringLiteral("Display"));
    page.LabCalc->setAccessibleDescription(QStringLiteral("The number being typed or the result"));

    // The operators keep one tool tip; both halves of the divide sign divide.
    const QString operatorTip = QStringLiteral("Press + - x / on keyboard and press ENTER or =");
    // Slot 0 is an empty placeholder, so the names line up with LabOP's indices 1 to 5; 4 and 5
    // are the two halves of the divide sign.
    const QString operatorNames[] = {{}, QStringLiteral("Add"), QStringLiteral("Subtract"),
                                     QStringLiteral("Multiply"), QStringLiteral("Divide"), QStringLiteral("Divide")};
    for (size_t n = 1; n <= 5; ++n)
        Describe(page.LabOP[n], operatorNames[n], operatorTip);

    // The clear and digits buttons keep their tool tips as they always read.
    Describe(page.LabC, QStringLiteral("Clear"), QStringLiteral(" Clear "),
             QStringLiteral("Clears the entry and the rows (Escape)"));
    Describe(page.LabDEC, QStringLiteral("Number of digits"), QStringLiteral(" Change number of digits "),
             QStringLiteral("Changes the number of digits the rows show"));
    // The memory buttons and rows start from catalogue entry 0's definition and change only when
    // these functions are called again with another definition.
    DescribeMemoryButtons(page, PageCatalogue(0));

    DescribeRows(page, PageCatalogue(0));
}

void DescribeRows(PageAreaView& page, const PageDefinition& shown)
{
    for (int n = 1; n <= kRowCount; ++n) {
        ClickLabel* row = page.LabValue[static_cast<size_t>(n)];
        const QString description = RowDescription(shown, n);
        if (row->accessibleDescription() != description)
            row->setAccessibleDescription(description);
    }
}

void DescribeMemoryButtons(PageAreaView& page, const PageDefinition& shown)
{
    // The page's own three buttons take their names and tool tips from ownButtons, and their
    // descriptions are cleared.
    if (shown.memoryButton) {
        for (size_t n = 0; n < 3; ++n)
            Describe(page.LabMEM[n], QString::fromUtf8(shown.ownButtons[n].name),
                     QString::fromUtf8(shown.ownButtons[n].toolTip));
        return;
    }
    Describe(page.LabMEM[0], QStringLiteral("Memory recall"), QStringLiteral("Memory recall; press twice to clear"));
    Describe(page.LabMEM[1], QStringLiteral("Add to memory"), QStringLiteral("Add to memory"));
    Describe(page.LabMEM[2], QStringLiteral("Subtract from memory"), QStringLiteral("Subtract from memory"));
}

} // namespace vex
