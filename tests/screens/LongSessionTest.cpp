#include "MainScreenFixture.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "app/Root.h"
#include "app/tags/TLayer.h"
#include "battle/scene/GameScene.h"
#include "data/player/ItemData.h"
#include "data/player/ModRoleData.h"
#include "engine/anim/TweenSystem.h"
#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "screens/challenge/ChaMod.h"

using namespace screentest;

namespace {

// What the game holds once it is back on the main screen: an evening of battles must bring it
// back to what it held after the last battle of the same kind (a phone plays for hours without a
// restart). The unit
// pools are left out: they live for the whole run and keep as many of each kind as a battle had
// out at once, for the next battle to take.
struct Held {
    std::size_t objects = 0;
    std::size_t components = 0;
    std::size_t activeComponents = 0;
    std::size_t routines = 0;
    std::size_t bodies = 0;
    std::size_t animators = 0;
    std::size_t listeners = 0;
    int openLayers = 0;

    bool operator==(const Held&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Held& h) {
    return out << h.objects << " objects, " << h.components << " components (" << h.activeComponents
               << " active), " << h.routines << " routines, " << h.bodies << " bodies, " << h.animators
               << " animators, " << h.listeners << " listeners, " << h.openLayers << " open layers";
}

void count(const engine::Object& o, Held& held) {
    if (o.name() == "PoolRoot") return;
    ++held.objects;
    held.components += o.components().size();
    for (const engine::Object* child : o.children()) count(*child, held);
}

// The pooled units that are switched on (none should be: a unit given back sleeps).
int awakeInPools(engine::Engine& e) {
    int awake = 0;
    for (const engine::Object* top : e.topLevelObjects()) {
        if (top->name() != "PoolRoot") continue;
        for (const engine::Object* holder : top->children())
            for (const engine::Object* unit : holder->children()) awake += unit->activeSelf() ? 1 : 0;
    }
    return awake;
}

class LongSessionTest : public MainScreenFixture {
protected:
    LongSessionTest() : MainScreenFixture({.realMainScene = true, .realBattleScene = true}) {}

    Held held() {
        Held h;
        for (const engine::Object* top : d.engine().topLevelObjects()) count(*top, h);
        h.activeComponents = d.engine().activeComponentCount();
        h.routines = d.engine().routineCount();
        if (auto* physics = d.engine().subsystem<engine::PhysicsWorld>()) h.bodies = physics->bodyCount();
        h.animators = d.tweens().animatorCount();
        for (int e = 0; e < kEventCount; ++e) h.listeners += Game::evnetMgr->listenerCount(static_cast<EEvent>(e));
        h.openLayers = Game::uiMgr->getActiveLayerCount();
        return h;
    }

    // The first card, or all of them where the layer offers them all (a tower's first wave).
    void chooseSkill() {
        const std::string layer = kUi + "ChooseLayer/";
        tap(shown(layer + "GetAll") ? layer + "GetAll" : layer + "Cards/ChooseSkillUnit_0");
    }

    enum class Mode { adventure, tower, endless };
    static constexpr Mode kModes[] = {Mode::adventure, Mode::tower, Mode::endless};

    // One battle as a player plays a short one: begun from its page, the first skill taken, a
    // few seconds of running about with the joystick and standing to shoot, then left by the
    // pause layer (or by its result, when it is over).
    void playOneBattle(int round, Mode mode) {
        SCOPED_TRACE("battle " + std::to_string(round));
        if (mode == Mode::adventure) {
            openPage("Adventure");
            tap(kMain + "Pages/Adventure/Normal/Begin");
        } else {
            openPage("Challenge");
            const auto& cards = dynamic_cast<ChaMod*>(Game::mainScene->page(EPageType::challenge))->chaList();
            tap(cards.items().at(mode == Mode::tower ? 0 : 1)->object().path() + "/Begin");
        }
        ASSERT_TRUE(d.runUntil([&] { return h.currentScene() == TScene::GameScene && curtainLifted(); }, 600));
        if (d.runUntil([&] { return layerOpen(TLayer::CtrlLayer); }, 60)) {
            d.finishAnimations();
            tap(kUi + "CtrlLayer/Stop");
        }
        ASSERT_TRUE(d.runUntil([&] { return layerOpen(TLayer::ChooseLayer); }, 600)) << "no skill choice";
        d.finishAnimations();
        chooseSkill();
        // A second of running, then two of standing to shoot (the control chosen: attack when
        // stopped), three times over.
        const engine::Vec2 centre{0.0f, -300.0f};
        std::size_t mostMonsters = 0, mostNumbers = 0;
        for (int frame = 0; frame < 540; ++frame) {
            const int phase = frame % 180;
            const float turn = static_cast<float>(frame) * 0.05f;
            if (phase == 0) d.pointerDown(centre);
            if (phase < 60) d.pointerMove({centre.x + 80.0f * std::cos(turn), centre.y + 80.0f * std::sin(turn)});
            if (phase == 60) d.pointerUp(centre);
            d.step();
            if (layerOpen(TLayer::ChooseLayer)) {  // a wave cleared: the next skill
                d.finishAnimations();  // its opening, or the closing of the last choice
                if (layerOpen(TLayer::ChooseLayer)) chooseSkill();
            }
            mostMonsters = std::max(mostMonsters, GameScene::current()->monsterList.size());
            mostNumbers = std::max(mostNumbers, GameScene::current()->numList.size());
        }
        EXPECT_GT(mostMonsters, 0u) << "no monster came";
        EXPECT_GT(mostNumbers, 0u) << "nothing was hit";
        if (GameScene::current()->isEnd) {  // fallen or won: its layer comes after a moment
            ASSERT_TRUE(d.runUntil([&] { return layerOpen(TLayer::RelifeLayer) || layerOpen(TLayer::EndLayer); }, 600))
                << "the battle ended with no layer";
        }
        d.finishAnimations();
        if (layerOpen(TLayer::RelifeLayer)) {  // fallen: no second life
            tap(kUi + "RelifeLayer/Giveup");
            ASSERT_TRUE(d.runUntil([&] { return layerOpen(TLayer::EndLayer); }, 600)) << "no result";
            d.finishAnimations();
        }
        if (layerOpen(TLayer::EndLayer)) {  // over: the result taken
            tap(kUi + "EndLayer/Get");
        } else {
            tap("Root/GameScene/HUD/Pause");
            settle();
            tap(kUi + "PauseLayer/Back");
        }
        ASSERT_TRUE(d.runUntil([&] { return mainReady(); }, 600)) << "not back on the main scene";
        d.steps(120);  // the frames' end-of-life work (freed objects, closed holes) done
    }
};

}  // namespace

TEST_F(LongSessionTest, BattleAfterBattleOfEachKindTheMainScreenComesBackHoldingTheSameAndNothingFails) {
    enterMain([](NativeData& r) { r.powerNum = 200; });
    // The first battle of each kind may leave what is kept for the next ones (its layers, made
    // once); the second of each kind shows what it comes back to (the main screen opens on the
    // page of the last battle's kind), and the third must come back to just that.
    int round = 0;
    for (Mode mode : kModes) ASSERT_NO_FATAL_FAILURE(playOneBattle(++round, mode));
    std::map<Mode, Held> afterSecond;
    for (Mode mode : kModes) {
        ASSERT_NO_FATAL_FAILURE(playOneBattle(++round, mode));
        afterSecond[mode] = held();
    }
    for (Mode mode : kModes) {
        ASSERT_NO_FATAL_FAILURE(playOneBattle(++round, mode));
        EXPECT_EQ(held(), afterSecond[mode]) << "after battle " << round << " (the one before of its kind left "
                                             << afterSecond[mode] << ")";
        EXPECT_EQ(awakeInPools(d.engine()), 0) << "after battle " << round;
    }
    // And nothing went wrong on the way.
    for (auto kind : {engine::LogKind::Error, engine::LogKind::Assert, engine::LogKind::Exception})
        EXPECT_EQ(logged(kind), std::vector<std::string>{});
}

// An evening in the menus: every page, and the layers a player opens to look and closes again.
// After the first round has made each layer once, a round comes back to exactly what the one
// before left.
TEST_F(LongSessionTest, BrowsingThePagesAndTheirLayersRoundAfterRoundHoldsTheSameAndNothingFails) {
    enterMain([](NativeData&) {
        ModRoleData& role = *Game::dataMgr->modRoleData;
        role.getItem(*ItemData::createEquip(11102, 2));
        role.changeBagMaterial(101, 5);
    });
    Game::dataMgr->acceptServerTime(kServerTime);
    auto look = [&](const std::string& opener, const std::string& layer) {
        SCOPED_TRACE(layer);
        tap(opener);
        settle();
        ASSERT_TRUE(layerOpen(layer));
        tap(kUi + layer + "/Close");
        settle();
        ASSERT_FALSE(layerOpen(layer));
    };
    auto browse = [&] {
        for (const char* page : {"Adventure", "Challenge", "Shop", "Role", "Skill"}) {
            openPage(page);
            settle();
        }
        tap(kMain + "Top/Head");
        settle();
        ASSERT_NO_FATAL_FAILURE(look(kUi + "PlayerInfoLayer/Sign", TLayer::SignLayer));
        tap(kUi + "PlayerInfoLayer/Close");
        settle();
        ASSERT_NO_FATAL_FAILURE(look(kMain + "Top/Set", TLayer::SetLayer));
        for (const char* res : {"Gold", "Crystal", "Power"})
            ASSERT_NO_FATAL_FAILURE(look(kMain + "Top/" + std::string(res) + "/Add", TLayer::AddResLayer));
        openPage("Role");
        settle();
        ASSERT_NO_FATAL_FAILURE(look(kMain + "Pages/Role/Hero/HeroBtn", TLayer::HeroLayer));
        ASSERT_NO_FATAL_FAILURE(look(kMain + "Pages/Role/Bags/EquipBag/Scroll/Content/BagUnit_0", TLayer::EquipLayer));
        tap(kMain + "Pages/Role/Bags/Switch");
        ASSERT_NO_FATAL_FAILURE(look(kMain + "Pages/Role/Bags/MaterialBag/Scroll/Content/BagUnit_0", TLayer::MaterialLayer));
        tap(kMain + "Pages/Role/Bags/Switch");
        openPage("Adventure");
        settle();
        d.steps(120);
    };
    ASSERT_NO_FATAL_FAILURE(browse());
    ASSERT_NO_FATAL_FAILURE(browse());
    const Held afterSecond = held();
    for (int round = 3; round <= 5; ++round) {
        ASSERT_NO_FATAL_FAILURE(browse());
        EXPECT_EQ(held(), afterSecond) << "after round " << round;
    }
    for (auto kind : {engine::LogKind::Error, engine::LogKind::Assert, engine::LogKind::Exception})
        EXPECT_EQ(logged(kind), std::vector<std::string>{});
}
