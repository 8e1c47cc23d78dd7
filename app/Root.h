#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/RootConfig.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/sdk/AdHandOff.h"

// The component on the root object: the engine's one way into the game. On the first frame it
// runs the start-up (startGame, which the start-up layer points at Game::init); then, every frame,
// the steps the start-up registered, in the order registered (the per-frame work of the player
// data and the ad hand-off in update, the write of a changed save record at the end of the frame).
// The first error of the run is reported through errorReporter once the start-up has set it.
//
// The object references and the configuration are set in the root template; the four
// configuration values may be overridden by the settings keys of the same names. The root
// object lives for the whole run; request tasks of the platform services run on this component.
class Root : public engine::Component {
public:
    Root();

    // Parent of every layer and of the tip.
    engine::Ref<engine::Object> UIRoot;
    // Parent of the floating damage numbers.
    engine::Ref<engine::Object> textRoot;
    // The full-screen image faded in and out around scene switches.
    engine::Ref<engine::Object> curtain;
    // Full-screen input mask; hidden at creation, shown while an ad loads or a login runs.
    engine::Ref<engine::Object> globalMask;
    // The battle camera's follower: the battle puts its camera-follow component on this object.
    engine::Ref<engine::Object> follow;
    // The picture shown from start-up until the logo scene exits.
    engine::Ref<engine::Object> defImgObj;

    EPubChannel pubChannel = EPubChannel::TapTap;
    EAdsChannel adsChannel = EAdsChannel::CSJ;
    EAntiAddictType antiDictType = EAntiAddictType::TapTap;
    // Editor runs: false lets the login succeed at once, true runs a real login path.
    bool simulateLogin = false;

    // Set by the first error or exception entry of the run, which is then reported.
    bool isError = false;
    // Sends the report of the first error (" LogError:<message>stackTrace: <trace>"); until the
    // start-up sets it, an error only sets isError.
    std::function<void(const std::string& report)> errorReporter;
    // Set from any thread when a rewarded video was watched; taken by the next frame on a device.
    engine::AdHandOff adCallbackTrigger;

    // Any thread: an ad SDK's listener reports a finished video. Only a rewarded report sets
    // the flag; the completion runs in the next per-frame hook, on the main thread.
    void onRewardedVideoAdPlayClosed(int threadId, bool isReward);
    // Vibrates the device once.
    static void TestVibration();
    // How many frames ended with a save of the record since this root was created.
    int savesWritten() const { return saves_; }
    // Counts a save of the record at the end of this frame (the start-up's save step).
    void noteSaveWritten() { ++saves_; }

    // Run by the first frame: the start-up of the game. Set by the start-up layer before any
    // root is made; without it the root starts nothing.
    static inline std::function<void(Root&)> startGame;
    // A named piece of per-frame work; the name is for the log and for tests.
    struct Step {
        std::string name;
        std::function<void()> run;
    };
    // Appends a step to the frame's update (frameSteps) or to its end (endOfFrameSteps).
    void addFrameStep(std::string name, std::function<void()> run);
    void addEndOfFrameStep(std::string name, std::function<void()> run);
    // Forgets the steps and the error reporter (the end of the game's run).
    void clearStartUpHooks();
    const std::vector<Step>& frameSteps() const { return frameSteps_; }
    const std::vector<Step>& endOfFrameSteps() const { return endOfFrameSteps_; }

    void onCreate() override;
    void start() override;
    void update() override;
    void lateUpdate() override;
    void onDestroy() override;
    void readFields(engine::FieldReader& reader) override;
    std::string_view typeName() const override { return "Root"; }

private:
    void applySettings();
    void LogError(const std::string& logMessage, const std::string& stackTrace, engine::LogKind logType);

    int logListener_ = -1;
    int saves_ = 0;
    std::vector<Step> frameSteps_;
    std::vector<Step> endOfFrameSteps_;
};
