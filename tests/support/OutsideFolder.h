#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <utility>

namespace gloomers {

/// A folder beside a test's data folder, outside it, with one file, "precious", for links planted in the data folder to
/// point at: whatever the game does, the file must stay as it is. Removed with all in it when it goes.
class OutsideFolder {
public:
    explicit OutsideFolder(std::filesystem::path where) : folder(std::move(where)) {
        std::filesystem::create_directories(folder);
        std::ofstream(Precious()) << "precious";
    }
    ~OutsideFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    OutsideFolder(const OutsideFolder&) = delete;
    OutsideFolder& operator=(const OutsideFolder&) = delete;

    std::filesystem::path Precious() const { return folder / "precious"; }
    /// What the file holds now.
    std::string Bytes() const {
        std::ostringstream bytes;
        bytes << std::ifstream(Precious()).rdbuf();
        return bytes.str();
    }

    const std::filesystem::path folder;
};

} // namespace gloomers
