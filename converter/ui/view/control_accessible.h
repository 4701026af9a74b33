#pragma once
class QLabel;

namespace vex {

// What a screen reader learns of the window's controls. The clickable
// labels are push buttons with a name in words (their accessibleName), a
// description (accessibleDescription, else the tool tip) and a press action;
// a label marked as showing a value (the rows, the digits button, the
// display) gives its text as the accessible value.
void InstallControlAccessibility();

// The label's text is its accessible value, and its name is set apart.
void ShowTextAsValue(QLabel* label);

} // namespace vex
