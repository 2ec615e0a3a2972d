#include "simulator/scenario/StatementText.h"

namespace skelvane::scenario {

std::string describe(const StatementBody& body) {
    return body.describe();
}

std::string describe(const Statement& statement) {
    return statement.body.describe();
}

}  // namespace skelvane::scenario
