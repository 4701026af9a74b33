#include "update_check.h"

#include "case_insensitive_path.h"
#include "file_stamp.h"
#include "file_actions.h"
#include "folder_listing.h"
#include "hand_over.h"
#include "ini_values.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace vex::launcher {

std::int64_t StoredStampValue(const std::string& text)
{
    // The leading numeric part, "." as the decimal point whatever the
    // region: blanks, a sign, digits, a fraction and an exponent.
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    std::size_t end = i;
    if (end < text.size() && (text[end] == '+' || text[end] == '-'))
        ++end;
    const std::size_t digitsFrom = end;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9')
        ++end;
    if (end < text.size() && text[end] == '.') {
        ++end;
        while (end < text.size() && text[end] >= '0' && text[end] <= '9')
            ++end;
    }
    if (end == digitsFrom || (end == digitsFrom + 1 && text[digitsFrom] == '.'))
        return 0;
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        std::size_t exp = end + 1;
        if (exp < text.size() && (text[exp] == '+' || text[exp] == '-'))
            ++exp;
        if (exp < text.size() && text[exp] >= '0' && text[exp] <= '9') {
            while (exp < text.size() && text[exp] >= '0' && text[exp] <= '9')
                ++exp;
            end = exp;
        }
    }
    const std::string number = text.substr(i, end - i);
    const double value = std::strtod(number.c_str(), nullptr);
    const double rounded = std::nearbyint(value); // halves to even
    if (!std::isfinite(rounded) || rounded < std::numeric_limits<std::int32_t>::min() ||
        rounded > std::numeric_limits<std::int32_t>::max())
        return 0;
    return static_cast<std::int64_t>(rounded);
}

bool Update_Check(const LauncherState& state, LauncherUi& ui)
{
    ui.SetBusyPointer(true);
    const std::string ini = platform::JoinPath(state.BaseFolder, "tech/vexsoft.ini");
    const std::string storedText = ReadIniValue("vexSoft", "Update", ini, false, state, ui);
    const std::int64_t stored = StoredStampValue(storedText);

    const std::string support = platform::ResolveNoCase(platform::JoinPath(state.BaseFolder, "support"));
    bool updateWaits = false;
    for (const std::string& name : ListFolder(support, "*.*")) {
        if (FileStamp(platform::JoinPath(support, name)) > stored) {
            updateWaits = true;
            break;
        }
    }
    // A suite with nothing installed and nothing to install gets the
    // message that says what to do when the logbook program is not found;
    // the missing stamp would only come before it as a puzzle.
    const bool applicationFound =
        platform::FileExists(platform::ResolveNoCase(platform::JoinPath(state.BaseFolder, kApplicationName)));
    if (storedText.empty() && (updateWaits || applicationFound))
        ReportMissingIniValue("vexSoft", "Update", ini, state, ui);
    if (updateWaits)
        ui.SetProgressControlsVisible(true);
    return updateWaits;
}

} // namespace vex::launcher
