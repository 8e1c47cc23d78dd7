#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace engine {

// A text drawn in the object's rectangle. The string is shown as it is: formatting ("{0}" and
// the like) is the game's business. It may carry markup tags (see RichText); the render backend
// decides how far it honours them. A text is not a raycast target unless the template says so:
// a label lets taps through to the button under it, and a caption never shields its neighbours.
class Text : public Widget {
public:
    Text() { setRaycastTarget(false); }

    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    float fontSize() const { return size_; }
    void setFontSize(float size) { size_ = size; }
    TextAlign align() const { return align_; }
    void setAlign(TextAlign align) { align_ = align; }
    bool wrap() const { return wrap_; }
    void setWrap(bool wrap) { wrap_ = wrap; }
    // Shrinks to fit: a text that would come out wider or taller than its rectangle is drawn at
    // the largest smaller size that fits (not below minSize). Template: "fit": true, "minSize".
    bool fit() const { return fit_; }
    void setFit(bool fit) { fit_ = fit; }
    // The size the text is drawn at in a rectangle of `box` canvas units, on an output of `scale`
    // pixels per unit (see Painter::pixelScale): its size, or the fitted one. The fit is measured
    // (with TextMetrics; its size when no font is at hand) at the whole pixel size it is drawn at,
    // against the box in pixels: a font's widths do not shrink in step with its size.
    float drawnSize(Vec2 box, float scale = 1.0f) const;

    void paint(Painter& painter, const UiNode& node) const override;
    void readFields(FieldReader& reader) override;
    std::string_view typeName() const override { return "Text"; }

private:
    std::string text_;
    float size_ = 28.0f;
    TextAlign align_ = TextAlign::Center;
    bool wrap_ = true;
    bool fit_ = false;
    float minSize_ = 12.0f;
};

}  // namespace engine
