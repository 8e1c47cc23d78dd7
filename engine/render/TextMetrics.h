#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/core/Math.h"
#include "engine/render/FontFinder.h"

struct _TTF_Font;

namespace engine {

// How large a text comes out, laid out exactly as the SDL backend lays it out (the same font,
// the same wrapping), without a window or a renderer: for texts that shrink to fit their box and
// for the layout tests. The font is the one FontFinder picks for the setting `font`, opened on
// first use. Main thread only.
class TextMetrics {
public:
    static TextMetrics& shared();
    ~TextMetrics();

    // False when no Chinese font could be found (then nothing can be measured).
    bool ready();
    // Width and height in pixels of `utf8` at `pixelSize`, wrapped at `wrapWidth` pixels (0: only
    // at line feeds). Nothing for an empty text or without a font.
    std::optional<Vec2> measure(std::string_view utf8, int pixelSize, int wrapWidth = 0);

    // The sizes measured are kept for the texts asked for again; a counter that shows a new
    // value at every change (the gold) would add one for good at each, so the keep is emptied
    // when it reaches this many.
    static constexpr std::size_t kKeptSizes = 2048;
    std::size_t keptSizes() const { return sizes_.size(); }

private:
    TextMetrics() = default;
    _TTF_Font* fontOfSize(int pixelSize);

    bool tried_ = false;
    bool ready_ = false;
    FontFace face_;
    std::map<int, _TTF_Font*> fonts_;
    std::map<std::tuple<int, int, std::string>, Vec2> sizes_;
};

}  // namespace engine
