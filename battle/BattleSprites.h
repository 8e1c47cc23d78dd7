#pragma once

#include <functional>
#include <set>
#include <string>

#include "engine/assets/Template.h"

namespace engine {
class Engine;
}

// The battlefield's world sprites are drawn from the asset loader's cache and are not part of
// the start-up preload (which names the UI's pictures), so the battle loads them itself before
// it places anything: every sprite a SpriteRenderer names in the templates the game has cached
// (maps, fighters, bullets, emitters and the battle's small units), and the sprites the battle
// sets by code (the hp bars). A map can then measure its background at once.
struct BattleSprites {
    // The sprite names the SpriteRenderers of a template tree name.
    static void collect(const engine::Template& tmpl, std::set<std::string>& out);
    // Loads what is not cached yet and calls `done` once every one has been counted (loaded or
    // failed); at once when nothing is missing.
    static void load(engine::Engine& engine, std::function<void()> done);
};
