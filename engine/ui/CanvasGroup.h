#pragma once

#include "engine/core/Component.h"

namespace engine {

// Fades a whole UI subtree: every widget on this object and below is drawn with its alpha
// multiplied by `alpha`. Clip animations' alpha tracks drive it when the object has one.
class CanvasGroup : public Component {
public:
    float alpha = 1.0f;

    void readFields(FieldReader& reader) override;
    std::string_view typeName() const override { return "CanvasGroup"; }
};

}  // namespace engine
