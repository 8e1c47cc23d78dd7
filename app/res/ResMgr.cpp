/*
 * Fills three caches keyed by name through the engine's loader and answers lookups from them. A
 * preload adds its entries to totalCount first and then issues them; each one ends in
 * onLoadFinish, either at once (cached, unknown to the catalogue, no loader) or from the loader's
 * callback, which also stores the asset. loadPrefabList is a second way into prefabDic with a
 * counter of its own, so a batch leaves the progress figure untouched.
 */
#include "app/res/ResMgr.h"

#include "engine/assets/AssetLoader.h"
#include "engine/assets/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace {

const char* kindName(engine::AssetKind kind) {
    switch (kind) {
        case engine::AssetKind::Template: return "template";
        case engine::AssetKind::Sprite: return "sprite";
        case engine::AssetKind::Clip: return "sound clip";
    }
    return "asset";
}

template <class Map>
typename Map::mapped_type cached(const Map& map, const std::string& name) {
    auto it = map.find(name);
    return it == map.end() ? nullptr : it->second;
}

}  // namespace

void ResMgr::init() {
    audioList.clear();
    prefabList.clear();
    spriteList.clear();
    clipDic.clear();
    prefabDic.clear();
    spriteDic.clear();
}

engine::AssetLoader* ResMgr::loader() const {
    auto* engine = engine::Engine::current();
    auto* loader = engine ? engine->subsystem<engine::AssetLoader>() : nullptr;
    if (!loader) engine::Log::error("ResMgr: the engine has no asset loader");
    return loader;
}

void ResMgr::addPreloadRes(const std::vector<std::string>& prefabs, const std::vector<std::string>& sprites,
                           const std::vector<std::string>& clips) {
    prefabList.insert(prefabList.end(), prefabs.begin(), prefabs.end());
    spriteList.insert(spriteList.end(), sprites.begin(), sprites.end());
    audioList.insert(audioList.end(), clips.begin(), clips.end());
    preloadRes();
}

void ResMgr::preloadRes() {
    // All three sizes go in before the first load is issued. Counting list by list would let the
    // first one, say 2 cached prefabs, reach 2 >= 2 and set isPreLoadFinish while the sprites were
    // still waiting.
    totalCount += static_cast<int>(prefabList.size());
    totalCount += static_cast<int>(spriteList.size());
    totalCount += static_cast<int>(audioList.size());
    for (const auto& name : prefabList) loadPrefab(name);
    for (const auto& name : spriteList) loadSprite(name);
    for (const auto& name : audioList) loadAudioClip(name);
}

bool ResMgr::preloadable(engine::AssetKind kind, const std::string& name) {
    auto* l = loader();
    if (l && l->catalogue().has(kind, name)) return true;
    if (l) reportMissing(name, std::string("ResMgr: no ") + kindName(kind) + " '" + name + "' among the assets; it stays unloaded");
    onLoadFinish();
    return false;
}

template <class Asset, class Dic, class Load>
void ResMgr::preloadEntry(engine::AssetKind kind, const std::string& name, Dic ResMgr::*dic, Load load) {
    // An entry already cached is counted at once, so that every entry counts exactly once.
    if ((this->*dic).contains(name)) return onLoadFinish();
    if (!preloadable(kind, name)) return;
    engine::Ref<ResMgr> self(this);
    // loader() is not null here, since preloadable has just found the name through it. The map
    // travels as a member pointer and is reached through self only when the load completes.
    load(*loader(), name, [self, name, dic](std::shared_ptr<const Asset> asset) {
        if (!self) return;
        // A failed load stores nothing, so the name stays absent rather than cached as null, yet
        // the entry still counts below.
        if (asset) ((*self).*dic)[name] = std::move(asset);
        self->onLoadFinish();
    });
}

void ResMgr::loadPrefab(const std::string& name) {
    preloadEntry<engine::Template>(engine::AssetKind::Template, name, &ResMgr::prefabDic,
                                   [](engine::AssetLoader& l, const std::string& n, auto done) { l.loadTemplate(n, done); });
}

void ResMgr::loadSprite(const std::string& name) {
    preloadEntry<engine::Sprite>(engine::AssetKind::Sprite, name, &ResMgr::spriteDic,
                                 [](engine::AssetLoader& l, const std::string& n, auto done) { l.loadSprite(n, done); });
}

void ResMgr::loadAudioClip(const std::string& name) {
    preloadEntry<engine::AudioClip>(engine::AssetKind::Clip, name, &ResMgr::clipDic,
                                    [](engine::AssetLoader& l, const std::string& n, auto done) { l.loadClip(n, done); });
}

void ResMgr::onLoadFinish() {
    ++loadCount;
    if (loadCount >= totalCount) isPreLoadFinish = true;
}

float ResMgr::GetLoadingProcess() const {
    return totalCount > 0 ? static_cast<float>(loadCount) / static_cast<float>(totalCount) : 0.0f;
}

std::shared_ptr<const engine::Template> ResMgr::getPrefab(const std::string& name) const { return cached(prefabDic, name); }
bool ResMgr::hasPrefab(const std::string& name) const {
    auto it = prefabDic.find(name);
    // A null entry counts as absent, in step with what getPrefab would return.
    return it != prefabDic.end() && it->second;
}
std::shared_ptr<const engine::Sprite> ResMgr::getSprite(const std::string& name) const { return cached(spriteDic, name); }
std::shared_ptr<const engine::AudioClip> ResMgr::GetAudioClip(const std::string& name) const {
    return cached(clipDic, name);
}

bool ResMgr::reportMissing(const std::string& name, const std::string& message, bool error) {
    // Keyed by name alone: a sprite and a clip that share a name get one log line between them.
    if (!reportedMissing_.insert(name).second) return false;
    if (error) engine::Log::error(message);
    else engine::Log::warning(message);
    return true;
}

void ResMgr::loadPrefabList(std::vector<std::string> list, callback call) {
    struct Batch {
        std::size_t size;
        std::size_t count = 0;
        callback call;
        void countOne() {
            if (++count == size && call) call();
        }
    };
    // Batch cannot serve an empty list: count is raised before it is compared, so it would never
    // equal a size of 0.
    if (list.empty()) {
        if (call) call();
        return;
    }
    auto batch = std::make_shared<Batch>(Batch{list.size(), 0, std::move(call)});
    auto* l = loader();
    engine::Ref<ResMgr> self(this);
    for (const auto& name : list) {
        // A list of 3 with 1 cached counts 1 here, then 2 and 3 in the callbacks. Without a loader
        // every entry counts here, and call runs before the return.
        if (prefabDic.contains(name) || !l) {
            batch->countOne();
            continue;
        }
        l->loadTemplate(name, [self, name, batch](std::shared_ptr<const engine::Template> asset) {
            // The count goes on even when the manager has gone; the shared batch keeps the counter
            // and call alive until the last callback.
            if (self && asset) self->prefabDic[name] = std::move(asset);
            batch->countOne();
        });
    }
}
