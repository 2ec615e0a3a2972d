#pragma once

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace skelvane {

// The error side of a Result, spelled out where an operation fails: `return Err{"no such file"};`
// or `return err(problem);`. Distinct from the value type, so Result<std::string> can hold either.
template <typename E>
struct Err {
    E error;
};

template <typename E>
Err(E) -> Err<E>;
Err(const char*)->Err<std::string>;

template <typename E>
Err<std::decay_t<E>> err(E&& error) {
    return Err<std::decay_t<E>>{std::forward<E>(error)};
}
inline Err<std::string> err(const char* error) {
    return Err<std::string>{error};
}

namespace detail {
// Reading the wrong side of a Result is a programming error, not an outcome: it stops the
// process at once instead of handing back garbage.
[[noreturn]] inline void wrongSide(const char* what) {
    std::fprintf(stderr, "Result: %s\n", what);
    std::abort();
}
}  // namespace detail

// What one of the project's own operations gives back: a value of type T, or why there is none
// as an E (a message by default). Nothing throws; test it before reading the value:
//
//     auto text = readFile(path);
//     if (!text) { report(text.error()); return; }
//     use(*text);
template <typename T, typename E = std::string>
class [[nodiscard]] Result {
  public:
    using Value = T;
    using Error = E;

    template <typename U = T, typename = std::enable_if_t<std::is_constructible_v<T, U&&> &&
                                                          !std::is_same_v<std::decay_t<U>, Result>>>
    Result(U&& value) : state_(std::in_place_index<0>, std::forward<U>(value)) {}
    template <typename F, typename = std::enable_if_t<std::is_constructible_v<E, F&&>>>
    Result(Err<F> failure) : state_(std::in_place_index<1>, std::move(failure.error)) {}

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }

    T& value() & { return *valuePointer(); }
    const T& value() const& { return *valuePointer(); }
    T&& value() && { return std::move(*valuePointer()); }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }
    T&& operator*() && { return std::move(*valuePointer()); }
    T* operator->() { return valuePointer(); }
    const T* operator->() const { return valuePointer(); }

    template <typename U>
    T valueOr(U&& fallback) const& {
        return ok() ? value() : static_cast<T>(std::forward<U>(fallback));
    }

    E& error() & { return *errorPointer(); }
    const E& error() const& { return *errorPointer(); }
    E&& error() && { return std::move(*errorPointer()); }

    bool operator==(const Result&) const = default;

  private:
    T* valuePointer() {
        if (T* value = std::get_if<0>(&state_)) {
            return value;
        }
        detail::wrongSide("read the value of a failed result");
    }
    const T* valuePointer() const { return const_cast<Result*>(this)->valuePointer(); }
    E* errorPointer() {
        if (E* error = std::get_if<1>(&state_)) {
            return error;
        }
        detail::wrongSide("read the error of a successful result");
    }
    const E* errorPointer() const { return const_cast<Result*>(this)->errorPointer(); }

    std::variant<T, E> state_;
};

// An operation that gives nothing back but may fail: `return {};` is success.
template <typename E>
class [[nodiscard]] Result<void, E> {
  public:
    using Value = void;
    using Error = E;

    Result() = default;
    template <typename F, typename = std::enable_if_t<std::is_constructible_v<E, F&&>>>
    Result(Err<F> failure) : error_(std::move(failure.error)) {}

    bool ok() const { return !error_.has_value(); }
    explicit operator bool() const { return ok(); }

    E& error() & { return *errorPointer(); }
    const E& error() const& { return *errorPointer(); }
    E&& error() && { return std::move(*errorPointer()); }

    bool operator==(const Result&) const = default;

  private:
    E* errorPointer() {
        if (error_) {
            return &*error_;
        }
        detail::wrongSide("read the error of a successful result");
    }
    const E* errorPointer() const { return const_cast<Result*>(this)->errorPointer(); }

    std::optional<E> error_;
};

}  // namespace skelvane
