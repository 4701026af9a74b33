#include "paste_keys.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace vex {

namespace {

bool At(const std::string& text, size_t i, const std::string& what)
{
    return !what.empty() && text.compare(i, what.size(), what) == 0;
}

// The bytes of a blank at position i of text, 0 when none starts there.
size_t BlankAt(const std::string& text, size_t i)
{
    static const char* const blanks[] = {" ", "\t", "\r", "\n", "\xC2\xA0", "\xE2\x80\xAF", "\xE2\x80\x89"};
    for (const char* b : blanks)
        if (At(text, i, b))
            return std::strlen(b);
    return 0;
}

bool IsDigit(char c)
{
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

} // namespace

std::optional<std::string> NumberKeys(const std::string& text, const Regional& r)
{
    const bool ownGroup = r.group != "." && r.group != ",";
    const bool ownDecimal = r.decimal != "." && r.decimal != ",";
    // The text reduced to digits, "-", "." and ","; 'd' stands for a
    // regional decimal symbol that is neither "." nor ",".
    std::string marks;
    for (size_t i = 0; i < text.size();) {
        size_t skip = BlankAt(text, i);
        if (skip == 0 && ownGroup && At(text, i, r.group))
            skip = r.group.size();
        if (skip > 0) {
            i += skip;
        } else if (ownDecimal && At(text, i, r.decimal)) {
            marks += 'd';
            i += r.decimal.size();
        } else if (IsDigit(text[i]) || text[i] == '-' || text[i] == '.' || text[i] == ',') {
            marks += text[i++];
        } else {
            return std::nullopt;
        }
    }
    if (marks.find('-', 1) != std::string::npos)
        return std::nullopt;

    std::string kinds; // the separator kinds, in order of first appearance
    for (char c : marks)
        if ((c == '.' || c == ',' || c == 'd') && kinds.find(c) == std::string::npos)
            kinds += c;
    auto count = [&](char k) { return static_cast<size_t>(std::count(marks.begin(), marks.end(), k)); };
    const char regionalDecimal = ownDecimal ? 'd' : r.decimal[0];
    char decimal = 0, group = 0;
    if (kinds.size() == 1) {
        if (count(kinds[0]) == 1)
            decimal = kinds[0];
        else if (!ownGroup && kinds[0] == r.group[0])
            group = kinds[0];
        else
            return std::nullopt;
    } else if (kinds.size() == 2) {
        if (kinds.find(regionalDecimal) == std::string::npos || count(regionalDecimal) != 1)
            return std::nullopt;
        decimal = regionalDecimal;
        group = kinds[0] == decimal ? kinds[1] : kinds[0];
    } else if (kinds.size() > 2) {
        return std::nullopt;
    }

    std::string keys;
    size_t whole = 0, fraction = 0;
    bool afterDecimal = false, significant = false;
    for (size_t i = 0; i < marks.size(); ++i) {
        const char c = marks[i];
        if (c == '-') {
            keys += c;
        } else if (c == group) {
            if (afterDecimal || i == 0 || !IsDigit(marks[i - 1]) || i + 1 == marks.size() || !IsDigit(marks[i + 1]))
                return std::nullopt;
        } else if (c == decimal) {
            afterDecimal = true;
            keys += '.';
        } else {
            keys += c;
            if (afterDecimal)
                ++fraction;
            else if (significant || c != '0') {
                significant = true;
                ++whole;
            }
        }
    }
    if (keys.find_first_of("0123456789") == std::string::npos || whole > 15 || fraction > 14)
        return std::nullopt;
    return keys;
}

namespace {

// Digits and "/", one to eight, blanks dropped.
std::optional<std::string> GroupKeys(const std::string& text)
{
    std::string keys;
    for (size_t i = 0; i < text.size();) {
        if (const size_t skip = BlankAt(text, i)) {
            i += skip;
            continue;
        }
        if (!IsDigit(text[i]) && text[i] != '/')
            return std::nullopt;
        keys += text[i++];
    }
    if (keys.empty() || keys.size() > 8)
        return std::nullopt;
    return keys;
}

// The eight characters of a METAR runway state group (R24L/290152), ""
// for a group of a centre runway; nullopt when the word is no such group.
std::optional<std::string> MetarRunwayGroup(const std::string& word)
{
    const size_t slash = word.find('/');
    if (word.size() < 4 || word[0] != 'R' || (slash != 3 && slash != 4) || word.size() != slash + 7)
        return std::nullopt;
    if (!IsDigit(word[1]) || !IsDigit(word[2]))
        return std::nullopt;
    for (size_t i = slash + 1; i < word.size(); ++i)
        if (!IsDigit(word[i]) && word[i] != '/')
            return std::nullopt;
    const int runway = (word[1] - '0') * 10 + (word[2] - '0');
    const char side = slash == 4 ? word[3] : 0;
    const std::string state = word.substr(slash + 1);
    if ((runway == 88 || runway == 99) && side == 0)
        return word.substr(1, 2) + state;
    if (runway < 1 || runway > 36)
        return std::nullopt;
    if (side == 0 || side == 'L')
        return word.substr(1, 2) + state;
    if (side == 'R')
        return std::to_string(runway + 50) + state;
    if (side == 'C')
        return std::string();
    return std::nullopt;
}

// A word of a METAR as its groups are read: letters in upper case, as
// reports are printed, and without the "=" that ends the report.
std::string MetarWord(std::string word)
{
    if (!word.empty() && word.back() == '=')
        word.pop_back();
    for (char& c : word)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return word;
}

// The eight characters of the first METAR runway state group among the
// words of a text; nullopt when there is none or it names a centre runway.
std::optional<std::string> FirstMetarRunwayGroup(const std::string& text)
{
    std::string word;
    for (size_t i = 0; i <= text.size();) {
        const size_t skip = i < text.size() ? BlankAt(text, i) : 1;
        if (skip == 0) {
            word += text[i++];
            continue;
        }
        if (const std::optional<std::string> group = MetarRunwayGroup(MetarWord(word)))
            return group->empty() ? std::nullopt : group;
        word.clear();
        i += skip;
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> SnowtamKeys(const std::string& text)
{
    if (std::optional<std::string> keys = GroupKeys(text))
        return keys;
    return FirstMetarRunwayGroup(text);
}

std::string PastedText(const std::string& text)
{
    std::string out;
    bool blank = false;
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        size_t skip = BlankAt(text, i);
        if (skip == 0 && (c < 0x20 || c == 0x7F))
            skip = 1;
        if (skip > 0) {
            blank = true;
            i += skip;
            continue;
        }
        if (blank)
            out += ' ';
        blank = false;
        out += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : text[i];
        ++i;
    }
    if (blank)
        out += ' ';
    return out;
}

} // namespace vex
