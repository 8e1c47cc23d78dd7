#pragma once

#include <string>
#include <vector>

// A text the game shows, fetched by its fixed id (1-23 and 25-82; there is no 24). Texts with
// "{0}", "{1}", "{2}" are format strings for TextFormat; their spaces are part of them.
struct TText {
    int id = 0;
    std::string text;  // UTF-8

    // All 81 texts in id order.
    static std::vector<TText> create();
};
