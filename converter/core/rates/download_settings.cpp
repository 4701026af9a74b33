/*
 * Reads the Download section of the settings into DownloadSettings, keeping each numeric bound
 * only when its text is a number within range and falling back to the default otherwise. Host
 * helpers take the host out of an address and tell whether it names this machine.
 */
#include "download_settings.h"

#include "settings_file.h"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>

namespace vex {
namespace {

std::string Lower(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// The whole text as a decimal number ("." as decimal point, an exponent
// allowed) that lies in [low, high]; nullopt for anything else, so that no
// text can make a bound vanish or overflow.
std::optional<double> NumberInRange(const std::string& text, double low, double high)
{
    double v = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, v);
    // from_chars takes no leading "+" or spaces, and the whole text must be used. For example,
    // "30" gives 30, "30s" is refused and "1e9" is out of range.
    if (text.empty() || error != std::errc{} || stop != end || !std::isfinite(v) || v < low || v > high)
        return std::nullopt;
    return v;
}

double Bound(const ConverterState& s, const char* key, double low, double high, double fallback)
{
    // A missing key reads as empty text and so gives the fallback.
    return NumberInRange(ReadSetting(s, "Download", key), low, high).value_or(fallback);
}

// Four dotted decimal numbers of 0 to 255, the first 127.
bool IsIpv4Loopback(std::string_view host)
{
    std::array<std::string_view, 4> parts;
    std::size_t count = 0;
    for (std::size_t at = 0;;) {
        const std::size_t dot = host.find('.', at);
        // A fifth dotted part returns false before it is stored. For example, "127.0.0.1." is
        // refused.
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

} // namespace

DownloadSettings ReadDownloadSettings(const ConverterState& s)
{
    DownloadSettings d;
    // Source is compared without regard to case. Any other value keeps the default source.
    if (Lower(ReadSetting(s, "Download", "Source")) == "converter")
        d.source = RateSource::Converter;
    if (const std::string address = ReadSetting(s, "Download", "EcbAddress"); !address.empty())
        d.ecbAddress = address;
    if (const std::string host = ReadSetting(s, "Download", "Host"); !host.empty())
        d.host = host;
    const platform::HttpLimits defaults;
    d.limits.connectTimeoutSeconds = Bound(s, "ConnectTimeout", 1, 300, defaults.connectTimeoutSeconds);
    d.limits.timeoutSeconds = Bound(s, "Timeout", 1, 300, defaults.timeoutSeconds);
    // MaxBytes is kept within 1 KiB to 64 MiB before the cast drops any fraction. For example,
    // 2048.7 becomes 2048.
    d.limits.maxBytes = static_cast<std::size_t>(
        Bound(s, "MaxBytes", 1024.0, 64.0 * 1024 * 1024, static_cast<double>(defaults.maxBytes)));
    return d;
}

bool IsLoopbackHost(std::string_view host)
{
    std::string_view name = host;
    // A bracketed IPv6 host loses its brackets and port. For example, "[::1]:8080" becomes "::1",
    // and a missing "]" is refused.
    if (!name.empty() && name.front() == '[') {
        const std::size_t close = name.find(']');
        if (close == std::string_view::npos)
            return false;
        name = name.substr(1, close - 1);
    } else if (name.find(':') == name.rfind(':') && name.find(':') != std::string_view::npos) {
        name = name.substr(0, name.find(':')); // host:port
    }
    const std::string lower = Lower(name);
    return lower == "localhost" || lower == "::1" || IsIpv4Loopback(lower);
}

std::string AddressHost(std::string_view address)
{
    const std::size_t scheme = address.find("://");
    if (scheme == std::string_view::npos)
        return {};
    std::string_view authority = address.substr(scheme + 3);
    authority = authority.substr(0, authority.find_first_of("/?#\\"));
    if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos)
        authority = authority.substr(at + 1);
    return std::string(authority);
}

} // namespace vex
