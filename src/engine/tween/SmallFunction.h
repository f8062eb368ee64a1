#pragma once

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

template <class Signature, std::size_t Capacity = 48> class SmallFunction;

// A move-only callable that keeps captures of up to `Capacity` bytes inside itself, so storing a
// typical lambda (a few pointers, a std::function, a handle) allocates nothing. Larger callables
// still work; they go to the heap.
template <class R, class... Args, std::size_t Capacity> class SmallFunction<R(Args...), Capacity> {
public:
    SmallFunction() = default;
    SmallFunction(std::nullptr_t) {}
    template <class F, class D = std::decay_t<F>,
              class = std::enable_if_t<!std::is_same_v<D, SmallFunction> && std::is_invocable_r_v<R, D&, Args...>>>
    SmallFunction(F&& f) {
        Assign<D>(std::forward<F>(f));
    }
    SmallFunction(SmallFunction&& other) noexcept { MoveFrom(other); }
    SmallFunction& operator=(SmallFunction&& other) noexcept {
        if (this != &other) {
            Reset();
            MoveFrom(other);
        }
        return *this;
    }
    SmallFunction(const SmallFunction&) = delete;
    SmallFunction& operator=(const SmallFunction&) = delete;
    ~SmallFunction() { Reset(); }

    explicit operator bool() const { return ops != nullptr; }
    R operator()(Args... args) const { return ops->invoke(Target(), std::forward<Args>(args)...); }

    void Reset() {
        if (ops) {
            ops->destroy(Target());
            ops = nullptr;
        }
    }
    // Whether the callable lives inside the object (no heap block).
    bool IsInline() const { return !ops || ops->isInline; }

private:
    struct Ops {
        R (*invoke)(void*, Args&&...);
        void (*move)(void* from, void* to); // move-constructs into `to`, destroys `from`
        void (*destroy)(void*);
        bool isInline;
    };

    template <class D>
    static constexpr bool FITS = sizeof(D) <= Capacity &&
                                 alignof(D) <= alignof(std::max_align_t) && std::is_nothrow_move_constructible_v<D>;

    template <class D> static const Ops* OpsFor() {
        if constexpr (FITS<D>) {
            static const Ops table{
                [](void* p, Args&&... a) -> R { return (*static_cast<D*>(p))(std::forward<Args>(a)...); },
                [](void* from, void* to) {
                    ::new (to) D(std::move(*static_cast<D*>(from)));
                    static_cast<D*>(from)->~D();
                },
                [](void* p) { static_cast<D*>(p)->~D(); }, true};
            return &table;
        } else {
            static const Ops table{
                [](void* p, Args&&... a) -> R { return (**static_cast<D**>(p))(std::forward<Args>(a)...); },
                [](void* from, void* to) { *static_cast<D**>(to) = *static_cast<D**>(from); },
                [](void* p) { delete *static_cast<D**>(p); }, false};
            return &table;
        }
    }

    template <class D, class F> void Assign(F&& f) {
        if constexpr (FITS<D>)
            ::new (static_cast<void*>(storage)) D(std::forward<F>(f));
        else
            *reinterpret_cast<D**>(storage) = new D(std::forward<F>(f));
        ops = OpsFor<D>();
    }
    void MoveFrom(SmallFunction& other) {
        if (other.ops) {
            other.ops->move(other.storage, storage);
            ops = other.ops;
            other.ops = nullptr;
        }
    }
    void* Target() const { return const_cast<unsigned char*>(storage); }

    const Ops* ops = nullptr; // first: an empty check reads the same cache line as the object's start
    alignas(std::max_align_t) unsigned char storage[Capacity];
};
