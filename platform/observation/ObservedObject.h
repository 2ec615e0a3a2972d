#pragma once

#include <memory>

#include "platform/observation/ObservableObject.h"

namespace platform::observation {

// A strong reference from a view or an App value to a model object. The toolkit re-evaluates the
// holder's body after every announcement of the referenced object.
template <class Model>
class ObservedObject {
  public:
    explicit ObservedObject(std::shared_ptr<Model> model) : model_(std::move(model)) {}

    Model& operator*() const { return *model_; }
    Model* operator->() const { return model_.get(); }
    const std::shared_ptr<Model>& pointer() const { return model_; }
    ObservableObject& observable() const { return *model_; }

  private:
    std::shared_ptr<Model> model_;
};

}  // namespace platform::observation
