#pragma once
class QKeyEvent;

namespace vex {

// The character a key press delivers to Form_KeyPress: Enter and "=" 13,
// Escape 27, Backspace 8, or the typed ASCII character; 0 when the key types
// nothing (function keys, arrows, characters outside ASCII).
int KeyPressCharacter(const QKeyEvent& event);

// The Windows key code a key release delivers to Form_KeyUp: Enter and "=" 13,
// Escape 27, Backspace 8, F1 to F12 112 to 123, letters and digits their
// upper-case character, the number pad and punctuation keys their own codes;
// 0 for keys without one.
int WindowsKeyCode(const QKeyEvent& event);

} // namespace vex
