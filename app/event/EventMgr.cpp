/*
 * Keeps a list of registrations per event and calls them in order when the event is sent. Adding
 * and removing both look the target up with _getListener, which sees live registrations only; an
 * entry without a life token counts as live until it is removed. sending_ counts the sends in
 * progress, and destroyed targets are swept out only while it is zero.
 */
#include "app/event/EventMgr.h"

#include <algorithm>

std::shared_ptr<EventData> EventData::create(const void* target, std::shared_ptr<engine::LifeToken> life, eventCall fun) {
    auto data = std::make_shared<EventData>();
    data->target = target;
    data->life = std::move(life);
    data->callFun = std::move(fun);
    return data;
}

// Must not run from a handler: sendEvent holds a reference to a list inside this map.
void EventMgr::init() { eventDic.clear(); }

std::shared_ptr<EventData> EventMgr::_getListener(EEvent evt, const void* target) const {
    auto it = eventDic.find(evt);
    if (it == eventDic.end()) return nullptr;
    std::shared_ptr<EventData> found;
    // Passing over dead entries lets a new object that sits at a destroyed target's address
    // register as its own.
    for (const auto& e : it->second)
        if (e->target == target && e->targetAlive()) found = e;
    return found;
}

std::size_t EventMgr::listenerCount(EEvent evt) const {
    auto it = eventDic.find(evt);
    return it == eventDic.end() ? 0 : it->second.size();
}

void EventMgr::addListenerImpl(EEvent evt, const void* target, std::shared_ptr<engine::LifeToken> life,
                               EventData::eventCall fun) {
    auto& list = eventDic[evt];
    // A second registration is dropped and the first handler stays.
    if (_getListener(evt, target)) return;
    // Outside a send, registrations of destroyed targets can go: positions matter only mid-send.
    if (sending_ == 0) std::erase_if(list, [](const auto& e) { return !e->targetAlive(); });
    list.push_back(EventData::create(target, std::move(life), std::move(fun)));
}

void EventMgr::removeListenerImpl(EEvent evt, const void* target) {
    auto it = eventDic.find(evt);
    if (it == eventDic.end()) return;
    auto found = _getListener(evt, target);
    if (!found) return;
    auto& list = it->second;
    list.erase(std::find(list.begin(), list.end(), found));
}

void EventMgr::sendEvent(EEvent evt, const BaseDataPtr& data) {
    auto it = eventDic.find(evt);
    if (it == eventDic.end()) return;
    // The map never loses a list, so the reference stays valid through nested sends.
    auto& list = it->second;
    ++sending_;
    // The destructor counts down even when a handler throws; a counter stuck above zero would stop
    // the sweep in addListenerImpl for good.
    struct Leave {
        int& n;
        ~Leave() { --n; }
    } leave{sending_};
    // With A, B and C listed, A removing itself at i = 0 moves B to 0, and the next step reads C
    // at 1, passing B over.
    for (std::size_t i = 0; i < list.size(); ++i) {
        auto entry = list[i];  // keeps the registration alive while its handler runs
        if (!entry || !entry->targetAlive() || !entry->callFun) continue;
        entry->callFun(data);
    }
}
