/*
 * Sends the game's HTTP requests and turns the replies into player data, events, layers and tips.
 * Each request runs as a routine on Game::timer: hostTask sends it in one frame and runs its
 * completion in a later one, so callers return before a reply is handled. Text replies go through
 * startTask or startGet, while pictures use hostTask directly. Addresses are built once, at
 * construction, and an empty one switches its service off. What a completion shares with the
 * manager, such as the gift flag, the held rewards and the picture cache, it captures as a shared
 * handle instead of this.
 */
#include "platform/NetMgr.h"

#include <memory>
#include <utility>

#include "app/Game.h"
#include "app/event/EventMgr.h"
#include "app/scene/SceneMgr.h"
#include "app/tags/TLayer.h"
#include "app/tags/TScene.h"
#include "app/timer/TimerComponent.h"
#include "app/ui/UIMgr.h"
#include "app/util/DataTool.h"
#include "app/util/StrTool.h"
#include "data/player/DataMgr.h"
#include "data/player/UniversalUserData.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/crypto/ClientInfoHeader.h"
#include "engine/crypto/GiftCodeSign.h"
#include "engine/crypto/Guid.h"
#include "engine/device/Device.h"
#include "engine/settings/JsonParse.h"
#include "engine/settings/Settings.h"
#include "platform/GiftData.h"
#include "platform/JsonWholeNumber.h"
#include "platform/SDKMgr.h"
#include "platform/TapTapHelper.h"


// Reads the settings once, so a later change to a host has no effect on this manager. An address
// left empty here is what configured() later reports as switched off.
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
    if (const std::string gifts = s.getString("giftServiceUrl"); !gifts.empty())
        apiUrl = gifts + "/api/v1.0/cdk/game/submit-simple";
}

NetMgr::~NetMgr() = default;

// The first two requests are made before the timer check. Without a timer they are refused and
// logged by hostTask as well, and no polling starts.
void NetMgr::startServerRequests() {
    GetWhiteList();
    requestServerTime();
    if (!Game::timer) {
        engine::Log::warning("player data: no timer host, so the server time is not polled");
        return;
    }
    serverTimePoll_ = Game::timer->EverySeconds(
        kServerTimePollSeconds,
        [] {
            // Looks the manager up on every tick instead of capturing this, so a tick that comes
            // after the manager is gone does nothing.
            if (Game::netMgr) Game::netMgr->requestServerTime();
        },
        false, -1);
    serverTimePoll_->Launch();
}

// insert reports true only for a setting name not seen before, so a polled address that is missing
// warns once and not on every poll.
bool NetMgr::configured(const std::string& url, const char* setting) {
    if (!url.empty()) return true;
    if (unconfiguredLogged_.insert(setting).second)
        engine::Log::warning(std::string("requests to the ") + setting + " are off: the setting is empty");
    return false;
}

namespace {

// A request task on the root's timer component: the first segment sends the request; the
// completion runs in the first frame after the reply, inside the routine (so a failing step is
// logged by the engine's guard). False (logged) when there is no host.
template <class Result>
bool hostTask(const char* what, std::function<void(std::function<void(const Result&)>)> send,
              std::function<void(const Result&)> complete) {
    TimerComponent* host = Game::timer.get();
    if (!host) {
        engine::Log::error(std::string("request not sent (") + what + "): there is no host for requests");
        return false;
    }
    struct Pending {
        bool done = false;
        Result result;
    };
    // Shared by the routine and the reply callback, because either may outlive the other: a reply
    // that comes after the routine was dropped still writes into live memory.
    auto pending = std::make_shared<Pending>();
    bool started = false;
    // Returning false keeps the routine for another frame, true ends it. If frame 1 sends and the
    // reply lands after frame 3, frame 4 runs the completion.
    host->startRoutine([pending, started, send = std::move(send), complete = std::move(complete)]() mutable {
        if (!started) {
            started = true;
            send([pending](const Result& r) {
                pending->result = r;
                pending->done = true;
            });
            // Waits a frame even when the reply came during send, so a completion never runs in
            // the same step as its request.
            return false;
        }
        if (!pending->done) return false;
        complete(pending->result);
        return true;
    });
    return true;
}

}  // namespace

bool NetMgr::startTask(const char* what, Send send, Complete complete) {
    return hostTask<engine::HttpResult>(what, std::move(send), std::move(complete));
}

// The caller is told nothing about the outcome: a missing host, a failed request and a refused
// record only reach the log.
void NetMgr::StartPostRequest(std::string jsonData, std::string apiUrl) {
    startTask(
        "post",
        [body = std::move(jsonData), url = std::move(apiUrl)](engine::HttpClient::Done done) mutable {
            // The body is moved out of the lambda, which is allowed because hostTask calls send
            // once.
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

// onReply sees successful replies only, so it can't be used to release something that must also be
// released after a failure.
void NetMgr::startGet(const char* what, const std::string& url, Complete onReply) {
    startTask(
        what,
        [url](engine::HttpClient::Done done) {
            // url is captured by value, since the request is sent from a later frame, when the
            // caller's string may be gone.
            engine::http().get(url, std::move(done), {.timeoutSeconds = kRequestTimeoutSeconds});
        },
        [onReply = std::move(onReply)](const engine::HttpResult& r) {
            if (r.ok) onReply(r);  // otherwise the client has logged why, and nothing changes
        });
}

void NetMgr::requestServerTime() {
    // Checked on each call, so the poll may keep ticking without an address and costs nothing but
    // this test.
    if (!configured(serverTimeUrl, "gameServerUrl")) return;
    startGet("server time", serverTimeUrl, [](const engine::HttpResult& r) {
        ServerTimeReply reply = parseServerTime(r.body);
        if (!reply.t) {
            engine::Log::error("server time: unusable reply: " + reply.error);
            return;
        }
        // The data manager is looked up when the reply arrives, as it may have gone since the
        // request was sent. It also decides whether the time is taken; a refused time is only
        // logged.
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
        // Replaces the whole list. A valid file without a "TapTap" member stores an absent list,
        // while an unusable file leaves the previous one in place.
        if (Game::dataMgr) Game::dataMgr->whiteListForDebug = std::move(reply.tapTap);
    });
}

// Returns either a time or an error text, never both. {"t":1700000000} and {"t":"1700000000"} give
// the same time. A nested member spoils the whole reply: {"t":5,"x":[]} is refused although t can
// be read.
NetMgr::ServerTimeReply NetMgr::parseServerTime(std::string_view body) {
    ServerTimeReply reply;
    auto parsed = engine::parseJson(body);
    if (!parsed.ok) return {std::nullopt, "not JSON (" + parsed.error.describe() + ")"};
    if (!parsed.value.is_object()) return {std::nullopt, "not a JSON object"};
    for (const auto& [key, value] : parsed.value.items())
        if (value.is_structured()) return {std::nullopt, "member \"" + key + "\" is not a plain value"};
    auto t = parsed.value.find("t");
    if (t == parsed.value.end()) return {std::nullopt, "no member \"t\""};
    reply.t = jsonWholeNumber(*t);
    if (!reply.t) reply.error = "\"t\" is not a whole number";
    return reply;
}

// Every member is checked, not just the one that is used: {"TapTap":["a"],"Other":[1]} is refused
// as a whole, so a damaged file never replaces the list in part.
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

// --- the real-name service ---------------------------------------------------------------------

namespace {

NativeData* saveRecord() { return Game::dataMgr ? Game::dataMgr->nativeData.get() : nullptr; }

void showTip(const std::string& text) {
    if (Game::uiMgr) Game::uiMgr->showTip(text);
}

engine::Device* device() {
    engine::Engine* running = engine::Engine::current();
    return running ? running->subsystem<engine::Device>() : nullptr;
}

}  // namespace

std::int64_t NetMgr::getNativeTimeMillis() { return DataTool::getMillisecond(); }

// Returns nothing when a key is missing or malformed, and the request must then not be sent. The
// header is built from the body text as well, so the caller has to post exactly the string it
// passes here.
std::optional<std::string> NetMgr::genReqHeader(const std::string& uuid, const std::string& jsonStr) const {
    const auto& s = engine::settings();
    auto sign = s.secretFor("realNameSignKey", "the real-name service");
    auto header = s.secretFor("realNameHeaderKey", "the real-name service");
    if (!sign || !header) return std::nullopt;
    auto keys = engine::ClientInfoKeys::fromSecrets(*sign, *header);
    if (!keys) {
        engine::Log::error("real-name service: its two keys must be positive whole numbers");
        return std::nullopt;
    }
    engine::ClientInfoHeader::Input input;
    input.uuid = uuid;
    if (const NativeData* record = saveRecord()) input.localUserId = record->localUserID;
    // The header takes whole seconds: 1700000000123 milliseconds become 1700000000.
    input.unixSeconds = getNativeTimeMillis() / 1000;
    input.random = engine::newGuidHex().substr(0, 8);
    if (engine::Device* d = device()) input.model = d->deviceName() + "_" + d->deviceModel();
    return engine::ClientInfoHeader::build(input, jsonStr, *keys);
}

// Calls cb for any readable reply, including one that refuses the player, so cb must check
// passed() itself. failed covers the rest: no address, no keys, no host, a failed request or an
// unreadable reply. The first three call it before this method returns, so the caller must be
// ready for that.
void NetMgr::RealNameRequest(ERealNameReqType type, const std::string& jsonData,
                             std::function<void(const RealNameRespData&)> cb, std::function<void()> failed) {
    auto fail = [failed] {
        if (failed) failed();
    };
    if (!configured(realNameUrl, "gameServerUrl")) {
        fail();
        return;
    }
    const NativeData* record = saveRecord();
    auto header = genReqHeader(record ? record->localUserID : std::string(), jsonData);
    if (!header) {
        fail();
        return;
    }
    const std::string url = realNameUrl + (type == ERealNameReqType::Check ? proto_idStatus : proto_realName);
    const bool started = startTask(
        "real-name",
        [url, body = jsonData, header = *header](engine::HttpClient::Done done) {
            engine::http().post(url, body, {{"Content-Type", "text/json"}, {"x-vaspar-ci", header}}, std::move(done));
        },
        [cb, fail](const engine::HttpResult& r) {
            if (!r.ok) {
                engine::Log::error("POST request failed: " + r.error);
                fail();
                return;
            }
            engine::Log::info("POST request successful!");
            auto read = RealNameRespData::fromJson(r.body);
            if (!read.reply) {
                engine::Log::error("real-name service: unreadable reply: " + read.error);
                fail();
                return;
            }
            // What the reply decides, without the ids it carries.
            engine::Log::info("Response: code " + std::to_string(read.reply->code) + ", state " +
                              std::to_string(read.reply->state) + ", adult " + std::to_string(read.reply->adult));
            if (cb) cb(*read.reply);
        });
    // Without a host the completion is never stored, so failure has to be reported here; it can't
    // be reported twice.
    if (!started) fail();
}

void NetMgr::CheckRealName(std::function<void()> successCB, std::function<void()> failedCB) {
    // Must come before the request, because genReqHeader puts localUserID into the header. An id
    // that is already set is kept, so the player stays the same to the service.
    if (NativeData* record = saveRecord(); record && record->localUserID.empty()) {
        if (engine::Device* d = device()) record->SetIosLocalUserID(d->deviceId());
    }
    RealNameRequest(
        ERealNameReqType::Check, CheckRealNameData{}.toJson(),
        [successCB](const RealNameRespData& reply) {
            if (reply.passed()) {
                if (successCB) successCB();
            } else if (Game::uiMgr) {
                // An answer that does not pass leads to the real-name form. Neither callback runs
                // in that case, so a caller must not wait for one of them.
                Game::uiMgr->openLayer(TLayer::RealNameLayer, 9, nullptr);
            }
        },
        [failedCB] {
            showTip(kRealNameFailedTip);
            if (failedCB) failedCB();
        });
}

void NetMgr::RealNameVerify(const std::string& name, const std::string& card, std::function<void()> successCB,
                            std::function<void()> failedCB) {
    VerifyRealNameData body;
    body.name = name;
    body.card = card;
    RealNameRequest(
        ERealNameReqType::Verify, body.toJson(),
        [successCB](const RealNameRespData& reply) {
            if (reply.passed()) {
                if (successCB) successCB();
            } else {
                // A refusal only shows a tip. failedCB is kept for requests that got no usable
                // answer, so the caller can tell the two apart.
                showTip("实名认证失败");
            }
        },
        [failedCB] {
            showTip(kRealNameFailedTip);
            if (failedCB) failedCB();
        });
}

// --- gift codes --------------------------------------------------------------------------------

namespace {

// The main scene is in and no switch is under way: a pop-up now lands on the main screen.
bool onMainScene() {
    const SceneMgr* scenes = Game::sceneMgr.get();
    // A missing scene manager or scene counts as not being on the main scene, so a reward is then
    // held instead of shown.
    const BaseScene* scene = scenes ? scenes->currentScene() : nullptr;
    return scene && !scenes->switching() && scene->sceneTag == TScene::MainScene;
}

}  // namespace

// Lets one code through at a time. The return value tells only whether the request was started;
// the answer shows up later as a tip, an event or a reward.
NetMgr::GiftSubmit NetMgr::StartGiftExchange(const std::string& giftCode) {
    if (*giftPending_) {
        engine::Log::warning("gift code: a submission is still waiting for its answer; this one is refused");
        return GiftSubmit::pending;
    }
    if (!configured(apiUrl, "giftServiceUrl")) return GiftSubmit::unavailable;
    const TapTapHelper* helper = Game::sdkMgr ? Game::sdkMgr->TapTapHelper.get() : nullptr;
    const UniversalUserData* account = Game::dataMgr ? Game::dataMgr->universalUserData.get() : nullptr;
    // The timestamp, nonce and client id are each taken once and used both in the body and in the
    // signature. Generating any of them a second time would make the two disagree.
    const auto timestamp = static_cast<std::int32_t>(DataTool::getSecond());
    const std::string nonce = StrTool::GenerateRandomString(5);
    // The running helper's id comes first; the setting is used only when there is no helper.
    const std::string clientId = helper ? helper->ClientID : engine::settings().getString("tapClientId");

    // ordered_json writes the members in the order they are added here, where the plain json type
    // would sort them by name.
    nlohmann::ordered_json body;
    body["client_id"] = clientId;
    body["gift_code"] = giftCode;
    body["character_id"] = account ? account->OpenID : std::string();
    body["nonce_str"] = nonce;
    body["timestamp"] = timestamp;
    body["sign"] = engine::giftCodeSign(timestamp, nonce, clientId);

    // The completion holds these two itself, so it can clear the flag and store a reward even if
    // the manager was destroyed while the request was out.
    auto pending = giftPending_;
    auto held = heldGiftRewards_;
    *pending = true;
    const bool started = startTask(
        "gift code",
        [url = apiUrl, text = engine::dumpJson(body)](engine::HttpClient::Done done) {
            engine::http().post(url, text, {{"Content-Type", "application/json"}}, std::move(done));
        },
        [pending, held](const engine::HttpResult& r) {
            *pending = false;
            if (!r.ok) {
                engine::Log::warning("API request failed: " + r.error);
                engine::Log::info(r.body);
                auto reply = engine::parseJson(r.body);
                // The message is shown only when the failed reply is a JSON object with a text
                // there: {"message":"expired"} shows "expired", while an HTML page or
                // {"message":5} shows the general tip.
                const bool told = reply.ok && reply.value.is_object() && reply.value.contains("message") &&
                                  reply.value["message"].is_string();
                showTip(told ? reply.value["message"].get<std::string>() : kGiftFailedTip);
                return;
            }
            engine::Log::info("API request succeeded");
            engine::Log::info(r.body);
            auto read = GiftData::fromReply(r.body);
            if (!read.gift) {
                engine::Log::error("gift code: unusable reply, nothing granted: " + read.error);
                showTip(kGiftFailedTip);
                return;
            }
            // The event goes first so that an open gift layer can grant the gift and show it. The
            // granted() check that follows relies on listeners having run inside sendEvent; if
            // they ran later, the reward would be generated here as well.
            if (Game::evnetMgr) Game::evnetMgr->sendEvent(EEvent::giftExchangeSuccess, read.gift);
            // The code is used up at the service: the gift is the player's even when the layer
            // closed before the answer came.
            if (!read.gift->granted()) {
                auto reward = read.gift->GenRewardData();
                // The reward has already been generated at this point; only its display is put off
                // until takeHeldGiftRewards hands it over.
                if (!onMainScene()) held->push_back(std::move(reward));
                else if (Game::uiMgr) Game::uiMgr->openLayer(TLayer::RewardLayer, 3, reward);
            }
        });
    // No completion will run, so the flag is cleared here; left set, it would refuse every later
    // code as pending.
    if (!started) {
        *pending = false;
        return GiftSubmit::unavailable;
    }
    return GiftSubmit::sent;
}

// Empties the held list while returning it, so a reward is handed out once and a second call
// returns nothing.
std::vector<RewardDataPtr> NetMgr::takeHeldGiftRewards() { return std::exchange(*heldGiftRewards_, {}); }

// --- pictures ------------------------------------------------------------------------------------

void NetMgr::SetAvatarSprite(const UniversalUserData& account, engine::Ref<engine::Image> image) {
    if (account.AvatarUrl.empty()) return;
    DonwloadImage(account.AvatarUrl, std::move(image));
}

// Tries the cache before the network. Addresses other than http and https stop here, before they
// reach either.
void NetMgr::DonwloadImage(const std::string& url, engine::Ref<engine::Image> image) {
    if (url.empty()) return;
    if (!engine::Device::isWebAddress(url)) {
        engine::Log::warning("图片加载失败: only http and https pictures are downloaded");
        return;
    }
    // The image handle is passed as a copy because LoadTexture still needs it when the cache has
    // no picture.
    if (images_->show(url, image)) return;
    LoadTexture(url, std::move(image));
}

void NetMgr::LoadTexture(const std::string& url, engine::Ref<engine::Image> image) {
    auto cache = images_;
    // The first caller for an address gets false and starts the download; later callers join its
    // waiting list. From here on each path must call finish for the address, or later requests
    // would keep waiting for a download that has ended.
    if (cache->wait(url, std::move(image))) return;  // the download under way shows it as well
    const bool started = hostTask<engine::ImageResult>(
        "picture",
        [url](engine::HttpClient::ImageDone done) { engine::http().getImage(url, std::move(done)); },
        [cache, url](const engine::ImageResult& r) {
            if (r.status == 0) {
                engine::Log::warning("图片加载失败" + r.error);
                cache->finish(url, nullptr);
                return;
            }
            // A server's error page is tried as a picture too; only a 2xx picture is kept.
            const bool kept = r.ok && r.status >= 200 && r.status < 300;
            bool shown = r.ok;
            // finish hands back the images that were waiting and stores the picture only when
            // given one. A 404 whose body is a picture is therefore shown but not kept, and the
            // next request downloads it again. showIn stands to the left of && so that it runs for
            // every waiting image, even after one has failed.
            for (const auto& waiting : cache->finish(url, kept ? &r.image : nullptr))
                if (r.ok) shown = WebImageCache::showIn(waiting, url, r.image) && shown;
            if (!shown) engine::Log::warning("图片设置异常");
        });
    // Without a host no completion follows, so the entry made by wait is released here.
    if (!started) cache->finish(url, nullptr);
}
