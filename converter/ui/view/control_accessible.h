#pragma once
#include <QString>

class QWidget;

namespace vex {

// What a screen reader learns of the window's controls. The clickable
// labels are push buttons with a name in words (their accessibleName), a
// description (accessibleDescription, else the tool tip) and a press action;
// a label marked as showing a value (the rows, the digits button, the
// display) gives its text as the accessible value and as a read-only text.
// The window is a window; its panels list only the controls a person can
// reach: what is hidden or kept out of the tree is not among them.
void InstallControlAccessibility();

// The label's text (a QLabel's or a ClickLabel's) is its accessible value
// and text, and its name is set apart.
void ShowTextAsValue(QWidget* label);

// A row: its accessible name and text are "unit: value" (the unit caption
// is its accessibleName; the value its text), so a screen reader reads the
// number with the unit.
void NameWithValue(QWidget* label);

// A drawing or a caption that another control's name already says: no
// node of its own.
void KeepOutOfAccessibleTree(QWidget* widget);

// The top-level window whose panels are filtered so.
void MarkAsAccessibleWindow(QWidget* window);

// A label that shows only part of its value (the display shows the end of
// a long entry): `whole` is the value a screen reader reads instead of the
// label's text; a null text takes the label's text again.
void SetWholeValue(QWidget* label, const QString& whole);

// The text a screen reader gets from a label marked by ShowTextAsValue.
QString SpokenText(const QWidget* label);

// Whether the label's accessible name says its value (NameWithValue).
bool NamesItsValue(const QWidget* label);

} // namespace vex
