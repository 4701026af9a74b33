// What a Qt key event delivers to the converter: the character of the key
// press and the Windows key code of the key release.
#include "key_codes.h"

#include <QKeyEvent>

#include <gtest/gtest.h>

namespace vex {
namespace {

TEST(KeyCodes, CharacterOfThePressAndCodeOfTheRelease)
{
    struct Case { int key; Qt::KeyboardModifiers modifiers; const char* text; int character; int code; };
    const Case cases[] = {
        {Qt::Key_Return, Qt::NoModifier, "\r", 13, 13},
        {Qt::Key_Enter, Qt::KeypadModifier, "\r", 13, 13},
        {Qt::Key_Equal, Qt::NoModifier, "=", 13, 13},            // "=" is a second Enter key
        {Qt::Key_Escape, Qt::NoModifier, "\x1b", 27, 27},
        {Qt::Key_Backspace, Qt::NoModifier, "\b", 8, 8},
        {Qt::Key_F1, Qt::NoModifier, "", 0, 112},
        {Qt::Key_F11, Qt::NoModifier, "", 0, 122},
        {Qt::Key_F12, Qt::NoModifier, "", 0, 123},
        {Qt::Key_7, Qt::NoModifier, "7", '7', '7'},
        {Qt::Key_7, Qt::KeypadModifier, "7", '7', 103},
        {Qt::Key_Comma, Qt::NoModifier, ",", ',', 188},
        {Qt::Key_Period, Qt::KeypadModifier, ".", '.', 110},
        {Qt::Key_Plus, Qt::KeypadModifier, "+", '+', 107},
        {Qt::Key_Minus, Qt::NoModifier, "-", '-', 189},
        {Qt::Key_Asterisk, Qt::KeypadModifier, "*", '*', 106},
        {Qt::Key_Slash, Qt::KeypadModifier, "/", '/', 111},
        {Qt::Key_X, Qt::ShiftModifier, "X", 'X', 'X'},
        {Qt::Key_P, Qt::NoModifier, "p", 'p', 'P'},              // a typed "p" is not F1
        {Qt::Key_C, Qt::ControlModifier, "\x03", 0, 'C'},        // control characters type nothing
        {Qt::Key_Eacute, Qt::NoModifier, "\xC3\xA9", 0, 0},      // nor characters beyond ASCII
        {Qt::Key_Left, Qt::NoModifier, "", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers, QString::fromUtf8(c.text));
        EXPECT_EQ(KeyPressCharacter(press), c.character);
        const QKeyEvent release(QEvent::KeyRelease, c.key, c.modifiers, QString::fromUtf8(c.text));
        EXPECT_EQ(WindowsKeyCode(release), c.code);
    }
}

} // namespace
} // namespace vex
