/*
 * Checks how the event bus keeps and calls its listeners. The address of a target is its key, and
 * handlers write a name into calls, so the order of that vector is the order of delivery. The
 * cases cover double registration, changes made during a send, empty lists, payloads and destroyed
 * targets.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/event/EventMgr.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace {

struct Listener {
    std::string name;
};

class EventMgrTest : public ::testing::Test {
protected:
    void SetUp() override { bus.init(); }

    // Registers A, B, C, ... for `evt`, each recording its name when called.
    void registerAll(EEvent evt, std::vector<Listener>& ls) {
        // The address of l is the key and the handler keeps a reference to it, so ls must not grow
        // or move while registered.
        for (auto& l : ls) bus.addListener(evt, &l, [this, &l](const BaseDataPtr&) { calls.push_back(l.name); });
    }

    EventMgr bus;
    std::vector<std::string> calls;
    std::vector<Listener> ls{{"A"}, {"B"}, {"C"}, {"D"}};
};

}  // namespace

TEST_F(EventMgrTest, ASecondRegistrationOfTheSameTargetKeepsTheFirstHandler) {
    Listener a{"A"};
    bus.addListener(EEvent::newDay, &a, [&](const BaseDataPtr&) { calls.push_back("first"); });
    bus.addListener(EEvent::newDay, &a, [&](const BaseDataPtr&) { calls.push_back("second"); });
    bus.sendEvent(EEvent::newDay);
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
}

TEST_F(EventMgrTest, RemovalsAndAdditionsDuringASendFollowTheLiveList) {
    struct Case {
        const char* what;
        int actor;    // whose handler acts (index into A..D)
        int removes;  // whom it removes (-1: none)
        bool addsLater;
        std::vector<std::string> firstSend;
        std::vector<std::string> secondSend;
    };
    // The results fit a walk by position over the live list. When A at 0 removes itself, B moves
    // to 0 and the walk goes on at 1 with C; when B at 1 removes A, C moves to 1 and the walk goes
    // on at 2 with D.
    const Case cases[] = {
        {"A removes itself: B is skipped once", 0, 0, false, {"A", "C", "D"}, {"B", "C", "D"}},
        {"B removes A: C is skipped once", 1, 0, false, {"A", "B", "D"}, {"B", "C", "D"}},
        {"A removes C: C is not called", 0, 2, false, {"A", "B", "D"}, {"A", "B", "D"}},
        {"A adds a late listener: it is called in the same send", 0, -1, true,
         {"A", "B", "C", "D", "late"}, {"A", "B", "C", "D", "late"}},
    };
    for (const auto& k : cases) {
        // Drops the previous case's registrations, whose listeners and captured locals no longer
        // exist.
        bus.init();
        calls.clear();
        std::vector<Listener> local{{"A"}, {"B"}, {"C"}, {"D"}};
        Listener late{"late"};
        bool acted = false;
        for (std::size_t i = 0; i < local.size(); ++i) {
            auto& l = local[i];
            bus.addListener(EEvent::adsFinish, &l, [&, i](const BaseDataPtr&) {
                calls.push_back(l.name);
                // The actor acts once, so the second send runs over a list that nobody changes and
                // shows what the first left behind.
                if (static_cast<int>(i) != k.actor || acted) return;
                acted = true;
                if (k.removes >= 0) bus.removeListener(EEvent::adsFinish, &local[static_cast<std::size_t>(k.removes)]);
                if (k.addsLater)
                    bus.addListener(EEvent::adsFinish, &late, [&](const BaseDataPtr&) { calls.push_back("late"); });
            });
        }
        bus.sendEvent(EEvent::adsFinish);
        EXPECT_EQ(calls, k.firstSend) << k.what;
        calls.clear();
        bus.sendEvent(EEvent::adsFinish);
        EXPECT_EQ(calls, k.secondSend) << k.what;
    }
}

TEST_F(EventMgrTest, EmptyListsAndUnknownTargetsAreNoOps) {
    bus.sendEvent(EEvent::enterStage);
    bus.removeListener(EEvent::enterStage, &ls[0]);
    registerAll(EEvent::canSign, ls);
    for (auto& l : ls) bus.removeListener(EEvent::canSign, &l);
    bus.sendEvent(EEvent::canSign);
    EXPECT_TRUE(calls.empty());
    // A list emptied by removals takes new listeners; the handler must allow for a null payload,
    // which the send without data delivers.
    bus.addListener(EEvent::canSign, &ls[3], [&](const BaseDataPtr& d) { calls.push_back(d ? d->sValue : "null"); });
    bus.sendEvent(EEvent::canSign, BaseData::createString("tag"));
    bus.sendEvent(EEvent::canSign);
    EXPECT_EQ(calls, (std::vector<std::string>{"tag", "null"}));
}

TEST_F(EventMgrTest, ADestroyedTargetIsSkippedAndNoLongerCountsAsRegistered) {
    engine::ManualClock clock;
    engine::Log::setEcho(false);
    engine::Engine engine{engine::Engine::Config{&clock, true}};
    struct Screen : engine::Component {};
    auto* screen = engine::Object::create("screen")->addComponent<Screen>();
    bus.addListener(EEvent::newDay, screen, [&](const BaseDataPtr&) { calls.push_back("screen"); });
    // The target is destroyed without being removed from the bus, so the bus has to notice by
    // itself.
    screen->object().destroy();
    bus.sendEvent(EEvent::newDay);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(bus._getListener(EEvent::newDay, screen), nullptr);
}
