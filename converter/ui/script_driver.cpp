#include "script_driver.h"

#include "event_text.h"
#include "menu.h"
#include "script_line.h"
#include "script_reader.h"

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
    for (;;) {
        const ScriptRead read = ReadScriptLine(script, line);
        if (read.kind == ScriptRead::Kind::End)
            break;
        ++lineNo;
        if (read.kind == ScriptRead::Kind::Failed) {
            // A script that cannot be read to its end is no complete run.
            out.flush();
            err << "vexAEROMATE: line " << lineNo << ": cannot read the script: "
                << platform::EscapeEventText(read.reason) << "\n";
            return 2;
        }
        if (read.kind == ScriptRead::Kind::TooLong) {
            out.flush();
            err << "vexAEROMATE: line " << lineNo << ": bad line (longer than " << kScriptLineLimit << " bytes)\n";
            return 2;
        }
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
