/*
 * Turns a telemetry record into JSON and posts it. sendLog completes the record through
 * addBaseData, remembers it, and only then looks for an endpoint and a network manager. The common
 * fields come from Game::platMgr and Game::dataMgr, with fallbacks, because a record may be sent
 * before either exists. Init must have read statsUrl first, or nothing is posted.
 */
#include "platform/LogMgr.h"

#include <array>
#include <cmath>

#include "app/Game.h"
#include "app/tags/TPlat.h"
#include "data/player/DataMgr.h"
#include "data/player/UniversalUserData.h"
#include "data/tables/TConstant.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/settings/JsonParse.h"
#include "engine/settings/Settings.h"
#include "platform/NetMgr.h"
#include "platform/PlatMgr.h"

namespace {

constexpr std::array<const char*, 5> kChannels = {"TapTap", "JiuYou", "Wechat", "HaoYou", "APPLE"};

}  // namespace

void LogMgr::Init() {
    apiUrl = engine::settings().getString("statsUrl");
    lastTime = 0.0f;
}

// The running platform and channel as the platform manager chose them at start-up; before it
// exists (an error during start-up), what the settings ask for, as that manager would choose.
std::string LogMgr::platTag() {
    if (Game::platMgr && !Game::platMgr->platTag.empty()) return Game::platMgr->platTag;
    const std::string asked = engine::settings().getString("platform", TPlat::editor);
    // Only a known tag is taken from the settings; any other text falls back to the editor tag.
    for (const auto& tag : TPlat::all())
        if (tag == asked) return tag;
    return TPlat::editor;
}

std::string LogMgr::channelName() {
    if (Game::platMgr && !Game::platMgr->channel.empty()) return Game::platMgr->channel;
    const std::string asked = engine::settings().getString("pubChannel", kChannels[0]);
    for (const char* name : kChannels)
        if (asked == name) return name;
    return kChannels[0];
}

std::string LogMgr::accountOpenId() {
    const UniversalUserData* account = Game::dataMgr ? Game::dataMgr->universalUserData.get() : nullptr;
    return account ? account->OpenID : std::string();
}

std::string LogMgr::accountShortId() {
    const UniversalUserData* account = Game::dataMgr ? Game::dataMgr->universalUserData.get() : nullptr;
    return account ? account->ShortID : std::string();
}

void LogMgr::addBaseData(LogData& data) {
    data.game_ = TConstant::gameName;
    data.version_ = TConstant::version;
    data.platform_ = platTag();
    data.channel_ = channelName();
    data._shortid = accountShortId();
    const NativeData* d = Game::dataMgr ? Game::dataMgr->nativeData.get() : nullptr;
    if (d) {
        // On the first channel the player is identified by the publisher account, on the others by
        // the save's own id. guid_ holds the save's id on every channel.
        data.uuid_ = data.channel_ == kChannels[0] ? accountOpenId() : d->nativeId;
        data.prTime_ = d->registerTime;
        data.guid_ = d->nativeId;
        data._isNew = d->isNew;
        data._adsCount = d->totalAdsCount;
        data._playerLevel = d->playerLevel;
        data._maxStage = d->maxStage;
        data._towerFloor = d->towerFloor;
        data._goldNum = d->goldNum;
        data._crystalNum = d->crystalNum;
        data._isMoveAttack = d->moveAttack;
    } else if (data.channel_ == kChannels[0]) {
        data.uuid_ = accountOpenId();
    }
    // Scaled milliseconds since the previous record, in single precision, rounded up.
    engine::Engine* running = engine::Engine::current();
    const float now = running ? running->time().time() * 1000.0f : 0.0f;
    // With lastTime 1000 and now 1016.2 the result is 17. Each call moves lastTime, so an extra
    // call to addBaseData shortens the next record's interval.
    data._eventDt = static_cast<int>(std::ceil(now - lastTime));
    lastTime = now;
}

void LogMgr::sendLog(std::shared_ptr<LogData> data) {
    if (!data) return;
    addBaseData(*data);
    auto json = data->toJson();
    if (platTag() == TPlat::editor) {
        // The account ids stay out of the log.
        auto shown = json;
        // Only the copy for the log is masked; the posted JSON keeps the real ids. A uuid_ equal
        // to guid_ is the save's own id, not an account's, and stays readable.
        if (!data->uuid_.empty() && data->uuid_ != data->guid_) shown["__uuid"] = "***";
        if (!data->_shortid.empty()) shown["_shortid"] = "***";
        engine::Log::info("sendLog=======" + engine::dumpJson(shown));
    }
    // Kept before the endpoint check, so sent() also lists records that were never posted. The
    // 65th record pushes out the oldest.
    sent_.push_back(data);
    if (sent_.size() > kKeptRecords) sent_.pop_front();

    if (apiUrl.empty() || !Game::netMgr) {
        // Logged once per manager, since otherwise every record would repeat it.
        if (!noEndpointLogged_) engine::Log::warning("telemetry: no statistics endpoint or network manager; records are not sent");
        noEndpointLogged_ = true;
        return;
    }
    Game::netMgr->StartPostRequest(engine::dumpJson(json), apiUrl);
}
