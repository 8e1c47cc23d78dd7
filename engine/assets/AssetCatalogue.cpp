/*
 * Turns JSON description files into three address-keyed maps and answers lookups from them.
 * Directory loading passes each file's text to addFile, which checks the file's shape and stores
 * its entries, parsing sprites and clips at once but keeping templates as raw nodes. Templates are
 * merged along their "extends" chain when one is resolved, so a base may be loaded after the
 * templates that extend it. Broken sprite and clip entries are logged and stored marked as
 * placeholders, while a template that cannot be resolved gives null.
 */
#include "engine/assets/AssetCatalogue.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/assets/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/settings/JsonParse.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A member that is a text, else empty: a node's "type" or "name" may be anything in a file.
std::string textOf(const nlohmann::json& node, const char* key) {
    if (!node.is_object()) return {};
    auto it = node.find(key);
    return it != node.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Copies `base` and lays `over` on top, so neither input changes. For example, a base component
// {"type": "A", "x": 1, "y": 2} overridden by {"type": "A", "x": 5} becomes x 5, y 2. A node of an
// unexpected form can make the JSON library throw, which resolveTemplate catches.
nlohmann::json mergeNode(const nlohmann::json& base, const nlohmann::json& over) {
    nlohmann::json out = base;
    for (auto it = over.begin(); it != over.end(); ++it) {
        const std::string& key = it.key();
        // The link has been followed by the time of the merge, so the result must not carry it on.
        if (key == "extends") continue;
        if (key == "components" && it->is_array() && out.contains("components") && out["components"].is_array()) {
            auto& list = out["components"];
            for (const auto& c : *it) {
                // The search covers entries appended earlier in this loop too, so a second new
                // component of the same type merges into the first instead of standing beside it.
                auto same = std::find_if(list.begin(), list.end(), [&](const nlohmann::json& b) {
                    return b.is_object() && c.is_object() && textOf(b, "type") == textOf(c, "type");
                });
                if (same != list.end() && c.is_object()) {
                    // One level deep: a field whose value is an object or array is replaced whole,
                    // not merged.
                    for (auto f = c.begin(); f != c.end(); ++f) (*same)[f.key()] = f.value();
                } else {
                    list.push_back(c);
                }
            }
        } else if (key == "children" && it->is_array() && out.contains("children") && out["children"].is_array()) {
            auto& list = out["children"];
            for (const auto& c : *it) {
                // A child without a "name" matches nothing and is appended.
                auto same = std::find_if(list.begin(), list.end(), [&](const nlohmann::json& b) {
                    return b.is_object() && c.is_object() && c.contains("name") && textOf(b, "name") == textOf(c, "name");
                });
                // Named children merge recursively, so their own components and children follow
                // the same rules at any depth.
                if (same != list.end()) *same = mergeNode(*same, c);
                else list.push_back(c);
            }
        } else {
            // Also taken for "components" and "children" when either side has no array there: the
            // overriding value then replaces the base's. A null value is stored as null and does
            // not remove the field.
            out[key] = *it;
        }
    }
    return out;
}

}  // namespace

bool AssetCatalogue::loadDirectory(const std::string& root) {
    bool ok = true;
    struct Folder {
        const char* name;
        AssetKind kind;
    };
    for (Folder folder : {Folder{"templates", AssetKind::Template}, Folder{"sprites", AssetKind::Sprite},
                          Folder{"audio", AssetKind::Clip}}) {
        fs::path dir = fs::path(root) / folder.name;
        std::error_code ec;
        // An absent folder is not a failure; a root with only some of the three loads normally.
        if (!fs::is_directory(dir, ec)) continue;
        std::vector<fs::path> files;
        for (auto it = fs::recursive_directory_iterator(dir, ec); it != fs::recursive_directory_iterator();
             it.increment(ec)) {
            if (ec) break;
            if (it->is_regular_file() && it->path().extension() == ".json") files.push_back(it->path());
        }
        // Directory iteration order is unspecified. Sorting fixes which file wins when two define
        // the same address: the later path.
        std::sort(files.begin(), files.end());
        for (const auto& file : files) {
            std::ifstream in(file, std::ios::binary);
            std::stringstream buffer;
            buffer << in.rdbuf();
            // A file that could not be opened leaves its failure on `in`. An empty one sets the
            // fail state on `buffer` instead, so it goes on to addFile as empty text.
            if (!in.good() && !in.eof()) {
                Log::error("assets: cannot read " + file.string());
                ok = false;
                continue;
            }
            // addFile stands on the left of && so that it still runs after an earlier file has
            // failed.
            ok = addFile(folder.kind, buffer.str(), file.string()) && ok;
        }
    }
    return ok;
}

// The result speaks for the file as a whole: false when the text is not JSON or lacks the section
// for `kind`. Errors in single entries are logged, and the remaining entries are still added.
bool AssetCatalogue::addFile(AssetKind kind, std::string_view text, const std::string& sourceName) {
    auto parsed = parseJson(text);
    if (!parsed.ok) {
        Log::error("assets: " + sourceName + " line " + std::to_string(parsed.error.line) + ": not valid JSON (" +
                   parsed.error.describe() + ")");
        return false;
    }
    nlohmann::json doc = std::move(parsed.value);
    const char* section = kind == AssetKind::Template ? "templates" : kind == AssetKind::Sprite ? "sprites" : "clips";
    // The contains test has to come before doc[section], because operator[] on a mutable object
    // inserts a missing key.
    if (!doc.is_object() || !doc.contains(section) || !doc[section].is_object()) {
        Log::error("assets: " + sourceName + ": expected an object with \"" + section + "\"");
        return false;
    }
    for (auto it = doc[section].begin(); it != doc[section].end(); ++it) {
        const std::string& address = it.key();
        if (has(kind, address)) Log::warning("assets: " + sourceName + " redefines '" + address + "'");
        std::string where = sourceName + ": " + address;
        switch (kind) {
            case AssetKind::Template:
                if (!it->is_object()) {
                    Log::error("assets: " + where + ": a template must be an object");
                    // Goes on to the next address of the loop. A template already stored under
                    // this address stays as it was.
                    continue;
                }
                templates_[address] = *it;
                break;
            case AssetKind::Sprite: sprites_[address] = parseSprite(*it, where); break;
            case AssetKind::Clip: clips_[address] = parseClip(*it, where); break;
        }
    }
    return true;
}

void AssetCatalogue::addTemplate(const std::string& address, nlohmann::json node) { templates_[address] = std::move(node); }
void AssetCatalogue::addSprite(const std::string& address, SpriteDesc desc) { sprites_[address] = std::move(desc); }
void AssetCatalogue::addClip(const std::string& address, ClipDesc desc) { clips_[address] = std::move(desc); }

bool AssetCatalogue::has(AssetKind kind, std::string_view address) const {
    switch (kind) {
        case AssetKind::Template: return templates_.find(address) != templates_.end();
        case AssetKind::Sprite: return sprites_.find(address) != sprites_.end();
        case AssetKind::Clip: return clips_.find(address) != clips_.end();
    }
    return false;
}

std::vector<std::string> AssetCatalogue::addresses(AssetKind kind) const {
    std::vector<std::string> out;
    auto collect = [&out](const auto& map) {
        // The maps are ordered by key, so the addresses come out sorted.
        for (const auto& [k, v] : map) out.push_back(k);
    };
    switch (kind) {
        case AssetKind::Template: collect(templates_); break;
        case AssetKind::Sprite: collect(sprites_); break;
        case AssetKind::Clip: collect(clips_); break;
    }
    return out;
}

// Recurses to the root of the chain, then applies overrides on the way back: for C extending B
// extending A the result is mergeNode(mergeNode(A, B), C), so the nearest template wins. `chain`
// holds the addresses whose bases are still being merged; it finds loops and names the extending
// template when a base is missing.
std::optional<nlohmann::json> AssetCatalogue::merged(std::string_view address, std::vector<std::string>& chain) const {
    auto it = templates_.find(address);
    if (it == templates_.end()) {
        Log::error("assets: no template '" + std::string(address) + "'" +
                   (chain.empty() ? "" : " (extended by '" + chain.back() + "')"));
        return std::nullopt;
    }
    // With A extending B and B extending A, the third call gets A while the chain is [A, B] and
    // stops there; the empty result then passes up through both callers.
    if (std::find(chain.begin(), chain.end(), address) != chain.end()) {
        Log::error("assets: template '" + std::string(address) + "' extends itself");
        return std::nullopt;
    }
    const nlohmann::json& node = it->second;
    auto ext = node.find("extends");
    if (ext == node.end()) return node;
    if (!ext->is_string()) {
        Log::error("assets: template '" + std::string(address) + "': \"extends\" must name a template");
        return std::nullopt;
    }
    chain.emplace_back(address);
    auto base = merged(ext->get<std::string>(), chain);
    chain.pop_back();
    if (!base) return std::nullopt;
    return mergeNode(*base, node);
}

// Merges anew on each call and keeps no result here. Once merged has succeeded the address is
// known to exist, which is why the later find is dereferenced without a check.
std::shared_ptr<const Template> AssetCatalogue::resolveTemplate(std::string_view address) const {
    try {
        std::vector<std::string> chain;
        auto tree = merged(address, chain);
        if (!tree) return nullptr;
        // An inherited root name would name every variant after its base.
        if (!templates_.find(address)->second.contains("name")) tree->erase("name");
        return std::make_shared<Template>(std::string(address), std::move(*tree));
    } catch (const std::exception& e) {
        // A node of a form the merge does not expect: the template is bad, the game goes on.
        Log::error("assets: template '" + std::string(address) + "' cannot be built: " + e.what());
        return nullptr;
    }
}

// The pointer leads into the map's own node: adding other addresses leaves it valid, while
// redefining this address changes the description behind it.
const SpriteDesc* AssetCatalogue::sprite(std::string_view address) const {
    auto it = sprites_.find(address);
    return it == sprites_.end() ? nullptr : &it->second;
}

const ClipDesc* AssetCatalogue::clip(std::string_view address) const {
    auto it = clips_.find(address);
    return it == clips_.end() ? nullptr : &it->second;
}

SpriteDesc AssetCatalogue::parseSprite(const nlohmann::json& fields, const std::string& where) {
    SpriteDesc d;
    if (!fields.is_object()) {
        Log::error("assets: " + where + ": a sprite description must be an object");
        d.placeholder = true;
        return d;
    }
    // Any error logged between here and the second count marks the description as a placeholder.
    // With 5 errors before and one unknown shape, the count is 6 and the flag is set. A new check
    // must therefore log through Log::error and stand before that second count.
    std::size_t errorsBefore = Log::count(LogKind::Error);
    FieldReader r(fields, where);
    r.read("shape", d.shape);
    // Starts from the default width and height, which stay in place when no size is read.
    Vec2 size{d.width, d.height};
    if (r.read("size", size)) {
        d.width = size.x;
        d.height = size.y;
    }
    r.read("color", d.color);
    r.read("outline", d.outline);
    r.read("outlineWidth", d.outlineWidth);
    r.read("cornerRadius", d.cornerRadius);
    r.read("label", d.label);
    r.read("labelColor", d.labelColor);
    // Every known field must be read above this loop, or it would be reported as unknown.
    for (const auto& unknown : r.unreadFields()) Log::error("assets: " + where + ": unknown field '" + unknown + "'");
    static const char* kShapes[] = {"rect", "roundrect", "circle", "ring", "triangle", "diamond", "star"};
    // The comparison is exact and case-sensitive, and it also covers the default shape of an entry
    // that names none.
    if (std::none_of(std::begin(kShapes), std::end(kShapes), [&](const char* s) { return d.shape == s; })) {
        Log::error("assets: " + where + ": unknown shape '" + d.shape + "'");
    }
    if (d.width <= 0 || d.height <= 0) Log::error("assets: " + where + ": size must be positive");
    d.placeholder = Log::count(LogKind::Error) != errorsBefore;
    return d;
}

// Works as parseSprite does: problems are collected rather than stopping at the first, and the
// values that were read are returned even when the placeholder flag is set.
ClipDesc AssetCatalogue::parseClip(const nlohmann::json& fields, const std::string& where) {
    ClipDesc d;
    if (!fields.is_object()) {
        Log::error("assets: " + where + ": a clip description must be an object");
        d.placeholder = true;
        return d;
    }
    std::size_t errorsBefore = Log::count(LogKind::Error);
    FieldReader r(fields, where);
    r.read("waveform", d.waveform);
    r.read("frequency", d.frequency);
    r.read("frequencyEnd", d.frequencyEnd);
    r.read("length", d.length);
    r.read("attack", d.attack);
    r.read("decay", d.decay);
    r.read("sustain", d.sustain);
    r.read("release", d.release);
    r.read("volume", d.volume);
    for (const auto& unknown : r.unreadFields()) Log::error("assets: " + where + ": unknown field '" + unknown + "'");
    static const char* kWaves[] = {"sine", "square", "saw", "triangle", "noise"};
    if (std::none_of(std::begin(kWaves), std::end(kWaves), [&](const char* s) { return d.waveform == s; }))
        Log::error("assets: " + where + ": unknown waveform '" + d.waveform + "'");
    // Zero is refused and exactly 30 is accepted.
    if (d.length <= 0 || d.length > 30) Log::error("assets: " + where + ": length must be between 0 and 30 s");
    d.placeholder = Log::count(LogKind::Error) != errorsBefore;
    return d;
}

}  // namespace engine
