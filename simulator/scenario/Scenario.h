#pragma once

#include <concepts>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "common/Result.h"
#include "simulator/Failure.h"
#include "simulator/scenario/ParseError.h"
#include "simulator/scenario/Token.h"

namespace skelvane::simulator {
class Step;
}  // namespace skelvane::simulator

namespace skelvane::scenario {

// A non-negative decimal count, within int64.
using Count = std::int64_t;

// Paths are relative to the sandbox folder, "/"-separated, without empty, `.` or `..` components.
using SandboxPath = std::string;

// A window identifier: letters, digits, ".", "-" and "_".
using WindowId = std::string;

// What the lines before a statement have done, as far as the statements after them care.
struct StatementContext {
    bool insideTogether = false;
    bool launched = false;  // a `launch` came earlier in the file
    // A `menu open` came earlier, and no `menu close` or `menu choose` since.
    bool menuOpen = false;
};

// The body of one statement: a value of one of the statement types, each defined with its
// statement in a file of its own capability. A statement type T is a regular value with
// `operator==`, and
//   std::string describe() const;                           its canonical source
//   simulator::Outcome run(const simulator::Step&) const;
// and, when it needs them,
//   std::int64_t queuedInputs() const;       the pieces of input it queues inside `together` (1)
//   void follow(StatementContext&) const;    how it changes the context of the lines after it
//   Result<void, ParseError> addLine(const TokenLine&);  a line of the block it opens
//   void clearPositions();                   forgets the lines and columns it holds
template <typename T>
concept StatementType = requires(const T& statement, const simulator::Step& step) {
    { statement.describe() } -> std::convertible_to<std::string>;
    statement.run(step);
};

class StatementBody {
  public:
    StatementBody() = default;
    template <StatementType T>
    StatementBody(T value) : self_(std::make_unique<Model<T>>(std::move(value))) {}

    StatementBody(const StatementBody& other)
        : self_(other.self_ ? other.self_->clone() : nullptr) {}
    StatementBody& operator=(const StatementBody& other) {
        if (this != &other) {
            self_ = other.self_ ? other.self_->clone() : nullptr;
        }
        return *this;
    }
    StatementBody(StatementBody&&) noexcept = default;
    StatementBody& operator=(StatementBody&&) noexcept = default;

    // The statement of type T, or null when it is of another type (or empty).
    template <typename T>
    const T* get_if() const {
        return self_ && self_->type() == &typeKey<T> ? static_cast<const T*>(self_->data())
                                                     : nullptr;
    }
    template <typename T>
    T* get_if() {
        return self_ && self_->type() == &typeKey<T> ? static_cast<T*>(self_->data()) : nullptr;
    }
    template <typename T>
    bool holds() const {
        return get_if<T>() != nullptr;
    }
    // The statement, which must be of type T: anything else ends the program.
    template <typename T>
    const T& as() const {
        const T* value = get_if<T>();
        if (value == nullptr) {
            std::abort();
        }
        return *value;
    }

    bool empty() const { return self_ == nullptr; }
    // Empty bodies describe as "", queue nothing, run without failing and equal each other.
    std::string describe() const { return self_ ? self_->describe() : std::string(); }
    std::int64_t queuedInputs() const { return self_ ? self_->queuedInputs() : 0; }
    void follow(StatementContext& context) const {
        if (self_) {
            self_->follow(context);
        }
    }
    simulator::Outcome run(const simulator::Step& step) const;
    // Only for a body whose statement opened a block.
    Result<void, ParseError> addLine(const TokenLine& line) { return self_->addLine(line); }
    void clearPositions() {
        if (self_) {
            self_->clearPositions();
        }
    }

    bool operator==(const StatementBody& other) const {
        if (!self_ || !other.self_) {
            return !self_ && !other.self_;
        }
        return self_->type() == other.self_->type() && self_->equals(*other.self_);
    }

  private:
    template <typename T>
    static constexpr char typeKey = 0;

    struct Concept {
        virtual ~Concept() = default;
        virtual std::unique_ptr<Concept> clone() const = 0;
        virtual const void* type() const = 0;
        virtual const void* data() const = 0;
        virtual void* data() = 0;
        virtual bool equals(const Concept& other) const = 0;
        virtual std::string describe() const = 0;
        virtual std::int64_t queuedInputs() const = 0;
        virtual void follow(StatementContext& context) const = 0;
        virtual simulator::Outcome run(const simulator::Step& step) const = 0;
        virtual Result<void, ParseError> addLine(const TokenLine& line) = 0;
        virtual void clearPositions() = 0;
    };

    template <typename T>
    struct Model final : Concept {
        explicit Model(T v) : value(std::move(v)) {}
        std::unique_ptr<Concept> clone() const override { return std::make_unique<Model>(value); }
        const void* type() const override { return &typeKey<T>; }
        const void* data() const override { return &value; }
        void* data() override { return &value; }
        bool equals(const Concept& other) const override {
            return value == *static_cast<const T*>(other.data());
        }
        std::string describe() const override { return value.describe(); }
        std::int64_t queuedInputs() const override {
            if constexpr (requires { value.queuedInputs(); }) {
                return value.queuedInputs();
            } else {
                return 1;
            }
        }
        void follow(StatementContext& context) const override {
            if constexpr (requires { value.follow(context); }) {
                value.follow(context);
            }
        }
        simulator::Outcome run(const simulator::Step& step) const override {
            return value.run(step);
        }
        Result<void, ParseError> addLine(const TokenLine& line) override {
            if constexpr (requires { value.addLine(line); }) {
                return value.addLine(line);
            } else {
                return err(ParseError{line.number, 1, "no block is open"});
            }
        }
        void clearPositions() override {
            if constexpr (requires { value.clearPositions(); }) {
                value.clearPositions();
            }
        }
        T value;
    };

    std::unique_ptr<Concept> self_;
};

inline simulator::Outcome StatementBody::run(const simulator::Step& step) const {
    return self_ ? self_->run(step) : simulator::Outcome{};
}

// One statement, at the 1-based line and byte column of its first word.
struct Statement {
    int line = 0;
    int column = 0;
    StatementBody body;
    bool operator==(const Statement&) const = default;
};

// The statements of a scenario file, in order.
struct Scenario {
    std::vector<Statement> statements;
    bool operator==(const Scenario&) const = default;
};

}  // namespace skelvane::scenario
