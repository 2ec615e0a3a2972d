// The desktop on a folder of 100,000 items: what an arrow key costs in Finder's window (the key
// through the session, Finder's selection and the list widget), and what the listing costs when
// the folder changes on disk (a read of its names) or when a paste brings one name (a look at it
// alone). Run: build/release/bench/desktop_folder_bench
#include <QApplication>
#include <QWidget>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "render/Toolkit.h"
#include "simulator/desktop/FolderListing.h"
#include "simulator/desktop/Panels.h"

namespace skelvane::desktop {
namespace {

constexpr int itemCount = 100'000;
constexpr system::KeyCode keyDown = 125;
constexpr system::KeyCode keyUp = 126;

struct BigFolder {
    system::Session session;
    QWidget area;
    SessionLink link{session};
    DesktopPresenter presenter{session.changes};
    StatusLog log;
    std::unique_ptr<Panels> panels;

    BigFolder() {
        for (int i = 0; i < itemCount; ++i) {
            std::ofstream(session.sandbox.root() / ("item-" + std::to_string(i) + ".txt"));
        }
        panels = std::make_unique<Panels>(
            area, link, presenter, log, [] { return scenario::ModifierFlags{}; }, [] {});
        panels->finderChanged();
        (void)session.finder().select({"item-0.txt"});
    }

    void press(system::KeyCode key) {
        system::KeyEvent event;
        event.type = system::KeyEventType::keyDown;
        event.keyCode = key;
        session.events.postAtHardwareLevel(event, "bench");
        (void)session.mainThread.settle();
        panels->received();
    }
};

BigFolder& bigFolder() {
    static BigFolder folder;
    return folder;
}

void arrowKeyInABigFolder(benchmark::State& state) {
    BigFolder& folder = bigFolder();
    bool down = true;
    for (auto _ : state) {
        folder.press(down ? keyDown : keyUp);
        down = !down;
    }
}
BENCHMARK(arrowKeyInABigFolder)->Unit(benchmark::kMicrosecond);

void rereadOfABigFoldersNames(benchmark::State& state) {
    BigFolder& folder = bigFolder();
    FolderListing listing;
    listing.read(folder.session.sandbox.root());
    for (auto _ : state) {
        benchmark::DoNotOptimize(listing.reread(folder.session.sandbox.root()));
    }
}
BENCHMARK(rereadOfABigFoldersNames)->Unit(benchmark::kMillisecond);

void oneNameInABigFolder(benchmark::State& state) {
    BigFolder& folder = bigFolder();
    FolderListing listing;
    listing.read(folder.session.sandbox.root());
    const std::vector<std::string> names{"item-50000.txt"};
    for (auto _ : state) {
        benchmark::DoNotOptimize(listing.update(folder.session.sandbox.root(), names));
    }
}
BENCHMARK(oneNameInABigFolder)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace skelvane::desktop

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication application(argc, argv);
    (void)skelvane::render::ensureToolkit();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
