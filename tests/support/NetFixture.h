#pragma once

// Test support: the player-data fixture with a real HTTP server on 127.0.0.1 standing in for the
// game server, the object store and the statistics server, and the network manager pointed at
// it through the settings.

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/settings/Settings.h"
#include "platform/NetMgr.h"
#include "support/LoopbackServer.h"
#include "support/PlayerDataFixture.h"

namespace testsupport {

class NetFixture : public PlayerDataFixture {
protected:
    void SetUp() override {
        PlayerDataFixture::SetUp();
        server.server().Get("/ping/tm", [this](const httplib::Request&, httplib::Response& res) {
            ++timeRequests;
            std::lock_guard lock(mutex);
            res.status = timeStatus;
            res.set_content(timeBody, "application/json");
        });
        server.server().Get("/glimmerhold/config/WhiteList.json", [this](const httplib::Request&, httplib::Response& res) {
            std::lock_guard lock(mutex);
            res.set_content(whiteListBody, "application/json");
        });
        server.server().Post("/", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex);
            posts.push_back(req.body);
            postTypes.push_back(req.get_header_value("Content-Type"));
            res.set_content("ok", "text/plain");
        });
        // One request per connection, so stopping never waits for an idle kept-alive one.
        server.server().set_keep_alive_max_count(1);
        server.start();
        auto& s = engine::settings();
        s.set("gameServerUrl", server.url(""));
        s.set("objectStoreUrl", server.url(""));
        s.set("statsUrl", server.url("/"));
        Game::netMgr = Game::create<NetMgr>();
        net = Game::netMgr.get();
    }

    void TearDown() override {
        Game::netMgr.reset();
        net = nullptr;
        server.stop();
        for (const char* key : {"gameServerUrl", "objectStoreUrl", "statsUrl"}) engine::settings().set(key, "");
        PlayerDataFixture::TearDown();
    }

    // Start-up of the player data, then the network manager's start-up requests, as Game::init.
    void start(const std::optional<std::string>& stored = std::nullopt) {
        PlayerDataFixture::start(stored);
        net->startServerRequests();
    }

    void reply(int status, std::string body) {
        std::lock_guard lock(mutex);
        timeStatus = status;
        timeBody = std::move(body);
    }

    void serveWhiteList(std::string body) {
        std::lock_guard lock(mutex);
        whiteListBody = std::move(body);
    }

    // What the statistics server received so far (copies: the server thread keeps writing).
    std::vector<std::string> receivedPosts() {
        std::lock_guard lock(mutex);
        return posts;
    }
    std::vector<std::string> receivedPostTypes() {
        std::lock_guard lock(mutex);
        return postTypes;
    }
    void forgetPosts() {
        std::lock_guard lock(mutex);
        posts.clear();
        postTypes.clear();
    }

    // Frames of dt scaled by the current time scale, each followed by the HTTP client's poll.
    void frames(int n, float dt) {
        for (int i = 0; i < n; ++i) {
            clock.advance(dt);
            engine.frame(dt);
            engine::http().poll();
        }
    }

    // Lets every request in flight finish and its completion step run, with time standing
    // still so that no poll starts a new one.
    void settle() {
        const float scale = engine.time().timeScale();
        engine.time().setTimeScale(0.0f);
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (engine::http().pendingCount() > 0 && std::chrono::steady_clock::now() < deadline) {
            frames(1, 0.01f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        frames(2, 0.01f);
        engine.time().setTimeScale(scale);
    }

    LoopbackServer server;
    NetMgr* net = nullptr;  // owned by Game
    std::atomic<int> timeRequests{0};
    std::mutex mutex;  // guards the replies and what was received
    int timeStatus = 200;
    std::string timeBody = R"({"t":1767225600000})";
    std::string whiteListBody = R"({"TapTap":[]})";

private:
    std::vector<std::string> posts;
    std::vector<std::string> postTypes;
};

}  // namespace testsupport
