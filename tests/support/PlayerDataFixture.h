#pragma once

// Test support: a headless engine on a manual clock (UTC+8), the event bus, the telemetry
// manager (as the player data's telemetry sink) and the player data, wired into Game as
// Game::init would, with the save record in a memory store.

#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Game.h"
#include "app/event/EventMgr.h"
#include "app/timer/TimerComponent.h"
#include "data/player/DataMgr.h"
#include "data/player/RuleHelpers.h"
#include "data/tables/TableData.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/store/MemorySaveStore.h"
#include "platform/LogMgr.h"

namespace testsupport {

class PlayerDataFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::setEcho(false);
        engine::Log::clearEntries();
        engine::Random::seedShared(20260101);
        NativeData::isSave = false;
        TableData::init();  // also for records made before the player data starts
        timer = engine::Object::create("Root")->addComponent<TimerComponent>();
        Game::timer = timer;
        RuleHelpers::installLogSink([this](std::shared_ptr<LogData> data) { logMgr.sendLog(std::move(data)); });
        for (EEvent e : {EEvent::powerBack, EEvent::newDay, EEvent::canSign, EEvent::signDay, EEvent::dayAdsChange,
                         EEvent::playerResChange, EEvent::refreshShopCrystal, EEvent::changeEquip})
            events.addListener(e, this, [this, e](const BaseDataPtr&) { heard.push_back(e); });
    }

    void TearDown() override {
        Game::timer.reset();
        RuleHelpers::installLogSink(nullptr);
        Game::dataMgr.reset();
        Game::logMgr.reset();
        Game::evnetMgr.reset();
        Game::netMgr.reset();
        NativeData::isSave = false;
        ModRoleData::showTip = nullptr;
    }

    // Start-up of the player data, with this stored record text (none: a new player).
    void start(const std::optional<std::string>& stored = std::nullopt) {
        auto owned = std::make_unique<engine::MemorySaveStore>();
        store = owned.get();
        if (stored) (void)store->save(NativeData::kSaveKey, *stored);
        dm.useSaveStore(std::move(owned));
        dm.Init();
    }

    // What the root does at the end of every frame.
    void endFrame() {
        if (NativeData::isSave) dm.nativeData->saveData();
    }
    void frame(float dt = 0.1f) {
        clock.advance(dt);
        engine.frame(dt);
        endFrame();
    }

    NativeData& rec() { return *dm.nativeData; }

    int heardCount(EEvent e) const {
        int n = 0;
        for (EEvent h : heard) n += h == e;
        return n;
    }

    template <class T>
    std::vector<std::shared_ptr<T>> sentLogs() const {
        std::vector<std::shared_ptr<T>> out;
        for (const auto& d : logMgr.sent())
            if (auto t = std::dynamic_pointer_cast<T>(d)) out.push_back(t);
        return out;
    }

    // Unix milliseconds of a local (UTC+8) date and time.
    static std::int64_t localMs(int year, int month, int day, int hour = 12, int minute = 0) {
        std::tm t{};
        t.tm_year = year - 1900;
        t.tm_mon = month - 1;
        t.tm_mday = day;
        t.tm_hour = hour;
        t.tm_min = minute;
        return (static_cast<std::int64_t>(timegm(&t)) - 8 * 3600) * 1000;
    }

    static std::size_t errorsContaining(const std::string& text) {
        std::size_t n = 0;
        for (const auto& e : engine::Log::entries())
            if (e.kind == engine::LogKind::Error && e.message.find(text) != std::string::npos) ++n;
        return n;
    }

    engine::ManualClock clock;
    engine::Engine engine{engine::Engine::Config{&clock, true}};
    TimerComponent* timer = nullptr;
    // Owned by Game, as Game::init would make them.
    template <class T>
    static T& own(ManagerPtr<T>& field) {
        field = Game::create<T>();
        return *field;
    }
    EventMgr& events = own(Game::evnetMgr);
    LogMgr& logMgr = own(Game::logMgr);
    DataMgr& dm = own(Game::dataMgr);
    engine::MemorySaveStore* store = nullptr;  // owned by dm
    std::vector<EEvent> heard;
};

}  // namespace testsupport
