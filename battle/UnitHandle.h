#pragma once

#include <cstdint>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

// A handle to a pooled unit as it was when the handle was made: it reads null once the unit's
// object is gone or the unit has been pooled and taken again (its generation changed), so a
// bullet never follows, steers to or hits the next user of a recycled fighter.
template <class T>
class UnitHandle {
public:
    UnitHandle() = default;
    UnitHandle(T* unit) : ref_(unit), generation_(unit ? unit->object().generation() : 0) {}

    T* get() const {
        T* unit = ref_.get();
        return unit && unit->object().generation() == generation_ ? unit : nullptr;
    }
    explicit operator bool() const { return get() != nullptr; }
    // The unit as it was handed over, whether or not it is still that use (for identity only).
    T* raw() const { return ref_.get(); }
    void reset() { *this = UnitHandle(); }

private:
    engine::Ref<T> ref_;
    std::uint32_t generation_ = 0;
};
