/*
 * Parses the arguments in one pass, stopping at the first error, --help or --version; each value
 * option writes straight into its Options field.
 */
#include "options.h"

namespace vex {

const char* const kUsage =
    "Usage: vexAEROMATE [--locale NAME] [--folder DIR] [--script FILE]\n"
    "\n"
    "  --script FILE   drive the converter from a text script (FILE - for standard\n"
    "                  input) and print its events instead of opening the window\n"
    "  --locale NAME   regional number settings by locale name, for example de_DE\n"
    "                  (default: the user's)\n"
    "  --folder DIR    the folder that holds Tech/ (default: the program's folder\n"
    "                  when its Tech/ is writable, else ~/.config/vexAEROMATE)\n"
    "  --help          this text\n"
    "  --version       the program's version\n";

ParsedOptions ParseOptions(const std::vector<std::string>& arguments)
{
    ParsedOptions parsed;
    Options& o = parsed.options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& a = arguments[i];
        // Returns at once, so a later unknown option or missing value is not reported.
        if (a == "--help" || a == "-h") {
            o.help = true;
            return parsed;
        }
        if (a == "--version") {
            o.version = true;
            return parsed;
        }
        // Points at the field that a value option fills; it stays null for anything else,
        // including a stray value.
        std::string* into = nullptr;
        if (a == "--script")
            into = &o.script;
        else if (a == "--locale")
            into = &o.locale;
        else if (a == "--folder")
            into = &o.folder;
        if (!into) {
            parsed.error = "unknown option " + a;
            return parsed;
        }
        // The next argument is taken as the value as it stands: "--locale --script" sets the
        // locale to "--script".
        if (i + 1 >= arguments.size()) {
            parsed.error = a + " needs a value";
            return parsed;
        }
        *into = arguments[++i];
        // Marks the option as given even for an empty value, which the script text alone could not
        // show.
        if (into == &o.script)
            o.haveScript = true;
    }
    return parsed;
}

} // namespace vex
