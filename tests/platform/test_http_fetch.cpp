/*
 * Tests HttpFetch against a loopback server whose answer is set for each target. The body comes
 * back byte for byte, redirects are followed up to a bound, and every failure gives Failed with an
 * empty body and a reason text. Short keeps the time bounds and the size bound small so failing
 * cases end quickly. The last two tests check that a timeout below a millisecond still ends a
 * transfer, and that the cancel flag, set from another thread, ends a stalled one.
 */
#include "http_fetch.h"

#include "../support/loopback_http_server.h"

#include <gtest/gtest.h>

#include <thread>

using vex::platform::HttpFetch;
using vex::platform::HttpLimits;
using vex::platform::HttpResult;
using vex::test::HttpReply;
using vex::test::LoopbackHttpServer;

namespace {

HttpLimits Short()
{
    HttpLimits l;
    l.connectTimeoutSeconds = 2;
    l.timeoutSeconds = 1;
    // The size cases test both sides of this bound: 4096 bytes fit and 4097 fail.
    l.maxBytes = 4096;
    return l;
}

TEST(HttpFetch, GivesTheBodyByteForByte)
{
    LoopbackHttpServer server;
    // CR, LF, a NUL and a 0xFF byte, none of which may be translated or end the body early. The
    // length 11 keeps the NUL in the string.
    const std::string body = std::string("a\r\nb\nc\rd\0e", 11) + "\xff";
    server.Set("/page?x=1", {200, body, "", false});
    server.Set("/empty", {200, "", "", false});
    for (const auto& [target, expected] : {std::pair<std::string, std::string>{"/page?x=1", body}, {"/empty", ""}}) {
        const HttpResult got = HttpFetch(server.Url(target), Short());
        EXPECT_EQ(got.outcome, HttpResult::Outcome::Ok) << target << ": " << got.reason;
        EXPECT_EQ(got.body, expected) << target;
    }
}

TEST(HttpFetch, FollowsRedirectsUpToTheBound)
{
    LoopbackHttpServer server;
    // /r0 -> /r1 -> ... -> /r6 -> /end: seven hops from /r0, five from /r2.
    for (int i = 0; i < 7; ++i) {
        // Hop i points to /r(i+1); the last one, /r6, points to /end.
        const std::string next = i == 6 ? "/end" : "/r" + std::to_string(i + 1);
        server.Set("/r" + std::to_string(i), {302, "", "Location: " + next + "\r\n", false});
    }
    server.Set("/end", {200, "arrived", "", false});
    // Five redirects from /r2 are within the bound.
    EXPECT_EQ(HttpFetch(server.Url("/r2"), Short()).body, "arrived");
    // Only a redirect is refused for its target's scheme: a Location on an
    // answer that carries the resource leads nowhere.
    server.Set("/here", {200, "here", "Location: file:///etc/hostname\r\n", false});
    EXPECT_EQ(HttpFetch(server.Url("/here"), Short()).body, "here");
    // Seven redirects from /r0 are beyond it, so the bound lies at five or six.
    const HttpResult tooFar = HttpFetch(server.Url("/r0"), Short());
    EXPECT_EQ(tooFar.outcome, HttpResult::Outcome::Failed);
    EXPECT_EQ(tooFar.reason, "Number of redirects hit maximum amount.");
}

TEST(HttpFetch, FailuresSayWhy)
{
    LoopbackHttpServer server;
    server.Set("/error", {500, "oops", "", false});
    server.Set("/big", {200, std::string(4097, 'x'), "", false});
    server.Set("/big-stream", {200, std::string(5000, 'x'), "", true}); // no length told
    server.Set("/fits", {200, std::string(4096, 'x'), "", false});
    server.Set("/hang", {200, "start of a page", "", true});
    server.Set("/file", {302, "", "Location: file:///etc/hostname\r\n", false});
    // Capitals in the header name and the scheme, and extra blanks, still lead to the scheme
    // check.
    server.Set("/ftp", {301, "", "LOCATION:   FTP://127.0.0.1/x\r\n", false});

    // Exactly maxBytes bytes are allowed.
    EXPECT_EQ(HttpFetch(server.Url("/fits"), Short()).body.size(), 4096u);
    const std::pair<std::string, const char*> cases[] = {
        {server.Url("/missing"), "The server answered 404."},
        {server.Url("/error"), "The server answered 500."},
        {server.Url("/big"), "The server sent more than 4096 bytes."},
        {server.Url("/big-stream"), "The server sent more than 4096 bytes."},
        {server.Url("/file"), "Unsupported protocol."},
        {server.Url("/ftp"), "Unsupported protocol."},
        {"file:///etc/hostname", "Unsupported protocol."},
        {"ftp://127.0.0.1/x", "Unsupported protocol."},
        {"http://127.0.0.1:1/x", "Couldn't connect to server."}, // nothing listens on port 1
        {server.Url("/hang"), "Timeout was reached."},
    };
    // The body stays empty on every failure, even when part of a page had arrived, as with /hang,
    // which stalls until the 1-second timeout.
    for (const auto& [url, reason] : cases) {
        const HttpResult got = HttpFetch(url, Short());
        EXPECT_EQ(got.outcome, HttpResult::Outcome::Failed) << url;
        EXPECT_EQ(got.reason, reason) << url;
        EXPECT_EQ(got.body, "") << url;
    }
}

// A bound that rounds to no time at all must still be a bound: for the
// transfer library 0 means "none".
TEST(HttpFetch, TimeBelowAMillisecondStillEndsAStalledTransfer)
{
    LoopbackHttpServer server;
    server.Set("/hang", {200, "start", "", true});
    // 0.1 and 0.4 milliseconds both round to zero whole milliseconds.
    for (const double seconds : {0.0001, 0.0004}) {
        HttpLimits limits = Short();
        limits.timeoutSeconds = seconds;
        EXPECT_EQ(HttpFetch(server.Url("/hang"), limits).reason, "Timeout was reached.") << seconds;
    }
}

TEST(HttpFetch, CancelEndsAStalledTransfer)
{
    LoopbackHttpServer server;
    server.Set("/hang", {200, "start of a page", "", true});
    HttpLimits limits = Short();
    limits.timeoutSeconds = 60; // a cancel that did not work would end in a timeout
    std::atomic<bool> cancel{false};
    HttpResult got;
    // got is written by the thread and read only after join, which orders the write before the
    // read.
    std::thread fetch([&] { got = HttpFetch(server.Url("/hang"), limits, &cancel); });
    // Waits up to 10 seconds, 2000 times 5 ms, until the server has seen the request, so the
    // cancel meets a running transfer and not one that has not yet started.
    for (int i = 0; i < 2000 && server.Requests().empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    cancel = true;
    fetch.join();
    // The server saw exactly one request.
    EXPECT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(got.outcome, HttpResult::Outcome::Cancelled) << got.reason;
    EXPECT_EQ(got.body, "");
}

} // namespace
