/*
 * Builds the launcher's base folder from its arguments: ArgumentText joins them, TrimBlanks strips
 * the spaces around them, and SetBaseFolder falls back to the user's application-data folder when
 * nothing is left.
 */
#include "base_folder.h"

#include "c_system_folders.h"

namespace vex::launcher {

namespace {
constexpr int kCsidlAppData = 26;
}

std::string ArgumentText(const std::vector<std::string>& arguments)
{
    std::string text;
    for (size_t i = 0; i < arguments.size(); ++i) {
        if (i > 0)
            text += ' ';
        text += arguments[i];
    }
    return text;
}

std::string TrimBlanks(const std::string& text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(' ');
    // "  a b " gives first 2 and last 4, so the result is the 3 characters "a b".
    return text.substr(first, last - first + 1);
}

std::string StripTrailingBackslash(const std::string& text)
{
    // Only the blank test uses the trimmed text; the trailing check and the result use the text as
    // given.
    if (TrimBlanks(text).empty())
        return {};
    if (text.back() == '\\' || text.back() == '/')
        return text.substr(0, text.size() - 1);
    return text;
}

void SetBaseFolder(LauncherState& state)
{
    const std::string folder = TrimBlanks(ArgumentText(state.Arguments));
    if (folder.empty())
        state.BaseFolder = CSystemFolders().Path(kCsidlAppData, true, false) + "/VEX Flightbook";
    else
        state.BaseFolder = folder;
}

} // namespace vex::launcher
