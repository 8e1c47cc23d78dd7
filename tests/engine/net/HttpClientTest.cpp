/*
 * Runs the HTTP client against real servers on the loopback address and checks what its
 * completions receive. A request is only started by get(), post() or getImage(); its completion
 * runs later, from poll(), so the tests start requests, then poll until their results are filled
 * in. Route handlers run on the server's side at the same time, which is why state shared with
 * them needs a lock or an atomic. Failures arrive as results with an error text, and some are also
 * checked in the log.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/settings/Settings.h"
#include "support/LoopbackServer.h"
#include "support/TestPicture.h"

namespace engine {
namespace {

using testsupport::LoopbackServer;
using testsupport::pollUntil;

// Counts matching entries instead of looking for one, so a message logged twice fails a test that
// expects 1. Tests can also ask for 0 to show that a text stayed out of the log.
std::size_t logged(LogKind kind, const std::string& needle) {
    std::size_t n = 0;
    for (const auto& e : Log::entries()) n += e.kind == kind && e.message.find(needle) != std::string::npos;
    return n;
}

// A 2x2 PNG: red, green / blue, half-transparent white.
std::string tinyPng() {
    // Four bytes per pixel, top row first. The last pixel keeps full colour beside an alpha of
    // 128, so a decoder that multiplied colour by alpha would give other numbers.
    const unsigned char pixels[16] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128};
    return testsupport::pngOf(2, 2, pixels);
}

class HttpClientTest : public ::testing::Test {
protected:
    // Routes are registered before start(), so no request can meet a half-filled table. The log is
    // emptied because the tests count its entries.
    void SetUp() override {
        Log::setEcho(false);
        Log::clearEntries();
        auto& s = server.server();
        s.Get("/hello", [](const httplib::Request&, httplib::Response& res) { res.set_content("world", "text/plain"); });
        // Joins both headers and the body into one text, so a single comparison shows that all
        // three arrived. Header names are looked up without regard to case.
        s.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_header_value("Content-Type") + "|" + req.get_header_value("X-Vaspar-Ci") + "|" +
                                req.body,
                            "text/plain");
        });
        s.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(mutex);
            // Holds the reply for up to three seconds, far beyond the timeouts the tests set, or
            // until TearDown() lets it go. The predicate keeps a spurious wake-up from ending the
            // wait early.
            released.wait_for(lock, std::chrono::seconds(3), [this] { return release; });
            res.set_content("{\"t\": 1}", "application/json");
        });
        // Here the size is announced in a header before the body; the next route sends as much
        // without announcing it, so a client that trusted the header alone would miss the limit
        // there.
        s.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(64 * 1024, 'x'), "text/plain");
        });
        s.Get("/big-chunked", [](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
                // The offset is the number of body bytes sent so far, so the stream ends after 64
                // chunks of 1024 bytes.
                if (offset >= 64 * 1024) {
                    sink.done();
                } else {
                    std::string chunk(1024, 'y');
                    sink.write(chunk.data(), chunk.size());
                }
                return true;
            });
        });
        s.Post("/refuse", [](const httplib::Request&, httplib::Response& res) {
            res.status = 400;
            res.set_content(R"({"message":"兑换码无效"})", "application/json");
        });
        // The first address is plain http, so the scheme has to be checked again when the redirect
        // is followed.
        s.Get("/to-file", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("file:///etc/hostname"); });
        s.Get("/avatar.png", [](const httplib::Request&, httplib::Response& res) { res.set_content(tinyPng(), "image/png"); });
        server.start();
    }

    void TearDown() override {
        {
            // Set under the lock, so a handler that has just tested the flag cannot miss the
            // notification. Without the release, a waiting handler could hold up the end of a test
            // for the rest of its three seconds.
            std::lock_guard lock(mutex);
            release = true;
        }
        released.notify_all();
    }

    LoopbackServer server;
    HttpClient client;
    std::mutex mutex;
    std::condition_variable released;
    bool release = false;
};

TEST_F(HttpClientTest, GetAndPostReachARealServer) {
    std::optional<HttpResult> got, posted;
    client.get(server.url("/hello"), [&](const HttpResult& r) { got = r; });
    client.post(server.url("/echo"), R"({"appid":"thornmarch"})", {{"Content-Type", "text/json"}, {"x-vaspar-ci", "abc=="}},
                [&](const HttpResult& r) { posted = r; });
    // Both requests still count as pending, since nothing has polled yet.
    EXPECT_EQ(client.pendingCount(), 2u);
    // An assertion rather than an expectation: the lines below read the optionals, which stay
    // empty if the wait fails.
    ASSERT_TRUE(pollUntil(client, [&] { return got && posted; }));

    EXPECT_TRUE(got->ok) << got->error;
    EXPECT_EQ(got->status, 200);
    EXPECT_EQ(got->body, "world");
    EXPECT_TRUE(posted->ok) << posted->error;
    EXPECT_EQ(posted->body, R"(text/json|abc==|{"appid":"thornmarch"})");
    EXPECT_EQ(client.pendingCount(), 0u);
}

TEST_F(HttpClientTest, NothingCompletesInTheFirstPollAfterItsStart) {
    // These end inside the first poll (refused address, loopback reply that had time to arrive),
    // yet run only in the next.
    bool refused = false, answered = false, chained = false;
    client.get("file:///etc/hostname", [&](const HttpResult& r) {
        // Set before the inner request starts, so the checks after each poll can tell the outer
        // completion from the chained one.
        refused = true;
        // A request started by a completion waits for a later poll too.
        client.get("ftp://127.0.0.1/", [&](const HttpResult&) { chained = true; });
    });
    client.get(server.url("/hello"), [&](const HttpResult&) { answered = true; });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    client.poll();
    EXPECT_FALSE(refused);
    EXPECT_FALSE(answered);
    // The second poll runs the refused request's completion, which starts another request that is
    // refused as well. That one must wait for a later poll, or completions that start requests
    // could keep a single poll going.
    client.poll();
    EXPECT_TRUE(refused);
    EXPECT_FALSE(chained);
    ASSERT_TRUE(pollUntil(client, [&] { return answered && chained; }));
}

TEST_F(HttpClientTest, ASlowReplyTimesOutIsLoggedAndNotGranted) {
    std::optional<HttpResult> result;
    client.get(server.url("/slow?u=someone"), [&](const HttpResult& r) { result = r; }, {.timeoutSeconds = 0.3f});
    ASSERT_TRUE(pollUntil(client, [&] { return result.has_value(); }));
    EXPECT_FALSE(result->ok);
    // Status 0 means that no HTTP answer was received, which sets a timeout apart from an error
    // reply.
    EXPECT_EQ(result->status, 0);
    EXPECT_TRUE(result->body.empty());
    EXPECT_NE(result->error.find("timed out after 0.3 s"), std::string::npos) << result->error;
    EXPECT_EQ(logged(LogKind::Warning, "HTTP GET " + server.url("/slow?...") + " failed: timed out"), 1u);
    EXPECT_EQ(logged(LogKind::Warning, "someone"), 0u);  // query strings stay out of the log
}

// A time-out setting libcurl would take as none at all (under a millisecond, or no finite
// number) never leaves a request without one.
TEST_F(HttpClientTest, EveryTimeoutSettingKeepsATimeout) {
    // Text and numbers are both accepted. 1e39 is beyond the range of a float and so becomes
    // infinite, which gives the default of 5 seconds like "inf"; 1e9 is finite and is cut to the
    // longest timeout instead.
    const struct {
        const char* value;
        float seconds;
    } cases[] = {{R"("0.00001")", HttpClient::kShortestTimeout}, {"0.00001", HttpClient::kShortestTimeout},
                 {R"("inf")", 5.0f}, {"1e39", 5.0f}, {"1e9", HttpClient::kLongestTimeout}, {"2.5", 2.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // The lookup function answers nothing for every name, so the value can come only from the
        // text loaded below.
        Settings settings([](const std::string&) { return std::nullopt; });
        ASSERT_TRUE(settings.loadText(std::string(R"({"httpTimeoutSeconds": )") + c.value + "}", "t").ok());
        EXPECT_FLOAT_EQ(HttpClient::Config::fromSettings(settings).timeoutSeconds, c.seconds);
    }

    // Carries the smallest setting through to a real request. The route withholds its reply, so
    // the request can end this soon only if a timeout is in force.
    Settings tiny([](const std::string&) { return std::nullopt; });
    ASSERT_TRUE(tiny.loadText(R"({"httpTimeoutSeconds": 0.00001})", "t").ok());
    HttpClient hasty(HttpClient::Config::fromSettings(tiny));
    std::optional<HttpResult> result;
    hasty.get(server.url("/slow"), [&](const HttpResult& r) { result = r; });
    ASSERT_TRUE(pollUntil(hasty, [&] { return result.has_value(); }));
    EXPECT_FALSE(result->ok);
    EXPECT_NE(result->error.find("timed out"), std::string::npos) << result->error;
}

TEST_F(HttpClientTest, AnOversizedReplyIsCutAndRejected) {
    // Both replies are 64 times the limit. The part already received is thrown away, so a caller
    // never sees a cut body as if it were whole.
    for (const char* path : {"/big", "/big-chunked"}) {
        std::optional<HttpResult> result;
        client.get(server.url(path), [&](const HttpResult& r) { result = r; }, {.maxReplyBytes = 1024});
        ASSERT_TRUE(pollUntil(client, [&] { return result.has_value(); })) << path;
        EXPECT_FALSE(result->ok) << path;
        EXPECT_TRUE(result->body.empty()) << path;
        EXPECT_NE(result->error.find("larger than 1024 bytes"), std::string::npos) << path << ": " << result->error;
    }
}

TEST_F(HttpClientTest, FailuresReportWhyAndKeepAnErrorStatusBody) {
    LoopbackServer closed;
    closed.start();
    // The address is taken while the server runs and used after it has stopped, so it names a port
    // that was real but where nothing answers any more.
    const std::string closedUrl = closed.url("/ping/tm");
    closed.stop();

    struct Case { std::string url; std::string error; long status; std::string body; };
    const Case cases[] = {
        {"file:///etc/hostname", "only http and https", 0, ""},
        {server.url("/to-file"), "only http and https", 0, ""},
        {closedUrl, "", 0, ""},
        {server.url("/nowhere"), "HTTP 404", 404, ""},
    };
    // One request at a time, each with its own result, so a late completion cannot fill in the
    // next case's answer.
    for (const auto& c : cases) {
        std::optional<HttpResult> result;
        client.get(c.url, [&](const HttpResult& r) { result = r; });
        ASSERT_TRUE(pollUntil(client, [&] { return result.has_value(); })) << c.url;
        EXPECT_FALSE(result->ok) << c.url;
        EXPECT_FALSE(result->error.empty()) << c.url;
        EXPECT_NE(result->error.find(c.error), std::string::npos) << c.url << ": " << result->error;
        EXPECT_EQ(result->status, c.status) << c.url;
    }

    // An error status makes ok false but keeps the body, because the server's explanation is in
    // it; json() still parses it on such a result.
    std::optional<HttpResult> refused;
    client.post(server.url("/refuse"), "{}", {{"Content-Type", "application/json"}},
                [&](const HttpResult& r) { refused = r; });
    ASSERT_TRUE(pollUntil(client, [&] { return refused.has_value(); }));
    EXPECT_FALSE(refused->ok);
    EXPECT_EQ(refused->status, 400);
    auto message = refused->json("gift code");
    ASSERT_TRUE(message);
    EXPECT_EQ((*message)["message"], "兑换码无效");
}

// A POST's body and headers reach only the address it was sent to: a redirect to another
// host fails it there, while a download still follows one.
TEST_F(HttpClientTest, APostIsNotSentOnWhereARedirectPointsButADownloadFollowsIt) {
    // Both servers get their routes before they start serving.
    LoopbackServer elsewhere, redirecting;
    // Raised by the server's handler and read by the test, hence atomic.
    std::atomic<int> reached = 0;
    // Closes each connection after one reply instead of keeping it open for more.
    elsewhere.server().set_keep_alive_max_count(1);
    elsewhere.server().Post("/verify", [&](const httplib::Request&, httplib::Response& res) {
        ++reached;
        res.set_content(R"({"state":0,"adult":1})", "application/json");
    });
    elsewhere.server().Get("/hello", [](const httplib::Request&, httplib::Response& res) { res.set_content("there", "text/plain"); });
    elsewhere.start();
    const std::string target = "http://localhost:" + std::to_string(elsewhere.port());
    redirecting.server().set_keep_alive_max_count(1);
    // Clients commonly turn a POST into a GET on 301 and 302, but repeat method and body on 307
    // and 308, so both kinds are covered. The handlers copy the target and the status, as the loop
    // variable is gone when they run.
    for (int status : {301, 302, 307, 308})
        redirecting.server().Post("/moved" + std::to_string(status), [=](const httplib::Request&, httplib::Response& res) {
            res.set_redirect(target + "/verify", status);
        });
    redirecting.server().Get("/moved", [=](const httplib::Request&, httplib::Response& res) { res.set_redirect(target + "/hello"); });
    redirecting.start();

    for (int status : {301, 302, 307, 308}) {
        std::optional<HttpResult> result;
        client.post(redirecting.url("/moved" + std::to_string(status)), R"({"name":"张三","card":"110101199003070011"})",
                    {{"Content-Type", "application/json"}, {"x-vaspar-ci", "abc=="}},
                    [&](const HttpResult& r) { result = r; });
        ASSERT_TRUE(pollUntil(client, [&] { return result.has_value(); })) << status;
        EXPECT_FALSE(result->ok) << status;
        // The redirect's own status must come back. This also catches a follow-up sent as a GET,
        // which the counter would miss because it counts only POSTs to the other server.
        EXPECT_EQ(result->status, status);
        EXPECT_EQ(result->error, "HTTP " + std::to_string(status));
    }
    EXPECT_EQ(reached.load(), 0) << "the body went on to the other host";

    // The same kind of redirect succeeds for a GET, so the refusal above belongs to posting and
    // not to redirects in general.
    std::optional<HttpResult> download;
    client.get(redirecting.url("/moved"), [&](const HttpResult& r) { download = r; });
    ASSERT_TRUE(pollUntil(client, [&] { return download.has_value(); }));
    EXPECT_TRUE(download->ok) << download->error;
    EXPECT_EQ(download->body, "there");
}

TEST_F(HttpClientTest, MalformedJsonIsReportedWithoutThrowing) {
    // Built by hand without a request: success, status 200, a body cut off inside an object, and
    // no error. The transfer counts as good, so only parsing can fail.
    HttpResult reply{true, 200, "{\"t\": 17", ""};
    std::optional<nlohmann::json> parsed;
    ASSERT_NO_THROW(parsed = reply.json("server time"));
    EXPECT_FALSE(parsed);
    // The label passed to json() opens the log message, which tells the reader which reply was
    // malformed.
    EXPECT_EQ(logged(LogKind::Error, "server time: reply is not JSON (line 1"), 1u);
}

TEST_F(HttpClientTest, APictureDecodesToRgbaPixels) {
    std::optional<ImageResult> picture, text;
    client.getImage(server.url("/avatar.png"), [&](const ImageResult& r) { picture = r; });
    // This reply arrives with status 200 but holds plain text, so the decoding step is what fails:
    // ok turns false while the status stays 200.
    client.getImage(server.url("/hello"), [&](const ImageResult& r) { text = r; });
    ASSERT_TRUE(pollUntil(client, [&] { return picture && text; }));

    // Checked before the pixels, because the image means something only after a successful decode.
    ASSERT_TRUE(picture->ok) << picture->error;
    EXPECT_EQ(picture->image.width, 2);
    EXPECT_EQ(picture->image.height, 2);
    const std::vector<unsigned char> expected = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128};
    EXPECT_EQ(picture->image.rgba, expected);
    EXPECT_FALSE(text->ok);
    EXPECT_EQ(text->status, 200);
    EXPECT_NE(text->error.find("not a picture"), std::string::npos);
}

TEST_F(HttpClientTest, ACompletionThatThrowsIsLoggedAndTheOthersStillRun) {
    bool second = false;
    // The exception is thrown inside poll(). It must be caught there for each completion, or it
    // would leave poll() and keep the other reply from being delivered.
    client.get(server.url("/hello"), [](const HttpResult&) { throw std::runtime_error("boom"); });
    client.get(server.url("/hello"), [&](const HttpResult&) { second = true; });
    // The two replies may come in either order: wait for both.
    ASSERT_TRUE(pollUntil(client, [&] { return second && client.pendingCount() == 0; }));
    // Exactly one entry: the request that threw is finished and not tried again on a later poll.
    EXPECT_EQ(logged(LogKind::Exception, "boom"), 1u);
}

}  // namespace
}  // namespace engine
