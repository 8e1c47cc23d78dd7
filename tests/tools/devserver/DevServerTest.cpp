/*
 * Tests the development server from outside: a real DevServer listens on a free loopback port,
 * engine::HttpClient sends it requests, and the tests judge the status, body, log or statistics
 * file that results. The fixture fixes the server's clock and holds the keys shared by the
 * server's configuration and the request helpers, so requests match unless a test spoils one.
 * start() must come before the helpers, which take the address from the running server. The last
 * test starts no server and feeds engine::Settings objects to loadDevServerConfig.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "engine/core/Log.h"
#include "engine/crypto/ClientInfoHeader.h"
#include "engine/crypto/GiftCodeSign.h"
#include "engine/settings/Settings.h"
#include "support/LoopbackServer.h"
#include "tools/devserver/DevServer.h"

namespace devserver {
namespace {

using engine::HttpResult;
using nlohmann::json;

// The odd 123 ms keep the two units apart: /ping/tm must return the full value, while signed
// requests carry kNow, 1767225600, after the integer division drops them.
constexpr long long kNowMs = 1767225600123;
constexpr long long kNow = kNowMs / 1000;
const char* kClientId = "abcdefghij01234567";

class DevServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::setEcho(false);
        // Entries left by an earlier test would otherwise be part of the scan for the card number
        // in the real-name test.
        engine::Log::clearEntries();
        // The process id keeps parallel test processes apart. Tests in one process share the name
        // and the server appends, so the file must be gone before each test.
        telemetry = std::filesystem::path(::testing::TempDir()) / ("telemetry-" + std::to_string(::getpid()) + ".jsonl");
        std::filesystem::remove(telemetry);
    }
    void TearDown() override { std::filesystem::remove(telemetry); }

    DevServerConfig config() const {
        DevServerConfig c;
        c.whiteListJson = R"({"TapTap":["open-1","open-2"]})";
        c.realNameKeys = keys;
        c.testName = "测试玩家";
        c.testCard = "110101199003070011";
        c.giftClientId = kClientId;
        // nlohmann::json reads a list of [text, value] pairs as an object, so this is {"GOLD100":
        // [{"name": "gold", "number": 100}]}.
        c.giftCodes = {{"GOLD100", json::array({{{"name", "gold"}, {"number", 100}}})}};
        c.telemetryFile = telemetry;
        c.clockMs = [] { return kNowMs; };
        return c;
    }

    HttpResult get(const std::string& path) {
        std::optional<HttpResult> result;
        // The callback writes into this local while pollUntil drives the client. If no reply
        // comes, the EXPECT records a failure and the caller gets a default HttpResult.
        client.get(server->url() + path, [&](const HttpResult& r) { result = r; });
        EXPECT_TRUE(testsupport::pollUntil(client, [&] { return result.has_value(); }));
        return result.value_or(HttpResult{});
    }

    HttpResult post(const std::string& path, const std::string& body, engine::HttpHeaders headers) {
        std::optional<HttpResult> result;
        client.post(server->url() + path, body, std::move(headers), [&](const HttpResult& r) { result = r; });
        EXPECT_TRUE(testsupport::pollUntil(client, [&] { return result.has_value(); }));
        return result.value_or(HttpResult{});
    }

    // A real-name request as the game sends it.
    HttpResult realName(const std::string& kind, const std::string& body, const std::string& device = "dev-1",
                        long long ts = kNow) {
        // The header is built over exactly this body; a test that wants a mismatch has to call
        // post() itself with a header made for other text.
        engine::ClientInfoHeader::Input input{device, device, ts, "0123abcd", "pc_x"};
        return post("/thornmarch/game/user/" + kind, body,
                    {{"Content-Type", "text/json"}, {"x-vaspar-ci", engine::ClientInfoHeader::build(input, body, keys)}});
    }

    HttpResult gift(const std::string& code, const std::string& character, long long ts = kNow,
                    std::string sign = "") {
        // The computed signature fits the given ts, so a stale request passes the signature check
        // and is refused for its age alone. The nonce must equal the one in the body and be five
        // letters or digits.
        if (sign.empty()) sign = engine::giftCodeSign(ts, "aB3xZ", kClientId);
        nlohmann::ordered_json body = {{"client_id", kClientId}, {"gift_code", code}, {"character_id", character},
                                       {"nonce_str", "aB3xZ"},   {"timestamp", ts},   {"sign", sign}};
        return post("/api/v1.0/cdk/game/submit-simple", body.dump(), {{"Content-Type", "application/json"}});
    }

    void start(DevServerConfig c) {
        server = std::make_unique<DevServer>(std::move(c));
        ASSERT_GT(server->start(0), 0);
    }

    engine::ClientInfoKeys keys = *engine::ClientInfoKeys::fromSecrets("12345678", "87654321");
    std::filesystem::path telemetry;
    std::unique_ptr<DevServer> server;
    engine::HttpClient client;
};

TEST_F(DevServerTest, AnswersTimeAndWhiteList) {
    start(config());
    auto time = get("/ping/tm");
    ASSERT_TRUE(time.ok) << time.error;
    EXPECT_EQ(json::parse(time.body)["t"], kNowMs);
    auto list = get("/glimmerhold/config/WhiteList.json");
    ASSERT_TRUE(list.ok);
    EXPECT_EQ(json::parse(list.body)["TapTap"], json::array({"open-1", "open-2"}));
}

TEST_F(DevServerTest, RealNameVerificationLetsTheTestIdentityIn) {
    start(config());
    const std::string check = R"({"appid":"thornmarch"})";
    auto before = realName("idStatus", check);
    ASSERT_TRUE(before.ok) << before.error << before.body;
    EXPECT_EQ(json::parse(before.body)["adult"], 0);

    auto wrong = realName("verify", R"({"appid":"thornmarch","name":"测试玩家","card":"000"})");
    ASSERT_TRUE(wrong.ok);
    EXPECT_EQ(json::parse(wrong.body)["adult"], 0);

    auto right = realName("verify", R"({"appid":"thornmarch","name":"测试玩家","card":"110101199003070011"})");
    ASSERT_TRUE(right.ok);
    EXPECT_EQ(json::parse(right.body)["state"], 0);
    EXPECT_EQ(json::parse(right.body)["adult"], 1);

    auto after = realName("idStatus", check);
    EXPECT_EQ(json::parse(after.body)["adult"], 1);
    EXPECT_EQ(json::parse(realName("idStatus", check, "dev-2").body)["adult"], 0);  // per device
    // The server logs only method, path and status, so the digits of the card sent above must not
    // show up here.
    for (const auto& e : engine::Log::entries()) EXPECT_EQ(e.message.find("110101"), std::string::npos);
}

TEST_F(DevServerTest, RealNameRefusesRequestsItCannotTrust) {
    start(config());
    const std::string body = R"({"appid":"thornmarch"})";
    engine::ClientInfoHeader::Input input{"dev-1", "dev-1", kNow, "0123abcd", "pc_x"};
    const std::string header = engine::ClientInfoHeader::build(input, body, keys);
    auto send = [&](const std::string& b, engine::HttpHeaders h) { return post("/thornmarch/game/user/idStatus", b, h); };

    struct Case { const char* what; HttpResult result; long status; };
    // Each case passes the checks that come before the one it aims at, so the status shows which
    // one refused it. The stale header is 3600 s old against the default limit of 600, and the
    // request for another app is signed over its own body, so it gets as far as the appid check.
    const Case cases[] = {
        {"no header", send(body, {{"Content-Type", "text/json"}}), 401},
        {"header of another body", send(R"({"appid":"thornmarch","x":1})", {{"Content-Type", "text/json"}, {"x-vaspar-ci", header}}), 401},
        {"garbage header", send(body, {{"Content-Type", "text/json"}, {"x-vaspar-ci", "AAAA"}}), 401},
        {"wrong content type", send(body, {{"Content-Type", "application/json"}, {"x-vaspar-ci", header}}), 415},
        {"stale time stamp", realName("idStatus", body, "dev-1", kNow - 3600), 401},
        {"another app", realName("idStatus", R"({"appid":"other"})"), 400},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(c.result.ok) << c.what;
        EXPECT_EQ(c.result.status, c.status) << c.what << ": " << c.result.body;
    }

    auto off = config();
    off.realNameKeys.reset();
    server->stop();
    start(off);
    // Without keys the handler answers 503 before it looks at the request, so even a correctly
    // signed one gets it.
    EXPECT_EQ(realName("idStatus", body).status, 503);
}

TEST_F(DevServerTest, GiftCodesNeedAValidSignatureAndRedeemOncePerPlayer) {
    start(config());
    auto redeemed = gift("GOLD100", "open-1");
    ASSERT_TRUE(redeemed.ok) << redeemed.body;
    EXPECT_EQ(json::parse(redeemed.body)["content"][0]["number"], 100);

    struct Case { const char* what; HttpResult result; std::string message; };
    // These refusals share status 400, so only the message tells them apart. The first relies on
    // the redemption above. The last two use open-2 and must not use up its chance, which the
    // final line of the test checks.
    const Case cases[] = {
        {"second redemption", gift("GOLD100", "open-1"), "兑换码已使用"},
        {"unknown code", gift("NOPE", "open-1"), "兑换码无效"},
        {"bad signature", gift("GOLD100", "open-2", kNow, std::string(40, '0')), "签名错误"},
        {"stale request", gift("GOLD100", "open-2", kNow - 3600), "请求已过期"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(c.result.ok) << c.what;
        EXPECT_EQ(c.result.status, 400) << c.what;
        auto reply = c.result.json(c.what);
        ASSERT_TRUE(reply) << c.what;
        EXPECT_EQ((*reply)["message"], c.message) << c.what;
    }
    EXPECT_TRUE(gift("GOLD100", "open-2").ok);  // another player may still redeem it
}

TEST_F(DevServerTest, StatisticsAreAppendedOneRecordPerLine) {
    start(config());
    EXPECT_TRUE(post("/", R"({"__event":"enterGame","__game":"tessarune","enterState":"进入主界面"})",
                     {{"Content-Type", "application/json"}})
                    .ok);
    EXPECT_TRUE(post("/", R"({"__event":"watchAds","_eventDt":400})", {{"Content-Type", "application/json"}}).ok);
    // A refused body must leave no trace, hence two lines below after three requests.
    EXPECT_EQ(post("/", "{not json", {{"Content-Type", "application/json"}}).status, 400);

    // The handler closes its stream before the reply goes out, so the records are in the file once
    // post() has returned.
    std::ifstream in(telemetry);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], R"({"__event":"enterGame","__game":"tessarune","enterState":"进入主界面"})");
    EXPECT_EQ(lines[1], R"({"__event":"watchAds","_eventDt":400})");
}

TEST_F(DevServerTest, ConfigurationComesFromSettingsAndTheEnvironment) {
    std::map<std::string, std::string> env = {{"GH_REAL_NAME_SIGN_KEY", "12345678"},
                                              {"GH_REAL_NAME_HEADER_KEY", "87654321"}};
    // The lookup holds env by reference, so clearing the map further down takes the secrets away
    // from this same Settings object.
    engine::Settings s([&](const std::string& name) -> std::optional<std::string> {
        auto it = env.find(name);
        return it == env.end() ? std::nullopt : std::optional(it->second);
    });
    ASSERT_TRUE(s.loadText(R"({"realNameTestName": "n", "realNameTestCard": "c", "tapClientId": "id",
        "giftCodes": {"A": [{"name": "gold", "number": 1}]}, "realNameAdultDevices": ["dev-9"]})", "devserver.json"));
    auto loaded = loadDevServerConfig(s);
    ASSERT_TRUE(loaded.error.empty()) << loaded.error;
    ASSERT_TRUE(loaded.config.realNameKeys);
    EXPECT_EQ(loaded.config.realNameKeys->headerKey, keys.headerKey);
    EXPECT_EQ(loaded.config.adultDevices, std::vector<std::string>{"dev-9"});
    EXPECT_EQ(loaded.config.giftCodes["A"][0]["number"], 1);

    // Missing keys are no error: the load succeeds and only the real-name service stays off.
    env.clear();
    auto withoutKeys = loadDevServerConfig(s);
    EXPECT_TRUE(withoutKeys.error.empty());
    EXPECT_FALSE(withoutKeys.config.realNameKeys);

    // The files `make run` starts the server with.
    engine::Settings shipped([](const std::string&) { return std::nullopt; });
    ASSERT_TRUE(shipped.loadFile(GH_SOURCE_DIR "/tools/devserver/devserver.json"));
    shipped.set("whiteListFile", GH_SOURCE_DIR "/tools/devserver/WhiteList.json");
    auto fromFiles = loadDevServerConfig(shipped);
    EXPECT_TRUE(fromFiles.error.empty()) << fromFiles.error;
    EXPECT_FALSE(fromFiles.config.giftCodes.empty());

    s.set("whiteListFile", "/no/such/WhiteList.json");
    EXPECT_NE(loadDevServerConfig(s).error.find("/no/such/WhiteList.json"), std::string::npos);
    s.set("whiteListFile", "");
    // An array is neither null, which would keep the default, nor an object, so the loader must
    // refuse it.
    s.set("giftCodes", json::array());
    EXPECT_FALSE(loadDevServerConfig(s).error.empty());
}

}  // namespace
}  // namespace devserver
