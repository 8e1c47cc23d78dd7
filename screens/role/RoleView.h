#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class ItemData;

// What the role page and its layers draw alike: the have/need cost lines, an item name in its
// quality's colour, the quality frame (quality 7 has a frame of its own), and whether wearing a
// piece would improve on what is worn in its part.
class RoleView {
public:
    RoleView() = delete;

    static constexpr engine::Color kCostEnough{220 / 255.0f, 206 / 255.0f, 191 / 255.0f, 1.0f};
    static constexpr engine::Color kCostShort{151 / 255.0f, 42 / 255.0f, 57 / 255.0f, 1.0f};

    // "have/need" (text 6) in the cost colour; nothing for null.
    static void setCost(engine::Text* text, int have, int need);
    // The colour of a quality's item names, opaque; white for a quality the table lacks.
    static engine::Color qualityColor(int quality);
    // Quality 7 shows lightImg in place of the quality frame; any other quality the frame of
    // its row on qualityImg.
    static void setQualityFrame(engine::Image* qualityImg, engine::Image* lightImg, int quality);
    // The sprite of a quality's frame ("" for a quality the table lacks).
    static std::string qualityImage(int quality);
    // No piece is worn in the piece's part, or the worn one has a lower quality.
    static bool improvesWorn(const ItemData& piece);
};
