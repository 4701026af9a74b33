// The reading of runway condition reports out of a SNOWTAM or a single line.
#include "runway_condition_report.h"

#include <algorithm>
#include <charconv>

namespace vex {

namespace {

constexpr std::string_view kNoReport =
    "No runway condition report found.\r\rPaste a SNOWTAM, or a line such as "
    "09L 5/5/5 100/100/100 NR/NR/NR WET/WET/WET.";
constexpr std::string_view kBadCode = "Invalid runway condition code (range 0 - 6)";
constexpr std::string_view kUnknownSurface = "Unknown surface description: ";

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool AllDigits(std::string_view s)
{
    return !s.empty() && std::all_of(s.begin(), s.end(), IsDigit);
}

// The number of a text of digits; the callers bound its length.
int Number(std::string_view digits)
{
    int n = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), n);
    return n;
}

// The text with every run of blanks made one space, none at either end.
std::string OneSpaced(std::string_view text)
{
    std::string out;
    for (char c : text) {
        if (!IsBlank(c))
            out += c;
        else if (!out.empty() && out.back() != ' ')
            out += ' ';
    }
    if (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}

// Where the stop-end surface ends: at a blank, at the closing parenthesis
// of a SNOWTAM without remarks, at a full stop or at the "=" of a message's
// end (or at the end of the text).
bool EndsSurface(char c)
{
    return c == ' ' || c == ')' || c == '.' || c == '=';
}

// The item letters of a SNOWTAM's lettered form, "A)" to "T)" (no "Q)").
bool IsItemLetter(char c)
{
    return c >= 'A' && c <= 'T' && c != 'Q';
}

// A cleared width: two digits, perhaps followed by what ends a report.
std::optional<std::string_view> Width(std::string_view word)
{
    while (!word.empty() && EndsSurface(word.back()))
        word.remove_suffix(1);
    if (word.size() != 2 || !AllDigits(word))
        return std::nullopt;
    return word;
}

// The three parts of a word "a/b/c"; nullopt for any other word.
std::optional<std::array<std::string_view, 3>> Triple(std::string_view word)
{
    const size_t first = word.find('/');
    if (first == std::string_view::npos)
        return std::nullopt;
    const size_t second = word.find('/', first + 1);
    if (second == std::string_view::npos || word.find('/', second + 1) != std::string_view::npos)
        return std::nullopt;
    return std::array<std::string_view, 3>{word.substr(0, first), word.substr(first + 1, second - first - 1),
                                           word.substr(second + 1)};
}

// The assessment time MMDDhhmm; a text of eight digits that is no time of
// the year is none.
std::optional<AssessmentTime> Time(std::string_view word)
{
    if (word.size() != 8 || !AllDigits(word))
        return std::nullopt;
    static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const AssessmentTime t{Number(word.substr(0, 2)), Number(word.substr(2, 2)), Number(word.substr(4, 2)),
                           Number(word.substr(6, 2))};
    if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > kDays[t.month - 1] || t.hour > 23 || t.minute > 59)
        return std::nullopt;
    return t;
}

// A runway designator: 01 to 36, optionally followed by L, C or R.
bool IsDesignator(std::string_view word)
{
    if (word.size() == 3 && (word[2] == 'L' || word[2] == 'C' || word[2] == 'R'))
        word.remove_suffix(1);
    if (word.size() != 2 || !AllDigits(word))
        return false;
    const int n = Number(word);
    return n >= 1 && n <= 36;
}

// The three codes "d/d/d"; a code of more than one digit is read too, so
// that it is refused rather than passed over.
std::optional<std::array<int, 3>> Codes(std::string_view word)
{
    const auto parts = Triple(word);
    if (!parts)
        return std::nullopt;
    std::array<int, 3> codes{};
    for (size_t i = 0; i < 3; ++i) {
        if ((*parts)[i].size() > 3 || !AllDigits((*parts)[i]))
            return std::nullopt;
        codes[i] = Number((*parts)[i]);
    }
    return codes;
}

// Three coverages (NR, 25, 50, 75, 100) or three depths (NR, two or three
// digits of millimetres); nullopt stands for NR.
using Amounts = std::array<std::optional<int>, 3>;

std::optional<Amounts> Amounts3(std::string_view word, bool (*valid)(std::string_view))
{
    const auto parts = Triple(word);
    if (!parts)
        return std::nullopt;
    Amounts amounts;
    for (size_t i = 0; i < 3; ++i) {
        const std::string_view p = (*parts)[i];
        if (p == "NR")
            continue;
        if (!valid(p))
            return std::nullopt;
        amounts[i] = Number(p);
    }
    return amounts;
}

bool IsCoverage(std::string_view p)
{
    return p == "25" || p == "50" || p == "75" || p == "100";
}

bool IsDepth(std::string_view p)
{
    return (p.size() == 2 || p.size() == 3) && AllDigits(p);
}

// The words of a one-spaced text, as views into it.
std::vector<std::string_view> Words(std::string_view text)
{
    std::vector<std::string_view> words;
    for (size_t at = 0; at < text.size();) {
        size_t end = text.find(' ', at);
        if (end == std::string_view::npos)
            end = text.size();
        words.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return words;
}

// The one-spaced text without the item letters of the lettered form, so
// that "B) 02170135 C) 09R D) 5/2/2 ... G) WET/SLUSH/SLUSH H) 40" reads as
// the unlettered line does. The letters only label the items: the time
// (B), runway (C), codes (D), coverages (E), depths (F), surfaces (G) and
// width (H) stand in the same order in both forms, and what the other items
// hold (the aerodrome, the situational-awareness items) is passed over in
// both.
std::string WithoutItemLetters(std::string_view spaced)
{
    std::string out;
    for (std::string_view word : Words(spaced)) {
        if (word.size() >= 2 && IsItemLetter(word[0]) && word[1] == ')')
            word.remove_prefix(2);
        if (word.empty())
            continue;
        if (!out.empty())
            out += ' ';
        out += word;
    }
    return out;
}

// Reads one report from its designator on; stops at the first fault.
class ReportReader {
public:
    ReportReader(std::string_view text, const std::vector<std::string_view>& words)
        : text_(text), words_(words)
    {
    }

    // Whether word i starts a report: a designator followed by three codes.
    bool StartsReport(size_t i) const
    {
        return i + 1 < words_.size() && IsDesignator(words_[i]) && Codes(words_[i + 1]).has_value();
    }

    // Reads the report whose designator is word i; gives the index of the
    // first word after it. An incomplete report (the text ends before its
    // surfaces) gives nullopt and no refusal: it is none.
    std::optional<size_t> Read(size_t i, RunwayReport& report, std::string& refusal) const
    {
        report.runway = std::string(words_[i]);
        const std::array<int, 3> codes = *Codes(words_[i + 1]);
        if (std::any_of(codes.begin(), codes.end(), [](int c) { return c > 6; })) {
            refusal = kBadCode;
            return std::nullopt;
        }
        size_t k = i + 2;
        Amounts coverage, depth;
        if (k < words_.size()) {
            if (const auto c = Amounts3(words_[k], IsCoverage)) {
                coverage = *c;
                ++k;
            }
        }
        if (k < words_.size()) {
            if (const auto d = Amounts3(words_[k], IsDepth)) {
                depth = *d;
                ++k;
            }
        }
        if (k >= words_.size())
            return std::nullopt;
        size_t at = Offset(words_[k]);
        for (size_t t = 0; t < 3; ++t) {
            RunwayThird& third = report.thirds[t];
            third.code = codes[t];
            third.coverage = coverage[t];
            third.depth = depth[t];
            const bool last = t == 2;
            const size_t length = SurfaceAt(at, last);
            if (length == 0) {
                refusal = std::string(kUnknownSurface) + UnknownSurface(at, last);
                return std::nullopt;
            }
            third.surface = std::string(text_.substr(at, length));
            at += length + (last ? 0 : 1);
        }
        // The words after the surfaces: a width, unless two digits begin the
        // next report (a designator without a letter).
        size_t next = k;
        while (next < words_.size() && Offset(words_[next]) < at)
            ++next;
        if (next < words_.size() && !StartsReport(next)) {
            if (const auto width = Width(words_[next])) {
                report.width = std::string(*width);
                ++next;
            }
        }
        return next;
    }

private:
    size_t Offset(std::string_view word) const { return static_cast<size_t>(word.data() - text_.data()); }

    // The length of the longest listed description at `at` that ends where a
    // surface ends: at a "/" for the first two; for the last at the text's
    // end or a character that ends it (EndsSurface). 0 when none does.
    size_t SurfaceAt(size_t at, bool last) const
    {
        size_t best = 0;
        for (std::string_view d : SurfaceDescriptions()) {
            if (text_.compare(at, d.size(), d) != 0 || d.size() <= best)
                continue;
            const size_t end = at + d.size();
            const bool ends =
                last ? (end == text_.size() || EndsSurface(text_[end])) : (end < text_.size() && text_[end] == '/');
            if (ends)
                best = d.size();
        }
        return best;
    }

    // The text that stands where a surface should: up to the next "/" (the
    // last surface: up to what ends it); just its first word when that runs
    // longer than any description.
    std::string UnknownSurface(size_t at, bool last) const
    {
        std::string_view rest = text_.substr(std::min(at, text_.size()));
        const size_t end =
            last ? static_cast<size_t>(std::find_if(rest.begin(), rest.end(), EndsSurface) - rest.begin())
                 : rest.find('/');
        std::string_view surface = rest.substr(0, end);
        size_t longest = 0;
        for (std::string_view d : SurfaceDescriptions())
            longest = std::max(longest, d.size());
        if (surface.size() > longest)
            surface = surface.substr(0, std::min(surface.find(' '), longest));
        return std::string(surface);
    }

    std::string_view text_;
    const std::vector<std::string_view>& words_;
};

} // namespace

const std::vector<std::string_view>& SurfaceDescriptions()
{
    static const std::vector<std::string_view> kSurfaces = {
        "DRY", "WET", "STANDING WATER", "FROST", "SLIPPERY WET", "SLUSH", "DRY SNOW", "WET SNOW",
        "COMPACTED SNOW", "DRY SNOW ON TOP OF COMPACTED SNOW", "WET SNOW ON TOP OF COMPACTED SNOW",
        "DRY SNOW ON TOP OF ICE", "WET SNOW ON TOP OF ICE", "ICE", "WET ICE", "WATER ON TOP OF COMPACTED SNOW",
        "SPECIALLY PREPARED WINTER RUNWAY",
    };
    return kSurfaces;
}

RunwayReportScan ScanRunwayReports(std::string_view text)
{
    const std::string spaced = WithoutItemLetters(OneSpaced(text));
    const std::vector<std::string_view> words = Words(spaced);
    const ReportReader reader(spaced, words);
    RunwayReportScan scan;
    for (size_t i = 0; i < words.size();) {
        // An assessment time stands just before its designator.
        std::optional<AssessmentTime> assessed;
        size_t designator = i;
        if (const auto t = Time(words[i]); t && reader.StartsReport(i + 1)) {
            assessed = t;
            designator = i + 1;
        }
        if (!reader.StartsReport(designator)) {
            ++i;
            continue;
        }
        RunwayReport report;
        report.assessed = assessed;
        const std::optional<size_t> next = reader.Read(designator, report, scan.refusal);
        if (!scan.refusal.empty()) {
            scan.reports.clear();
            return scan;
        }
        if (!next)
            break; // the text ends inside the report
        scan.reports.push_back(std::move(report));
        i = *next;
    }
    if (scan.reports.empty())
        scan.refusal = kNoReport;
    return scan;
}

} // namespace vex
