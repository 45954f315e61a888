// HttpReadPage against the tests' HTTP server on 127.0.0.1: bodies and read chunks, the request
// as it reaches the server, failures, the session, and the command through the command probe.
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "commands/Calls.h"
#include "runtime/RuntimeApplication.h"
#include "support/HttpPageReader.h"
#include "support/InternetLibraryState.h"
#include "tests/http/PageServer.h"
#include "tests/support/Probe.h"

namespace {

using namespace testing_support;

class HttpReadPageTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        InitRuntime();
        ASSERT_NE(ServerPort(), 0) << "the page server is not running";
    }
    static Bytes Read(const std::string& url) {
        return cmd::TakeBytes(cmd::CallIn(kInternetLibrary, HttpReadPage, url.c_str()));
    }
};

TEST_F(HttpReadPageTest, ReturnsTheBodyReadInChunksSizedByContentLength) {
    struct Case {
        const char* path;
        size_t bodyLength;
        uint32_t chunk;
    };
    const Case cases[] = {
        {"/cl/1000", 1000, 1001},
        {"/cl/102399", 102399, 102400},
        {"/cl/102400", 102400, 102400},
        {"/cl/250000", 250000, 102400},   // the length only sizes the chunk
        {"/nocl/25000", 25000, 10240},
        {"/nocl/0", 0, 10240},
        {"/cl/0", 0, 10240},
        {"/len/abc/3000", 3000, 10240},
        {"/len/-7/3000", 3000, 10240},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        PageBuffer collected;
        PageReadTrace trace;
        ReadPage(ServerUrl(c.path).c_str(), collected, &trace);
        ASSERT_EQ(collected.Length(), c.bodyLength);
        if (c.bodyLength) {
            EXPECT_EQ(std::string(reinterpret_cast<char*>(collected.Data()), c.bodyLength), ServedBody(c.bodyLength));
        }
        EXPECT_TRUE(trace.completed);
        ASSERT_FALSE(trace.asked.empty());
        for (uint32_t asked : trace.asked) EXPECT_EQ(asked, c.chunk);
        EXPECT_EQ(trace.got.back(), 0u);
        EXPECT_EQ(std::accumulate(trace.got.begin(), trace.got.end(), size_t{0}), c.bodyLength);
        // The command hands the same bytes back as a byte set.
        Bytes body = Read(ServerUrl(c.path));
        EXPECT_EQ(body.View(), ServedBody(c.bodyLength));
    }
    // A known length arriving at once: one read of all of it, then one of nothing.
    PageBuffer collected;
    PageReadTrace trace;
    ReadPage(ServerUrl("/cl/1000").c_str(), collected, &trace);
    EXPECT_EQ(trace.got, (std::vector<uint32_t>{1000, 0}));
}

TEST_F(HttpReadPageTest, ErrorPagesAndCutTransfersGiveWhatArrived) {
    EXPECT_EQ(Read(ServerUrl("/status404")).View(), "<html>not here</html>");
    EXPECT_EQ(Read(ServerUrl("/cut/5000/3000")).View(), ServedBody(3000));
}

TEST_F(HttpReadPageTest, SendsAPlainHttp10GetWithoutTheFragment) {
    size_t before = LoggedRequests().size();
    Bytes body = Read(ServerUrl("/echo/page.php?mod=view&tid=7#pid42"));
    EXPECT_EQ(body.View(), "GET /echo/page.php?mod=view&tid=7 HTTP/1.0");
    auto requests = LoggedRequests();
    ASSERT_EQ(requests.size(), before + 1);
    const std::string& r = requests.back();
    EXPECT_EQ(r.find('#'), std::string::npos);
    EXPECT_NE(r.find("\r\nHost: 127.0.0.1:" + std::to_string(ServerPort()) + "\r\n"), std::string::npos);
    EXPECT_NE(r.find("\r\nUser-Agent: Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.0)\r\n"), std::string::npos);
    // One accept header, for any media type.
    size_t accept = r.find("\r\nAccept: ");
    ASSERT_NE(accept, std::string::npos);
    EXPECT_EQ(r.compare(accept, 15, "\r\nAccept: */*\r\n"), 0);
    EXPECT_EQ(r.find("\r\nAccept", accept + 1), std::string::npos);
    EXPECT_EQ(r.find("Accept: Accept"), std::string::npos);
}

TEST_F(HttpReadPageTest, HttpsGoesToItsPortWithTheSecureFlag) {
    size_t before = LoggedRequests().size();
    EXPECT_TRUE(Read("https://127.0.0.1:" + std::to_string(ServerPort()) + "/echo").Empty());
    auto requests = LoggedRequests();
    ASSERT_GT(requests.size(), before);
    EXPECT_EQ(requests[before][0], '\x16');  // a TLS handshake, not a plain request
}

TEST_F(HttpReadPageTest, FailuresGiveTheEmptyByteSet) {
    const std::string longHost = "http://" + std::string(257, 'h') + ".test/x";
    const std::string longPath = ServerUrl("/" + std::string(2048, 'p'));
    const std::string urls[] = {
        "",
        "http://127.0.0.1:" + std::to_string(UnusedPort()) + "/cl/10",  // nothing listening
        "http://no-such-host.invalid/cl/10",                            // unresolvable
        "ftp://127.0.0.1/cl/10",
        "127.0.0.1/cl/10",  // no scheme
        longHost,
        longPath,
    };
    for (const auto& url : urls) {
        SCOPED_TRACE(url.substr(0, 80));
        ArgRecord r = cmd::CallIn(kInternetLibrary, HttpReadPage, url.c_str());
        EXPECT_EQ(r.type, kTypeByteSet);
        EXPECT_EQ(r.data.ptr, nullptr);
    }
}

TEST(SplitPageUrl, SplitsWithTheLimits) {
    struct Case {
        std::string url;
        bool ok;
        bool secure = false;
        const char* host = nullptr;  // null: not compared
        uint16_t port = 0;
        const char* path = nullptr;  // null: not compared
        const char* user = "";
        const char* password = "";
    };
    const Case cases[] = {
        {"http://forum.test/forum.php?tid=3&page=1#pid9", true, false, "forum.test", 80, "/forum.php?tid=3&page=1#pid9", "", ""},
        {"https://forum.test/x", true, true, "forum.test", 443, "/x", "", ""},
        {"https://forum.test:8443/x", true, true, "forum.test", 8443, "/x", "", ""},
        {"http://me:secret@forum.test:8080/a", true, false, "forum.test", 8080, "/a", "me", "secret"},
        {"http://" + std::string(256, 'h') + "/", true, false, nullptr, 80, "/", "", ""},
        {"http://" + std::string(257, 'h') + "/", false},
        {"http://forum.test/" + std::string(2047, 'p'), true, false, "forum.test", 80, nullptr, "", ""},
        {"http://forum.test/" + std::string(2048, 'p'), false},
        {"http://" + std::string(129, 'u') + "@forum.test/", false},
        {"ftp://forum.test/x", false},
        {"forum.test/x", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url.substr(0, 60));
        SplitUrl s;
        ASSERT_EQ(SplitPageUrl(c.url.c_str(), s), c.ok);
        if (!c.ok) continue;
        EXPECT_EQ(s.secure, c.secure);
        if (c.host) {
            EXPECT_EQ(s.host, c.host);
        }
        EXPECT_EQ(s.port, c.port);
        if (c.path) {
            EXPECT_EQ(s.path, c.path);
        }
        EXPECT_EQ(s.userName, c.user);
        EXPECT_EQ(s.password, c.password);
    }
    EXPECT_EQ(RequestPath("/forum.php?tid=3#pid9#x"), "/forum.php?tid=3");
    EXPECT_EQ(RequestPath("/a?b"), "/a?b");
}

TEST(ChunkSize, FromTheContentLengthText) {
    struct Case {
        bool queried;
        const char* text;
        uint32_t chunk;
    };
    const Case cases[] = {
        {false, "500", 10240}, {true, "1000", 1001},   {true, "102399", 102400}, {true, "102400", 102400},
        {true, "0", 10240},    {true, "-5", 10240},    {true, "abc", 10240},     {true, "", 10240},
        {true, "  +12x", 13},  {true, "99999999999999999999", 102400},
    };
    for (const auto& c : cases) EXPECT_EQ(ChunkSizeFor(c.queried, c.text), c.chunk) << c.text;
}

TEST_F(HttpReadPageTest, OneSessionForTheRunOpenedByTheFirstRequestClosedAtShutdown) {
    InternetLibraryState& state = InternetState();
    state.CloseSession();
    // Nothing to request: the session stays closed.
    for (const char* url : {"", "ftp://127.0.0.1/x", "no scheme"}) Read(url);
    EXPECT_EQ(state.Session().session, nullptr);

    EXPECT_EQ(Read(ServerUrl("/cl/10")).Length(), 10u);
    HINTERNET session = state.Session().session;
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(Read(ServerUrl("/cl/20")).Length(), 20u);
    EXPECT_EQ(state.Session().session, session);  // reused
    EXPECT_EQ(state.Session().spare, nullptr);

    const LibraryDescriptor* lib = SupportLibrary(kInternetLibrary);
    EXPECT_EQ(lib->notify(1, reinterpret_cast<intptr_t>(&RuntimeNotify), 0), 0);
    EXPECT_EQ(lib->notify(2, 0, 0), -1);
    lib->notify(6, 0, 0);
    EXPECT_EQ(state.Session().session, nullptr);
    EXPECT_EQ(Read(ServerUrl("/cl/30")).Length(), 30u);  // a later request opens it again
}

TEST(HttpReadPageProbe, ThroughTheCommandProbe) {
    auto page = Probe({"HttpReadPage", "t:" + ServerUrl("/cl/1000")});
    EXPECT_EQ(page.exitCode, 0u);
    EXPECT_EQ(page.result, ByteSetResult(ServedBody(1000)));
    EXPECT_TRUE(page.boxes.empty());
    const std::string failing[] = {"t:", "t:http://127.0.0.1:" + std::to_string(UnusedPort()) + "/", "t:http://no-such-host.invalid/"};
    for (const auto& arg : failing) {
        auto out = Probe({"HttpReadPage", arg});
        EXPECT_EQ(out.exitCode, 0u) << arg;
        EXPECT_EQ(out.result, ByteSetResult("")) << arg;
        EXPECT_TRUE(out.boxes.empty()) << arg;
    }
}

}  // namespace
