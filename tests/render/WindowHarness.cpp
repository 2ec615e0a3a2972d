#include "tests/render/WindowHarness.h"

#include <sstream>
#include <variant>

#include "platform/ui/Toolkit.h"
#include "render/Content.h"
#include "render/Png.h"
#include "render/QtTextMeasurer.h"
#include "render/Toolkit.h"
#include "simulator/FreshProcess.h"
#include "simulator/Interpreter.h"
#include "simulator/scenario/ScenarioParser.h"
#include "system/Session.h"

namespace skelvane::testing {

namespace ui = platform::ui;
namespace layout = platform::ui::layout;

namespace {

void collect(const std::vector<layout::LaidOutView>& views, Frames& frames) {
    for (const auto& view : views) {
        const auto& v = *view.view;
        std::string name;
        switch (v.kind) {
            case ui::ResolvedView::Kind::text:
            case ui::ResolvedView::Kind::button:
                name = v.title();
                break;
            case ui::ResolvedView::Kind::spacer:
                name = "spacer";
                break;
            case ui::ResolvedView::Kind::divider:
                name = "divider";
                break;
            case ui::ResolvedView::Kind::image:
                name = "icon";
                break;
            default:
                break;
        }
        if (!name.empty()) {
            frames.emplace(name, view.frame);
        }
        // A button's label texts repeat its title; the button's own frame is the one kept.
        collect(view.children, frames);
    }
}

// Runs `scenario`, then `body` with the open window; the child's report, or why it failed.
simulator::ChildResult withWindow(
    std::string_view scenario, const std::string& window,
    const std::function<std::string(const ui::WindowPresentation&, std::string&)>& body) {
    return simulator::runInFreshProcess([&](std::string& report) {
        auto parsed = scenario::parseScenario(scenario);
        if (!parsed) {
            const auto& error = parsed.error();
            report = "scenario: " + error.message;
            return 1;
        }
        system::Session session;
        simulator::Interpreter interpreter(session, {});
        if (auto outcome = interpreter.run(*parsed); !outcome) {
            report = "scenario line " + std::to_string(outcome.error().line) + ": " +
                     outcome.error().message;
            return 1;
        }
        const system::WindowRecord* record = session.windowServer.findByIdentifier(window);
        const ui::Toolkit* toolkit = ui::Toolkit::current();
        const ui::WindowPresentation* shown = record != nullptr && toolkit != nullptr
                                                  ? toolkit->presented(record->instance)
                                                  : nullptr;
        if (shown == nullptr) {
            report = "no window " + window;
            return 1;
        }
        if (auto started = render::ensureToolkit(session.scratch.root()); !started) {
            report = started.error();
            return 1;
        }
        std::string problem = body(*shown, report);
        if (!problem.empty()) {
            report = problem;
            return 1;
        }
        return 0;
    });
}

}  // namespace

WindowFrames layOutWindow(std::string_view scenario, const std::string& window) {
    auto child =
        withWindow(scenario, window, [](const ui::WindowPresentation& shown, std::string& report) {
            render::QtTextMeasurer measurer;
            const auto laidOut = layout::layoutContent(
                shown.content, {shown.size.width, shown.size.height}, measurer);
            Frames frames;
            if (!laidOut.empty()) {
                frames.emplace("content", laidOut.front().outer);
            }
            collect(laidOut, frames);
            std::ostringstream out;
            out.precision(17);
            out << shown.size.width << ' ' << shown.size.height << '\n';
            for (const auto& [name, r] : frames) {
                out << r.x << ' ' << r.y << ' ' << r.width << ' ' << r.height << ' ' << name
                    << '\n';
            }
            report = out.str();
            return std::string();
        });
    WindowFrames result;
    if (!child.reported || child.status != 0) {
        result.problem = child.reported ? child.report : child.problem;
        return result;
    }
    std::istringstream in(child.report);
    in >> result.width >> result.height;
    layout::Rect r;
    while (in >> r.x >> r.y >> r.width >> r.height) {
        std::string name;
        in.get();
        std::getline(in, name);
        result.frames.emplace(name, r);
    }
    return result;
}

std::string renderWindowContent(std::string_view scenario, const std::string& window,
                                const std::string& file) {
    auto child =
        withWindow(scenario, window, [&file](const ui::WindowPresentation& shown, std::string&) {
            const QImage image =
                render::renderContent(shown.content, {shown.size.width, shown.size.height});
            if (auto saved = render::savePng(image, file); !saved) {
                return saved.error();
            }
            return std::string();
        });
    if (!child.reported) {
        return child.problem;
    }
    return child.status == 0 ? std::string() : child.report;
}

std::string paintInFreshProcess(const std::function<QImage()>& paint, const std::string& file) {
    auto child = simulator::runInFreshSession([&](system::Session& session, std::string& report) {
        if (auto started = render::ensureToolkit(session.scratch.root()); !started) {
            report = started.error();
            return 1;
        }
        if (auto saved = render::savePng(paint(), file); !saved) {
            report = saved.error();
            return 1;
        }
        return 0;
    });
    if (!child.reported) {
        return child.problem;
    }
    return child.status == 0 ? std::string() : child.report;
}

}  // namespace skelvane::testing
