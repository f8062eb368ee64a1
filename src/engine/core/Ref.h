#pragma once

#include "engine/core/Object.h"

#include <memory>
#include <type_traits>

// A weak handle to a scene object or component. It reads as empty once its target is destroyed,
// so a field may outlive what it points to.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : life(target ? static_cast<const Object*>(target)->Life() : nullptr), ptr(target) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : life(other.LifeToken()), ptr(other.Get()) {}

    T* Get() const { return life && life->target ? ptr : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    operator T*() const { return Get(); }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

    void Reset() {
        life.reset();
        ptr = nullptr;
    }
    const std::shared_ptr<ObjectLife>& LifeToken() const { return life; }

private:
    std::shared_ptr<ObjectLife> life;
    T* ptr = nullptr;
};
