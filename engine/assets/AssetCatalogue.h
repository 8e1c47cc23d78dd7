#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetTypes.h"
#include "engine/assets/Template.h"

namespace engine {

// Every asset the game can load by address: object templates, sprite descriptions and sound-clip
// descriptions. Addresses are exact, case-sensitive names and are only ever looked up here, never
// joined into file paths.
//
// On disk (under the assets folder):
//   templates/**/*.json  {"templates": {"<address>": <node>, ...}}
//   sprites/**/*.json    {"sprites":   {"<address>": <SpriteDesc fields>, ...}}
//   audio/**/*.json      {"clips":     {"<address>": <ClipDesc fields>, ...}}
// A template node may say "extends": "<address>": it starts from that template and overrides it
// (fields replace; "components" merge by "type"; "children" merge by "name", new ones append).
class AssetCatalogue {
public:
    // Reads every description file below `root`. A file that does not parse is an error naming
    // the file and line; its entries are not added. Returns false when anything failed.
    bool loadDirectory(const std::string& root);
    // Adds the entries of one description file's text (sourceName is used in messages).
    bool addFile(AssetKind kind, std::string_view text, const std::string& sourceName);

    void addTemplate(const std::string& address, nlohmann::json node);
    void addSprite(const std::string& address, SpriteDesc desc);
    void addClip(const std::string& address, ClipDesc desc);

    bool has(AssetKind kind, std::string_view address) const;
    std::vector<std::string> addresses(AssetKind kind) const;

    // The template with its "extends" chain merged; null (and an error naming the address) when
    // it is missing, extends something missing, or extends itself in a loop.
    std::shared_ptr<const Template> resolveTemplate(std::string_view address) const;
    const SpriteDesc* sprite(std::string_view address) const;
    const ClipDesc* clip(std::string_view address) const;

    static SpriteDesc parseSprite(const nlohmann::json& fields, const std::string& where);
    static ClipDesc parseClip(const nlohmann::json& fields, const std::string& where);

private:
    std::optional<nlohmann::json> merged(std::string_view address, std::vector<std::string>& chain) const;

    std::map<std::string, nlohmann::json, std::less<>> templates_;
    std::map<std::string, SpriteDesc, std::less<>> sprites_;
    std::map<std::string, ClipDesc, std::less<>> clips_;
};

}  // namespace engine
