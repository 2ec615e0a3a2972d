#include "simulator/Demo.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <variant>

#include "simulator/Interpreter.h"
#include "simulator/Runner.h"
#include "simulator/scenario/ScenarioParser.h"
#include "system/Session.h"

namespace skelvane::simulator {

namespace {

constexpr std::string_view letter = "Dear reader, this letter moved without a copy left behind.";

// One step of the demo: scenario statements, then optionally the sandbox's listing.
struct DemoStep {
    std::string_view statements;
    bool showListing = false;
};

// Written in the scenario language, so the demo exercises exactly what scenarios do.
const DemoStep steps[] = {
    {R"(say "== Skelvane demo: moving a file in Finder by cut and paste"
say ""
say "A fresh sandbox folder with two folders and a letter in Drafts:"
folder Documents/Drafts
folder Documents/Final
file Documents/Drafts/letter.txt "Dear reader, this letter moved without a copy left behind."
)",
     true},
    {R"(say ""
say "Skelvane starts. It is not trusted for Accessibility yet, so it installs no event tap."
launch
expect permissions missing
expect tap none
say "The user allows Skelvane in System Settings and returns to Finder; the activation makes"
say "Skelvane check its trust again, and this time it installs its keyboard event tap."
activate settings
trust on
activate finder
expect permissions granted
expect tap enabled
say ""
say "In Finder the user opens Drafts, selects letter.txt and presses Command+X:"
finder open Documents/Drafts
finder select letter.txt
key cmd+x
expect cutmode on
say "Skelvane swallowed the Command+X and had Finder copy instead; a cut is now pending."
say ""
say "The user opens Final and presses Command+V:"
finder open Documents/Final
key cmd+v
expect cutmode off
say "Finder received Option+Command+V and moved the letter; the cut is over."
expect no file Documents/Drafts/letter.txt
expect file Documents/Final/letter.txt "Dear reader, this letter moved without a copy left behind."
say ""
say "The sandbox folder afterwards:"
)",
     true},
};

void printListing(const system::Session& session) {
    for (const auto& entry : session.sandbox.listing("")) {
        std::printf("    %s\n", entry.c_str());
    }
}

bool narrated(std::string_view line) {
    // The stages a newcomer needs to follow the keystrokes: what the tap decided, what Finder
    // received and what it did.
    for (std::string_view stage : {"] tap ", "] delivery: ", "] finder: ", "] stdout: "}) {
        if (line.find(stage) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace

int runDemo(const DemoOptions& options) {
    system::Session session;
    session.trace.setSink([&options](std::string_view line) {
        if (options.trace || narrated(line)) {
            std::printf("    %.*s\n", static_cast<int>(line.size()), line.data());
        }
    });
    Interpreter interpreter(session, InterpreterOptions{options.trace, {}});
    for (const auto& step : steps) {
        auto parsed = scenario::parseScenario(step.statements);
        if (auto* error = std::get_if<scenario::ParseError>(&parsed)) {
            std::printf("demo:%d:%d: %s\n", error->line, error->column, error->message.c_str());
            return 2;
        }
        if (auto failure = interpreter.run(std::get<scenario::Scenario>(parsed))) {
            std::printf("demo:%d: %s\n", failure->line, failure->message.c_str());
            return 1;
        }
        if (step.showListing) {
            printListing(session);
        }
    }
    auto content = session.sandbox.readFile("Documents/Final/letter.txt");
    std::printf("\nDocuments/Final/letter.txt reads: \"%s\"\n", content ? content->c_str() : "");
    std::printf("The letter moved, content intact.\n");
    return content && *content == letter ? 0 : 1;
}

}  // namespace skelvane::simulator
