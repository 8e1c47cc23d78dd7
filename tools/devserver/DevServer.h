#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/crypto/ClientInfoHeader.h"

namespace httplib {
class Server;
}

namespace engine {
class Settings;
}

namespace devserver {

// What the stand-in servers answer. Keys come from settings and the environment, never from
// the code.
struct DevServerConfig {
    std::string whiteListJson = R"({"TapTap":[]})";
    // The real-name service's keys; without them its requests are refused (503).
    std::optional<engine::ClientInfoKeys> realNameKeys;
    std::string realNameAppId = "thornmarch";
    // The identity that passes verification (empty: none does), and devices already verified.
    std::string testName;
    std::string testCard;
    std::vector<std::string> adultDevices;
    // Gift codes: the client id a submission must carry (empty: any), and code -> the gift's
    // "content" list.
    std::string giftClientId;
    nlohmann::json giftCodes = nlohmann::json::object();
    std::filesystem::path telemetryFile = "devserver-telemetry.jsonl";
    // How far a request's time stamp may be from the server's clock.
    long long maxClockSkewSeconds = 600;
    // Unix milliseconds; tests fix it.
    std::function<long long()> clockMs;
};

struct [[nodiscard]] DevServerConfigLoad {
    DevServerConfig config;
    std::string error;  // empty when the settings were sound
};

// The configuration from settings (keys in tools/devserver/devserver.json).
DevServerConfigLoad loadDevServerConfig(const engine::Settings& settings);

// A loopback HTTP server answering as the game server (time, white list, real-name check and
// verification), the gift-code service and the statistics server do. Binds 127.0.0.1 only.
class DevServer {
public:
    explicit DevServer(DevServerConfig config);
    ~DevServer();
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;

    // Binds (port 0: a free one) and serves on a thread of its own. The port, or -1.
    int start(int port = 0);
    void stop();
    int port() const { return port_; }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    void routes();
    long long nowMs() const;

    DevServerConfig config_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = -1;
    std::mutex mutex_;  // guards the state below and the telemetry file
    std::set<std::string> verifiedDevices_;
    std::set<std::string> redeemed_;  // code + "\n" + character id
};

}  // namespace devserver
