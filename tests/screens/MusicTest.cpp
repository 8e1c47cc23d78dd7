/*
 * Walks the game by taps from the main screen into battles and back, and checks which music clip
 * starts and which one sounds at each stop. The evidence comes from the recording audio backend.
 * musicStarts consumes its log through the shared cursor seen_, so an expectation covers the
 * stretch since the previous call, while playing asks for the current voice and consumes nothing.
 * quitByPause and fall need a running battle, which intoBattle brings about.
 */
#include "MainScreenFixture.h"

#include "app/audio/AudioMgr.h"
#include "app/tags/TCamp.h"
#include "app/tags/TLayer.h"
#include "battle/fighter/HeroUnit.h"
#include "data/player/BulletData.h"
#include "battle/scene/GameScene.h"
#include "engine/audio/AudioSource.h"
#include "screens/challenge/ChaMod.h"

using namespace screentest;
using engine::AudioOp;

namespace {

// The music as the player hears it across the game's ways between the main screen and its
// battles: the whole game, both scenes real, every move a tap.
class MusicTest : public MainScreenFixture {
protected:
    MusicTest() : MainScreenFixture({.realMainScene = true, .realBattleScene = true}) {}

    engine::RecordingAudioBackend& sound() { return h.sound(); }
    // The music starts since the last call, by clip name.
    std::vector<std::string> musicStarts() {
        // A clip started without looping is reported with " once" added, so an expected plain
        // "battle" also proves that the track loops. Calling this again with no new start gives an
        // empty list.
        std::vector<std::string> out;
        const auto& records = sound().records();
        for (std::size_t i = seen_; i < records.size(); ++i)
            if (records[i].op == AudioOp::Play) out.push_back(records[i].clip + (records[i].loop ? "" : " once"));
        seen_ = records.size();
        return out;
    }
    // What the music source sounds now ("" for silence); the effect source never has a track.
    std::string playing() {
        // Checked on each call, because a track on the effect source would sound over the music
        // without showing in the returned name.
        EXPECT_FALSE(sound().mainVoice(Game::audioMgr->effect->sourceId())) << "a second track on the effects";
        auto voice = sound().mainVoice(Game::audioMgr->music->sourceId());
        return voice && !voice->paused ? voice->clip : "";
    }

    void beginAdventure() {
        openPage("Adventure");
        tap(kMain + "Pages/Adventure/Normal/Begin");
        intoBattle();
    }
    void beginChallenge(int card) {
        openPage("Challenge");
        const auto& cards = dynamic_cast<ChaMod*>(Game::mainScene->page(EPageType::challenge))->chaList();
        tap(cards.items().at(card)->object().path() + "/Begin");
        intoBattle();
    }
    void intoBattle() {
        // A fatal assertion in a helper returns from that helper alone; the calling test runs on
        // unless it wraps the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(d.runUntil([&] { return h.currentScene() == TScene::GameScene && curtainLifted(); }, 600));
        // This layer may or may not come up, so its wait is short and running out of time is no
        // failure. The ChooseLayer below is required.
        if (d.runUntil([&] { return layerOpen(TLayer::CtrlLayer); }, 60)) {
            d.finishAnimations();
            tap(kUi + "CtrlLayer/Stop");
        }
        ASSERT_TRUE(d.runUntil([&] { return layerOpen(TLayer::ChooseLayer); }, 600));
        d.finishAnimations();
        const std::string layer = kUi + "ChooseLayer/";
        tap(shown(layer + "GetAll") ? layer + "GetAll" : layer + "Cards/ChooseSkillUnit_0");
        d.steps(120);
    }
    void quitByPause() {
        tap("Root/GameScene/HUD/Pause");
        settle();
        tap(kUi + "PauseLayer/Back");
        ASSERT_TRUE(d.runUntil([&] { return mainReady(); }, 600));
    }
    // A monster's blow that no hero survives.
    void fall() {
        // This adds the bullet and returns without stepping the game. The caller has to step on,
        // as untilLayer does, before the blow can show.
        GameScene& scene = *GameScene::current();
        HeroUnit& hero = *scene.hero.get();
        auto data = BulletData::create(16, hero.centerPos(), hero.centerPos(), {1, 0});
        data->setAttack(1e7f, 0.0f);
        data->setCamp(TCamp::monster);
        scene.addBullet(data);
    }
    void untilLayer(const std::string& tag) {
        ASSERT_TRUE(d.runUntil([&] { return layerOpen(tag); }, 600)) << tag;
        d.finishAnimations();
    }

    // Index of the first audio record that musicStarts has not yet looked at; it relies on the log
    // growing at its end.
    std::size_t seen_ = 0;
};

}  // namespace

TEST_F(MusicTest, EachScreenHasItsOwnTrackOnEveryWayInAndOut) {
    enterMain([](NativeData& r) { r.powerNum = 200; });
    EXPECT_EQ(musicStarts(), (std::vector<std::string>{"main"}));
    EXPECT_EQ(playing(), "main");

    tap(kMain + "Top/Set");
    settle();
    tap(kUi + "SetLayer/Close");
    settle();
    EXPECT_EQ(musicStarts(), std::vector<std::string>{}) << "a layer on top leaves the music alone";

    beginAdventure();
    EXPECT_EQ(musicStarts(), (std::vector<std::string>{"battle"}));
    EXPECT_EQ(playing(), "battle");
    tap("Root/GameScene/HUD/Pause");
    settle();
    EXPECT_EQ(playing(), "battle");
    tap(kUi + "PauseLayer/Close");
    settle();
    EXPECT_EQ(musicStarts(), std::vector<std::string>{});
    quitByPause();
    EXPECT_EQ(musicStarts(), (std::vector<std::string>{"main"}));
    EXPECT_EQ(playing(), "main");

    for (int card : {0, 1}) {
        SCOPED_TRACE(card);
        beginChallenge(card);
        EXPECT_EQ(musicStarts(), (std::vector<std::string>{"battle"}));
        EXPECT_EQ(playing(), "battle");
        quitByPause();
        EXPECT_EQ(musicStarts(), (std::vector<std::string>{"main"}));
        EXPECT_EQ(playing(), "main");
    }
}

TEST_F(MusicTest, AFallARevivalAndTheResultKeepTheBattlesTrackUntilTheMainScreen) {
    enterMain([](NativeData& r) { r.powerNum = 200; });
    beginAdventure();
    // The first reading of the log in this test, so it holds both starts. The next reading comes
    // after two falls and a revival and must be empty.
    EXPECT_EQ(musicStarts(), (std::vector<std::string>{"main", "battle"}));
    fall();
    untilLayer(TLayer::RelifeLayer);
    tap(kUi + "RelifeLayer/Relife");  // the video is watched at once here
    d.steps(60 * 4);
    EXPECT_FALSE(GameScene::current()->isEnd);
    fall();
    untilLayer(TLayer::EndLayer);
    EXPECT_EQ(musicStarts(), std::vector<std::string>{});
    EXPECT_EQ(playing(), "battle");
    tap(kUi + "EndLayer/Get");
    ASSERT_TRUE(d.runUntil([&] { return mainReady(); }, 600));
    EXPECT_EQ(musicStarts(), (std::vector<std::string>{"main"}));
    EXPECT_EQ(playing(), "main");
}

TEST_F(MusicTest, ANewPlayersFirstBattleFromTheLoadingScreenPlaysOnlyTheBattlesTrack) {
    Root& root = h.spawnRoot();
    root.pubChannel = EPubChannel::JiuYou;
    // Nothing is tapped to begin here: the spawned root reaches the battle by itself.
    ASSERT_NO_FATAL_FAILURE(intoBattle());
    // A main track that began briefly would still appear in this list, although playing() would no
    // longer show it.
    EXPECT_EQ(musicStarts(), (std::vector<std::string>{"battle"}));
    EXPECT_EQ(playing(), "battle");
    quitByPause();
    EXPECT_EQ(musicStarts(), (std::vector<std::string>{"main"}));
}
