#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/CanvasDrawable.h"

// A debug frame-rate label in the top-left corner of the screen: "FPS: " and 1 / the frame's
// scaled time step with one decimal. Nothing in the game adds it; a scene template may carry it
// (type "FPSDisplay"). It paints over the UI of the canvases drawn before it, outside any canvas.
class FPSDisplay : public engine::Component, public engine::CanvasDrawable {
public:
    // The label style, made in the first-frame hook.
    struct Style {
        float fontSize = 20.0f;
        engine::TextAlign alignment = engine::TextAlign::Left;  // middle-left
        engine::Color textColor{1, 1, 1, 1};
        engine::Vec2 contentOffset{100.0f, 20.0f};
    };
    std::optional<Style> style;

    // The label's rectangle (0, 0, 10, 10) from the screen's top-left corner, y down, in canvas
    // units; the style's content offset moves the text inside it.
    static constexpr float kRectSize = 10.0f;

    void start() override { style = Style{}; }
    void paintCanvas(engine::Painter& painter) override;
    // Above every canvas of the game.
    int drawOrder() const override { return 1 << 20; }
    std::string_view typeName() const override { return "FPSDisplay"; }

    // "FPS: 60.0"; at a time scale of 0 the step is 0 and the rate prints as "Infinity".
    static std::string label(float scaledDeltaTime);
    // Where the text is drawn on the canvas (centre origin, y up).
    engine::Rect textRect() const;
};
