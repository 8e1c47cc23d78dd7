#include "MainScreenFixture.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "app/Root.h"
#include "app/tags/TLayer.h"
#include "battle/scene/GameScene.h"
#include "battle/hud/JoyMod.h"
#include "data/tables/progress/EItemType.h"
#include "data/tables/progress/EResType.h"
#include "engine/settings/Settings.h"
#include "platform/NetMgr.h"
#include "screens/common/RewardLayer.h"
#include "support/LoopbackServer.h"

using namespace screentest;

namespace {

const std::string kGift = kUi + "GiftExchangeLayer/Board/";
const std::string kPause = kUi + "PauseLayer/";
const std::string kSubmit = "/api/v1.0/cdk/game/submit-simple";

// The main screens and the real battle, with a gift-code service that keeps each answer (five
// gold) until the test lets it go.
class GiftCodeScreenTest : public MainScreenFixture {
protected:
    GiftCodeScreenTest() : MainScreenFixture({.realMainScene = true, .realBattleScene = true}) {
        service.server().Post(kSubmit, [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(mutex);
            released.wait(lock, [this] { return answer; });
            res.set_content(R"({"content":[{"name":"gold","number":5}]})", "application/json");
        });
        service.server().set_keep_alive_max_count(1);
        service.start();
        engine::settings().set("giftServiceUrl", service.url(""));
    }
    ~GiftCodeScreenTest() override {
        answerNow();
        service.stop();
        engine::settings().set("giftServiceUrl", "");
    }

    void answerNow() {
        std::lock_guard lock(mutex);
        answer = true;
        released.notify_all();
    }
    // Frames with a short real pause, so that the loopback answer can arrive.
    bool runUntilAnswered(const std::function<bool()>& done) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            d.step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    // On the main screen: the code typed and sent from the profile's gift layer, then both
    // layers closed with the answer still to come.
    void sendCodeAndClose() {
        Game::root->pubChannel = EPubChannel::TapTap;  // the gift codes are the publisher's
        tap(kMain + "Top/Head");
        settle();
        tap(kUi + "PlayerInfoLayer/Gift");
        ASSERT_TRUE(layerOpen(TLayer::GiftExchangeLayer));
        settle();
        ASSERT_TRUE(d.type(kGift + "CodeInput", "GOLD5"));
        tap(kGift + "ExchangeBtn");
        ASSERT_TRUE(Game::netMgr->giftExchangePending());
        tap(kGift + "CloseBtn");
        EXPECT_FALSE(layerOpen(TLayer::GiftExchangeLayer));
        tap(kUi + "PlayerInfoLayer/Close");
    }
    // From a battle's start: the control chosen and the first skill taken, then half a second of
    // the fight.
    void intoTheFight() {
        ASSERT_TRUE(d.runUntil([&] { return layerOpen(TLayer::CtrlLayer) && curtainLifted(); }, 600)) << "no control choice";
        d.finishAnimations();
        tap(kUi + "CtrlLayer/Stop");
        ASSERT_TRUE(d.runUntil([&] { return layerOpen(TLayer::ChooseLayer); }, 600)) << "no skill choice";
        d.finishAnimations();
        tap(kUi + "ChooseLayer/Cards/ChooseSkillUnit_0");
        d.steps(30);
        ASSERT_EQ(h.currentScene(), TScene::GameScene);
    }
    // Back to the main screen by the pause layer's way out.
    void leaveByPause() {
        tap("Root/GameScene/HUD/Pause");
        settle();
        tap(kPause + "Back");
        ASSERT_TRUE(d.runUntil([&] { return mainReady(); }, 600)) << "not back on the main scene";
    }
    // The reward pop-up shows the five gold once.
    void expectFiveGoldShown() {
        ASSERT_TRUE(layerOpen(TLayer::RewardLayer));
        auto& reward = *dynamic_cast<RewardLayer*>(Game::uiMgr->getLayer(TLayer::RewardLayer));
        ASSERT_EQ(reward.rewardList().size(), 1u);
        ASSERT_TRUE(reward.rewardData);
        ASSERT_EQ(reward.rewardData->rewardList.size(), 1u);
        const ItemData& item = *reward.rewardData->rewardList[0];
        EXPECT_EQ(item.type, static_cast<int>(EItemType::res));
        EXPECT_EQ(item.id, static_cast<int>(EResType::gold));
        EXPECT_EQ(item.num, 5);
    }

    testsupport::LoopbackServer service;
    std::mutex mutex;
    std::condition_variable released;
    bool answer = false;
};

}  // namespace

// The code is sent, the gift layer closed and a battle begun before the service answers: the
// gift is the player's as the answer comes, but its pop-up waits for the main screen rather
// than covering the fight.
TEST_F(GiftCodeScreenTest, AGiftAnsweredInABattleIsGrantedThenAndShownBackOnTheMainScreen) {
    enterMain();
    const int gold = rec().goldNum;
    ASSERT_NO_FATAL_FAILURE(sendCodeAndClose());
    tap(kMain + "Pages/Adventure/Normal/Begin");
    ASSERT_NO_FATAL_FAILURE(intoTheFight());

    answerNow();
    ASSERT_TRUE(runUntilAnswered([&] { return !Game::netMgr->giftExchangePending(); }));
    d.steps(2);
    EXPECT_EQ(rec().goldNum, gold + 5) << "granted as the answer came";
    EXPECT_FALSE(layerOpen(TLayer::RewardLayer)) << "no pop-up over the battle";
    // The joystick still takes the finger.
    const engine::Vec2 down{0.0f, -300.0f};
    d.pointerDown(down);
    d.pointerMove({down.x + 60.0f, down.y});
    const engine::Vec2 dir = GameScene::current()->joyMod->joyData->moveDir;
    EXPECT_GT(dir.x, 0.0f);
    d.pointerUp({down.x + 60.0f, down.y});

    ASSERT_NO_FATAL_FAILURE(leaveByPause());
    ASSERT_NO_FATAL_FAILURE(expectFiveGoldShown());
    EXPECT_EQ(rec().goldNum, gold + 5) << "granted once";

    // Shown once: closed, no second showing waits behind it.
    Game::uiMgr->closeLayer(TLayer::RewardLayer);
    d.steps(2);
    EXPECT_FALSE(layerOpen(TLayer::RewardLayer));
    EXPECT_FALSE(Game::uiMgr->isLayerWaiting(TLayer::RewardLayer));
}

// The answer lands while the curtain closes over the main screen on the way into a battle: the
// main scene is still the current one, but a pop-up opened now would come up over the fight.
TEST_F(GiftCodeScreenTest, AGiftAnsweredAsTheCurtainClosesForABattleWaitsForTheMainScreen) {
    enterMain();
    const int gold = rec().goldNum;
    ASSERT_NO_FATAL_FAILURE(sendCodeAndClose());
    tap(kMain + "Pages/Adventure/Normal/Begin");
    ASSERT_TRUE(Game::sceneMgr->switching());
    ASSERT_EQ(h.currentScene(), TScene::MainScene) << "the curtain is still closing over the main screen";

    // Frames of no time while the answer comes: the curtain stands where it is.
    answerNow();
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (Game::netMgr->giftExchangePending() && std::chrono::steady_clock::now() < deadline) {
        d.step(0.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_FALSE(Game::netMgr->giftExchangePending());
    ASSERT_TRUE(Game::sceneMgr->switching());
    ASSERT_EQ(h.currentScene(), TScene::MainScene);
    EXPECT_EQ(rec().goldNum, gold + 5) << "granted as the answer came";
    EXPECT_FALSE(layerOpen(TLayer::RewardLayer));

    ASSERT_NO_FATAL_FAILURE(intoTheFight());
    EXPECT_FALSE(layerOpen(TLayer::RewardLayer)) << "no pop-up over the battle";
    ASSERT_NO_FATAL_FAILURE(leaveByPause());
    ASSERT_NO_FATAL_FAILURE(expectFiveGoldShown());
    EXPECT_EQ(rec().goldNum, gold + 5) << "granted once";
}
