#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "common/FileReader.h"

namespace skelvane {
namespace {

namespace fs = std::filesystem;

class FileReader : public ::testing::Test {
  protected:
    FileReader() {
        std::string pattern = (fs::temp_directory_path() / "file-reader-test-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) {
            folder_ = pattern;
        }
    }
    ~FileReader() override {
        std::error_code error;
        fs::remove_all(folder_, error);
    }
    fs::path write(const std::string& name, const std::string& bytes) {
        std::ofstream(folder_ / name, std::ios::binary) << bytes;
        return folder_ / name;
    }

    fs::path folder_;
};

TEST_F(FileReader, ReadsARegularFileUpToItsBound) {
    ASSERT_FALSE(folder_.empty());
    const auto exact = readFile(write("exact", std::string(10, 'x')), 10);
    ASSERT_TRUE(exact.ok()) << exact.error();
    EXPECT_EQ(*exact, std::string(10, 'x'));
    EXPECT_EQ(readFile(write("empty", ""), 10).valueOr("failed"), "");

    const auto over = readFile(write("over", std::string(11, 'x')), 10);
    ASSERT_FALSE(over.ok());
    EXPECT_EQ(over.error(), "it is larger than 10 bytes");
}

TEST_F(FileReader, RefusesWhatIsNoRegularFileWithoutBlocking) {
    ASSERT_FALSE(folder_.empty());
    const fs::path fifo = folder_ / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::pair<fs::path, std::string> cases[] = {
        {folder_, "it is a folder"},
        {fifo, "it is a FIFO, not a regular file"},
        {"/dev/zero", "it is a device, not a regular file"},
        {folder_ / "missing", "No such file or directory"},
    };
    for (const auto& [path, reason] : cases) {
        const auto read = readFile(path, 1024);
        ASSERT_FALSE(read.ok()) << path;
        EXPECT_EQ(read.error(), reason) << path;
    }
}

}  // namespace
}  // namespace skelvane
