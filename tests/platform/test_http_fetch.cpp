#include "http_fetch.h"

#include "../support/loopback_http_server.h"

#include <gtest/gtest.h>

#include <chrono>

using vex::platform::HttpFetch;
using vex::platform::HttpLimits;
using vex::test::HttpReply;
using vex::test::LoopbackHttpServer;

namespace {

HttpLimits Short()
{
    HttpLimits l;
    l.connectTimeoutSeconds = 2;
    l.timeoutSeconds = 1;
    l.maxBytes = 4096;
    return l;
}

TEST(HttpFetch, GivesTheBodyByteForByte)
{
    LoopbackHttpServer server;
    const std::string body = std::string("a\r\nb\nc\rd\0e", 11) + "\xff";
    server.Set("/page?x=1", {200, body, "", false});
    const auto got = HttpFetch(server.Url("/page?x=1"), Short());
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(*got, body);
}

TEST(HttpFetch, EmptyBodyIsASuccess)
{
    LoopbackHttpServer server;
    server.Set("/empty", {200, "", "", false});
    const auto got = HttpFetch(server.Url("/empty"), Short());
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(*got, "");
}

TEST(HttpFetch, FollowsRedirectsUpToTheBound)
{
    LoopbackHttpServer server;
    // /r0 -> /r1 -> ... -> /r6 -> /end: seven hops from /r0, five from /r2.
    for (int i = 0; i < 7; ++i) {
        const std::string next = i == 6 ? "/end" : "/r" + std::to_string(i + 1);
        server.Set("/r" + std::to_string(i), {302, "", "Location: " + next + "\r\n", false});
    }
    server.Set("/end", {200, "arrived", "", false});
    EXPECT_EQ(HttpFetch(server.Url("/r2"), Short()).value_or("(failed)"), "arrived");
    EXPECT_FALSE(HttpFetch(server.Url("/r0"), Short()).has_value());
}

TEST(HttpFetch, Failures)
{
    LoopbackHttpServer server;
    server.Set("/error", {500, "oops", "", false});
    server.Set("/big", {200, std::string(4097, 'x'), "", false});
    server.Set("/fits", {200, std::string(4096, 'x'), "", false});
    server.Set("/hang", {200, "start of a page", "", true});
    server.Set("/file", {302, "", "Location: file:///etc/hostname\r\n", false});

    EXPECT_EQ(HttpFetch(server.Url("/fits"), Short()).value_or("").size(), 4096u);
    const char* failing[] = {"/missing", "/error", "/big", "/file"};
    for (const char* target : failing)
        EXPECT_FALSE(HttpFetch(server.Url(target), Short()).has_value()) << target;
    EXPECT_FALSE(HttpFetch("file:///etc/hostname", Short()).has_value());
    EXPECT_FALSE(HttpFetch("ftp://127.0.0.1/x", Short()).has_value());
    // Nothing listens on port 1.
    EXPECT_FALSE(HttpFetch("http://127.0.0.1:1/x", Short()).has_value());

    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(HttpFetch(server.Url("/hang"), Short()).has_value());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

} // namespace
