#pragma once

#include <cstddef>
#include <cstdlib>
#include <new>
#include <type_traits>
#include <utility>

namespace skelvane {

template <class Signature, std::size_t Capacity>
class InlineFunction;

// A move-only callable kept inside the object itself: storing one never allocates. A callable
// larger than `Capacity` bytes or more strictly aligned than any scalar is refused when the code
// that stores it is compiled. A callable is moved between places as it moves itself: one that
// captures a const string copies it there. Calling an empty one is a programming error
// and aborts. A moved-from one is empty, and the callable it held is destroyed with its captures.
template <class R, class... Args, std::size_t Capacity>
class InlineFunction<R(Args...), Capacity> {
  public:
    static constexpr std::size_t capacity = Capacity;

    InlineFunction() noexcept = default;
    InlineFunction(std::nullptr_t) noexcept {}  // NOLINT(google-explicit-constructor)

    template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, InlineFunction> &&
             std::is_invocable_r_v<R, std::decay_t<F>&, Args...>)
        InlineFunction(F&& callable) {  // NOLINT(google-explicit-constructor)
        using Stored = std::decay_t<F>;
        static_assert(sizeof(Stored) <= Capacity,
                      "the callable does not fit the inline capacity: capture less, or capture a "
                      "pointer to what it needs");
        static_assert(alignof(Stored) <= alignof(std::max_align_t),
                      "the callable is more strictly aligned than the inline storage");
        static_assert(std::is_move_constructible_v<Stored>, "the callable must be movable");
        ::new (static_cast<void*>(storage_)) Stored(std::forward<F>(callable));
        ops_ = &opsFor<Stored>;
    }

    InlineFunction(InlineFunction&& other) noexcept { takeFrom(other); }
    InlineFunction& operator=(InlineFunction&& other) noexcept {
        if (this != &other) {
            reset();
            takeFrom(other);
        }
        return *this;
    }
    InlineFunction(const InlineFunction&) = delete;
    InlineFunction& operator=(const InlineFunction&) = delete;
    ~InlineFunction() { reset(); }

    explicit operator bool() const noexcept { return ops_ != nullptr; }

    R operator()(Args... args) const {
        if (ops_ == nullptr) {
            std::abort();
        }
        return ops_->invoke(storage_, std::forward<Args>(args)...);
    }

    void reset() noexcept {
        if (ops_ != nullptr) {
            ops_->destroy(storage_);
            ops_ = nullptr;
        }
    }

  private:
    struct Ops {
        R (*invoke)(void* stored, Args&&... args);
        // Move-constructs into `to` and destroys what `from` held.
        void (*relocate)(void* to, void* from) noexcept;
        void (*destroy)(void* stored) noexcept;
    };

    template <class Stored>
    static constexpr Ops opsFor{
        [](void* stored, Args&&... args) -> R {
            return static_cast<R>((*static_cast<Stored*>(stored))(std::forward<Args>(args)...));
        },
        [](void* to, void* from) noexcept {
            auto* source = static_cast<Stored*>(from);
            ::new (to) Stored(std::move(*source));
            source->~Stored();
        },
        [](void* stored) noexcept { static_cast<Stored*>(stored)->~Stored(); },
    };

    void takeFrom(InlineFunction& other) noexcept {
        if (other.ops_ != nullptr) {
            other.ops_->relocate(storage_, other.storage_);
            ops_ = other.ops_;
            other.ops_ = nullptr;
        }
    }

    const Ops* ops_ = nullptr;
    // Mutable as a callable's own state is: calling does not change which callable is held.
    alignas(std::max_align_t) mutable std::byte storage_[Capacity];
};

}  // namespace skelvane
