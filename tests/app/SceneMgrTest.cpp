#include <gtest/gtest.h>

#include "support/ShellHarness.h"
#include "app/event/EventMgr.h"
#include "app/timer/TimerComponent.h"
#include "engine/ui/Image.h"

using engine::LogKind;

namespace {

class SceneMgrTest : public ::testing::Test {
protected:
    SceneMgrTest() {
        auto& catalogue = shell.driver().catalogue();
        catalogue.addTemplate("SceneA", standInSceneTemplate());
        catalogue.addTemplate("SceneB", standInSceneTemplate());
        // Built with false, it does not report itself ready in init, so a test must call ready().
        catalogue.addTemplate("SlowScene", standInSceneTemplate(false));
        // A canvas without a scene component: there is a template to load, but nothing in it can
        // serve as a scene.
        catalogue.addTemplate("NotAScene", {{"components", {{{"type", "Canvas"}}}}});
        catalogue.addTemplate("FailingScene", {{"components", {{{"type", "StandInScene"}, {"failsInInit", true}}, {{"type", "Canvas"}}}}});
        shell.make(Game::evnetMgr);
        scenes = &shell.make(Game::sceneMgr);
        curtain = shell.root->curtain->getComponent<engine::Image>();
    }

    // The time step comes first here, while the driver takes the count first.
    void step(float dt = 1.0f / 60.0f, int n = 1) { shell.driver().steps(n, dt); }
    std::vector<std::string>& journal() { return StandInScene::journal; }
    // Counts the scene objects directly under the root, leaving out those already destroyed.
    int scenesAlive() {
        int n = 0;
        for (auto* child : shell.root->object().children())
            if (child->getComponent<BaseScene>() && !child->destroyed()) ++n;
        return n;
    }

    MiniShell shell;
    SceneMgr* scenes = nullptr;
    engine::Image* curtain = nullptr;
};

}  // namespace

TEST_F(SceneMgrTest, TheCurtainFadesOverUnscaledTimeAroundEverySwitchButTheFirst) {
    ASSERT_FLOAT_EQ(curtain->alpha(), 1.0f);
    scenes->changeScene("SceneA");
    EXPECT_TRUE(journal().empty()) << "the template loads in a later frame";
    step();
    // Ready inside init: onEnterStart comes before init returns; the curtain starts opening.
    EXPECT_EQ(journal(), (std::vector<std::string>{"SceneA init", "SceneA onEnterStart"}));
    EXPECT_EQ(scenes->lastTag, "");
    // Scale 0 stays set to the end of the test, so the closing and opening fades must all run on
    // unscaled time.
    shell.driver().engine().time().setTimeScale(0.0f);
    step(0.1f, 3);
    // Still partly closed after 0.3 s; the fourth step, at 0.4 s, opens it fully.
    EXPECT_GT(curtain->alpha(), 0.0f);
    EXPECT_EQ(journal().back(), "SceneA onEnterStart");
    step(0.1f);
    EXPECT_FLOAT_EQ(curtain->alpha(), 0.0f);
    EXPECT_EQ(journal().back(), "SceneA onEnterEnd");
    EXPECT_FALSE(curtain->raycastTarget());

    journal().clear();
    scenes->changeScene("SceneB");
    EXPECT_EQ(journal(), (std::vector<std::string>{"SceneA onExitStart"}));
    EXPECT_EQ(scenes->lastTag, "SceneA");
    EXPECT_TRUE(curtain->raycastTarget()) << "a closing curtain takes the taps";
    step(0.1f, 3);
    EXPECT_EQ(journal().size(), 1u);
    step(0.1f);
    EXPECT_FLOAT_EQ(curtain->alpha(), 1.0f);
    EXPECT_EQ(journal().back(), "SceneA onExitEnd");
    // The old scene is gone and the new one arrives in the next step, so for a moment there is
    // none.
    EXPECT_EQ(scenes->currentScene(), nullptr);
    step(0.1f);
    EXPECT_EQ(journal(), (std::vector<std::string>{"SceneA onExitStart", "SceneA onExitEnd", "SceneB init",
                                                   "SceneB onEnterStart"}));
    EXPECT_EQ(shell.driver().find("Root/SceneA"), nullptr);
    EXPECT_EQ(scenes->currentScene()->object().parent(), &shell.root->object());
    step(0.1f, 4);
    EXPECT_EQ(journal().back(), "SceneB onEnterEnd");
    EXPECT_FALSE(scenes->switching());
}

TEST_F(SceneMgrTest, ARepeatedRequestIsIgnoredAndOneMadeDuringASwitchRunsAfterIt) {
    scenes->changeScene("SlowScene");
    scenes->changeScene("SlowScene");
    step();
    EXPECT_EQ(journal(), (std::vector<std::string>{"SlowScene init"}));

    // While the slow scene is not ready, later requests wait; the latest one wins.
    scenes->changeScene("SceneA");
    scenes->changeScene("SceneB");
    // One second is far longer than a fade, so only the missing ready() holds the switch back.
    step(0.1f, 10);
    EXPECT_EQ(journal(), (std::vector<std::string>{"SlowScene init"}));
    auto* slow = dynamic_cast<StandInScene*>(scenes->currentScene());
    ASSERT_NE(slow, nullptr);
    slow->ready();
    // The second call must do nothing; the journal below has one onEnterStart for this scene.
    slow->ready();
    // Two seconds cover three fades of up to 0.4 s: open, close, open. SceneA never appears, as
    // SceneB replaced it while waiting.
    step(0.1f, 20);
    EXPECT_EQ(journal(), (std::vector<std::string>{"SlowScene init", "SlowScene onEnterStart", "SlowScene onEnterEnd",
                                                   "SlowScene onExitStart", "SlowScene onExitEnd", "SceneB init",
                                                   "SceneB onEnterStart", "SceneB onEnterEnd"}));
    EXPECT_EQ(scenesAlive(), 1);
    EXPECT_EQ(scenes->lastTag, "SlowScene");

    journal().clear();
    // Asking for the scene already shown is ignored even when no switch is running.
    scenes->changeScene("SceneB");
    step(0.1f, 10);
    EXPECT_TRUE(journal().empty());
}

TEST_F(SceneMgrTest, ASceneThatCannotLoadIsLoggedTheCurtainStaysAndTheNextRequestStillWorks) {
    scenes->changeScene("SceneA");
    step(0.1f, 5);
    // The first name has no template, the second has one without a scene. The second round also
    // starts with no current scene.
    for (const char* broken : {"NoSuchScene", "NotAScene"}) {
        SCOPED_TRACE(broken);
        engine::Log::clearEntries();
        scenes->changeScene(broken);
        step(0.1f, 6);
        EXPECT_EQ(scenes->currentScene(), nullptr);
        EXPECT_FALSE(scenes->switching());
        EXPECT_FLOAT_EQ(curtain->alpha(), 1.0f);
        auto errors = logged(LogKind::Error);
        ASSERT_FALSE(errors.empty());
        EXPECT_NE(errors.back().find(broken), std::string::npos) << errors.back();
        EXPECT_EQ(scenesAlive(), 0);
    }
    journal().clear();
    scenes->changeScene("SceneB");
    step(0.1f, 6);
    EXPECT_EQ(journal(), (std::vector<std::string>{"SceneB init", "SceneB onEnterStart", "SceneB onEnterEnd"}));
    EXPECT_FLOAT_EQ(curtain->alpha(), 0.0f);
}

// A scene whose start throws before it says it is ready is logged and shown as its start left it:
// the curtain opens and the next switch runs.
TEST_F(SceneMgrTest, ASceneWhoseStartFailsIsLoggedAndShownAndTheNextSwitchRuns) {
    scenes->changeScene("SceneA");
    step(0.1f, 5);
    engine::Log::clearEntries();
    journal().clear();
    // Its start throws before it is ready, yet both enter calls must follow, or the curtain would
    // stay closed.
    scenes->changeScene("FailingScene");
    // These 1.2 s leave room for closing, loading and opening, which take about 0.9 s at this step
    // size.
    step(0.1f, 12);
    EXPECT_EQ(journal(), (std::vector<std::string>{"SceneA onExitStart", "SceneA onExitEnd", "FailingScene init",
                                                   "FailingScene onEnterStart", "FailingScene onEnterEnd"}));
    EXPECT_FALSE(scenes->switching());
    EXPECT_FLOAT_EQ(curtain->alpha(), 0.0f);
    auto errors = logged(LogKind::Error);
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.back().find("FailingScene"), std::string::npos) << errors.back();

    journal().clear();
    scenes->changeScene("SceneB");
    step(0.1f, 12);
    EXPECT_EQ(scenes->currentScene()->sceneTag, "SceneB");
    EXPECT_FALSE(scenes->switching());
    EXPECT_FLOAT_EQ(curtain->alpha(), 0.0f);
}

TEST_F(SceneMgrTest, TheTimersASceneStartedStopWhenItExits) {
    scenes->changeScene("SceneA");
    step(0.1f, 5);
    int stops = 0, finishes = 0;
    // trackTimer ties the countdown to the scene, which is what stops it on exit.
    auto countdown = scenes->currentScene()->trackTimer(Game::timer->Countdown(5.0f));
    countdown->OnStop([&] { ++stops; })->OnFinish([&] { ++finishes; })->Launch();
    scenes->changeScene("SceneB");
    step(0.1f, 10);
    // A stopped timer also counts as completed, although OnFinish is never called.
    EXPECT_TRUE(countdown->IsCompleted());
    EXPECT_EQ(stops, 1);
    // Six more seconds go past the countdown's 5, so a timer still running would finish here.
    step(1.0f, 6);
    EXPECT_EQ(finishes, 0);
}
