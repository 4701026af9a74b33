#include "private_profile.h"

#include "atomic_file.h"
#include "case_insensitive_path.h"
#include "file_lock.h"
#include "regular_file_read.h"

#include <optional>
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

// The file as lines, with the UTF-8 byte-order mark that many editors put
// at its start held apart: it belongs to no line, and a rewrite keeps it.
struct Text {
    std::string mark;
    std::vector<Line> lines;
};

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

Text SplitLines(std::string_view content)
{
    Text text;
    if (content.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        text.mark = kByteOrderMark;
        content.remove_prefix(kByteOrderMark.size());
    }
    std::vector<Line>& lines = text.lines;
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < content.size()) {
        const char c = content[i];
        if (c == '\r' || c == '\n') {
            std::size_t next = i + 1;
            if (c == '\r' && next < content.size() && content[next] == '\n')
                ++next;
            lines.push_back({std::string(content.substr(start, i - start)), std::string(content.substr(i, next - i))});
            start = i = next;
        } else {
            ++i;
        }
    }
    if (start < content.size())
        lines.push_back({std::string(content.substr(start)), ""});
    return text;
}

// Space, tab, vertical tab, form feed and Ctrl-Z (the old end-of-file mark
// that some editors still leave); a no-break space and every other byte
// are text.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\x1A'; }

std::string_view Trim(std::string_view s)
{
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// What one line means to the reader. A line that starts with '[' and holds
// a ']' is a section header named by what stands between the first '[' and
// the last ']'; every other non-blank line is an entry, also one that
// starts with ';' or with a '[' that is never closed.
struct Parsed {
    enum Kind { Blank, Section, Entry } kind = Blank;
    std::string_view name;  // section or key name, trimmed
    std::string_view value; // entry value, trimmed
};

Parsed Parse(std::string_view text)
{
    const std::string_view t = Trim(text);
    if (t.empty())
        return {};
    const auto close = t.rfind(']');
    if (t.front() == '[' && close != std::string_view::npos)
        return {Parsed::Section, Trim(t.substr(1, close - 1)), {}};
    const auto eq = t.find('=');
    if (eq == std::string_view::npos)
        return {Parsed::Entry, t, {}};
    return {Parsed::Entry, Trim(t.substr(0, eq)), Trim(t.substr(eq + 1))};
}

// Where a key sits in the file: the line of its section's header, the
// last non-blank line of that section, and the key's own line. The lines
// before the first header form the section with the empty name, which has
// no header line; a header whose name is empty starts a section that no
// name reaches.
struct Location {
    std::optional<std::size_t> section;
    std::size_t sectionLast = 0;
    std::optional<std::size_t> key;
};

Location Find(const std::vector<Line>& lines, std::string_view section, std::string_view key)
{
    Location at;
    bool inside = section.empty();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Parsed p = Parse(lines[i].text);
        if (p.kind == Parsed::Section) {
            if (inside)
                break; // only the first section of that name counts
            if (!section.empty() && NamesEqualNoCase(p.name, section)) {
                inside = true;
                at.section = at.sectionLast = i;
            }
            continue;
        }
        if (!inside)
            continue;
        if (p.kind != Parsed::Blank)
            at.sectionLast = i;
        if (p.kind == Parsed::Entry && !at.key && NamesEqualNoCase(p.name, key))
            at.key = i;
    }
    return at;
}

// Settings files larger than this are left alone: no settings file comes
// near it, and reading a device or a runaway file must end.
constexpr std::size_t kProfileFileMaxBytes = std::size_t{16} << 20;

RegularFileRead ReadProfileFile(const std::string& file) { return ReadRegularFile(file, kProfileFileMaxBytes); }

// The length of the valid UTF-8 sequence that starts at `at`, or 0 when the
// byte there starts none (a stray continuation byte, an overlong form, a
// surrogate, a code point beyond U+10FFFF, a sequence cut short).
std::size_t Utf8SequenceAt(std::string_view s, std::size_t at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned lead = byte(at);
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    unsigned low = 0x80;
    unsigned high = 0xBF; // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0;
        else if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    if (s.size() - at < length || byte(at + 1) < low || byte(at + 1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i)
        if ((byte(at + i) & 0xC0) != 0x80)
            return 0;
    return length;
}

// The first `count` characters of `s`: a valid UTF-8 sequence is one
// character and is never cut; any other byte is a character of its own.
std::string FirstCharacters(std::string s, std::size_t count)
{
    std::size_t end = 0;
    for (std::size_t characters = 0; end < s.size() && characters < count; ++characters) {
        const std::size_t length = Utf8SequenceAt(s, end);
        end += length == 0 ? 1 : length;
    }
    s.resize(end);
    return s;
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

std::string Join(const Text& text)
{
    std::string out = text.mark;
    for (const Line& l : text.lines)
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
    const RegularFileRead content = ReadProfileFile(file);
    if (content.outcome != RegularFileRead::Outcome::Read)
        return {};
    const std::vector<Line> lines = SplitLines(content.bytes).lines;
    const Location at = Find(lines, Trim(section), Trim(key));
    if (!at.key)
        return {};
    return FirstCharacters(StripQuotes(Parse(lines[*at.key].text).value), kProfileBufferSize - 1);
}

namespace {

// Sets one key in the lines of a file read as the reader reads it.
void SetKey(Text& text, std::string_view section, std::string_view key, const std::string& value)
{
    std::vector<Line>& lines = text.lines;
    const std::string eol = LineEnding(lines);
    const Location at = Find(lines, section, key);
    if (at.key) {
        Line& line = lines[*at.key];
        line.text = std::string(Parse(line.text).name) + "=" + value;
    } else if (at.section) {
        Line& last = lines[at.sectionLast];
        if (last.end.empty())
            last.end = eol;
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at.sectionLast + 1),
                     Line{std::string(key) + "=" + value, eol});
    } else {
        if (!lines.empty()) {
            if (lines.back().end.empty())
                lines.back().end = eol;
            if (!Trim(lines.back().text).empty())
                lines.push_back({"", eol});
        }
        lines.push_back({"[" + std::string(section) + "]", eol});
        lines.push_back({std::string(key) + "=" + value, eol});
    }
}

} // namespace

namespace {

FileError UnsafeText()
{
    FileError error = FileErrorNumber(kErrPathFileAccess);
    error.description = "The text cannot be stored in a settings file.";
    error.cause = "the text to store would change the file's lines or sections";
    return error;
}

} // namespace

FileError WritePrivateProfileStrings(const std::string& section, const std::vector<ProfileEntry>& entries,
                                     const std::string& file, std::chrono::milliseconds lockWait,
                                     const std::atomic<bool>* cancel)
{
    if (!IsSafeName(section))
        return UnsafeText();
    for (const ProfileEntry& e : entries)
        if (!IsSafeName(e.key) || HoldsLineBreak(e.value))
            return UnsafeText();

    // What can be refused as it is now is refused before anything is made.
    std::string written;
    if (FileError refused = CheckReplaceable(file, &written))
        return refused;
    // The read, the change and the replace form one step for the other
    // writers of the file: none of them reads before this one has replaced
    // the file, so no write is lost, and none of their temporary files is
    // live while the leftovers are removed.
    // Two names of one file (a link beside it) share the lock of the file
    // they name.
    FileWriteLock lock(written);
    if (FileError error = lock.Acquire(lockWait, cancel))
        return error;
    RemoveWriteLeftovers(file);
    const RegularFileRead content = ReadProfileFile(file);
    if (content.outcome == RegularFileRead::Outcome::Refused) // never replace what could not be read whole
        return WithCause(FileErrorNumber(kErrPathFileAccess), "it is no regular file of at most 16 MiB");
    Text text = SplitLines(content.bytes);
    for (const ProfileEntry& e : entries)
        SetKey(text, Trim(section), Trim(e.key), e.value);
    return ReplaceFileAtomically(file, Join(text));
}

bool WritePrivateProfileString(const std::string& section, const std::string& key, const std::string& value,
                               const std::string& file)
{
    return !WritePrivateProfileStrings(section, {{key, value}}, file);
}

} // namespace vex::platform
