/*
 * Answers over loopback HTTP in place of the game's servers. loadDevServerConfig turns settings
 * into a configuration or an error; the DevServer constructor takes the configuration and
 * registers the handlers, start() binds and serves on a separate thread, and stop() or the
 * destructor ends it. Handlers that check a request do so in a fixed order and reply at the first
 * failure. They can run at the same time on httplib's worker threads, so they touch the verified
 * devices, redeemed codes and statistics file under mutex_, and only read the configuration.
 */
#include "tools/devserver/DevServer.h"

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <httplib.h>
#include <openssl/crypto.h>

#include "engine/core/Log.h"
#include "engine/crypto/GiftCodeSign.h"
#include "engine/crypto/Hash.h"
#include "engine/settings/JsonParse.h"
#include "engine/settings/Settings.h"

namespace devserver {
namespace {

using nlohmann::json;

void reply(httplib::Response& res, int status, const json& body) {
    res.status = status;
    res.set_content(engine::dumpJson(body), "application/json");
}

// CRYPTO_memcmp takes the same time wherever the first difference lies, but needs two buffers of
// one length, so the sizes are compared first.
bool sameText(const std::string& a, const std::string& b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

bool isNonce(const std::string& s) {
    if (s.size() != 5) return false;
    // isalnum is undefined for negative values, which a plain char can hold for bytes above 127,
    // hence unsigned char.
    for (unsigned char c : s) {
        if (!std::isalnum(c)) return false;
    }
    return true;
}

// Content types compare without their parameters ("text/json; charset=utf-8").
bool hasContentType(const httplib::Request& req, const std::string& type) {
    std::string value = req.get_header_value("Content-Type");
    return value.substr(0, value.find(';')) == type;
}

// Only a file that cannot be opened gives nullopt; an empty one gives an empty string.
std::optional<std::string> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

// Stops at the first bad setting and leaves config half filled, so callers must look at error
// before using it.
DevServerConfigLoad loadDevServerConfig(const engine::Settings& s) {
    DevServerConfigLoad out;
    DevServerConfig& c = out.config;
    if (std::string path = s.getString("whiteListFile"); !path.empty()) {
        auto text = readFile(path);
        if (!text) {
            out.error = "white-list file '" + path + "' cannot be read";
            return out;
        }
        // Parsing only proves that the text is a JSON object; the text itself is stored and later
        // served unchanged.
        auto parsed = engine::parseJson(*text);
        if (!parsed.ok || !parsed.value.is_object()) {
            out.error = "white-list file '" + path + "' is not a JSON object" +
                        (parsed.ok ? "" : " (" + parsed.error.describe() + ")");
            return out;
        }
        c.whiteListJson = *text;
    }
    auto sign = s.secretFor("realNameSignKey", "real-name service");
    auto header = s.secretFor("realNameHeaderKey", "real-name service");
    // Both keys are needed. With one or none the load still succeeds and the real-name service
    // answers 503, while keys that are present but unusable are an error.
    if (sign && header) {
        c.realNameKeys = engine::ClientInfoKeys::fromSecrets(*sign, *header);
        if (!c.realNameKeys) {
            out.error = "realNameSignKey and realNameHeaderKey must be positive whole numbers";
            return out;
        }
    }
    c.testName = s.getString("realNameTestName");
    c.testCard = s.getString("realNameTestCard");
    // More lenient than giftCodes below: a value that is no array, or an entry that is no string,
    // is skipped without an error.
    if (auto devices = s.getJson("realNameAdultDevices"); devices.is_array()) {
        for (const auto& d : devices) {
            if (d.is_string()) c.adultDevices.push_back(d.get<std::string>());
        }
    }
    c.giftClientId = s.getString("tapClientId");
    if (auto codes = s.getJson("giftCodes"); !codes.is_null()) {
        if (!codes.is_object()) {
            out.error = "giftCodes must map each code to its content list";
            return out;
        }
        for (const auto& [code, content] : codes.items()) {
            if (!content.is_array()) {
                out.error = "gift code '" + code + "' must hold a list of {\"name\", \"number\"}";
                return out;
            }
        }
        c.giftCodes = codes;
    }
    c.telemetryFile = s.getString("telemetryFile", c.telemetryFile.string());
    c.maxClockSkewSeconds = s.getInt64("maxClockSkewSeconds", c.maxClockSkewSeconds);
    return out;
}

DevServer::DevServer(DevServerConfig config) : config_(std::move(config)), server_(std::make_unique<httplib::Server>()) {
    verifiedDevices_.insert(config_.adultDevices.begin(), config_.adultDevices.end());
    routes();
}

DevServer::~DevServer() { stop(); }

long long DevServer::nowMs() const {
    if (config_.clockMs) return config_.clockMs();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

int DevServer::start(int port) {
    // Binding happens here and not on the thread, so the caller learns of a port that cannot be
    // bound, and a port picked by the system is known before start() returns.
    port_ = port == 0 ? server_->bind_to_any_port("127.0.0.1") : (server_->bind_to_port("127.0.0.1", port) ? port : -1);
    if (port_ < 0) return -1;
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return port_;
}

void DevServer::stop() {
    // A server that never started or was already stopped has no joinable thread, so a repeated
    // call does nothing. The server must be told to stop first, or join() would not return.
    if (thread_.joinable()) {
        server_->stop();
        thread_.join();
    }
}

void DevServer::routes() {
    auto& s = *server_;
    // One request per connection: stopping never waits for an idle keep-alive connection.
    s.set_keep_alive_max_count(1);
    s.set_logger([](const httplib::Request& req, const httplib::Response& res) {
        // Paths only: bodies carry names, identity numbers and gift codes.
        engine::Log::info("devserver: " + req.method + " " + req.path + " -> " + std::to_string(res.status));
    });

    s.Get("/ping/tm", [this](const httplib::Request&, httplib::Response& res) { reply(res, 200, {{"t", nowMs()}}); });

    s.Get("/glimmerhold/config/WhiteList.json", [this](const httplib::Request&, httplib::Response& res) {
        res.set_content(config_.whiteListJson, "application/json");
    });

    // The real-name service: check and verify carry a signed client header over their body.
    auto realName = [this](bool verify) {
        return [this, verify](const httplib::Request& req, httplib::Response& res) {
            if (!config_.realNameKeys) {
                reply(res, 503, {{"code", 503}, {"message", "real-name service is off: its keys are not set"}});
                return;
            }
            if (!hasContentType(req, "text/json")) {
                reply(res, 415, {{"code", 415}, {"message", "expected Content-Type text/json"}});
                return;
            }
            if (!req.has_header("x-vaspar-ci")) {
                reply(res, 401, {{"code", 401}, {"message", "missing client header"}});
                return;
            }
            // The header is checked against the raw body bytes before they are parsed, so no field
            // of the body is acted on until the two match.
            auto checked = engine::ClientInfoHeader::verify(req.get_header_value("x-vaspar-ci"), req.body,
                                                            *config_.realNameKeys);
            if (!checked.ok()) {
                reply(res, 401, {{"code", 401}, {"message", checked.error}});
                return;
            }
            const auto& f = checked.fields;
            char* end = nullptr;
            long long ts = std::strtoll(f.ts.c_str(), &end, 10);
            // strtoll on an empty text also ends at '\0', so emptiness is tested separately. The
            // header carries seconds and the clock milliseconds: at 1767225600123 ms with a limit
            // of 600, time stamps from 1767225000 to 1767226200 are accepted, both ends included.
            if (f.ts.empty() || *end != '\0' || std::llabs(ts - nowMs() / 1000) > config_.maxClockSkewSeconds) {
                reply(res, 401, {{"code", 401}, {"message", "client header time stamp out of range"}});
                return;
            }
            // For the did "dev-1" the uid must be "tpuid_dev-1". An empty did would match a bare
            // "tpuid_", so it is refused on its own.
            if (f.uid != "tpuid_" + f.did || f.did.empty()) {
                reply(res, 401, {{"code", 401}, {"message", "client header names no device"}});
                return;
            }
            auto body = engine::parseJson(req.body);
            if (!body.ok || !body.value.is_object() || body.value.value("appid", "") != config_.realNameAppId) {
                reply(res, 400, {{"code", 400}, {"message", "body must be {\"appid\": \"" + config_.realNameAppId + "\"...}"}});
                return;
            }
            bool adult = false;
            if (verify) {
                // On an object that is not const, [] adds a null for a missing key, so an absent
                // name or card ends in the 400 below.
                const auto& name = body.value["name"];
                const auto& card = body.value["card"];
                if (!name.is_string() || !card.is_string()) {
                    reply(res, 400, {{"code", 400}, {"message", "name and card must be texts"}});
                    return;
                }
                adult = !config_.testName.empty() && sameText(name.get<std::string>(), config_.testName) &&
                        sameText(card.get<std::string>(), config_.testCard);
                std::lock_guard lock(mutex_);
                // Devices are added but never removed, so a later failed attempt is answered with
                // adult 0 while idStatus still reports 1.
                if (adult) verifiedDevices_.insert(f.did);
            } else {
                std::lock_guard lock(mutex_);
                adult = verifiedDevices_.count(f.did) > 0;
            }
            // An identity that does not match still gets status 200; the outcome is in adult and
            // its inverse, state. cid is cut from the did's MD5, so a device gets the same one
            // each time.
            reply(res, 200,
                  {{"code", 0},
                   {"message", adult ? "ok" : "not verified"},
                   {"state", adult ? 0 : 1},
                   {"adult", adult ? 1 : 0},
                   {"cid", engine::md5Hex(f.did).substr(0, 12)}});
        };
    };
    s.Post("/" + config_.realNameAppId + "/game/user/idStatus", realName(false));
    s.Post("/" + config_.realNameAppId + "/game/user/verify", realName(true));

    s.Post("/api/v1.0/cdk/game/submit-simple", [this](const httplib::Request& req, httplib::Response& res) {
        auto refuse = [&res](int status, const std::string& message) { reply(res, status, {{"message", message}}); };
        auto body = engine::parseJson(req.body);
        if (!hasContentType(req, "application/json") || !body.ok || !body.value.is_object()) {
            refuse(400, "请求格式错误");
            return;
        }
        const json& b = body.value;
        // b is const, and [] on a const object must not be given a missing key, so contains()
        // comes first.
        for (const char* key : {"client_id", "gift_code", "character_id", "nonce_str", "sign"}) {
            if (!b.contains(key) || !b[key].is_string()) {
                refuse(400, std::string("缺少参数 ") + key);
                return;
            }
        }
        if (!b.contains("timestamp") || !b["timestamp"].is_number_integer()) {
            refuse(400, "缺少参数 timestamp");
            return;
        }
        const auto clientId = b["client_id"].get<std::string>();
        const auto nonce = b["nonce_str"].get<std::string>();
        const long long ts = b["timestamp"].get<long long>();
        // The signature is recomputed from the request's own time stamp, nonce and client id, so a
        // correctly signed but unexpected client id passes here and is refused by the next check.
        if (!isNonce(nonce) || !sameText(b["sign"].get<std::string>(), engine::giftCodeSign(ts, nonce, clientId))) {
            refuse(400, "签名错误");
            return;
        }
        if (!config_.giftClientId.empty() && clientId != config_.giftClientId) {
            refuse(400, "client_id 无效");
            return;
        }
        if (std::llabs(ts - nowMs() / 1000) > config_.maxClockSkewSeconds) {
            refuse(400, "请求已过期");
            return;
        }
        const auto code = b["gift_code"].get<std::string>();
        auto gift = config_.giftCodes.find(code);
        if (gift == config_.giftCodes.end()) {
            refuse(400, "兑换码无效");
            return;
        }
        {
            std::lock_guard lock(mutex_);
            // insert() looks up and records in one step under the lock, so of two simultaneous
            // requests for "GOLD100\nopen-1" only one succeeds. Coming last, it marks nothing for
            // a request refused earlier. The set lives in memory, so a restart forgets it.
            if (!redeemed_.insert(code + "\n" + b["character_id"].get<std::string>()).second) {
                refuse(400, "兑换码已使用");
                return;
            }
        }
        reply(res, 200, {{"content", *gift}});
    });

    // Statistics: one JSON record per request, appended as one line.
    s.Post("/", [this](const httplib::Request& req, httplib::Response& res) {
        // ordered_json writes the keys back in the order they were sent, where plain json would
        // sort them.
        auto record = engine::parseJson<nlohmann::ordered_json>(req.body);
        if (!record.ok || !record.value.is_object()) {
            reply(res, 400, {{"ok", false}, {"message", "expected one JSON object"}});
            return;
        }
        std::lock_guard lock(mutex_);
        // Opened anew for each record and closed when the handler returns, while the lock above
        // keeps lines from mixing. Append mode creates a missing file, and binary mode keeps '\n'
        // as one byte.
        std::ofstream out(config_.telemetryFile, std::ios::app | std::ios::binary);
        out << engine::dumpJson(record.value) << '\n';
        if (!out) {
            reply(res, 500, {{"ok", false}, {"message", "cannot write the statistics file"}});
            return;
        }
        reply(res, 200, {{"ok", true}});
    });
}

}  // namespace devserver
