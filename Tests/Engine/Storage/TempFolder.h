/*
 * Gives a test a folder of its own on disk, with small helpers to write, read and list files in
 * it. The folder lives exactly as long as the object, so as a fixture member it outlasts the
 * locals of the test body.
 */
#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace engine::testing {

// A fresh folder under the system temp folder, removed with everything in it when the test ends.
class TempFolder {
public:
    TempFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::random_device device;
        _path = std::filesystem::temp_directory_path() /
                fmt::format("zk-{}-{}-{}-{:08x}", info ? info->test_suite_name() : "test",
                            info ? info->name() : "", ::getpid(), device());
        std::filesystem::create_directories(_path);
    }
    ~TempFolder() {
        // The error_code overload reports failure without throwing, which a destructor must not
        // do.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    // A copy would remove the same folder a second time, possibly while the other object is still
    // using it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(const std::string& name) const { return _path / name; }

    // File names in the folder, sorted.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(_path)) {
            names.push_back(entry.path().filename().string());
        }
        // Directory iteration has no defined order, so sorting makes lists comparable.
        std::sort(names.begin(), names.end());
        return names;
    }

    static void WriteText(const std::filesystem::path& path, const std::string& text) {
        // Binary mode writes the bytes as given. The parent folder must already exist; the file is
        // closed on return.
        std::ofstream out(path, std::ios::binary);
        out << text;
    }
    static std::string ReadText(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        // A file that cannot be opened reads as empty text.
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    std::filesystem::path _path;
};

}  // namespace engine::testing
