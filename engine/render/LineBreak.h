#pragma once

#include <string>
#include <string_view>

typedef struct _TTF_Font TTF_Font;

namespace engine {

// Breaks a text into lines no wider than `width` pixels in `font`, as line feeds (those it
// already has are kept): at the last space that fits when the line has one, else after the
// last character that fits. Chinese punctuation keeps to its word: a line never starts with a
// closing mark ("。", "，", "）", ...) nor ends with an opening one ("（", "“", ...); the
// character before such a mark goes down with it. Both the text measure and the screen break
// lines with it, so what is measured is what is drawn.
std::string breakLines(TTF_Font* font, std::string_view utf8, int width);

}  // namespace engine
