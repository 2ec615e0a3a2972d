#pragma once

#include <memory>

namespace platform::observation {

// The process's one instance of T, for a T that derives from SharedInstance<T> and whose
// constructor takes a ConstructionKey: only shared() can make one, and std::make_shared can still
// reach the constructor.
//
//     class Tracker final : public SharedInstance<Tracker>, ... {
//       public:
//         explicit Tracker(ConstructionKey);
//     };
//
// The instance is made on first use, under the language's guard for function-local statics even
// when first reached from several threads at once, and is never destroyed: the static pointer
// keeps it reachable for leak checkers. When T has a member `didBecomeShared()` (it may be
// private, with SharedInstance<T> a friend), it runs once the instance is owned, before shared()
// returns it: the place for work that needs shared_from_this().
template <typename T>
class SharedInstance {
  public:
    static T& shared() {
        static std::shared_ptr<T>* const owner = [] {
            auto* made = new std::shared_ptr<T>(std::make_shared<T>(ConstructionKey{}));
            if constexpr (requires(T & instance) { instance.didBecomeShared(); }) {
                (*made)->didBecomeShared();
            }
            return made;
        }();
        return **owner;
    }

  protected:
    struct ConstructionKey {
        explicit ConstructionKey() = default;
    };

    SharedInstance() = default;
};

}  // namespace platform::observation
