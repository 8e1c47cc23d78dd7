#pragma once

#include "battle/emitter/Emitter_1.h"
#include "engine/core/Ref.h"

namespace engine {
class Rigidbody2D;
}

// A fan that moves (otherInfo {speed}) along its direction, so its shots leave a trail along its
// path; its shots start from where it is.
class Emitter_102 : public Emitter_1 {
public:
    engine::Ref<engine::Rigidbody2D> body;

    void fixedUpdate() override;
    void readFields(engine::FieldReader& reader) override;
    std::string_view typeName() const override { return "Emitter_102"; }
};
