#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "data/player/RewardData.h"
#include "engine/core/Ref.h"
#include "engine/net/HttpClient.h"
#include "platform/RealNameData.h"
#include "platform/WebImageCache.h"

namespace engine {
class Image;
}
class EverySeconds;
class UniversalUserData;

// The game's HTTP requests (Game::netMgr). Each request is a task hosted by the timer
// component of the root object (Game::timer), which lives as long as the process: the request
// goes out when it is started, and its completion step runs on the main thread in a later frame.
// Without that host a request is not sent (and that is logged). There is no queue, retry or
// cancellation; every request has the HTTP client's time-out and reply-size cap.
class NetMgr {
public:
    static constexpr float kRequestTimeoutSeconds = 5.0f;

    // Empty when the host setting is empty; such requests are not made.
    std::string serverTimeUrl;  // the game server (setting gameServerUrl) + "/ping/tm"
    std::string whiteListUrl;   // the object store (setting objectStoreUrl) + the white-list file
    std::string realNameUrl;    // the game server + the real-name service's base
    std::string apiUrl;         // the gift-code service (setting giftServiceUrl) + its submit path

    static inline const std::string proto_realName = "/game/user/verify";
    static inline const std::string proto_idStatus = "/game/user/idStatus";

    // Tips for the player when a request could not be answered.
    static inline const std::string kRealNameFailedTip = "网络异常，实名认证未完成，请重试";
    static inline const std::string kGiftFailedTip = "兑换失败，请稍后重试";
    static inline const std::string kGiftPendingTip = "正在兑换，请稍候";

    // The parsed server-time reply: the time, or why the reply is unusable.
    struct ServerTimeReply {
        std::optional<std::int64_t> t;
        std::string error;
    };
    // The parsed white-list file: the "TapTap" list (none when the file has no such member),
    // or why the file is unusable.
    struct WhiteListReply {
        bool ok = false;
        std::optional<std::vector<std::string>> tapTap;
        std::string error;
    };

    // Every this many seconds of scaled game time the server time is asked for again.
    static constexpr float kServerTimePollSeconds = 3.0f;

    // Reads the addresses from the settings.
    NetMgr();
    ~NetMgr();
    void Init() {}

    // The start-up's requests, once the player data exists: the white list, the server time
    // now and then every kServerTimePollSeconds of scaled time for the rest of the run.
    void startServerRequests();

    // POSTs a JSON text; the outcome is only logged.
    void StartPostRequest(std::string jsonData, std::string apiUrl);
    // Asks the game server for its time; a good reply goes to DataMgr::acceptServerTime.
    void requestServerTime();
    // Fetches the white list into DataMgr::whiteListForDebug.
    void GetWhiteList();

    // --- the real-name service ----------------------------------------------------------
    // The status check of the install's player (its local user id, made from the device id the
    // first time and saved). A verified adult runs successCB; anyone else gets the real-name
    // layer. A request that fails, times out or is answered with something unreadable shows a
    // tip and runs failedCB, so the login can be tried again.
    void CheckRealName(std::function<void()> successCB, std::function<void()> failedCB = {});
    // A verification of a name and an identity-card number, sent as typed. A pass runs successCB;
    // a refusal shows "实名认证失败"; a failed request shows a tip and runs failedCB.
    void RealNameVerify(const std::string& name, const std::string& card, std::function<void()> successCB,
                        std::function<void()> failedCB = {});
    // POSTs a body to the service with the signed client-information header. A readable reply
    // goes to cb; a failed request, an unreadable reply, or missing keys or address go to failed.
    void RealNameRequest(ERealNameReqType type, const std::string& jsonData,
                         std::function<void(const RealNameRespData&)> cb, std::function<void()> failed);
    // The client-information header for a body; nothing without the service's two keys (secrets
    // of the settings realNameSignKey and realNameHeaderKey).
    std::optional<std::string> genReqHeader(const std::string& uuid, const std::string& jsonStr) const;
    // The wall clock in Unix milliseconds (the engine's, which tests set).
    static std::int64_t getNativeTimeMillis();

    // --- gift codes -----------------------------------------------------------------------
    enum class GiftSubmit {
        sent,
        pending,      // refused: the previous submission has not been answered yet
        unavailable,  // no gift-code service is configured, or no request could start
    };
    // Submits a code, signed, for the publisher account. The answer comes in a later frame: a
    // redeemed gift is sent as giftExchangeSuccess and, if no open gift-code layer took it,
    // granted and shown here; a refusal shows the service's message as a tip. The pop-up shows
    // only over the main scene with no switch under way: an answer that comes in a battle (a
    // pop-up there would take the joystick while the monsters fight on) or during a switch is
    // granted at once and its pop-up kept for the main scene, which shows it as it enters.
    [[nodiscard]] GiftSubmit StartGiftExchange(const std::string& giftCode);
    bool giftExchangePending() const { return *giftPending_; }
    // The pop-ups of the gifts granted away from the main scene, oldest first; none are kept after.
    std::vector<RewardDataPtr> takeHeldGiftRewards();

    // --- pictures ---------------------------------------------------------------------------
    // Shows the picture at an http or https address in image: from the cache when it was
    // downloaded before, else once it has been. An empty address does nothing; any other kind
    // of address is refused (logged).
    void DonwloadImage(const std::string& url, engine::Ref<engine::Image> image);
    // Shows the publisher account's avatar in `image` (downloaded once, then from the cache);
    // nothing while the account has no avatar address.
    void SetAvatarSprite(const UniversalUserData& account, engine::Ref<engine::Image> image);
    // Downloads the picture and shows it in image (and in every image waiting for the same
    // address); a 2xx picture is kept in the cache.
    void LoadTexture(const std::string& url, engine::Ref<engine::Image> image);

    // A flat JSON object whose "t" is Unix milliseconds as a whole number or a decimal text.
    static ServerTimeReply parseServerTime(std::string_view body);
    // A JSON object of lists of texts.
    static WhiteListReply parseWhiteList(std::string_view body);

private:
    using Send = std::function<void(engine::HttpClient::Done)>;
    using Complete = std::function<void(const engine::HttpResult&)>;
    // False (logged) when there is no host for the task.
    bool startTask(const char* what, Send send, Complete complete);
    // A GET with the 5-second time-out whose completion sees only replies that arrived whole.
    void startGet(const char* what, const std::string& url, Complete onReply);
    // False (logged once per setting) when the address's host setting is empty.
    bool configured(const std::string& url, const char* setting);

    std::set<std::string> unconfiguredLogged_;
    std::shared_ptr<EverySeconds> serverTimePoll_;
    // Both shared with the submission's completion, which may outlive this manager.
    std::shared_ptr<bool> giftPending_ = std::make_shared<bool>(false);
    std::shared_ptr<std::vector<RewardDataPtr>> heldGiftRewards_ = std::make_shared<std::vector<RewardDataPtr>>();
    // Shared with the downloads' completions, like the flag above.
    std::shared_ptr<WebImageCache> images_ = std::make_shared<WebImageCache>();
};
