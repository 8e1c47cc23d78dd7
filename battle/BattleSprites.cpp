/*
 * Gathers the sprite names found in the cached templates, drops those already loaded and requests
 * the rest, with one shared counter deciding when the caller may go on. The set keeps a sprite
 * used by many templates to a single request.
 */
#include "battle/BattleSprites.h"

#include <memory>

#include "app/Game.h"
#include "app/res/ResMgr.h"
#include "engine/assets/AssetLoader.h"
#include "engine/core/Engine.h"

namespace {

// Walks the node and its children depth first, passing over anything of an unexpected JSON type.
void collectNode(const nlohmann::json& node, std::set<std::string>& out) {
    if (!node.is_object()) return;
    if (auto it = node.find("components"); it != node.end() && it->is_array())
        for (const auto& c : *it)
            if (c.is_object() && c.value("type", "") == "SpriteRenderer")
                if (auto s = c.find("sprite"); s != c.end() && s->is_string() && !s->get<std::string>().empty())
                    out.insert(s->get<std::string>());
    if (auto it = node.find("children"); it != node.end() && it->is_array())
        for (const auto& child : *it) collectNode(child, out);
}

// The hp bars' fills, set by code for the hero and each monster class.
constexpr const char* kCodeSprites[] = {"life_0", "life_1", "life_2", "life_3"};

}  // namespace

void BattleSprites::collect(const engine::Template& tmpl, std::set<std::string>& out) { collectNode(tmpl.tree(), out); }

void BattleSprites::load(engine::Engine& engine, std::function<void()> done) {
    auto* loader = engine.subsystem<engine::AssetLoader>();
    std::set<std::string> names(std::begin(kCodeSprites), std::end(kCodeSprites));
    if (Game::resMgr)
        for (const auto& [address, tmpl] : Game::resMgr->prefabDic)
            if (tmpl) collect(*tmpl, names);
    // Without a loader every name is erased, so done() runs at once and the loop below never
    // touches the null pointer.
    std::erase_if(names, [loader](const std::string& n) { return !loader || loader->cachedSprite(n); });
    if (names.empty()) {
        done();
        return;
    }
    // The count is complete before the first request, so a callback that arrives inside loadSprite
    // cannot reach zero early. The callbacks share ownership of the counter and of done, which
    // outlive this call.
    auto left = std::make_shared<std::size_t>(names.size());
    auto finish = std::make_shared<std::function<void()>>(std::move(done));
    for (const auto& name : names)
        loader->loadSprite(name, [left, finish](std::shared_ptr<const engine::Sprite>) {
            if (--*left == 0) (*finish)();
        });
}
