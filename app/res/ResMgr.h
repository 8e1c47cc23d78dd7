#pragma once

#include <functional>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/AssetTypes.h"
#include "engine/core/Ref.h"

namespace engine {
class AssetLoader;
class Template;
}  // namespace engine

// The game's cache of assets by name: object templates, sprites and sound clips, loaded through
// the engine's asset loader and never released. At start-up the logo scene has it preload every
// listed asset (addPreloadRes); the loading scene waits on isPreLoadFinish. Afterwards layers,
// units, screens and sounds take what they need with the getters, which never load. A battle
// loads its own templates as one batch (loadPrefabList). Main thread only.
//
// The preload counts every entry exactly once, loaded or not, so it always finishes: a name the
// asset catalogue does not know is a warning and counts at once; a load that fails counts when
// the loader gives up. What did not load is simply absent from the getters.
class ResMgr : public engine::Lifetime {
public:
    using callback = std::function<void()>;

    int loadCount = 0;
    int totalCount = 0;
    bool isPreLoadFinish = false;
    std::vector<std::string> audioList;
    std::vector<std::string> prefabList;
    std::vector<std::string> spriteList;
    std::map<std::string, std::shared_ptr<const engine::AudioClip>> clipDic;
    // Hashed: every unit taken in battle asks for its template by name (a hit takes two).
    std::unordered_map<std::string, std::shared_ptr<const engine::Template>> prefabDic;
    std::map<std::string, std::shared_ptr<const engine::Sprite>> spriteDic;

    void init();
    // Appends the start-up's preload lists (templates, sprites, sound clips) to the three lists,
    // then issues the preload. Once per run (the logo scene).
    void addPreloadRes(const std::vector<std::string>& prefabs, const std::vector<std::string>& sprites,
                       const std::vector<std::string>& clips);
    void preloadRes();
    // One preload entry each.
    void loadPrefab(const std::string& name);
    void loadSprite(const std::string& name);
    void loadAudioClip(const std::string& name);
    void onLoadFinish();
    // Entries completed / entries issued (0 before the preload is issued).
    float GetLoadingProcess() const;

    // The cached asset, or null; never loads.
    std::shared_ptr<const engine::Template> getPrefab(const std::string& name) const;
    // Whether getPrefab gives a template, without a copy of it (the battle asks on every take).
    bool hasPrefab(const std::string& name) const;
    std::shared_ptr<const engine::Sprite> getSprite(const std::string& name) const;
    std::shared_ptr<const engine::AudioClip> GetAudioClip(const std::string& name) const;

    // Loads the templates of `list` that are not cached and calls `call` once, when every entry
    // is counted: before returning when all were cached (or the list is empty), else from the
    // last completion. Failed loads count too. Leaves the preload counters alone.
    void loadPrefabList(std::vector<std::string> list, callback call);

    // Names an asset that is missing: the first report of a name in this run is logged (as a
    // warning, or an error when `error`), later ones for the same name are dropped, whoever makes
    // them (the preload, the layer manager, the unit pool, the battle). True when it logged.
    bool reportMissing(const std::string& name, const std::string& message, bool error = false);

private:
    std::set<std::string> reportedMissing_;

    // The engine's loader; null (with an error) when the engine has none.
    engine::AssetLoader* loader() const;
    // False, with a warning and the entry counted, when the catalogue has no such asset.
    bool preloadable(engine::AssetKind kind, const std::string& name);
    // One preload entry of a kind: its cache and how the loader loads it.
    template <class Asset, class Dic, class Load>
    void preloadEntry(engine::AssetKind kind, const std::string& name, Dic ResMgr::*dic, Load load);
};
