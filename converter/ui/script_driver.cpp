#include "script_driver.h"

#include "event_text.h"
#include "menu.h"

#include <cctype>
#include <cstdio>
#include <istream>
#include <ostream>

namespace vex {

using platform::EscapeEventText;

void ScriptDialogs::Beep()
{
    out_ << "beep\n";
}

void ScriptDialogs::Message(MsgIcon icon, const std::string& title, const std::string& text)
{
    const char* name = icon == MsgIcon::Exclamation ? "exclamation"
                     : icon == MsgIcon::Critical    ? "critical"
                                                    : "information";
    out_ << "message " << name << " | " << EscapeEventText(title) << " | " << EscapeEventText(text) << "\n";
}

bool ScriptDialogs::Question(const std::string& title, const std::string& text)
{
    bool yes = false;
    if (!answers.empty()) {
        yes = answers.front();
        answers.pop_front();
    }
    out_ << "question | " << EscapeEventText(title) << " | " << EscapeEventText(text) << " -> "
         << (yes ? "yes" : "no") << "\n";
    return yes;
}

std::optional<std::string> ScriptDialogs::Input(const std::string& title, const std::string& prompt,
                                                const std::string&)
{
    std::optional<std::string> answer;
    if (!inputs.empty()) {
        answer = inputs.front();
        inputs.pop_front();
    }
    out_ << "input | " << EscapeEventText(title) << " | " << EscapeEventText(prompt) << " -> "
         << (answer ? EscapeEventText(*answer) : std::string("(cancel)")) << "\n";
    return answer;
}

namespace {

std::string FontText(double pt)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", pt);
    return buf;
}

void Show(const Menu& m, std::ostream& out)
{
    const ConverterState& s = m.State();
    static const char* ops[] = {"none", "+", "-", "x", "/"};
    out << "page " << s.PageIndex << " | " << EscapeEventText(s.title) << " | "
        << (m.PageShown() ? "shown" : "menu") << "\n";
    out << "display " << EscapeEventText(s.display) << " | " << FontText(s.displayFontPt) << "\n";
    const auto& mem = m.MemoryCaptions();
    out << "calc mrc=" << (m.MrcAmber() ? "amber" : "white") << " op=" << ops[static_cast<int>(m.AmberOperator())]
        << " digits=" << EscapeEventText(m.DigitsCaption()) << " mem=" << EscapeEventText(mem[0]) << ","
        << EscapeEventText(mem[1]) << "," << EscapeEventText(mem[2])
        << " panels=" << (m.PanelsVisible() ? "shown" : "hidden") << "\n";
    for (int n = 1; n <= kRowCount; ++n) {
        const Row& r = s.rows[static_cast<size_t>(n)];
        out << "row " << n << " | " << EscapeEventText(r.unit) << " | " << EscapeEventText(r.value) << " | "
            << EscapeEventText(r.tag) << " | " << FontText(r.fontPt) << " | "
            << (r.colour == RowColour::Selected ? "selected" : "normal") << "\n";
    }
}

// A whole number in [lo, hi] from the rest of a line, or -1.
int Number(const std::string& arg, int lo, int hi)
{
    if (arg.empty() || arg.size() > 3)
        return -1;
    for (char c : arg)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return -1;
    const int n = std::stoi(arg);
    return n >= lo && n <= hi ? n : -1;
}

// The key code a typed character's key release carries: letters and digits
// their upper-case code; other characters a code the converter ignores.
int KeyCodeOfCharacter(unsigned char c)
{
    if (std::isalnum(c))
        return std::toupper(c);
    if (c == ' ')
        return 32;
    return 0;
}

void PressKey(Menu& m, int ascii, int code)
{
    int key = ascii;
    m.Form_KeyPress(key);
    if (m.Ended())
        return;
    m.Form_KeyUp(code);
}

} // namespace

int RunScript(std::istream& script, std::ostream& out, std::ostream& err,
              const Regional& regional, const std::string& folder)
{
    ScriptDialogs dialogs(out);
    Menu m(dialogs, regional, folder);
    m.Form_Load();
    m.Form_Activate();

    std::string line;
    int lineNo = 0;
    auto bad = [&](const std::string& text) {
        out.flush();
        err << "vexAEROMATE: line " << lineNo << ": bad line: " << text << "\n";
        return 2;
    };
    while (std::getline(script, line)) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // Blank lines (also of blanks and tabs only) and comments are skipped.
        if (line.find_first_not_of(" \t") == std::string::npos || line[0] == '#')
            continue;
        const size_t space = line.find(' ');
        const std::string word = line.substr(0, space);
        const std::string arg = space == std::string::npos ? std::string() : line.substr(space + 1);
        const bool page = m.PageShown();
        const bool calcShown = page && m.PanelsVisible();

        if (word == "page") {
            const int n = Number(arg, 1, 18);
            if (n < 0) return bad(line);
            if (!page) m.LabMenu_Click(n);
        } else if (word == "menu" && arg.empty()) {
            if (page) m.LabelMenu_Click();
        } else if (word == "fkey") {
            const int n = Number(arg, 1, 12);
            if (n < 0) return bad(line);
            m.Form_KeyUp(KeyF1 + n - 1);
        } else if (word == "type") {
            for (unsigned char c : arg) {
                PressKey(m, c, KeyCodeOfCharacter(c));
                if (m.Ended())
                    break;
            }
        } else if (word == "enter" && arg.empty()) {
            PressKey(m, KeyReturn, KeyReturn);
        } else if (word == "escape" && arg.empty()) {
            PressKey(m, KeyEscape, KeyEscape);
        } else if (word == "backspace" && arg.empty()) {
            PressKey(m, KeyBack, KeyBack);
        } else if (word == "row") {
            const int n = Number(arg, 1, 8);
            if (n < 0) return bad(line);
            if (page) m.LabValue_Click(n);
        } else if (word == "op") {
            const int n = Number(arg, 1, 5);
            if (n < 0) return bad(line);
            if (calcShown) m.LabOP_Click(n);
        } else if (word == "mem") {
            const int n = Number(arg, 0, 2);
            if (n < 0) return bad(line);
            if (calcShown) m.LabMEM_Click(n);
        } else if (word == "clear" && arg.empty()) {
            if (page) m.LabC_Click();
        } else if (word == "digits" && arg.empty()) {
            if (calcShown) m.LabDEC_Click();
        } else if (word == "answer") {
            dialogs.inputs.emplace_back(arg);
        } else if (word == "cancel" && arg.empty()) {
            dialogs.inputs.emplace_back(std::nullopt);
        } else if ((word == "yes" || word == "no") && arg.empty()) {
            dialogs.answers.push_back(word == "yes");
        } else if (word == "show" && arg.empty()) {
            Show(m, out);
        } else if (word == "close" && arg.empty()) {
            m.Form_QueryUnload();
        } else {
            return bad(line);
        }
        if (m.Ended())
            break; // the program has ended: later lines are not run
    }
    // The run ends after the last line or when the program ends; a run that
    // stopped on a bad line has no end line.
    out << "end\n";
    out.flush();
    return 0;
}

} // namespace vex
