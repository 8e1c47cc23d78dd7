/*
 * Paints the frame rate by turning the frame's time step into text and the style's offset into a
 * canvas rectangle.
 */
#include "app/util/FPSDisplay.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Time.h"
#include "engine/render/ScreenMap.h"

std::string FPSDisplay::label(float scaledDeltaTime) {
    float fps = 1.0f / scaledDeltaTime;
    // The non-finite rates are spelled out here because printf would write them in its own form,
    // such as "inf".
    if (std::isinf(fps)) return fps > 0 ? "FPS: Infinity" : "FPS: -Infinity";
    if (std::isnan(fps)) return "FPS: NaN";
    char buf[48];
    std::snprintf(buf, sizeof buf, "FPS: %.1f", static_cast<double>(fps));
    return buf;
}

engine::Rect FPSDisplay::textRect() const {
    // Falls back to the default style, so the rectangle can be asked for before start() has run.
    const Style s = style.value_or(Style{});
    // From the top-left corner, y down, to the canvas's centre origin, y up.
    const float left = -engine::kCanvasWidth / 2 + s.contentOffset.x;
    const float top = engine::kCanvasHeight / 2 - s.contentOffset.y;
    // The rectangle starts at its lower edge because y points up, hence the height taken off top.
    return {left, top - kRectSize, kRectSize, kRectSize};
}

void FPSDisplay::paintCanvas(engine::Painter& painter) {
    // Nothing is painted until start() has made the style.
    if (!style) return;
    engine::TextDraw draw;
    draw.size = style->fontSize;
    draw.color = style->textColor;
    draw.align = style->alignment;
    draw.wrap = false;
    painter.drawText(textRect(), label(time().deltaTime()), draw);
}
