/*
 * Parses, prints and runs the statements that put a session into a given state and launch Skelvane
 * in it. Each reader yields a body holding the parsed arguments, and its run applies them to one
 * part of the session. A change that can fail is tested first and ends the step through step.fail;
 * otherwise run finishes with step.settleHere, so settling comes after the change has been made.
 */
#include "simulator/steps/SetupStatements.h"

#include "app/ProcessEntry.h"
#include "simulator/Step.h"
#include "simulator/scenario/Quote.h"
#include "simulator/scenario/StatementTable.h"

namespace skelvane::scenario {

using simulator::Failure;
using simulator::Outcome;
using simulator::Step;

namespace {

using Body = std::optional<StatementBody>;

Body readTrust(StatementInput& in) {
    const auto on = in.reader.choose(onOffWords);
    return on ? Body{Trust{*on}} : std::nullopt;
}

Body readFrontmost(StatementInput& in) {
    auto app = in.reader.application(true);
    return app ? Body{Frontmost{std::move(*app)}} : std::nullopt;
}

// Both words are read before either is tested, and only the second is. The kind is dereferenced on
// the strength of that, which needs a reader that yields nothing after a failed choice.
Body readFault(StatementInput& in) {
    const auto kind = in.reader.choose(faultKindWords);
    const auto fail = in.reader.choose(faultWords);
    return fail ? Body{Fault{*kind, *fail}} : std::nullopt;
}

Body readFolder(StatementInput& in) {
    auto path = in.reader.path();
    return path ? Body{Folder{std::move(*path)}} : std::nullopt;
}

Body readVolume(StatementInput& in) {
    auto name = in.reader.itemName("the name of a folder at the top of the sandbox");
    return name ? Body{Volume{std::move(*name)}} : std::nullopt;
}

// As with a fault, the test of the last argument stands for both, so the path must be read first.
Body readFile(StatementInput& in) {
    auto path = in.reader.path();
    auto content = in.reader.string("the content as a string");
    return content ? Body{File{std::move(*path), std::move(*content)}} : std::nullopt;
}

// A second launch is refused while parsing, before any of its run code is reached. The flag tested
// here is the one that Launch::follow sets in the statement context.
Body readLaunch(StatementInput& in) {
    if (in.context.launched) {
        return in.failAtStart("a second \"launch\": Skelvane is launched at most once");
    }
    return Launch{};
}

// The setup flag is set for the frontmost application, folders, volumes and files, but not for
// trust, faults or the launch.
const StatementRegistration registration{
    "setup",
    {
        {.words = "trust", .parse = readTrust},
        {.words = "frontmost", .parse = readFrontmost, .setup = true},
        {.words = "fault", .parse = readFault},
        {.words = "folder", .parse = readFolder, .setup = true},
        {.words = "volume", .parse = readVolume, .setup = true},
        {.words = "file", .parse = readFile, .setup = true},
        {.words = "launch", .parse = readLaunch},
    }};

}  // namespace

std::string Trust::describe() const {
    return "trust " + word(onOffWords, on);
}

std::string Frontmost::describe() const {
    return "frontmost " + app.text;
}

std::string Fault::describe() const {
    return "fault " + word(faultKindWords, kind) + " " + word(faultWords, fail);
}

std::string Folder::describe() const {
    return "folder " + quoteAsSource(path);
}

std::string Volume::describe() const {
    return "volume " + quoteAsSource(name);
}

std::string File::describe() const {
    return "file " + quoteAsSource(path) + " " + quoteAsSource(content);
}

std::string Launch::describe() const {
    return "launch";
}

Outcome Trust::run(const Step& step) const {
    system::Session& session = step.session();
    session.trust.setTrusted(on);
    session.note("trust", on ? "Skelvane is trusted for Accessibility"
                             : "Skelvane is not trusted for Accessibility");
    return step.settleHere();
}

// The application reference is resolved when the step runs, not when it is parsed, so one that
// can't be resolved fails the step and leaves the frontmost application unchanged.
Outcome Frontmost::run(const Step& step) const {
    system::Session& session = step.session();
    auto resolved = step.resolve(app);
    if (!resolved) {
        return step.fail(resolved.error());
    }
    session.applications.setFrontmost(*resolved);
    return step.settleHere();
}

// The conditional picks which of two flags to assign. For example, `fault tap-create fail` sets
// tapCreateFails to true and leaves eventCreateFails as it was, and `fault tap-create ok` sets it
// back to false. Every kind other than tapCreate lands on eventCreateFails, so a new kind needs
// its own case here.
Outcome Fault::run(const Step& step) const {
    system::Session& session = step.session();
    (kind == FaultKind::tapCreate ? session.faults.tapCreateFails
                                  : session.faults.eventCreateFails) = fail;
    return step.settleHere();
}

Outcome Folder::run(const Step& step) const {
    system::Session& session = step.session();
    if (auto made = session.sandbox.makeFolder(path); !made) {
        return step.fail(made.error());
    }
    return step.settleHere();
}

Outcome Volume::run(const Step& step) const {
    system::Session& session = step.session();
    if (auto added = session.volumes.add(name); !added) {
        return step.fail(added.error());
    }
    return step.settleHere();
}

Outcome File::run(const Step& step) const {
    system::Session& session = step.session();
    if (auto written = session.sandbox.writeFile(path, content); !written) {
        return step.fail(written.error());
    }
    return step.settleHere();
}

// The bundle has to be laid out before the launch; if that fails, the step ends and Skelvane is
// not started.
Outcome Launch::run(const Step& step) const {
    system::Session& session = step.session();
    if (auto laidOut = step.layOutBundle(); !laidOut) {
        return step.fail(laidOut.error());
    }
    session.launchSkelvane(&skelvane::processEntry);
    return step.settleHere();
}

}  // namespace skelvane::scenario
