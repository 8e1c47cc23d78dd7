#include "engine/render/TextMetrics.h"

#include <SDL_ttf.h>

#include "engine/core/Log.h"
#include "engine/render/LineBreak.h"
#include "engine/settings/Settings.h"

namespace engine {

TextMetrics& TextMetrics::shared() {
    // Made once and never destroyed: its fonts stay open (and reachable, for the leak checker
    // of the sanitizer build) until the process ends.
    static TextMetrics* metrics = new TextMetrics();
    return *metrics;
}

// The process is ending: the fonts are left to the system.
TextMetrics::~TextMetrics() = default;

bool TextMetrics::ready() {
    if (tried_) return ready_;
    tried_ = true;
    // Its own reference on the text library, never given back: a renderer that shuts the library
    // down does not take these fonts with it.
    if (TTF_Init() != 0) {
        Log::warning(std::string("text metrics: the text library did not start: ") + TTF_GetError());
        return false;
    }
    FontSearch font = FontFinder::find(settings().getString("font"));
    if (!font.ok()) {
        Log::warning("text metrics: " + font.error);
        return false;
    }
    face_ = font.face;
    ready_ = true;
    return true;
}

TTF_Font* TextMetrics::fontOfSize(int pixelSize) {
    if (auto it = fonts_.find(pixelSize); it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFontIndex(face_.path.c_str(), pixelSize, face_.index);
    fonts_[pixelSize] = font;
    return font;
}

std::optional<Vec2> TextMetrics::measure(std::string_view utf8, int pixelSize, int wrapWidth) {
    if (utf8.empty() || pixelSize < 1 || !ready()) return std::nullopt;
    auto key = std::make_tuple(pixelSize, wrapWidth, std::string(utf8));
    if (auto it = sizes_.find(key); it != sizes_.end()) return it->second;
    TTF_Font* font = fontOfSize(pixelSize);
    if (!font) return std::nullopt;
    // The backend's own calls: the lines break where they break on screen.
    const std::string lines = breakLines(font, std::get<2>(key), wrapWidth);
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, lines.c_str(), SDL_Color{255, 255, 255, 255}, 0);
    if (!surface) return std::nullopt;
    Vec2 size{static_cast<float>(surface->w), static_cast<float>(surface->h)};
    SDL_FreeSurface(surface);
    if (sizes_.size() >= kKeptSizes) sizes_.clear();
    sizes_.emplace(std::move(key), size);
    return size;
}

}  // namespace engine
