/*
 * Sorts the files of an update into the suite's folders by the last four characters of each name,
 * without regard to case, and turns each destination into a folder path. RouteFile tries the
 * extension groups in a fixed order, and anything unlisted goes to Tech. DestinationFolder then
 * places the result under the base folder, or uses the system directory as the caller gives it.
 */
#include "update_routing.h"

#include "case_insensitive_path.h"

namespace vex::launcher {

namespace {

// A name of four characters or fewer is its own key, so a bare ".exe" routes as a program. For
// "x.jpeg" the key is "jpeg", which has no dot, so it matches no group and falls through to Tech.
std::string_view LastFour(std::string_view name)
{
    return name.size() <= 4 ? name : name.substr(name.size() - 4);
}

bool KeyIn(std::string_view key, std::initializer_list<std::string_view> keys)
{
    for (const auto k : keys)
        if (platform::NamesEqualNoCase(key, k))
            return true;
    return false;
}

} // namespace

bool HasSuffixNoCase(std::string_view name, std::string_view suffix)
{
    return platform::NamesEqualNoCase(LastFour(name), suffix);
}

Destination RouteFile(std::string_view name)
{
    const std::string_view key = LastFour(name);
    if (KeyIn(key, {".EXE"}))
        return Destination::Program;
    if (KeyIn(key, {".MDB"}))
        return Destination::Database;
    if (KeyIn(key, {".TXT", ".INI", ".LOG", ".HTM"}))
        return Destination::Tech;
    if (KeyIn(key, {".AVI", ".GIF", ".TIF", ".JPG", ".WAV", ".ICO", ".BMP", ".PNG", ".FLV", ".SWF", ".MOV"}))
        return Destination::Multimedia;
    if (KeyIn(key, {".TTF", ".FOT"}))
        return Destination::Fonts;
    if (KeyIn(key, {".RTF", ".CHM", ".HLP", ".PDF"}))
        return Destination::Help;
    // The "vex" prefix and "lib.dll" ending must both match, so "VexCoreLib.DLL" goes to Library
    // while "vexgrid.ocx" goes to System; the size check keeps both substr calls in range.
    if (KeyIn(key, {".DEP", ".DLL", ".OCX", ".LIB", ".OCA", ".EXP"})) {
        // The suite's own libraries (vex...lib.dll) live with the suite.
        const bool own = name.size() >= 7 && platform::NamesEqualNoCase(name.substr(0, 3), "vex") &&
                         platform::NamesEqualNoCase(name.substr(name.size() - 7), "lib.dll");
        return own ? Destination::Library : Destination::System;
    }
    if (KeyIn(key, {".ZIP"}))
        return Destination::Skip;
    // Unlisted keys, including that of an empty name, land in Tech.
    return Destination::Tech;
}

std::string DestinationFolder(Destination d, const std::string& base, const std::string& systemDirectory)
{
    switch (d) {
    case Destination::Program: return base;
    case Destination::Database: return platform::JoinPath(base, "Database");
    case Destination::Tech: return platform::JoinPath(base, "Tech");
    case Destination::Multimedia: return platform::JoinPath(base, "Multimedia");
    case Destination::Fonts: return platform::JoinPath(base, "Fonts");
    case Destination::Help: return platform::JoinPath(base, "Help");
    case Destination::Library: return platform::JoinPath(base, "Library");
    case Destination::System: return systemDirectory;
    case Destination::Skip: break;
    }
    // Skip gets an empty folder, just as System does when the system directory is unknown.
    return {};
}

} // namespace vex::launcher
