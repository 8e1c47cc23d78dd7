/*
 * Serves templates, sprites and sound clips by address through completion callbacks, building each
 * from the catalogue and keeping it in a cache per kind. The three load methods supply a builder
 * to request, which answers from the cache, completes at once, or hands the work to schedule.
 * Scheduled work is posted to the engine or waits for completePending.
 */
#include "engine/assets/AssetLoader.h"

#include "engine/core/Engine.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"

namespace engine {

AssetLoader::AssetLoader(std::shared_ptr<AssetCatalogue> catalogue) : catalogue_(std::move(catalogue)) {}

template <class T, class Done, class Make>
void AssetLoader::request(AssetKind kind, const std::string& address,
                          std::map<std::string, std::shared_ptr<const T>, std::less<>>& cache, Done done, Make make) {
    // A cached asset is delivered before this call returns, whatever the load mode, so callers
    // must be ready for `done` to run inside the request.
    if (auto it = cache.find(address); it != cache.end()) {
        auto asset = it->second;
        guarded("load " + address, [&] { done(asset); });
        return;
    }
    // Settled when the request is made; a later change of mode does not affect a request already
    // waiting.
    bool fail = mode_ == LoadMode::Failing || failing_.contains(address);
    auto complete = [address, fail, &cache, done = std::move(done), make]() {
        std::shared_ptr<const T> asset;
        // Looked up before `fail`, so a request due to fail still succeeds if the asset has been
        // cached meanwhile.
        if (auto it = cache.find(address); it != cache.end()) {
            asset = it->second;  // an earlier request for the same address finished first
        } else if (fail) {
            Log::error("assets: loading '" + address + "' failed");
        } else {
            // A description that breaks in some way nobody foresaw is a bad asset like a
            // malformed file: logged, and the request completes without it.
            try {
                asset = make();
            } catch (const std::exception& e) {
                Log::error("assets: '" + address + "' is broken: " + e.what());
            } catch (...) {
                Log::error("assets: '" + address + "' is broken");
            }
            // Failures are not cached, so the next request for the address tries again.
            if (asset) cache[address] = asset;
        }
        guarded("load " + address, [&] { done(asset); });
    };
    // A request due to fail is scheduled even in Immediate mode.
    if (mode_ == LoadMode::Immediate && !fail) {
        complete();
        return;
    }
    schedule({kind, address, std::move(complete)});
}

void AssetLoader::schedule(Pending pending) {
    if (mode_ == LoadMode::Manual || !engine_) {
        pending_.push_back(std::move(pending));
        return;
    }
    // The posted call refers to the loader's caches and may outlive the loader. Once aliveToken_
    // is released the request is dropped and its callback does not run.
    std::weak_ptr<bool> alive = aliveToken_;
    engine_->post([alive, p = std::move(pending)]() mutable {
        if (alive.lock()) p.complete();
    });
}

void AssetLoader::completePending() {
    // Callbacks may request more assets, which appends to pending_. Working on a moved-out batch
    // keeps the iteration valid and leaves those new requests for the next call.
    auto batch = std::move(pending_);
    pending_.clear();
    for (auto& p : batch) p.complete();
}

void AssetLoader::loadTemplate(const std::string& address, TemplateDone done) {
    request<Template>(AssetKind::Template, address, templates_, std::move(done),
                      [this, address]() { return catalogue_->resolveTemplate(address); });
}

void AssetLoader::loadSprite(const std::string& address, SpriteDone done) {
    request<Sprite>(AssetKind::Sprite, address, sprites_, std::move(done), [this, address]() -> std::shared_ptr<const Sprite> {
        const SpriteDesc* desc = catalogue_->sprite(address);
        if (!desc) {
            Log::error("assets: no sprite '" + address + "'");
            return nullptr;
        }
        auto sprite = std::make_shared<Sprite>();
        sprite->name = address;
        // A copy, so redefining the address in the catalogue leaves loaded sprites unchanged.
        sprite->desc = *desc;
        return sprite;
    });
}

void AssetLoader::loadClip(const std::string& address, ClipDone done) {
    request<AudioClip>(AssetKind::Clip, address, clips_, std::move(done), [this, address]() -> std::shared_ptr<const AudioClip> {
        const ClipDesc* desc = catalogue_->clip(address);
        if (!desc) {
            Log::error("assets: no sound clip '" + address + "'");
            return nullptr;
        }
        auto clip = std::make_shared<AudioClip>();
        clip->name = address;
        clip->desc = *desc;
        // Runs before request caches the clip, so later requests for it do not synthesise again.
        if (synthesize_) guarded("synthesise " + address, [&] { synthesize_(*clip); });
        return clip;
    });
}

std::shared_ptr<const Template> AssetLoader::cachedTemplate(std::string_view address) const {
    auto it = templates_.find(address);
    return it == templates_.end() ? nullptr : it->second;
}

std::shared_ptr<const Sprite> AssetLoader::cachedSprite(std::string_view address) const {
    auto it = sprites_.find(address);
    return it == sprites_.end() ? nullptr : it->second;
}

std::shared_ptr<const AudioClip> AssetLoader::cachedClip(std::string_view address) const {
    auto it = clips_.find(address);
    return it == clips_.end() ? nullptr : it->second;
}

void AssetLoader::putSprite(std::shared_ptr<const Sprite> sprite) {
    // Replaces any sprite cached under that name, and requests still waiting for it will receive
    // this one. std::move is only a cast, so the name is read before the assignment empties
    // `sprite`.
    if (sprite) sprites_[sprite->name] = std::move(sprite);
}

}  // namespace engine
