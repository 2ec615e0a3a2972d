#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Environment.h"
#include "platform/ui/LocalizedStringKey.h"
#include "platform/ui/ResolvedView.h"
#include "platform/ui/View.h"

namespace platform::ui {

// Looks a key up in the application's string table; the key itself when the table has none.
using StringLookup = std::function<std::string(const std::string& key)>;

// Turns view descriptions into what is shown. Pure: the views' bodies are evaluated and texts
// looked up, and nothing else is touched.
class Resolver {
  public:
    explicit Resolver(StringLookup lookup) : lookup_(std::move(lookup)) {}

    // The key's text in the string table, with each "%@" replaced by the next argument.
    std::string localized(const LocalizedStringKey& key) const;

    // Evaluates `view` with `environment` as the views' environment (what `environment()` returns
    // while their bodies run). Every model object a custom view observes is added to `observed`.
    std::vector<ResolvedView> resolve(const View& view, const EnvironmentValues& environment,
                                      ObservedSet& observed) const;

  private:
    void resolveInto(const View& view, const std::string& path,
                     const std::vector<Modifier>& inherited, ObservedSet& observed,
                     std::vector<ResolvedView>& out) const;

    StringLookup lookup_;
};

}  // namespace platform::ui
