#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Settings;

// How a stand-in SDK answers one kind of call: when, and with what outcome. Written in settings
// as "<when> <outcome>":
//   when:    now (inside the call) | later:<seconds> (on the main thread through the
//            SdkScheduler) | thread[:<seconds>] (from a worker thread, after that long)
//   outcome: ok | cancel | fail[:<code>] | unverified (a video whose reward is not verified)
// e.g. "now ok", "later:2 ok", "thread:0.5 fail:80002". The outcome may be left out (ok).
struct SdkAnswer {
    enum class When { Now, Later, Worker };
    enum class Outcome { Ok, Cancel, Fail, Unverified };

    When when = When::Now;
    double seconds = 0;
    Outcome outcome = Outcome::Ok;
    int code = 0;  // for fail; 0 lets the SDK use its own failure code

    static std::optional<SdkAnswer> parse(std::string_view text);
    // The answer under key, or fallback (with a warning when the text does not parse).
    static SdkAnswer fromSettings(const Settings& settings, const std::string& key, const SdkAnswer& fallback);

    static SdkAnswer now(Outcome outcome = Outcome::Ok) { return {When::Now, 0, outcome, 0}; }
    static SdkAnswer later(double seconds, Outcome outcome = Outcome::Ok) { return {When::Later, seconds, outcome, 0}; }
    static SdkAnswer worker(double seconds = 0, Outcome outcome = Outcome::Ok) {
        return {When::Worker, seconds, outcome, 0};
    }
    static SdkAnswer failing(int code, When when = When::Now) { return {when, 0, Outcome::Fail, code}; }
};

}  // namespace engine
