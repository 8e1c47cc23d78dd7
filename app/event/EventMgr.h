#pragma once

#include <functional>
#include <map>
#include <memory>
#include <type_traits>
#include <vector>

#include "app/event/BaseData.h"
#include "app/event/EEvent.h"
#include "engine/core/Ref.h"

// One registration: the registering object (compared by identity) and its handler.
class EventData : public BaseData {
public:
    using eventCall = std::function<void(const BaseDataPtr&)>;

    const void* target = nullptr;
    // Set when the target is a scene object or component: a registration whose target has been
    // destroyed is skipped and no longer counts as that target's.
    std::shared_ptr<engine::LifeToken> life;
    eventCall callFun;

    bool targetAlive() const { return !life || life->alive; }

    static std::shared_ptr<EventData> create(const void* target, std::shared_ptr<engine::LifeToken> life, eventCall fun);
};

// The game's publish-and-subscribe bus. Dispatch is synchronous, on the main thread. At most one
// registration per (event, target); handlers run in registration order and share one payload.
//
// A send walks the live list by position and re-reads its length at every step, so: a
// registration added during a send is called in that same send; removing a registration at or
// before the current position skips the one right after it in that send; removing a later one
// means it is not called. Targets that have been destroyed are skipped.
class EventMgr {
public:
    void init();

    template <class T>
    void addListener(EEvent evt, T* target, EventData::eventCall fun) {
        addListenerImpl(evt, target, lifeOf(target), std::move(fun));
    }
    template <class T>
    void removeListener(EEvent evt, T* target) {
        removeListenerImpl(evt, target);
    }
    void sendEvent(EEvent evt, const BaseDataPtr& data = nullptr);

    // The live registration of `target` for `evt`, or null.
    std::shared_ptr<EventData> _getListener(EEvent evt, const void* target) const;
    std::size_t listenerCount(EEvent evt) const;

private:
    template <class T>
    static std::shared_ptr<engine::LifeToken> lifeOf(T* target) {
        if constexpr (std::is_base_of_v<engine::Lifetime, T>) return target ? target->lifeToken() : nullptr;
        else return nullptr;
    }
    void addListenerImpl(EEvent evt, const void* target, std::shared_ptr<engine::LifeToken> life, EventData::eventCall fun);
    void removeListenerImpl(EEvent evt, const void* target);

    std::map<EEvent, std::vector<std::shared_ptr<EventData>>> eventDic;
    int sending_ = 0;
};
