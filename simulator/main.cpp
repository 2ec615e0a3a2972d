#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "simulator/Demo.h"
#include "simulator/Runner.h"
#include "simulator/Snapshot.h"

int main(int argc, char** argv) {
    CLI::App cli{
        "skelvane-sim boots a simulated macOS login session, starts Skelvane in it through its\n"
        "process entry, and drives it: from scenario files, or through a narrated demo.",
        "skelvane-sim"};
    cli.require_subcommand(1);

    bool trace = false;
    std::vector<std::string> files;
    auto* run = cli.add_subcommand(
        "run",
        "Run scenario files, each in a fresh session. Prints PASS FILE or the failure for each, "
        "then 'N passed, N failed'. Exit status 0 when all passed, 1 when an expectation failed, "
        "2 when a file could not be read or parsed.");
    run->add_option("FILE", files, "scenario files")->required();
    run->add_flag("--trace", trace,
                  "show every event at each stage, every block run, every announcement and "
                  "state change, with the virtual time");

    auto* demo = cli.add_subcommand(
        "demo",
        "A narrated run in a fresh sandbox: a file is cut in one folder and pasted in "
        "another, and the folders' listings show that it moved, content intact.");
    demo->add_flag("--trace", trace, "also show the full trace");

    std::string galleryFolder;
    auto* gallery = cli.add_subcommand(
        "gallery",
        "Write PNG pictures of the menu-bar item, the menu and the two windows, each from a fresh "
        "session, into DIR.");
    gallery->add_option("DIR", galleryFolder, "folder for the pictures")->required();

    CLI11_PARSE(cli, argc, argv);

    if (*gallery) {
        return skelvane::simulator::writeGallery(galleryFolder);
    }

    if (*run) {
        return skelvane::simulator::runScenarioFiles(files, {trace});
    }
    return skelvane::simulator::runDemo({trace});
}
