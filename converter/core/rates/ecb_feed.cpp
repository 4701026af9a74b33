#include "ecb_feed.h"

#include "day_number.h"

#include <expat.h>

#include <chrono>
#include <climits>
#include <cstring>
#include <memory>

namespace vex {
namespace {

// The feed is four levels deep. The parser keeps state for every open
// element, so a body nested far deeper would cost memory out of proportion
// to its size; it is no feed and reading stops there.
constexpr int kMaxDepth = 16;

struct Reader {
    XML_Parser parser = nullptr;
    int depth = 0;          // of the element being read; the root is 1
    bool rootOk = false;
    bool refused = false;   // a document type declaration, or nesting beyond kMaxDepth
    int cubeDepth = 0;      // depth of the outer Cube, 0 outside it
    int dayDepth = 0;       // depth of the dated Cube being read, 0 outside it
    bool dayTaken = false;
    EcbFeed feed;
};

const char* Attribute(const XML_Char** attributes, const char* name)
{
    for (const XML_Char** a = attributes; a[0] != nullptr; a += 2)
        if (std::strcmp(a[0], name) == 0)
            return a[1];
    return nullptr;
}

// The day number of a YYYY-MM-DD text that names a day of the calendar.
std::optional<long> DayOf(const std::string& t)
{
    if (t.size() != 10 || t[4] != '-' || t[7] != '-')
        return std::nullopt;
    for (std::size_t i = 0; i < t.size(); ++i)
        if (i != 4 && i != 7 && (t[i] < '0' || t[i] > '9'))
            return std::nullopt;
    const int year = std::stoi(t.substr(0, 4));
    const auto month = static_cast<unsigned>(std::stoi(t.substr(5, 2)));
    const auto day = static_cast<unsigned>(std::stoi(t.substr(8, 2)));
    const std::chrono::year_month_day date{std::chrono::year{year}, std::chrono::month{month}, std::chrono::day{day}};
    if (!date.ok())
        return std::nullopt;
    return DayNumber(year, month, day);
}

void XMLCALL Start(void* user, const XML_Char* name, const XML_Char** attributes)
{
    auto& r = *static_cast<Reader*>(user);
    if (++r.depth > kMaxDepth) {
        r.refused = true;
        XML_StopParser(r.parser, XML_FALSE);
        return;
    }
    const bool cube = std::strcmp(name, "Cube") == 0;
    if (r.depth == 1) {
        r.rootOk = std::strcmp(name, "gesmes:Envelope") == 0;
        if (!r.rootOk)
            XML_StopParser(r.parser, XML_FALSE);
    } else if (r.depth == 2 && cube && r.cubeDepth == 0) {
        r.cubeDepth = 2;
    } else if (r.cubeDepth != 0 && r.depth == r.cubeDepth + 1 && cube && !r.dayTaken) {
        if (const char* time = Attribute(attributes, "time")) {
            r.dayTaken = true;
            r.dayDepth = r.depth;
            r.feed.time = time;
        }
    } else if (r.dayDepth != 0 && r.depth == r.dayDepth + 1 && cube) {
        const char* currency = Attribute(attributes, "currency");
        const char* rate = Attribute(attributes, "rate");
        if (currency && rate)
            r.feed.rates.emplace(currency, rate); // the first entry of a code stays
    }
}

void XMLCALL End(void* user, const XML_Char*)
{
    auto& r = *static_cast<Reader*>(user);
    if (r.depth == r.dayDepth)
        r.dayDepth = 0;
    if (r.depth == r.cubeDepth)
        r.cubeDepth = -1; // only the first outer Cube counts
    --r.depth;
}

void XMLCALL RefuseDoctype(void* user, const XML_Char*, const XML_Char*, const XML_Char*, int)
{
    auto& r = *static_cast<Reader*>(user);
    r.refused = true;
    XML_StopParser(r.parser, XML_FALSE);
}

} // namespace

std::optional<EcbFeed> ParseEcbFeed(std::string_view body)
{
    if (body.size() > static_cast<std::size_t>(INT_MAX))
        return std::nullopt;
    std::unique_ptr<XML_ParserStruct, void (*)(XML_Parser)> parser(XML_ParserCreate(nullptr), XML_ParserFree);
    if (!parser)
        return std::nullopt;
    Reader r;
    r.parser = parser.get();
    XML_SetUserData(r.parser, &r);
    XML_SetElementHandler(r.parser, &Start, &End);
    XML_SetStartDoctypeDeclHandler(r.parser, &RefuseDoctype);
    XML_SetParamEntityParsing(r.parser, XML_PARAM_ENTITY_PARSING_NEVER);
    const XML_Status status = XML_Parse(r.parser, body.data(), static_cast<int>(body.size()), XML_TRUE);
    if (status != XML_STATUS_OK || r.refused || !r.rootOk || r.feed.rates.empty())
        return std::nullopt;
    const auto day = DayOf(r.feed.time);
    if (!day)
        return std::nullopt;
    r.feed.day = *day;
    return std::move(r.feed);
}

} // namespace vex
