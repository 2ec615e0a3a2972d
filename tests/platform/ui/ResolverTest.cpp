#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/observation/ObservableObject.h"
#include "platform/ui/MenuItems.h"
#include "platform/ui/Resolver.h"

namespace platform::ui {
namespace {

// A string table of two entries; every other key shows as written.
std::string lookup(const std::string& key) {
    static const std::map<std::string, std::string> table{{"Quit", "Beenden"},
                                                          {"Version %@", "Version %@ (%@)"}};
    auto found = table.find(key);
    return found == table.end() ? key : found->second;
}

std::vector<ResolvedView> resolve(const View& view, ObservedSet* observed = nullptr) {
    ObservedSet ignored;
    return Resolver(lookup).resolve(view, EnvironmentValues{}, observed ? *observed : ignored);
}

// Each resolved view as "identity kind text", depth first.
void flatten(const std::vector<ResolvedView>& views, std::vector<std::string>& out) {
    for (const auto& view : views) {
        out.push_back(view.identity + " " + view.text);
        flatten(view.children, out);
    }
}
std::vector<std::string> flat(const std::vector<ResolvedView>& views) {
    std::vector<std::string> out;
    flatten(views, out);
    return out;
}

struct Card {
    static constexpr const char* typeName = "Card";
    bool expanded;
    View body() const {
        return VStack({Text("Title"), expanded ? Conditional(true, {Text("Details")})
                                               : Conditional(false, {Text("More")})});
    }
};

TEST(Resolver, IdentitiesFollowThePlaceTheTypeAndTheBranch) {
    const struct {
        const char* name;
        View view;
        std::vector<std::string> want;
    } cases[] = {
        {"stack children by index",
         VStack({Text("a"), Divider(), Spacer()}),
         {":vstack ", "/0:text a", "/1:divider ", "/2:spacer "}},
        {"groups flatten into their parent, keeping their place",
         HStack({Group({Text("a"), Text("b")}), Text("c")}),
         {":hstack ", "/0/0:text a", "/0/1:text b", "/1:text c"}},
        {"a custom view's type is part of the path",
         View(Card{false}),
         {"/Card:vstack ", "/Card/0:text Title", "/Card/1/F0:text More"}},
        {"the other branch of a conditional is another identity",
         View(Card{true}),
         {"/Card:vstack ", "/Card/0:text Title", "/Card/1/T0:text Details"}},
        {"a button's label views sit below it",
         Button("Quit", "power", [] {}),
         {":button ", "/label0:image ", "/label1:text Beenden"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(flat(resolve(c.view)), c.want) << c.name;
    }
}

TEST(Resolver, TextsAreLookedUpAndArgumentsFillThePlaceholdersInOrder) {
    const Resolver resolver(lookup);
    const struct {
        LocalizedStringKey key;
        std::string want;
    } cases[] = {
        {"Quit", "Beenden"},
        {"Not in the table", "Not in the table"},
        {LocalizedStringKey::interpolated("Version %@", "1.0"), "Version 1.0 (%@)"},
        {LocalizedStringKey::interpolated("No placeholder", "1.0"), "No placeholder"},
        // An argument that itself holds a placeholder is not filled again.
        {LocalizedStringKey::interpolated("Build %@", "%@"), "Build %@"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(resolver.localized(c.key), c.want) << c.key.key();
    }
}

TEST(Resolver, ModifiersOfGroupsAndConditionalsCarryOntoEachChildInnermostFirst) {
    const auto views =
        resolve(Group({Text("a").disabled(false), Conditional(true, {Text("b")})}).disabled(true));
    ASSERT_EQ(views.size(), 2U);
    EXPECT_TRUE(views[0].disabled()) << "the group's modifier applies to its child";
    ASSERT_EQ(views[0].modifiers.size(), 2U);
    EXPECT_FALSE(std::get<modifier::Disabled>(views[0].modifiers[0]).disabled)
        << "the child's own modifier is innermost";
    EXPECT_TRUE(views[1].disabled()) << "carried through the conditional too";

    // A stack keeps its modifiers to itself: its children are views of their own.
    const auto stack = resolve(VStack({Text("a")}).disabled(true));
    EXPECT_TRUE(stack[0].disabled());
    EXPECT_FALSE(stack[0].children[0].disabled());
}

struct Model final : observation::ObservableObject {};

struct Watching {
    static constexpr const char* typeName = "Watching";
    Model* model;
    View body() const { return Text("watching"); }
    ObservedSet observedObjects() const { return {model}; }
};

TEST(Resolver, CollectsTheObservedObjectsOfEveryCustomViewItEvaluates) {
    Model first;
    Model second;
    ObservedSet observed;
    resolve(VStack({View(Watching{&first}), Text("plain"), View(Watching{&second})}), &observed);
    EXPECT_EQ(observed, (ObservedSet{&first, &second}));
}

TEST(MenuItems, ButtonsTextsAndDividersBecomeEntriesAndOtherViewsAreLeftOut) {
    const auto views = resolve(Group({
        Button("Ready", "checkmark.circle", [] {}).disabled(true),
        Divider(),
        Button("Quit", [] {}),
        Text("Version"),
        Spacer(),
        VStack({Text("nested")}),
    }));
    const std::vector<MenuItem> want{
        {"/0:button", false, "Ready", "checkmark.circle", false},
        {"/1:divider", true, "", std::nullopt, true},
        {"/2:button", false, "Beenden", std::nullopt, true},
        {"/3:text", false, "Version", std::nullopt, false},
    };
    EXPECT_EQ(menuItems(views), want);
}

}  // namespace
}  // namespace platform::ui
