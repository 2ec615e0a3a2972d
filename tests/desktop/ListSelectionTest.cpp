#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "simulator/desktop/ListSelection.h"

namespace skelvane::desktop {
namespace {

namespace mod = scenario::modifier;
using Names = std::vector<std::string>;

// One gesture: a click on an item (or on none, -1) with modifiers, or an arrow step.
struct Gesture {
    enum class Kind { click, down, up } kind;
    int index = 0;
    scenario::ModifierFlags flags = 0;
};
Gesture click(int index, scenario::ModifierFlags flags = 0) {
    return {Gesture::Kind::click, index, flags};
}
Gesture down(scenario::ModifierFlags flags = 0) {
    return {Gesture::Kind::down, 0, flags};
}
Gesture up(scenario::ModifierFlags flags = 0) {
    return {Gesture::Kind::up, 0, flags};
}

TEST(ListSelection, FollowsClicksAndArrowsAsAMacListDoes) {
    struct Case {
        const char* name;
        std::vector<Gesture> gestures;
        Names selected;
    };
    const Case cases[] = {
        {"a click selects one", {click(1), click(3)}, {"d"}},
        {"Command-click adds and removes",
         {click(1), click(3, mod::cmd), click(4, mod::cmd), click(1, mod::cmd)},
         {"d", "e"}},
        {"Shift-click selects the run from the anchor",
         {click(3), click(1, mod::shift)},
         {"b", "c", "d"}},
        {"Shift-click again runs from the same anchor",
         {click(2), click(4, mod::shift), click(0, mod::shift)},
         {"a", "b", "c"}},
        {"Shift-click runs from a Command-clicked anchor",
         {click(0), click(2, mod::cmd), click(4, mod::shift)},
         {"c", "d", "e"}},
        {"a click beside the items clears", {click(1), click(-1)}, {}},
        {"a Command-click beside the items keeps", {click(1), click(-1, mod::cmd)}, {"b"}},
        {"Down with nothing selected takes the first", {down()}, {"a"}},
        {"Up with nothing selected takes the last", {up()}, {"e"}},
        {"Down moves, and stops at the end", {click(3), down(), down(), down()}, {"e"}},
        {"Up stops at the start", {click(1), up(), up()}, {"a"}},
        {"Shift+Down extends from the anchor",
         {click(1), down(mod::shift), down(mod::shift)},
         {"b", "c", "d"}},
        {"Shift+Up after Shift+Down shrinks back",
         {click(1), down(mod::shift), down(mod::shift), up(mod::shift)},
         {"b", "c"}},
        {"a plain arrow after a run selects one again",
         {click(1), click(3, mod::shift), down()},
         {"e"}},
    };
    for (const auto& c : cases) {
        ListSelection selection;
        selection.setItems({"a", "b", "c", "d", "e"});
        for (const auto& g : c.gestures) {
            switch (g.kind) {
                case Gesture::Kind::click:
                    selection.click(
                        g.index < 0 ? std::nullopt : std::optional<std::size_t>(g.index), g.flags);
                    break;
                case Gesture::Kind::down:
                case Gesture::Kind::up:
                    selection.step(g.kind == Gesture::Kind::down ? 1 : -1,
                                   (g.flags & mod::shift) != 0);
                    break;
            }
        }
        EXPECT_EQ(selection.selected(), c.selected) << c.name;
    }
}

TEST(ListSelection, KeepsWhatIsStillListedWhenTheListingChanges) {
    ListSelection selection;
    selection.setItems({"a", "b", "c", "d"});
    selection.click(1, 0);
    selection.click(3, mod::cmd);
    // "b" moved away and "a0" arrived: "d" stays selected at its new place, and the cursor with it.
    selection.setItems({"a", "a0", "c", "d"});
    EXPECT_EQ(selection.selected(), (Names{"d"}));
    EXPECT_EQ(selection.cursor(), 3u);
    selection.step(-1, false);
    EXPECT_EQ(selection.selected(), (Names{"c"}));
    // Nothing listed: nothing selected, and arrows do nothing.
    selection.setItems({});
    selection.step(1, false);
    EXPECT_EQ(selection.selected(), Names{});
    EXPECT_FALSE(selection.cursor());
}

}  // namespace
}  // namespace skelvane::desktop
