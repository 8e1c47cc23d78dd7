#pragma once

#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

// dynamic_cast<T*>(p), with the answer kept per dynamic type. A dynamic_cast walks the class
// tree and compares type names, and the battle asks the same few questions thousands of times
// a frame (is this component a collider, is this pooled unit a bullet). T derives from B without
// a virtual base, so once the type is known to be a T a static_cast gives the same pointer. Main
// thread only.
template <class T, class B>
T* cachedCast(B* p) {
    static_assert(std::is_polymorphic_v<B> && std::is_base_of_v<B, T>);
    if (!p) return nullptr;
    struct Known {
        const std::type_info* type;
        bool is;
    };
    static std::vector<Known> known;
    const std::type_info* type = &typeid(*p);
    for (const Known& k : known)
        if (k.type == type) return k.is ? static_cast<T*>(p) : nullptr;
    T* cast = dynamic_cast<T*>(p);
    known.push_back({type, cast != nullptr});
    return cast;
}

}  // namespace engine
