#include "simulator/desktop/DemoFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string_view>
#include <system_error>

namespace skelvane::desktop {

namespace fs = std::filesystem;

namespace {

struct DemoFile {
    std::string_view path;
    std::string_view content;
};

constexpr DemoFile demoFiles[] = {
    {"report.txt", "Quarterly numbers, ready to be filed.\n"},
    {"notes.md", "# Notes\n\nCut me with Command+X and paste me elsewhere with Command+V.\n"},
    {"todo.txt", "- try Skelvane\n- move a file\n"},
    {"Drafts/letter.txt", "Dear reader, this letter is a draft.\n"},
    {"Drafts/ideas.txt", "A file to move into Final.\n"},
    {"Final/README.txt", "Finished work goes here.\n"},
};

}  // namespace

Result<fs::path> makeDemoFolder() {
    std::error_code error;
    fs::path base = fs::temp_directory_path(error);
    if (error) {
        base = "/tmp";
    }
    std::string pattern = (base / "skelvane-desktop-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        return err("cannot make a demo folder in " + base.string() + ": " + std::strerror(errno));
    }
    fs::path made = pattern;
    for (const DemoFile& file : demoFiles) {
        const fs::path path = made / file.path;
        fs::create_directories(path.parent_path(), error);
        std::ofstream out(path, std::ios::binary);
        out.write(file.content.data(), static_cast<std::streamsize>(file.content.size()));
        if (error || !out) {
            return err("cannot write " + path.string());
        }
    }
    return made;
}

}  // namespace skelvane::desktop
