/*
 * Runs HTTP requests without blocking the caller, over one libcurl multi handle. get and post fill
 * a Transfer and start hands it to libcurl; each poll moves the transfers along, finish turns an
 * ended one into an HttpResult, and poll then runs its completion. transfers_ owns the requests,
 * while completed_ holds plain pointers to those that ended but whose completion has not run.
 * Nothing advances and no completion runs unless poll is called regularly.
 */
#include "engine/net/HttpClient.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <mutex>
#include <sstream>

#include <curl/curl.h>

#include "engine/core/Log.h"
#include "engine/settings/JsonParse.h"
#include "engine/settings/Settings.h"

namespace engine {
namespace {

// libcurl's global set-up must precede its handles; call_once keeps it to a single run however
// many clients are built.
void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Addresses may carry ids in their query; logs show only scheme, host and path.
std::string loggable(const std::string& url) {
    auto cut = url.find_first_of("?#");
    return cut == std::string::npos ? url : url.substr(0, cut) + "?...";
}

// A stream prints 1.5 as "1.5", where std::to_string would give "1.500000".
std::string seconds(float s) {
    std::ostringstream out;
    out << s;
    return out.str();
}

}  // namespace

// One request from start to completion. libcurl keeps pointers to this object, its error buffer
// and its request body, so it must not move in memory while the transfer runs; transfers_
// therefore holds it by unique_ptr.
struct HttpClient::Transfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string method;
    std::string url;
    std::string requestBody;
    std::string reply;
    std::size_t cap = 0;
    float timeout = 0;
    bool oversize = false;
    char errorText[CURL_ERROR_SIZE] = {};
    Done done;
    unsigned long earliestPoll = 0;  // the first poll() that may run the completion
    bool finished = false;
    HttpResult result;

    ~Transfer() {
        // The handle refers to the header list until it is cleaned up, so the list is freed
        // second.
        if (easy) curl_easy_cleanup(easy);
        if (headers) curl_slist_free_all(headers);
    }

    static size_t write(char* data, size_t size, size_t count, void* self) {
        auto* t = static_cast<Transfer*>(self);
        const size_t n = size * count;
        // Counts the bytes that really arrive, which also covers replies that do not announce
        // their size. The flag lets finish tell this abort from other write errors.
        if (t->reply.size() + n > t->cap) {
            t->oversize = true;
            return 0;  // aborts the transfer with a write error
        }
        t->reply.append(data, n);
        return n;
    }
};

std::optional<nlohmann::json> HttpResult::json(std::string_view what) const {
    auto parsed = parseJson(body);
    if (!parsed.ok) {
        Log::error(std::string(what) + ": reply is not JSON (" + parsed.error.describe() + ")");
        return std::nullopt;
    }
    return std::move(parsed.value);
}

HttpClient::Config HttpClient::Config::fromSettings(const Settings& settings) {
    Config c;
    c.timeoutSeconds = settings.getFloat("httpTimeoutSeconds", c.timeoutSeconds);
    long long cap = settings.getInt64("httpMaxReplyBytes", static_cast<long long>(c.maxReplyBytes));
    // Checked while still signed: a negative setting cast to size_t would become a huge limit.
    // Zero or less keeps the default.
    if (cap > 0) c.maxReplyBytes = static_cast<std::size_t>(cap);
    // Written as a negated test so that NaN falls back to the default as well; clamp would let it
    // through.
    if (!(c.timeoutSeconds > 0)) c.timeoutSeconds = Config{}.timeoutSeconds;
    // Below a millisecond libcurl would read the time-out as none at all; an hour is the longest.
    c.timeoutSeconds = std::clamp(c.timeoutSeconds, kShortestTimeout, kLongestTimeout);
    return c;
}

HttpClient::HttpClient() : HttpClient(Config{}) {}

HttpClient::HttpClient(Config config) : config_(config) {
    initCurlOnce();
    multi_ = curl_multi_init();
}

// Requests still under way are dropped without calling their completions. Handles leave the multi
// handle first, then are freed, and the multi handle goes last.
HttpClient::~HttpClient() {
    auto* multi = static_cast<CURLM*>(multi_);
    for (auto& t : transfers_) {
        if (!t->finished) curl_multi_remove_handle(multi, t->easy);
    }
    transfers_.clear();
    curl_multi_cleanup(multi);
}

void HttpClient::get(const std::string& url, Done done, HttpOptions options) {
    auto t = std::make_unique<Transfer>();
    t->method = "GET";
    t->url = url;
    t->done = std::move(done);
    // A time-out or size limit of zero or less in the options means the client's own setting.
    t->timeout = options.timeoutSeconds > 0 ? options.timeoutSeconds : config_.timeoutSeconds;
    t->cap = options.maxReplyBytes > 0 ? options.maxReplyBytes : config_.maxReplyBytes;
    start(std::move(t));
}

void HttpClient::post(const std::string& url, std::string body, HttpHeaders headers, Done done, HttpOptions options) {
    auto t = std::make_unique<Transfer>();
    t->method = "POST";
    t->url = url;
    t->requestBody = std::move(body);
    t->done = std::move(done);
    t->timeout = options.timeoutSeconds > 0 ? options.timeoutSeconds : config_.timeoutSeconds;
    t->cap = options.maxReplyBytes > 0 ? options.maxReplyBytes : config_.maxReplyBytes;
    for (const auto& [name, value] : headers) t->headers = curl_slist_append(t->headers, (name + ": " + value).c_str());
    // No "100 continue" round trip before larger bodies.
    t->headers = curl_slist_append(t->headers, "Expect:");
    start(std::move(t));
}

void HttpClient::getImage(const std::string& url, ImageDone done, HttpOptions options) {
    get(
        url,
        [url, done = std::move(done)](const HttpResult& r) {
            ImageResult image;
            image.status = r.status;
            // Status 0 means no whole reply arrived, so there is nothing to decode and the
            // transfer's error is passed on.
            if (r.status == 0) {
                image.error = r.error;
            } else if (auto decoded = ImageData::decode(r.body)) {
                image.ok = true;
                image.image = std::move(*decoded);
            } else {
                image.error = "reply is not a picture";
                Log::warning("HTTP GET " + loggable(url) + ": " + image.error);
            }
            if (done) done(image);
        },
        options);
}

void HttpClient::start(std::unique_ptr<Transfer> transfer) {
    Transfer& t = *transfer;
    // A request started after poll 5 gets 7 here: even if it ends during poll 6, its completion
    // waits for poll 7. The same holds for one started by a completion inside poll 5.
    t.earliestPoll = polls_ + 2;
    // Stored before any step that can fail, because completed_ and libcurl get plain pointers to
    // it. The reference t stays valid, since only the unique_ptr moves.
    transfers_.push_back(std::move(transfer));

    t.easy = curl_easy_init();
    if (!t.easy) {
        // Failures to start go through completed_ like any other ending, so a completion is not
        // called from inside get or post.
        t.finished = true;
        t.result.error = "out of memory for a request";
        completed_.push_back(&t);
        return;
    }
    CURL* e = t.easy;
    curl_easy_setopt(e, CURLOPT_URL, t.url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // A POST carries what only its own service may read (a real name and identity card, signed
    // headers, gift codes) and its reply is taken as that service's answer: it goes nowhere a
    // redirect names, and a redirect fails it. A download may follow a few, but never from
    // https down to plain http.
    const bool post = t.method == "POST";
    // Schemes ignore case, so "HTTPS:" counts as secure too.
    const bool secure = t.url.size() >= 6 && std::equal(t.url.begin(), t.url.begin() + 6, "https:", [](char a, char b) {
                            return std::tolower(static_cast<unsigned char>(a)) == b;
                        });
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, post ? 0L : 1L);
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
    // Keeps libcurl from using signals for its time-outs, which do not mix well with threads.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    // Passed in milliseconds to keep fractions: 1.5 s becomes 1500.
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(std::lround(t.timeout * 1000.0f)));
    // Refuses a reply whose announced size is over the cap before its body is read;
    // Transfer::write handles the rest.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t.cap));
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::write);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorText);
    // Lets poll get from a finished curl handle back to its Transfer.
    curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
    curl_easy_setopt(e, CURLOPT_USERAGENT, "glimmerhold");
    if (post) {
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        // libcurl does not copy this body, so requestBody must stay unchanged until the transfer
        // ends. The explicit size lets it contain zero bytes.
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, t.requestBody.data());
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.requestBody.size()));
    }
    if (t.headers) curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headers);

    if (curl_multi_add_handle(static_cast<CURLM*>(multi_), e) != CURLM_OK) {
        // Marked finished so that the destructor does not try to remove a handle that was never
        // added.
        t.finished = true;
        t.result.error = "request could not be started";
        completed_.push_back(&t);
    }
}

void HttpClient::finish(Transfer& t, int curlCode) {
    t.finished = true;
    completed_.push_back(&t);
    auto code = static_cast<CURLcode>(curlCode);
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &t.result.status);
    HttpResult& r = t.result;
    // Tested first, because an abort by Transfer::write arrives as a plain write error and would
    // otherwise get a less useful text.
    if (t.oversize || code == CURLE_FILESIZE_EXCEEDED) {
        r.error = "reply larger than " + std::to_string(t.cap) + " bytes";
    } else if (code == CURLE_OPERATION_TIMEDOUT) {
        r.error = "timed out after " + seconds(t.timeout) + " s";
    } else if (code == CURLE_UNSUPPORTED_PROTOCOL) {
        r.error = "only http and https addresses are fetched";
    } else if (code != CURLE_OK) {
        // libcurl may leave the error buffer empty; its general text for the code is used then.
        r.error = t.errorText[0] ? t.errorText : curl_easy_strerror(code);
    } else if (r.status < 200 || r.status > 299) {
        r.error = "HTTP " + std::to_string(r.status);
    }
    r.ok = r.error.empty();
    // An HTTP error is still a completed transfer: a 404 ends with ok false, status 404 and its
    // body kept.
    if (code == CURLE_OK) {
        r.body = std::move(t.reply);  // also an error status's explanation
    } else {
        r.status = 0;  // nothing arrived whole
    }
    t.reply.clear();
}

void HttpClient::poll() {
    // A completion that calls poll returns here at once, so the lists being worked on are not
    // changed by a nested run.
    if (polling_) return;
    polling_ = true;
    ++polls_;
    auto* multi = static_cast<CURLM*>(multi_);
    int running = 0;
    // Does what can be done right now and returns without waiting for the network.
    curl_multi_perform(multi, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        Transfer* t = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
        // Copied out before the handle is removed, as removing it invalidates msg.
        CURLcode code = msg->data.result;
        curl_multi_remove_handle(multi, msg->easy_handle);
        if (t) finish(*t, code);
    }

    // Completions in the order the transfers ended. Those a completion starts wait for a later
    // poll, as do those that ended in the first poll after their start.
    std::vector<Transfer*> due;
    // The due transfers are picked out before any completion runs, since a completion may start
    // requests that add to completed_ and transfers_.
    for (auto it = completed_.begin(); it != completed_.end();) {
        if ((*it)->earliestPoll <= polls_) {
            due.push_back(*it);
            it = completed_.erase(it);
        } else {
            ++it;
        }
    }
    for (Transfer* t : due) {
        auto it = std::find_if(transfers_.begin(), transfers_.end(), [t](const auto& p) { return p.get() == t; });
        // Ownership moves to this loop step, so the transfer outlives its completion and is freed
        // right after it, even when the completion throws.
        std::unique_ptr<Transfer> owned = std::move(*it);
        transfers_.erase(it);
        if (!owned->result.ok) {
            Log::warning("HTTP " + owned->method + " " + loggable(owned->url) + " failed: " + owned->result.error);
        }
        // A request without a completion is still logged on failure and freed.
        if (!owned->done) continue;
        // An exception leaving poll would keep polling_ set, so later polls would do nothing, and
        // the remaining due completions would be lost.
        try {
            owned->done(owned->result);
        } catch (const std::exception& ex) {
            Log::exception(std::string("HTTP completion threw: ") + ex.what());
        } catch (...) {
            Log::exception("HTTP completion threw");
        }
    }
    polling_ = false;
}

// The shared client is built on first use and reads its settings then; they have to be loaded
// before that, and later changes do not reach it.
HttpClient& http() {
    static HttpClient client(HttpClient::Config::fromSettings(settings()));
    return client;
}

}  // namespace engine
