#include "res_text.h"

#include <map>
#include <string_view>

namespace vex::launcher {

namespace {

// The launcher's string table. Each message is kept in three languages
// (Dutch at the bare number, French at 10000 + number, English at
// 20000 + number); the launcher always reads English, so only those entries
// are carried here.
const std::map<int, const char*>& StringTable()
{
    static const std::map<int, const char*> table = {
        {21008, " Registering File Date"},
        {21009, " Determine File $\\Path"},
        {21011, " Unlock File Attributes"},
        {21012, " Removing DLL/OCX from register"},
        {21013, " Copying Database to LastVersion"},
        {21018, "The following error occured during installation : "},
        {21019, "File :  "},
        {21020, "Action :  "},
        {21036, "Extracting zip archive"},
        {21037, "Deleting zip archive"},
        {21046, "Cannot find parameter in "},
        {21081, "The update cannot be completed, because the application is locked by another user ! "
                "Make sure to close all VEX software applications and try again."},
        {21082, "The update cannot be completed, because the application is locked by another user ! "
                "Make sure to close all VEX software applications and try again."},
        {21083, "Close all VEX software applications and try again."},
        {21100, " Error"},
        {21126, "The zip archive cannot be extracted !"},
        {21200, "This file is not installed, because a newer file in the support folder has the same name : "},
        {21201, "It cannot be made sure that the program runs only once, so it does not start !"},
        {21202, "This database is not installed, because it is empty : "},
    };
    return table;
}

} // namespace

std::string ResText(int number, int languageOffset)
{
    const auto& table = StringTable();
    // The sum is formed in 64 bits so that no number can overflow the lookup.
    const long long id = static_cast<long long>(languageOffset) + number;
    if (id >= 0 && id <= 0xFFFF) {
        const auto it = table.find(static_cast<int>(id));
        if (it != table.end())
            return it->second;
    }
    return " [LL " + std::to_string(number) + " ?] ";
}

std::string ResText(TextId id, int languageOffset)
{
    return ResText(static_cast<int>(id), languageOffset);
}

std::string WithPath(std::string text, const std::string& path)
{
    static constexpr std::string_view kPlaceholder = "$\\Path";
    if (const auto at = text.find(kPlaceholder); at != std::string::npos)
        text.replace(at, kPlaceholder.size(), path);
    return text;
}

} // namespace vex::launcher
