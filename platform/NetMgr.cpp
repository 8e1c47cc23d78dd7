#include "platform/NetMgr.h"

#include <charconv>
#include <memory>

#include "app/Game.h"
#include "app/timer/TimerComponent.h"
#include "data/player/DataMgr.h"
#include "engine/core/Log.h"
#include "engine/settings/JsonParse.h"
#include "engine/settings/Settings.h"

namespace {

std::optional<std::int64_t> wholeNumber(const nlohmann::json& t) {
    if (t.is_number_unsigned()) {
        auto u = t.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(INT64_MAX)) return std::nullopt;
        return static_cast<std::int64_t>(u);
    }
    if (t.is_number_integer()) return t.get<std::int64_t>();
    if (t.is_string()) {
        const std::string& s = t.get_ref<const std::string&>();
        std::int64_t v = 0;
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
        return v;
    }
    return std::nullopt;
}

}  // namespace

NetMgr::NetMgr() {
    const auto& s = engine::settings();
    const std::string gameServer = s.getString("gameServerUrl");
    const std::string objectStore = s.getString("objectStoreUrl");
    // Without a configured host there is no address at all (rather than a path alone).
    if (!gameServer.empty()) {
        serverTimeUrl = gameServer + "/ping/tm";
        realNameUrl = gameServer + "/thornmarch";
    }
    if (!objectStore.empty()) whiteListUrl = objectStore + "/glimmerhold/config/WhiteList.json";
}

bool NetMgr::configured(const std::string& url, const char* setting) {
    if (!url.empty()) return true;
    if (unconfiguredLogged_.insert(setting).second)
        engine::Log::warning(std::string("requests to the ") + setting + " are off: the setting is empty");
    return false;
}

void NetMgr::startTask(const char* what, Send send, Complete complete) {
    TimerComponent* host = Game::timer.get();
    if (!host) {
        engine::Log::error(std::string("request not sent (") + what + "): there is no host for requests");
        return;
    }
    struct Pending {
        bool done = false;
        engine::HttpResult result;
    };
    auto pending = std::make_shared<Pending>();
    bool started = false;
    // The first segment sends the request; the completion runs in the first frame after the
    // reply, inside the routine (so a failing step is logged by the engine's guard).
    host->startRoutine([pending, started, send = std::move(send), complete = std::move(complete)]() mutable {
        if (!started) {
            started = true;
            send([pending](const engine::HttpResult& r) {
                pending->result = r;
                pending->done = true;
            });
            return false;
        }
        if (!pending->done) return false;
        complete(pending->result);
        return true;
    });
}

void NetMgr::StartPostRequest(std::string jsonData, std::string apiUrl) {
    startTask(
        "post",
        [body = std::move(jsonData), url = std::move(apiUrl)](engine::HttpClient::Done done) mutable {
            engine::http().post(url, std::move(body), {{"Content-Type", "application/json"}}, std::move(done));
        },
        [](const engine::HttpResult& r) {
            if (r.ok) {
                engine::Log::info("POST request successful!");
                engine::Log::info("Response: " + r.body);
            } else {
                engine::Log::error("POST request failed: " + r.error);
            }
        });
}

void NetMgr::startGet(const char* what, const std::string& url, Complete onReply) {
    startTask(
        what,
        [url](engine::HttpClient::Done done) {
            engine::http().get(url, std::move(done), {.timeoutSeconds = kRequestTimeoutSeconds});
        },
        [onReply = std::move(onReply)](const engine::HttpResult& r) {
            if (r.ok) onReply(r);  // otherwise the client has logged why, and nothing changes
        });
}

void NetMgr::requestServerTime() {
    if (!configured(serverTimeUrl, "gameServerUrl")) return;
    startGet("server time", serverTimeUrl, [](const engine::HttpResult& r) {
        ServerTimeReply reply = parseServerTime(r.body);
        if (!reply.t) {
            engine::Log::error("server time: unusable reply: " + reply.error);
            return;
        }
        if (!Game::dataMgr) return;
        switch (Game::dataMgr->acceptServerTime(*reply.t)) {
            case DataMgr::ServerTimeUpdate::applied: break;
            case DataMgr::ServerTimeUpdate::stale:
                engine::Log::warning("server time: a reply older than the time already known was ignored");
                break;
            case DataMgr::ServerTimeUpdate::implausible:
                engine::Log::warning("server time: an implausible time was ignored: " + std::to_string(*reply.t));
                break;
        }
    });
}

void NetMgr::GetWhiteList() {
    if (!configured(whiteListUrl, "objectStoreUrl")) return;
    startGet("white list", whiteListUrl, [](const engine::HttpResult& r) {
        WhiteListReply reply = parseWhiteList(r.body);
        if (!reply.ok) {
            engine::Log::error("white list: unusable file: " + reply.error);
            return;
        }
        if (Game::dataMgr) Game::dataMgr->whiteListForDebug = std::move(reply.tapTap);
    });
}

NetMgr::ServerTimeReply NetMgr::parseServerTime(std::string_view body) {
    ServerTimeReply reply;
    auto parsed = engine::parseJson(body);
    if (!parsed.ok) return {std::nullopt, "not JSON (" + parsed.error.describe() + ")"};
    if (!parsed.value.is_object()) return {std::nullopt, "not a JSON object"};
    for (const auto& [key, value] : parsed.value.items())
        if (value.is_structured()) return {std::nullopt, "member \"" + key + "\" is not a plain value"};
    auto t = parsed.value.find("t");
    if (t == parsed.value.end()) return {std::nullopt, "no member \"t\""};
    reply.t = wholeNumber(*t);
    if (!reply.t) reply.error = "\"t\" is not a whole number";
    return reply;
}

NetMgr::WhiteListReply NetMgr::parseWhiteList(std::string_view body) {
    WhiteListReply reply;
    auto parsed = engine::parseJson(body);
    if (!parsed.ok) return {false, std::nullopt, "not JSON (" + parsed.error.describe() + ")"};
    if (!parsed.value.is_object()) return {false, std::nullopt, "not a JSON object"};
    for (const auto& [key, list] : parsed.value.items()) {
        if (!list.is_array()) return {false, std::nullopt, "member \"" + key + "\" is not a list"};
        std::vector<std::string> texts;
        for (const auto& e : list) {
            if (!e.is_string()) return {false, std::nullopt, "member \"" + key + "\" holds a value that is not a text"};
            texts.push_back(e.get<std::string>());
        }
        if (key == "TapTap") reply.tapTap = std::move(texts);
    }
    reply.ok = true;
    return reply;
}
