#pragma once

#include <cstddef>
#include <cstdlib>
#include <new>
#include <type_traits>
#include <utility>

namespace skelvane {

template <class Signature, std::size_t Capacity>
class TrivialFunction;

// A callable that copies as plain bytes: it holds only callables that are trivially copyable and
// trivially destructible (lambdas capturing pointers, references and numbers) of at most
// `Capacity` bytes, and refuses any other when the code that stores it is compiled. A copy can be
// called after the original is gone. Calling an empty one is a programming error and aborts.
template <class R, class... Args, std::size_t Capacity>
class TrivialFunction<R(Args...), Capacity> {
  public:
    TrivialFunction() noexcept = default;

    template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, TrivialFunction> &&
             std::is_invocable_r_v<R, std::decay_t<F>&, Args...>)
        TrivialFunction(F&& callable) {  // NOLINT(google-explicit-constructor)
        using Stored = std::decay_t<F>;
        static_assert(
            std::is_trivially_copyable_v<Stored> && std::is_trivially_destructible_v<Stored>,
            "the callable must copy as plain bytes: capture pointers, not owners");
        static_assert(sizeof(Stored) <= Capacity && alignof(Stored) <= alignof(std::max_align_t),
                      "the callable does not fit the inline capacity");
        ::new (static_cast<void*>(storage_)) Stored(std::forward<F>(callable));
        invoke_ = [](void* stored, Args&&... args) -> R {
            return static_cast<R>((*static_cast<Stored*>(stored))(std::forward<Args>(args)...));
        };
    }

    explicit operator bool() const noexcept { return invoke_ != nullptr; }

    R operator()(Args... args) const {
        if (invoke_ == nullptr) {
            std::abort();
        }
        return invoke_(storage_, std::forward<Args>(args)...);
    }

  private:
    R (*invoke_)(void* stored, Args&&... args) = nullptr;
    alignas(std::max_align_t) mutable std::byte storage_[Capacity]{};
};

}  // namespace skelvane
