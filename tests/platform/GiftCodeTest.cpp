/*
 * Plays gift codes through the gift layer: the tests type and tap, the request goes out over HTTP,
 * and the outcome is read from the player record, the getReward event, the tip and the log. SetUp
 * brings the shell to the main scene and puts a probe in place of the reward layer's component, so
 * that an opening leaves its data in a static list. Three tests use the service the shell was
 * configured with; the last points apiUrl at a scripted server to choose the replies and read the
 * submission. The answer arrives frames after the tap, so shell->settle() comes before the checks
 * on it.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <mutex>

#include "app/tags/TLayer.h"
#include "app/tags/TScene.h"
#include "data/player/RewardData.h"
#include "data/tables/TConstant.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/crypto/GiftCodeSign.h"
#include "engine/ui/InputField.h"
#include "platform/GiftData.h"
#include "platform/NetMgr.h"
#include "platform/PlatformShell.h"
#include "support/LoopbackServer.h"

using engine::LogKind;
using namespace platformtest;

namespace {

const std::string kLayer = "Root/UIRoot/GiftExchangeLayer";

// Stands in for the reward layer of the main screens: keeps what it was opened with.
struct RewardLayerProbe : BaseLayer {
    // Static because the tests hold no probe instance to ask. It outlives the shell, so SetUp has
    // to clear it for the next test.
    static inline std::vector<RewardDataPtr> shown;
    // A payload of another type, or none, is stored as a null pointer, so the opening is still
    // counted.
    void init(const BaseDataPtr& data) override { shown.push_back(std::dynamic_pointer_cast<RewardData>(data)); }
    std::string_view typeName() const override { return "RewardLayerProbe"; }
};

class GiftCodeTest : public ::testing::Test {
protected:
    void SetUp() override {
        RewardLayerProbe::shown.clear();
        // Registered before the shell is made, because the template added below names the
        // component by this string.
        engine::ComponentRegistry::global().add<RewardLayerProbe>("RewardLayerProbe");
        shell = std::make_unique<PlatformShell>(ShellConfig{}, serverConfig(), [](engine::testing::Driver& d) {
            d.catalogue().addTemplate(TLayer::RewardLayer, {{"components", {{{"type", "RewardLayerProbe"}}}}});
        });
        shell->untilLoaded();
        shell->account().OpenID = "open-1";  // as a publisher login leaves it
        // The gift layer is the main screen's: the player is on the main scene (its stand-in).
        Game::sceneMgr->changeScene(TScene::MainScene);
        // The scene change may run over several frames, so the gift layer is opened only after
        // switching() has cleared.
        ASSERT_TRUE(shell->driver().runUntil([] { return !Game::sceneMgr->switching(); }, 300));
        shell->driver().steps(30);  // the curtain's fade-out
        Game::evnetMgr->addListener(EEvent::getReward, this, [this](const BaseDataPtr&) { ++rewardEvents; });
        openLayer();
    }
    void TearDown() override {
        // The listener captures the fixture, so it is removed, by the same key it was added with,
        // before the shell goes.
        if (Game::evnetMgr) Game::evnetMgr->removeListener(EEvent::getReward, this);
        shell.reset();
    }

    void openLayer() {
        Game::uiMgr->openLayer(TLayer::GiftExchangeLayer, 2, nullptr);
        shell->driver().finishAnimations();
    }
    void exchange(const std::string& code) {
        // An empty code types nothing and taps the button with the field left as it is.
        if (!code.empty()) {
            ASSERT_TRUE(shell->driver().type(kLayer + "/Board/CodeInput", code));
        }
        auto tapped = shell->driver().click(kLayer + "/Board/ExchangeBtn");
        ASSERT_TRUE(tapped) << tapped.error;
    }
    bool layerOpen() const { return Game::uiMgr->checkActiveLayer(TLayer::GiftExchangeLayer); }
    NativeData& record() { return shell->record(); }

    std::unique_ptr<PlatformShell> shell;
    int rewardEvents = 0;
};

// Writes an item as "type,id,num": 100 of id 1 in type 1 becomes "1,1,100". A null reward gives an
// empty list, just as a reward without items does, so a test that must tell them apart checks the
// pointer first.
std::vector<std::string> describe(const RewardDataPtr& reward) {
    std::vector<std::string> items;
    if (!reward) return items;
    for (const auto& item : reward->rewardList)
        items.push_back(std::to_string(item->type) + "," + std::to_string(item->id) + "," + std::to_string(item->num));
    return items;
}

}  // namespace

TEST_F(GiftCodeTest, ARedeemedCodeIsGrantedOnceAndShownInTheRewardLayer) {
    const int gold = record().goldNum, crystal = record().crystalNum;
    // Starting at the maximum is what lets the later maxPower + 200 show that the gift goes over
    // it.
    ASSERT_EQ(record().powerNum, TConstant::maxPower);
    EXPECT_EQ(shell->driver().text(kLayer + "/Board/CodeInput"), "");
    exchange("GLIMMER100");
    shell->settle();

    EXPECT_EQ(record().goldNum, gold + 100);
    EXPECT_EQ(record().crystalNum, crystal + 20);
    EXPECT_EQ(record().powerNum, TConstant::maxPower + 200);  // a gift is not held at the maximum
    EXPECT_TRUE(record().adsIgnore);
    EXPECT_EQ(rewardEvents, 1);
    EXPECT_FALSE(layerOpen());
    ASSERT_EQ(RewardLayerProbe::shown.size(), 1u);
    const RewardDataPtr& reward = RewardLayerProbe::shown[0];
    ASSERT_TRUE(reward);
    EXPECT_EQ(reward->title, "恭喜获得奖励！");
    // In the reply's order; the unknown "cape" and the "gold" of 0 are left out.
    EXPECT_EQ(describe(reward), (std::vector<std::string>{"1,1,100", "1,2,20", "1,3,200", "5,1,1"}));
    // The comparison is with the whole list: the amount of 0 is reported once, and the unknown
    // name raises no error.
    EXPECT_EQ(logged(LogKind::Error), std::vector<std::string>{"礼包数量配置不能小于等于0"});

    // The same code again, and a code that does not exist: the service's message, nothing more.
    Game::uiMgr->closeLayer(TLayer::RewardLayer);
    for (const char* code : {"GLIMMER100", "NOSUCHCODE"}) {
        SCOPED_TRACE(code);
        openLayer();
        exchange(code);
        shell->settle();
        // GLIMMER100 was redeemed above and so is refused as used, while the other code is refused
        // as invalid.
        EXPECT_EQ(shell->tip(), std::string(code) == "NOSUCHCODE" ? "兑换码无效" : "兑换码已使用");
        EXPECT_TRUE(layerOpen());
        EXPECT_EQ(shell->driver().text(kLayer + "/Board/CodeInput"), code) << "the code stays typed";
        Game::uiMgr->closeLayer(TLayer::GiftExchangeLayer);
    }
    EXPECT_EQ(record().goldNum, gold + 100);
    EXPECT_EQ(rewardEvents, 1);
    EXPECT_EQ(RewardLayerProbe::shown.size(), 1u);
}

TEST_F(GiftCodeTest, AGiftIsStillGrantedWhenTheLayerClosedBeforeTheAnswer) {
    const int gold = record().goldNum;
    exchange("GOLD5");
    // Tapped with no settle() after the submission, so the answer has to be handled without the
    // layer that sent it.
    ASSERT_TRUE(shell->driver().click(kLayer + "/Board/CloseBtn"));
    EXPECT_FALSE(layerOpen());
    shell->settle();
    EXPECT_EQ(record().goldNum, gold + 5);
    EXPECT_EQ(rewardEvents, 1);
    ASSERT_EQ(RewardLayerProbe::shown.size(), 1u);
    EXPECT_EQ(describe(RewardLayerProbe::shown[0]), std::vector<std::string>{"1,1,5"});
}

TEST_F(GiftCodeTest, AnEmptyCodeSendsNothingAndASecondSubmitWaitsForTheFirst) {
    exchange("");
    // Checked right after the tap: an empty code is turned away before a request starts.
    EXPECT_FALSE(Game::netMgr->giftExchangePending());
    auto lines = logged(LogKind::Log);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "兑换码不能为空!"), lines.end());

    const int gold = record().goldNum;
    exchange("GOLD5");
    EXPECT_TRUE(Game::netMgr->giftExchangePending());
    // No settle() has run since the first tap, so its request is still pending and this tap must
    // end in the pending tip.
    auto again = shell->driver().click(kLayer + "/Board/ExchangeBtn");
    ASSERT_TRUE(again) << again.error;
    EXPECT_EQ(shell->tip(), NetMgr::kGiftPendingTip);
    shell->settle();
    EXPECT_FALSE(Game::netMgr->giftExchangePending());
    // A gain of 5 and not 10 shows one grant for the two taps.
    EXPECT_EQ(record().goldNum, gold + 5);
    EXPECT_EQ(RewardLayerProbe::shown.size(), 1u);
    EXPECT_NE(shell->tip(), "兑换码已使用") << "the second submission never left";
}

TEST_F(GiftCodeTest, RefusalsShowTheServicesMessageAndAGiftThatIsNotSoundGrantsNothing) {
    testsupport::LoopbackServer scripted;
    std::mutex mutex;
    int status = 200;
    std::string reply, received;
    scripted.server().Post("/api/v1.0/cdk/game/submit-simple", [&](const httplib::Request& req, httplib::Response& res) {
        // The handler runs on a thread of the server and shares status, reply and received with
        // the test, so both sides take the mutex.
        std::lock_guard lock(mutex);
        received = req.body;
        res.status = status;
        res.set_content(reply, "application/json");
    });
    scripted.server().set_keep_alive_max_count(1);
    scripted.start();
    Game::netMgr->apiUrl = scripted.url("/api/v1.0/cdk/game/submit-simple");

    struct Case {
        const char* name;
        int status;
        std::string reply;
        // Compared exactly: an empty text demands that no tip is shown.
        std::string tip;
        std::vector<std::string> granted;  // empty: no reward layer
        // When set, this text must occur in the first error logged during the round.
        const char* error = nullptr;
    };
    // An unusable amount voids the whole reply: in the fraction row the sound 2 gold is not
    // granted either, because 1.5 stands beside it. An amount that is too large costs just its own
    // entry: 2000000 is dropped, and the "3" sent as text still grants 3 gold.
    const Case cases[] = {
        {"a bad signature", 400, R"({"message":"签名错误"})", "签名错误", {}},
        {"a refusal without a message", 500, "busy", NetMgr::kGiftFailedTip, {}},
        {"a fraction", 200, R"({"content":[{"name":"gold","number":2},{"name":"gold","number":1.5}]})", NetMgr::kGiftFailedTip, {},
         "gift code: unusable reply"},
        {"no content list", 200, R"({"content":"gold"})", NetMgr::kGiftFailedTip, {}, "gift code: unusable reply"},
        {"more than a gift may hold", 200, R"({"content":[{"name":"gold","number":2000000},{"name":"gold","number":"3"}]})", "",
         {"1,1,3"}, "more than a gift may hold"},
        {"nothing the game knows", 200, R"({"content":[{"name":"cape","number":1}]})", "", {"<empty>"}},
    };
    // The game's clock at the tap that sent the last submission: it is stamped in the tap's frame,
    // and the frames that wait for its answer move the clock on.
    std::int64_t lastSentAt = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            // The lock ends with this block, before the tap. Held longer, it would block the
            // handler while the test waits for its answer.
            std::lock_guard lock(mutex);
            status = c.status;
            reply = c.reply;
        }
        // Log, tip and probe list still hold the previous round's results, and the checks below
        // would take them for this round's.
        engine::Log::clearEntries();
        Game::uiMgr->hideTip();
        RewardLayerProbe::shown.clear();
        Game::uiMgr->closeLayer(TLayer::RewardLayer);
        openLayer();
        const int gold = record().goldNum;
        exchange("CODE-1");
        lastSentAt = shell->driver().engine().time().wallSeconds();
        shell->settle();
        EXPECT_EQ(shell->tip(), c.tip);
        std::vector<std::string> granted;
        for (const auto& shown : RewardLayerProbe::shown) {
            auto items = describe(shown);
            // Marks a reward layer that opened without items, as the "cape" row expects; otherwise
            // it would look the same as no layer at all.
            if (items.empty()) items.push_back("<empty>");
            granted.insert(granted.end(), items.begin(), items.end());
        }
        EXPECT_EQ(granted, c.granted);
        // A refusal keeps the gift layer open for another try; an accepted reply closes it, even
        // one that grants nothing.
        EXPECT_EQ(layerOpen(), c.granted.empty());
        EXPECT_EQ(record().goldNum, gold + (c.granted == std::vector<std::string>{"1,1,3"} ? 3 : 0));
        if (c.error) {
            auto errors = logged(LogKind::Error);
            EXPECT_TRUE(!errors.empty() && errors[0].find(c.error) != std::string::npos) << c.error;
        }
        Game::uiMgr->closeLayer(TLayer::GiftExchangeLayer);
    }

    // The submission as the service reads it: members in order, signed with the client id.
    std::lock_guard lock(mutex);
    // The ordered variant keeps the members as they were sent. Plain nlohmann::json sorts them by
    // name, which would make the order check below meaningless.
    auto body = nlohmann::ordered_json::parse(received);
    std::vector<std::string> keys;
    for (const auto& [key, value] : body.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"client_id", "gift_code", "character_id", "nonce_str", "timestamp", "sign"}));
    EXPECT_EQ(body["client_id"], kClientId);
    EXPECT_EQ(body["gift_code"], "CODE-1");
    EXPECT_EQ(body["character_id"], "open-1");
    const std::string nonce = body["nonce_str"];
    EXPECT_EQ(nonce.size(), 5u);
    EXPECT_TRUE(std::all_of(nonce.begin(), nonce.end(), [](unsigned char ch) { return std::isalnum(ch); }));
    ASSERT_TRUE(body["timestamp"].is_number_integer());
    EXPECT_EQ(body["timestamp"].get<long long>(), lastSentAt);
    // The nonce differs from one submission to the next, so the expected signature is worked out
    // from the values received.
    EXPECT_EQ(body["sign"], engine::giftCodeSign(body["timestamp"].get<long long>(), nonce, kClientId));
}
