#include "private_profile.h"

#include "atomic_file.h"
#include "case_insensitive_path.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string_view>
#include <vector>

namespace vex::platform {
namespace {

// One line of the file: its text and the terminator that followed it
// ("\r\n", "\n", "\r", or "" for a last line without one).
struct Line {
    std::string text;
    std::string end;
};

std::vector<Line> SplitLines(const std::string& content)
{
    std::vector<Line> lines;
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < content.size()) {
        const char c = content[i];
        if (c == '\r' || c == '\n') {
            std::size_t next = i + 1;
            if (c == '\r' && next < content.size() && content[next] == '\n')
                ++next;
            lines.push_back({content.substr(start, i - start), content.substr(i, next - i)});
            start = i = next;
        } else {
            ++i;
        }
    }
    if (start < content.size())
        lines.push_back({content.substr(start), ""});
    return lines;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view s)
{
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// What one line means to the reader.
struct Parsed {
    enum Kind { Blank, Comment, Section, Entry } kind = Blank;
    std::string_view name;  // section or key name, trimmed
    std::string_view value; // entry value, trimmed
};

Parsed Parse(std::string_view text)
{
    const std::string_view t = Trim(text);
    if (t.empty())
        return {};
    if (t.front() == ';')
        return {Parsed::Comment, {}, {}};
    if (t.front() == '[') {
        std::string_view inner = t.substr(1);
        const auto close = inner.find(']');
        if (close != std::string_view::npos)
            inner = inner.substr(0, close);
        return {Parsed::Section, Trim(inner), {}};
    }
    const auto eq = t.find('=');
    if (eq == std::string_view::npos)
        return {Parsed::Entry, t, {}};
    return {Parsed::Entry, Trim(t.substr(0, eq)), Trim(t.substr(eq + 1))};
}

// Where a key sits in the file: the line of its section's header, the
// last non-blank line of that section, and the key's own line.
struct Location {
    std::optional<std::size_t> section;
    std::size_t sectionLast = 0;
    std::optional<std::size_t> key;
};

Location Find(const std::vector<Line>& lines, std::string_view section, std::string_view key)
{
    Location at;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Parsed p = Parse(lines[i].text);
        if (p.kind == Parsed::Section) {
            if (at.section)
                break; // only the first section of that name counts
            if (NamesEqualNoCase(p.name, section))
                at.section = at.sectionLast = i;
            continue;
        }
        if (!at.section)
            continue;
        if (p.kind != Parsed::Blank)
            at.sectionLast = i;
        if (p.kind == Parsed::Entry && !at.key && NamesEqualNoCase(p.name, key))
            at.key = i;
    }
    return at;
}

std::optional<std::string> ReadFile(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad())
        return std::nullopt;
    return bytes.str();
}

bool HoldsLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

bool IsSafeName(std::string_view name)
{
    const std::string_view t = Trim(name);
    return !t.empty() && t.front() != ';' && !HoldsLineBreak(t) && t.find_first_of("=[]") == std::string_view::npos;
}

std::string StripQuotes(std::string_view v)
{
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    return std::string(v);
}

std::string Join(const std::vector<Line>& lines)
{
    std::string out;
    for (const Line& l : lines)
        out += l.text + l.end;
    return out;
}

// New lines follow the file's own line ending; a new file gets CR LF.
std::string LineEnding(const std::vector<Line>& lines)
{
    for (const Line& l : lines)
        if (!l.end.empty())
            return l.end;
    return "\r\n";
}

} // namespace

std::string ReadPrivateProfileString(const std::string& section, const std::string& key, const std::string& file)
{
    const auto content = ReadFile(file);
    if (!content)
        return {};
    const std::vector<Line> lines = SplitLines(*content);
    const Location at = Find(lines, Trim(section), Trim(key));
    if (!at.key)
        return {};
    std::string value = StripQuotes(Parse(lines[*at.key].text).value);
    // Characters, not bytes: a UTF-8 character is never cut in two.
    std::size_t characters = 0;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if ((static_cast<unsigned char>(value[i]) & 0xC0) == 0x80)
            continue;
        if (++characters > kProfileBufferSize - 1) {
            value.resize(i);
            break;
        }
    }
    return value;
}

bool WritePrivateProfileString(const std::string& section, const std::string& key, const std::string& value,
                               const std::string& file)
{
    if (!IsSafeName(section) || !IsSafeName(key) || HoldsLineBreak(value))
        return false;

    const auto content = ReadFile(file);
    std::error_code ec;
    if (!content && std::filesystem::exists(file, ec))
        return false; // never replace a file that could not be read
    std::vector<Line> lines = content ? SplitLines(*content) : std::vector<Line>{};
    const std::string eol = LineEnding(lines);
    const Location at = Find(lines, Trim(section), Trim(key));

    if (at.key) {
        Line& line = lines[*at.key];
        line.text = std::string(Parse(line.text).name) + "=" + value;
    } else if (at.section) {
        Line& last = lines[at.sectionLast];
        if (last.end.empty())
            last.end = eol;
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at.sectionLast + 1),
                     Line{std::string(Trim(key)) + "=" + value, eol});
    } else {
        if (!lines.empty()) {
            if (lines.back().end.empty())
                lines.back().end = eol;
            if (!Trim(lines.back().text).empty())
                lines.push_back({"", eol});
        }
        lines.push_back({"[" + std::string(Trim(section)) + "]", eol});
        lines.push_back({std::string(Trim(key)) + "=" + value, eol});
    }
    return ReplaceFileAtomically(file, Join(lines));
}

} // namespace vex::platform
