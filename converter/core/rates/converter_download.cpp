// The converter-page source: one page per currency, saved in the Tech
// folder, the rate cut out of it by markers.
#include "case_insensitive_path.h"
#include "rate_download.h"
#include "rate_page.h"
#include "rate_provider.h"
#include "settings_file.h"
#include "utf8_path.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

namespace vex {
namespace {

// Binary mode keeps the page byte for byte. The result is nullopt only when the file cannot be
// opened.
std::optional<std::string> ReadWholeFile(const std::string& path)
{
    std::ifstream in(platform::PathFromUtf8(path), std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The saved page of one currency: <Tech folder>/rate_<code>.htm.
std::string PagePath(const std::string& techFolder, const std::string& code)
{
    return platform::ResolveNoCase(platform::JoinPath(techFolder, "rate_" + code + ".htm"));
}

// The result for a failure outside the fetch itself, such as a spent deadline or a page that could
// not be saved.
platform::HttpResult Failed(std::string reason)
{
    platform::HttpResult r;
    r.reason = std::move(reason);
    return r;
}

} // namespace

// Each byte of the code outside letters, digits and "-_.~" is percent-encoded in upper-case hex.
// For example, a space (0x20) becomes "%20". A multibyte character is encoded byte by byte. The
// host is inserted as given.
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

platform::HttpResult DownloadFile(const std::string& address, const std::string& path,
                                  const platform::HttpLimits& limits, const std::atomic<bool>* cancel)
{
    std::error_code ignored;
    // The old page is removed first, so a failed fetch leaves no earlier page on disk under this
    // name.
    std::filesystem::remove(platform::PathFromUtf8(path), ignored);
    platform::HttpResult fetched = platform::HttpFetch(address, limits, cancel);
    if (!fetched.Ok())
        return fetched;
    std::ofstream out(platform::PathFromUtf8(path), std::ios::binary | std::ios::trunc);
    out.write(fetched.body.data(), static_cast<std::streamsize>(fetched.body.size()));
    out.close();
    // This checks once after close, so a failure to open the file, to write it or to flush it all
    // lead here.
    if (out.fail())
        return Failed("The page could not be saved in the Tech folder.");
    // The page now lives only in the file, and the extract pass reads it from there.
    fetched.body.clear();
    return fetched;
}

namespace {

class ConverterPageSource : public RateProvider {
public:
    ConverterPageSource(std::string techFolder, DownloadSettings settings)
        : techFolder_(std::move(techFolder)), settings_(std::move(settings))
    {
    }

    // A single deadline is set for the whole run, and each download gets the time still left as
    // its own timeout. For example, with Timeout 30 and a first page taking 12 seconds, the second
    // page gets about 18. The count argument is unused.
    FetchedRates Fetch(const std::vector<std::string>& codes, long, const std::atomic<bool>& cancel) override
    {
        std::vector<std::string> paths;
        for (const std::string& code : codes)
            paths.push_back(PagePath(techFolder_, code));

        // Download pass: every page, all within one bound of "Timeout"
        // seconds. A page that fails is skipped; the extract pass stops there.
        FetchedRates got;
        std::vector<platform::HttpResult> fetched(codes.size());
        using Clock = std::chrono::steady_clock;
        const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                 std::chrono::duration<double>(settings_.limits.timeoutSeconds));
        for (std::size_t i = 0; i < codes.size(); ++i) {
            const double left = std::chrono::duration<double>(deadline - Clock::now()).count();
            // With less than a millisecond left, no request is made. The stale page is removed so
            // that it cannot be read as fresh.
            if (left < 0.001) {
                std::error_code ignored;
                std::filesystem::remove(platform::PathFromUtf8(paths[i]), ignored);
                fetched[i] = Failed("Timeout was reached.");
                continue;
            }
            platform::HttpLimits limits = settings_.limits;
            limits.timeoutSeconds = left;
            fetched[i] = DownloadFile(RateAddress(settings_.host, codes[i]), paths[i], limits, &cancel);
            // A cancel returns at once with no rates, even those already downloaded.
            if (fetched[i].outcome == platform::HttpResult::Outcome::Cancelled) {
                got.outcome = FetchedRates::Outcome::Cancelled;
                return got;
            }
        }

        // Extract pass: the rates read before a failure are handed back.
        for (std::size_t i = 0; i < codes.size(); ++i) {
            // The first failed download ends the pass. Rates from the pages before it are returned
            // in the order of `codes`, and only this outcome carries a reason.
            if (!fetched[i].Ok()) {
                got.outcome = FetchedRates::Outcome::FetchFailed;
                got.reason = fetched[i].reason;
                return got;
            }
            const auto page = ReadWholeFile(paths[i]);
            const auto rate = page ? ExtractRate(*page) : std::nullopt;
            // A page that cannot be opened and a page without a rate both give ReadFailed, with no
            // reason.
            if (!rate) {
                got.outcome = FetchedRates::Outcome::ReadFailed;
                return got;
            }
            got.rates.push_back({codes[i], rate->text, rate->serviceFailed});
        }
        return got;
    }

private:
    std::string techFolder_;
    DownloadSettings settings_;
};

} // namespace

std::unique_ptr<RateProvider> MakeConverterPageSource(const ConverterState& s, const DownloadSettings& settings)
{
    // The Tech folder is read once here. The source keeps its own copy of the folder and the
    // settings.
    return std::make_unique<ConverterPageSource>(TechFolder(s), settings);
}

} // namespace vex
