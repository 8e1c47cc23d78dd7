#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/timer/TimerGroup.h"
#include "engine/core/Component.h"

// The component at the root of every scene template (logo, loading, main, battle). SceneMgr
// instantiates the template under the root object and walks the scene through the hooks below.
class BaseScene : public engine::Component {
public:
    // The scene-ready callback given to init.
    using callback = std::function<void()>;

    // The scene's tag, which is also its template's address; set by SceneMgr.
    std::string sceneTag;

    // After instantiation. The scene sets itself up and calls `call` once when it is ready
    // (inside init, or later); until then the curtain stays closed.
    virtual void init(callback call) {}
    // When the scene has called ready: registers its events.
    virtual void onEnterStart() { addListener(); }
    // When the curtain has faded out.
    virtual void onEnterEnd() {}
    // When a switch away from the scene is requested: removes its events.
    virtual void onExitStart() { removeListener(); }
    // When the curtain has closed: stops the scene's timers and destroys its object. Overrides
    // tidy up first, then call this.
    virtual void onExitEnd();
    // When the game closes with the scene standing, before the managers go: settles what the
    // player has already earned, so that the last save holds it.
    virtual void onQuit() {}
    virtual void addListener() {}
    virtual void removeListener() {}

    void setSeceneTag(std::string theTag) { sceneTag = std::move(theTag); }

    // A timer the scene started; it is stopped when the scene exits.
    template <class T>
    std::shared_ptr<T> trackTimer(std::shared_ptr<T> timer) {
        return timers_.add(std::move(timer));
    }

    void onDestroy() override { timers_.stopAll(); }
    std::string_view typeName() const override { return "BaseScene"; }

private:
    TimerGroup timers_;
};
