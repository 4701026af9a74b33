// The converter-page source: one page per currency, saved in the Tech
// folder, the rate cut out of it by markers.
#include "case_insensitive_path.h"
#include "download_steps.h"
#include "rate_download.h"
#include "rate_page.h"
#include "rate_text.h"
#include "settings_file.h"
#include "utf8_path.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

namespace vex {
namespace {

std::optional<std::string> ReadWholeFile(const std::string& path)
{
    std::ifstream in(platform::PathFromUtf8(path), std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

platform::HttpResult Failed(std::string reason)
{
    platform::HttpResult r;
    r.reason = std::move(reason);
    return r;
}

} // namespace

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

platform::HttpResult DownloadFile(const std::string& address, const std::string& path,
                                  const platform::HttpLimits& limits, const std::atomic<bool>* cancel)
{
    std::error_code ignored;
    std::filesystem::remove(platform::PathFromUtf8(path), ignored);
    platform::HttpResult fetched = platform::HttpFetch(address, limits, cancel);
    if (!fetched.Ok())
        return fetched;
    std::ofstream out(platform::PathFromUtf8(path), std::ios::binary | std::ios::trunc);
    out.write(fetched.body.data(), static_cast<std::streamsize>(fetched.body.size()));
    out.close();
    if (out.fail())
        return Failed("The page could not be saved in the Tech folder.");
    fetched.body.clear();
    return fetched;
}

void DownloadConverterRates(PageContext& c, const DownloadSettings& settings, long today)
{
    ConverterState& s = c.s;
    const std::vector<std::string> codes = DownloadCodes(s);
    std::vector<std::string> addresses, paths;
    for (const std::string& code : codes) {
        addresses.push_back(RateAddress(settings.host, code));
        paths.push_back(RatePagePath(s, code));
    }

    // Download pass: every page, all within one bound of "Timeout" seconds.
    // A page that fails is skipped; the extract pass stops there.
    std::vector<platform::HttpResult> fetched(codes.size());
    bool cancelled = false;
    c.dialogs.Wait(kDownloadingText, [&](const std::atomic<bool>& cancel) {
        using Clock = std::chrono::steady_clock;
        const auto deadline =
            Clock::now() + std::chrono::duration_cast<Clock::duration>(
                               std::chrono::duration<double>(settings.limits.timeoutSeconds));
        for (std::size_t i = 0; i < codes.size() && !cancelled; ++i) {
            const double left = std::chrono::duration<double>(deadline - Clock::now()).count();
            if (left < 0.001) {
                std::error_code ignored;
                std::filesystem::remove(platform::PathFromUtf8(paths[i]), ignored);
                fetched[i] = Failed("Timeout was reached.");
                continue;
            }
            platform::HttpLimits limits = settings.limits;
            limits.timeoutSeconds = left;
            fetched[i] = DownloadFile(addresses[i], paths[i], limits, &cancel);
            cancelled = fetched[i].outcome == platform::HttpResult::Outcome::Cancelled;
        }
    });
    if (cancelled) {
        c.dialogs.Hourglass(false);
        return;
    }

    // Extract pass: rates stored before a failure stay; the rest and the
    // date are not written, so the download is offered again.
    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (!fetched[i].Ok()) {
            ReportFetchFailure(c, fetched[i].reason);
            return;
        }
        const auto page = ReadWholeFile(paths[i]);
        const auto rate = page ? ExtractRate(*page) : std::nullopt;
        if (!rate) {
            ReportReadFailure(c);
            return;
        }
        // A text that is no rate is treated like a currency the service
        // could not convert, and is not stored.
        const bool usable = IsRateText(rate->text);
        if (rate->serviceFailed || !usable)
            ReportMissingRate(c, codes[i]);
        if (usable)
            WriteSetting(s, "Rates", codes[i], rate->text);
    }
    FinishDownload(c, today);
}

} // namespace vex
