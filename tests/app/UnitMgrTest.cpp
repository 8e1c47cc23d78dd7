/*
 * Follows units from the unit manager into their pools and out again, and checks the number pool
 * and a page that shows itself by event. The fixture prepares a shell with event, resource and
 * unit managers and three loaded templates. A unit taken by tag hangs under the root until it is
 * given back, then waits inactive under its tag's holder. A probe unit counts the hooks called
 * along the way. The number pool is compared with a simple model over many random steps.
 */
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "support/ShellHarness.h"
#include "app/event/EventMgr.h"
#include "app/res/ResMgr.h"
#include "app/unit/PageMod.h"
#include "app/unit/UnitMgr.h"

using engine::LogKind;

namespace {

struct ProbeUnit : BaseUnit {
    int takes = 0;
    int removes = 0;
    int heard = 0;
    std::string lastData;
    // Runs once per take, for a new unit as well as a reused one, so it serves as the take
    // counter.
    void updateUnit(const BaseDataPtr& data) override { ++takes; }
    // A take without data stores an empty string, which also wipes what an earlier take left.
    void onInit(const BaseDataPtr& data) override { lastData = data ? data->sValue : ""; }
    void addListener() override {
        // Registered with this as the owner, the key by which removeListener takes it off again.
        Game::evnetMgr->addListener(EEvent::changePage, this, [this](const BaseDataPtr&) { ++heard; });
    }
    void removeListener() override { Game::evnetMgr->removeListener(EEvent::changePage, this); }
    void onRemove() override {
        ++removes;
        BaseUnit::onRemove();
    }
    std::string_view typeName() const override { return "ProbeUnit"; }
};

class UnitMgrTest : public ::testing::Test {
protected:
    UnitMgrTest() {
        // The name must match the "type" in the templates below, which is how they refer to this
        // component.
        engine::ComponentRegistry::global().add<ProbeUnit>("ProbeUnit");
        auto& catalogue = shell.driver().catalogue();
        catalogue.addTemplate("CardUnit", {{"components", {{{"type", "ProbeUnit"}}}}});
        catalogue.addTemplate("CoinUnit", {{"components", {{{"type", "ProbeUnit"}}}}});
        // A template that loads but carries no unit. In nlohmann::json an empty array has to be
        // asked for, as bare braces do not give one.
        catalogue.addTemplate("PlainObject", {{"components", nlohmann::json::array()}});
        shell.make(Game::evnetMgr);
        shell.make(Game::resMgr);
        units = &shell.make(Game::unitMgr);
        shell.cache([] {
            for (const char* tag : {"CardUnit", "CoinUnit", "PlainObject"}) Game::resMgr->loadPrefab(tag);
        });
    }
    ProbeUnit* take(const std::string& tag, const char* data = nullptr) {
        // The cast turns a null unit, or one of another type, into null, so tests see one kind of
        // failure.
        return dynamic_cast<ProbeUnit*>(units->getUnit(tag, data ? BaseData::createString(data) : nullptr));
    }

    MiniShell shell;
    UnitMgr* units = nullptr;
};

}  // namespace

TEST_F(UnitMgrTest, GivenBackUnitsComeOutOldestFirstUnderTheRootActiveAndWithAFreshGeneration) {
    ProbeUnit* a = take("CardUnit", "a");
    ProbeUnit* b = take("CardUnit", "b");
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->unitTag, "CardUnit");
    EXPECT_EQ(a->object().parent(), &shell.root->object());
    EXPECT_EQ(a->lastData, "a");
    // Kept because reuse gives back the same pointer, and only the generation tells the two uses
    // apart.
    const auto generationA = a->object().generation();
    // Set by hand, so that the next take has to reset it.
    a->isDie = true;

    // Given back in the order b, a, against the order of taking. The takes below return b first,
    // so the pool is a queue and not a stack.
    units->removeUnit(b);
    units->removeUnit(a);
    EXPECT_FALSE(a->object().activeSelf());
    EXPECT_EQ(a->object().parent()->name(), "CardUnitPool");
    EXPECT_EQ(a->object().parent()->parent()->name(), "PoolRoot");

    EXPECT_EQ(take("CardUnit", "again"), b);
    ProbeUnit* second = take("CardUnit");
    EXPECT_EQ(second, a);
    EXPECT_TRUE(a->object().activeSelf());
    EXPECT_FALSE(a->isDie);
    EXPECT_EQ(a->takes, 2);
    EXPECT_EQ(a->object().generation(), generationA + 1);
    EXPECT_EQ(a->object().parent(), &shell.root->object());
    // Registered at the take (twice over, once heard), unregistered at the give-back.
    Game::evnetMgr->sendEvent(EEvent::changePage);
    EXPECT_EQ(a->heard, 1);
    units->removeUnit(a);
    Game::evnetMgr->sendEvent(EEvent::changePage);
    EXPECT_EQ(a->heard, 1);
}

TEST_F(UnitMgrTest, AUnitGivenBackTwiceIsPooledOnceAndEachTagHasOneHolder) {
    ProbeUnit* card = take("CardUnit");
    ProbeUnit* coin = take("CoinUnit");
    units->removeUnit(card);
    // Already pooled, so this call does nothing. If the unit were queued twice, two takers would
    // get the same object.
    units->removeUnit(card);
    units->removeUnit(nullptr);
    EXPECT_EQ(card->removes, 1);
    units->removeUnit(coin);
    EXPECT_EQ(shell.driver().childNames("PoolRoot"), (std::vector<std::string>{"CardUnitPool", "CoinUnitPool"}));

    EXPECT_EQ(take("CardUnit"), card);
    ProbeUnit* fresh = take("CardUnit");
    // The pool held card only once, so a second take has to make a new unit.
    EXPECT_NE(fresh, card);
    units->removeUnit(fresh);
    units->removeUnit(card);
    EXPECT_EQ(shell.driver().childNames("PoolRoot/CardUnitPool"), (std::vector<std::string>{"CardUnit", "CardUnit"}));
    EXPECT_EQ(shell.driver().childNames("PoolRoot"), (std::vector<std::string>{"CardUnitPool", "CoinUnitPool"}));
}

TEST_F(UnitMgrTest, UnitsInUseHoldTheSmallestFreeNumbers) {
    ProbeUnit* u0 = take("CardUnit");
    ProbeUnit* u1 = take("CardUnit");
    ProbeUnit* u2 = take("CoinUnit");
    // Numbers are shared by all tags: the coin unit follows the two card units.
    EXPECT_EQ(std::vector<std::int64_t>({u0->UniqueCode(), u1->UniqueCode(), u2->UniqueCode()}),
              (std::vector<std::int64_t>{0, 1, 2}));
    units->removeUnit(u1);
    // The freed 1 goes to the next taker, whatever its tag.
    EXPECT_EQ(take("CoinUnit")->UniqueCode(), 1);
    // This take reuses the pooled u1, which does not get its old 1 back because that is in use
    // again.
    EXPECT_EQ(take("CardUnit")->UniqueCode(), 3);
}

TEST(ItemRecyclePoolTest, TheSmallestFreeNumberAcrossThousandsTakenAndFreedInAnyOrder) {
    ItemRecyclePool pool;
    // The model: the numbers held, and those free below the highest handed out.
    std::vector<std::int64_t> held;
    std::set<std::int64_t> freeBelow;
    // Each number below top is either in held or in freeBelow. With 0 and 2 held and 1 freed, top
    // is 3 and the next numbers are 1, then 3.
    std::int64_t top = 0;
    auto smallestFree = [&] { return freeBelow.empty() ? top : *freeBelow.begin(); };
    // A fixed seed, so a failure comes back at the same step.
    std::mt19937 random(7);
    for (int step = 0; step < 60000; ++step) {
        // Mostly takes at first, then as many frees as takes, so numbers are freed below the top.
        const bool take = held.empty() || random() % 100 < (step < 20000 ? 80u : 50u);
        if (take) {
            const std::int64_t expected = smallestFree();
            ASSERT_EQ(pool.GetNextID(), expected) << "step " << step;
            // The model's answer is top only when nothing below it is free, so top grows by one.
            // Otherwise a gap is filled and leaves the set.
            if (expected == top) ++top;
            else freeBelow.erase(expected);
            held.push_back(expected);
        } else {
            const std::size_t at = random() % held.size();
            pool.RecycleID(held[at]);
            freeBelow.insert(held[at]);
            // The last entry fills the gap, which removes in constant time. The order of held does
            // not matter, but held[at] must be used before this line.
            held[at] = held.back();
            held.pop_back();
        }
        ASSERT_EQ(pool.inUseCount(), held.size());
    }
    // The first phase takes about 12,000 more than it frees, so held is not empty here.
    const std::int64_t some = held.front();
    EXPECT_TRUE(pool.inUse(some));
    pool.RecycleID(some);
    pool.RecycleID(some);  // a second give-back is ignored
    pool.RecycleID(-1);
    // Far above any number handed out, since 60,000 steps cannot take more than 60,000. Like -1,
    // it is ignored.
    pool.RecycleID(1 << 30);
    freeBelow.insert(some);
    EXPECT_FALSE(pool.inUse(some));
    EXPECT_FALSE(pool.inUse(-1));
    // The model's list still contains the number just given back, hence the minus one.
    EXPECT_EQ(pool.inUseCount(), held.size() - 1);
    EXPECT_EQ(pool.GetNextID(), smallestFree());
}

TEST_F(UnitMgrTest, AMissingTemplateOrOneWithoutAUnitGivesNullAndAnError) {
    EXPECT_EQ(units->getUnit("NoSuchUnit", nullptr), nullptr);
    EXPECT_EQ(units->getUnit("PlainObject", nullptr), nullptr);
    // One error for each failed call.
    EXPECT_EQ(engine::Log::count(LogKind::Error), 2u);
    // A failed take does not keep the manager from serving the next one.
    EXPECT_NE(take("CardUnit"), nullptr);
}

TEST(ModTest, APageShowsExactlyWhileItsPageIsSelected) {
    MiniShell shell;
    shell.make(Game::evnetMgr);
    auto* object = engine::Object::create("SkillPage");
    auto* page = object->addComponent<PageMod>();
    page->type = EPageType::skill;
    page->init(nullptr);  // the base selects the adventure page
    EXPECT_FALSE(object->activeSelf());
    // The event carries the page as an int.
    Game::evnetMgr->sendEvent(EEvent::changePage, BaseData::createInt(static_cast<int>(EPageType::skill)));
    EXPECT_TRUE(object->activeSelf());
    page->remove();
    Game::evnetMgr->sendEvent(EEvent::changePage, BaseData::createInt(static_cast<int>(EPageType::shop)));
    // The shop event would have hidden the page. It stays as it was because remove ended its
    // listening.
    EXPECT_TRUE(object->activeSelf());
}
