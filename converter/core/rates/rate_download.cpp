#include "rate_download.h"

#include "case_insensitive_path.h"
#include "connection_state.h"
#include "day_number.h"
#include "number_text.h"
#include "rate_page.h"
#include "settings_file.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

namespace vex {
namespace {

// Currencies fetched, in this order; the own currency follows.
constexpr std::array<const char*, 6> kFixedCodes{"AUD", "CAD", "INR", "JPY", "GBP", "USD"};

double PositiveSetting(const ConverterState& s, const char* key, double fallback)
{
    const std::string text = ReadSetting(s, "Download", key);
    const double v = text.empty() ? 0 : LeadingNumber(text);
    return v > 0 ? v : fallback;
}

// Four dotted decimal numbers of 0 to 255, the first 127.
bool IsIpv4Loopback(std::string_view host)
{
    std::array<std::string_view, 4> parts;
    std::size_t count = 0;
    for (std::size_t at = 0;;) {
        const std::size_t dot = host.find('.', at);
        if (count == parts.size())
            return false;
        parts[count++] = host.substr(at, dot == std::string_view::npos ? std::string_view::npos : dot - at);
        if (dot == std::string_view::npos)
            break;
        at = dot + 1;
    }
    if (count != parts.size() || parts[0] != "127")
        return false;
    for (const std::string_view part : parts)
        if (part.empty() || part.size() > 3 || part.find_first_not_of("0123456789") != std::string_view::npos ||
            std::stoi(std::string(part)) > 255)
            return false;
    return true;
}

std::optional<std::string> ReadWholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::string OwnCode(const ConverterState& s)
{
    return s.OwnCurrencyCode.empty() ? "XXX" : s.OwnCurrencyCode;
}

} // namespace

DownloadSettings ReadDownloadSettings(const ConverterState& s)
{
    DownloadSettings d;
    const std::string host = ReadSetting(s, "Download", "Host");
    if (!host.empty())
        d.host = host;
    d.limits.connectTimeoutSeconds = PositiveSetting(s, "ConnectTimeout", d.limits.connectTimeoutSeconds);
    d.limits.timeoutSeconds = PositiveSetting(s, "Timeout", d.limits.timeoutSeconds);
    const double maxBytes = PositiveSetting(s, "MaxBytes", static_cast<double>(d.limits.maxBytes));
    d.limits.maxBytes = maxBytes < 1e12 ? static_cast<std::size_t>(maxBytes) : d.limits.maxBytes;
    return d;
}

std::string RateAddress(const std::string& host, std::string_view code)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string address = "http://" + host + "/finance/converter?a=1&from=EUR&to=";
    for (const char c : code) {
        const auto u = static_cast<unsigned char>(c);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
            c == '.' || c == '~') {
            address += c;
        } else {
            address += '%';
            address += kHex[u >> 4];
            address += kHex[u & 0x0F];
        }
    }
    return address;
}

std::string RatePagePath(const ConverterState& s, const std::string& code)
{
    return platform::ResolveNoCase(platform::JoinPath(TechFolder(s), "rate_" + code + ".htm"));
}

bool IsLoopbackHost(std::string_view host)
{
    std::string_view name = host;
    if (!name.empty() && name.front() == '[') {
        const std::size_t close = name.find(']');
        if (close == std::string_view::npos)
            return false;
        name = name.substr(1, close - 1);
    } else if (name.find(':') == name.rfind(':') && name.find(':') != std::string_view::npos) {
        name = name.substr(0, name.find(':')); // host:port
    }
    std::string lower(name);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lower == "localhost" || lower == "::1" || IsIpv4Loopback(lower);
}

bool CheckConnection(PageContext& c)
{
    if (platform::NetworkInterfaceUp() || IsLoopbackHost(ReadDownloadSettings(c.s).host))
        return true;
    c.dialogs.Message(MsgIcon::Information, "vexAEROMATE", "Internet connection is required to update the currency rates...");
    return false;
}

bool DownloadFile(const std::string& address, const std::string& path, const platform::HttpLimits& limits)
{
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    const auto body = platform::HttpFetch(address, limits);
    if (!body)
        return false;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(body->data(), static_cast<std::streamsize>(body->size()));
    out.close();
    return !out.fail();
}

void DownloadRates(PageContext& c, long today)
{
    ConverterState& s = c.s;
    if (!CheckConnection(c))
        return;
    if (!c.dialogs.Question("Currency", "Download recent currency rates ?"))
        return;
    c.dialogs.Hourglass(true);

    std::vector<std::string> codes(kFixedCodes.begin(), kFixedCodes.end());
    codes.push_back(OwnCode(s));
    const DownloadSettings settings = ReadDownloadSettings(s);

    // The fetch blocks until the body is complete or a bound ends it, so
    // there is nothing to wait for afterwards: a page that came back empty
    // counts as not downloaded, and the extract pass stops at it.
    for (const std::string& code : codes)
        DownloadFile(RateAddress(settings.host, code), RatePagePath(s, code), settings.limits);

    bool complete = true;
    for (const std::string& code : codes) {
        const auto page = ReadWholeFile(RatePagePath(s, code));
        const auto rate = page ? ExtractRate(*page) : std::nullopt;
        if (!rate) {
            complete = false; // stale rates stay stale: no date
            break;
        }
        if (rate->serviceFailed && code != "XXX")
            c.dialogs.Message(MsgIcon::Critical, "vexAEROMATE", "Cannot find currency rate for " + code);
        WriteSetting(s, "Rates", code, rate->text);
    }
    if (complete)
        WriteSetting(s, "Rates", "Date", std::to_string(today));

    c.dialogs.Hourglass(false);
    c.Beep();
}

void DownloadRates(PageContext& c)
{
    DownloadRates(c, TodayDayNumber());
}

} // namespace vex
