// The object-template loader: one template file added, every template in it resolved (its
// "extends" chain merged) and built, as a scene or layer load does.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "start/GameComponents.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace {

// The headless engine the game's code runs in (its clock, its objects), made once.
engine::ManualClock g_clock;
std::unique_ptr<engine::Engine> g_engine;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::setEcho(false);
    g_engine = std::make_unique<engine::Engine>(engine::Engine::Config{&g_clock, true});
    registerGameComponents(engine::ComponentRegistry::global());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::AssetCatalogue catalogue;
    // A base every input may extend, as real templates extend the shared ones.
    catalogue.addTemplate("Base", {{"name", "Base"}, {"children", nlohmann::json::array({{{"name", "Child"}}})}});
    (void)catalogue.addFile(engine::AssetKind::Template, std::string_view(reinterpret_cast<const char*>(data), size),
                            "fuzz.json");
    for (const auto& address : catalogue.addresses(engine::AssetKind::Template))
        if (auto tmpl = catalogue.resolveTemplate(address)) (void)tmpl->instantiateDetached();
    engine::Log::clearEntries();
    return 0;
}
