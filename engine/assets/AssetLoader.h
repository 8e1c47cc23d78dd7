#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetCatalogue.h"
#include "engine/assets/AssetTypes.h"
#include "engine/assets/Template.h"
#include "engine/core/Subsystem.h"

namespace engine {

// How requests for assets that are not cached yet complete.
enum class LoadMode {
    Deferred,   // at the start of the next frame (the normal behaviour)
    Immediate,  // inside the request
    Failing,    // at the start of the next frame, with no asset
    Manual,     // when a test calls completePending()
};

// Loads assets by address, asynchronously. Completions always run on the main thread: at once
// for an asset that is already cached, otherwise in a later frame (per the mode). A request for
// an address the catalogue does not know, or whose description is broken, completes with null
// after an error naming the address. Loaded assets are cached and never released.
class AssetLoader : public Subsystem {
public:
    using TemplateDone = std::function<void(std::shared_ptr<const Template>)>;
    using SpriteDone = std::function<void(std::shared_ptr<const Sprite>)>;
    using ClipDone = std::function<void(std::shared_ptr<const AudioClip>)>;

    explicit AssetLoader(std::shared_ptr<AssetCatalogue> catalogue);

    void attached(Engine& engine) override { engine_ = &engine; }

    void loadTemplate(const std::string& address, TemplateDone done);
    void loadSprite(const std::string& address, SpriteDone done);
    void loadClip(const std::string& address, ClipDone done);

    // Cache reads; never load.
    std::shared_ptr<const Template> cachedTemplate(std::string_view address) const;
    std::shared_ptr<const Sprite> cachedSprite(std::string_view address) const;
    std::shared_ptr<const AudioClip> cachedClip(std::string_view address) const;
    // Puts a sprite made at run time (a downloaded picture) into the cache.
    void putSprite(std::shared_ptr<const Sprite> sprite);

    void setMode(LoadMode mode) { mode_ = mode; }
    LoadMode mode() const { return mode_; }
    // Makes one address fail whatever the mode (tests).
    void failAddress(const std::string& address) { failing_.insert(address); }
    // Manual mode: completes every request made so far.
    void completePending();
    std::size_t pendingCount() const { return pending_.size(); }

    // Fills a clip's samples when it loads (the audio module sets this).
    void setClipSynthesizer(std::function<void(AudioClip&)> synthesize) { synthesize_ = std::move(synthesize); }

    AssetCatalogue& catalogue() { return *catalogue_; }

private:
    struct Pending {
        AssetKind kind;
        std::string address;
        std::function<void()> complete;
    };

    template <class T, class Done, class Make>
    void request(AssetKind kind, const std::string& address, std::map<std::string, std::shared_ptr<const T>, std::less<>>& cache,
                 Done done, Make make);
    void schedule(Pending pending);

    std::shared_ptr<AssetCatalogue> catalogue_;
    Engine* engine_ = nullptr;
    LoadMode mode_ = LoadMode::Deferred;
    std::set<std::string, std::less<>> failing_;
    std::vector<Pending> pending_;  // manual mode
    std::map<std::string, std::shared_ptr<const Template>, std::less<>> templates_;
    std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> sprites_;
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips_;
    std::function<void(AudioClip&)> synthesize_;
    std::shared_ptr<bool> aliveToken_ = std::make_shared<bool>(true);
};

}  // namespace engine
