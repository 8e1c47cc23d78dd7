// Cost of drawing the game's described shapes into pictures: what the first frame that shows a
// sprite pays for it (a picture is made once per sprite and shown size, then kept). Every sprite
// of the game's assets, at 1.5 times its size (a battle on a phone 1,080 pixels wide) and at 4
// times (the hero's model on the role page).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetCatalogue.h"
#include "engine/render/SpriteRasterizer.h"

namespace {

std::vector<engine::SpriteDesc> gameSprites() {
    std::vector<engine::SpriteDesc> out;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(GH_SOURCE_DIR "/assets/sprites")) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        const auto file = nlohmann::json::parse(in);
        for (const auto& [address, fields] : file.at("sprites").items())
            out.push_back(engine::AssetCatalogue::parseSprite(fields, address));
    }
    return out;
}

void BM_RasterizeGameSprites(benchmark::State& state) {
    const auto sprites = gameSprites();
    const float scale = static_cast<float>(state.range(0)) / 4.0f;
    double pixels = 0;
    for (auto _ : state) {
        pixels = 0;
        for (const auto& desc : sprites) {
            engine::PixelImage image = engine::SpriteRasterizer::shape(desc, scale);
            pixels += static_cast<double>(image.width) * image.height;
            benchmark::DoNotOptimize(image.rgba.data());
        }
    }
    state.counters["sprites"] = static_cast<double>(sprites.size());
    state.counters["mpixels"] = pixels / 1e6;
}
BENCHMARK(BM_RasterizeGameSprites)->ArgName("quarters")->Arg(6)->Arg(16)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
