#include "script_driver.h"

#include "event_text.h"
#include "menu.h"
#include "script_line.h"

#include <istream>
#include <ostream>

namespace vex {

int RunScript(std::istream& script, std::ostream& out, std::ostream& err,
              const Regional& regional, const std::string& folder)
{
    ScriptDialogs dialogs(out);
    Menu m(dialogs, regional, folder);
    m.Form_Load();
    m.Form_Activate();
    ScriptRun run{m, dialogs, out};

    std::string line;
    int lineNo = 0;
    while (std::getline(script, line)) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const ParsedLine p = ParseLine(line);
        if (p.kind == ParsedLine::Kind::Skip)
            continue;
        if (p.kind == ParsedLine::Kind::Bad) {
            // The line is echoed escaped: its bytes must not drive the terminal.
            out.flush();
            err << "vexAEROMATE: line " << lineNo << ": bad line (" << p.why << "): " << platform::EscapeEventText(line)
                << "\n";
            return 2;
        }
        if (!IsHidden(p.command->hiddenWhen, m))
            p.command->action(run, p.args);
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
