// vexAEROMATE: the unit converter and flight calculator.
#include "menu_window.h"
#include "program_folder.h"
#include "regional_settings.h"
#include "script_driver.h"

#include <fstream>
#include <iostream>
#include <string>

namespace {

const char* kUsage =
    "Usage: vexAEROMATE [--locale NAME] [--folder DIR] [--script FILE]\n"
    "\n"
    "  --script FILE   drive the converter from a text script (FILE - for standard\n"
    "                  input) and print its events instead of opening the window\n"
    "  --locale NAME   regional number settings by locale name, for example de_DE\n"
    "                  (default: the user's)\n"
    "  --folder DIR    the folder that holds Tech/ (default: the program's folder)\n"
    "  --help          this text\n"
    "  --version       the program's version\n";

} // namespace

int main(int argc, char** argv)
{
    std::string script, locale, folder;
    bool haveScript = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) {
                std::cerr << "vexAEROMATE: " << a << " needs a value\n" << kUsage;
                return false;
            }
            into = argv[++i];
            return true;
        };
        if (a == "--help" || a == "-h") {
            std::cout << kUsage;
            return 0;
        } else if (a == "--version") {
            std::cout << "vexAEROMATE 1.0.0\n";
            return 0;
        } else if (a == "--script") {
            if (!value(script)) return 2;
            haveScript = true;
        } else if (a == "--locale") {
            if (!value(locale)) return 2;
        } else if (a == "--folder") {
            if (!value(folder)) return 2;
        } else {
            std::cerr << "vexAEROMATE: unknown option " << a << "\n" << kUsage;
            return 2;
        }
    }
    if (folder.empty())
        folder = vex::platform::ProgramFolder();
    const vex::Regional regional = vex::RegionalSettings(locale);

    if (haveScript) {
        std::ios::sync_with_stdio(false);
        if (script == "-")
            return vex::RunScript(std::cin, std::cout, std::cerr, regional, folder);
        std::ifstream in(script, std::ios::binary);
        if (!in) {
            std::cerr << "vexAEROMATE: cannot open script " << script << "\n";
            return 2;
        }
        return vex::RunScript(in, std::cout, std::cerr, regional, folder);
    }
    // Qt must not see our own options.
    char* qtArgs[] = {argv[0], nullptr};
    int qtArgc = 1;
    return vex::RunWindow(qtArgc, qtArgs, regional, folder);
}
