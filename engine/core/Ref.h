#pragma once

#include <memory>
#include <stdexcept>
#include <type_traits>

#include "engine/core/Prefetch.h"

namespace engine {

// Shared between a scene object (or component) and every handle to it. It outlives the target,
// so a handle can always ask whether its target is still there.
struct LifeToken {
    bool alive = true;
};

// Thrown when code reaches through a handle whose target is gone (or was never set). The engine's
// guard around every hook turns it into a logged exception entry, and the game goes on.
class NullReferenceError : public std::runtime_error {
public:
    NullReferenceError() : std::runtime_error("null reference: the object is missing or was destroyed") {}
};

// Base of everything a Ref can point at: scene objects and components.
class Lifetime {
public:
    Lifetime() : token_(std::make_shared<LifeToken>()) {}
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    virtual ~Lifetime() { token_->alive = false; }

    // False from the moment the target is destroyed, even before its memory is freed.
    bool alive() const { return alive_; }
    const std::shared_ptr<LifeToken>& lifeToken() const { return token_; }

protected:
    void markDead() {
        alive_ = false;
        token_->alive = false;
    }

private:
    std::shared_ptr<LifeToken> token_;
    // The token's flag, kept beside the target too: the hooks ask it of every component they
    // pass, and the token lives in a block of its own.
    bool alive_ = true;
};

// A handle that reads as null once its target is destroyed. Use it for every reference that may
// outlive its target (scene fields, event targets, timers' owners, bullets' targets, pools).
// `get()` gives the raw pointer or nullptr; `->` on a dead handle throws NullReferenceError.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr_(target), token_(target ? lifeTokenOf(target) : nullptr) {}

    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : ptr_(other.get()), token_(other.get() ? other.token() : nullptr) {}

    T* get() const { return (ptr_ && token_ && token_->alive) ? ptr_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const {
        T* p = get();
        if (!p) throw NullReferenceError();
        return p;
    }
    T& operator*() const { return *operator->(); }

    void reset() {
        ptr_ = nullptr;
        token_.reset();
    }

    // Same target (two dead handles to the same former target also compare equal).
    bool operator==(const Ref& other) const { return ptr_ == other.ptr_; }
    bool operator==(const T* other) const { return get() == other; }

    template <class U>
    Ref<U> cast() const {
        return Ref<U>(dynamic_cast<U*>(get()));
    }

    const std::shared_ptr<LifeToken>& token() const { return token_; }
    // Asks for what get() reads and the target's first line, ahead of their use.
    void prefetchTarget() const {
        prefetch(token_.get());
        prefetch(ptr_);
    }

private:
    static std::shared_ptr<LifeToken> lifeTokenOf(const Lifetime* target) { return target->lifeToken(); }

    T* ptr_ = nullptr;
    std::shared_ptr<LifeToken> token_;
};

}  // namespace engine
