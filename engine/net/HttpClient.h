#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/net/ImageData.h"

namespace engine {

class Settings;

// What a request ended with. ok means a reply arrived whole with a 2xx status; otherwise error
// says why (transport, time-out, oversize, address, or "HTTP <status>"). A reply with an error
// status keeps its status and body, since some services explain a refusal in the body.
struct HttpResult {
    bool ok = false;
    long status = 0;  // 0 when no reply arrived
    std::string body;
    std::string error;

    // The body as JSON, parsed without throwing. When it is not JSON this logs an error that
    // names `what` and the place, and gives nothing. Validate the value before using it.
    std::optional<nlohmann::json> json(std::string_view what) const;
};

struct ImageResult {
    bool ok = false;  // a picture arrived and decoded
    long status = 0;
    ImageData image;
    std::string error;
};

// Per-request limits; zero takes the client's default.
struct HttpOptions {
    float timeoutSeconds = 0;
    std::size_t maxReplyBytes = 0;
};

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

// HTTP and HTTPS requests on libcurl's multi interface, driven by poll() once per frame on the
// main thread; nothing blocks the frame. Completions run inside poll(), on the main thread, never
// inside the call that started the request, and never in the first poll() after that call (so a
// request started in a frame never completes in that frame, even on loopback). Every request has
// a time-out and a reply-size cap; only http and https addresses are fetched. A POST follows no
// redirect (a 3xx reply fails it); a GET follows up to five, from https only to https. Failures
// are logged as warnings (without query strings or bodies) and reported as failed results. Main
// thread only. Destroying the client drops its requests without calling their completions; a
// completion must not destroy the client.
class HttpClient {
public:
    struct Config {
        float timeoutSeconds = 5.0f;
        std::size_t maxReplyBytes = 8 * 1024 * 1024;
        // httpTimeoutSeconds (within kShortestTimeout..kLongestTimeout) and httpMaxReplyBytes,
        // with the defaults above.
        static Config fromSettings(const Settings& settings);
    };

    static constexpr float kShortestTimeout = 0.001f;
    static constexpr float kLongestTimeout = 3600.0f;

    using Done = std::function<void(const HttpResult&)>;
    using ImageDone = std::function<void(const ImageResult&)>;

    HttpClient();
    explicit HttpClient(Config config);
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    void get(const std::string& url, Done done, HttpOptions options = {});
    // POST with a raw body sent as given, and the headers given (add the Content-Type).
    void post(const std::string& url, std::string body, HttpHeaders headers, Done done, HttpOptions options = {});
    // GET of a picture, decoded to RGBA. A body that arrived decodes whatever the status.
    void getImage(const std::string& url, ImageDone done, HttpOptions options = {});

    // One non-blocking step: moves the transfers on, then runs the completions that are due.
    // A call from inside a completion does nothing.
    void poll();

    // Requests started and not yet completed.
    std::size_t pendingCount() const { return transfers_.size(); }

    const Config& config() const { return config_; }

private:
    struct Transfer;
    void start(std::unique_ptr<Transfer> transfer);
    void finish(Transfer& transfer, int curlCode);

    Config config_;
    void* multi_ = nullptr;
    std::list<std::unique_ptr<Transfer>> transfers_;
    std::list<Transfer*> completed_;  // ended, completion not yet run; in the order they ended
    unsigned long polls_ = 0;
    bool polling_ = false;
};

// The process-wide client the game's requests go through; its limits come from settings() when
// first used. The engine polls it once per frame.
HttpClient& http();

}  // namespace engine
