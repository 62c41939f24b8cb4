#include "engine/storage/Hash.h"
#include "engine/storage/Storage.h"
#include "fuzz/FuzzWorld.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

std::string Contents(const fs::path& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

/// The input as the list of a journal's files, with a check that holds, so that the entries are what is tried; an
/// entry with a name but no hash gets the size and hash of what its staged name leads to, links followed. An input
/// that is no JSON is the journal itself.
std::string JournalOf(std::string_view input, const fs::path& folder) {
    auto files = nlohmann::ordered_json::parse(input, nullptr, false);
    if (files.is_discarded())
        return std::string(input);
    if (files.is_array())
        for (auto& file : files)
            if (file.is_object() && file.contains("name") && file["name"].is_string() && !file.contains("hash") &&
                !file.contains("delete")) {
                const std::string staged = Contents(folder / (file["name"].get<std::string>() + ".tmp"));
                file["size"] = staged.size();
                file["hash"] = gloomers::Hash(staged);
            }
    const std::string listed = files.dump();
    return nlohmann::ordered_json{{"version", 2}, {"files", files}, {"check", gloomers::Hash(listed)}}.dump();
}

} // namespace

/// Whatever journal a start finds, nothing outside the folder is touched, the files it names are whole, and saving
/// goes on.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace gloomers;
    FuzzWorld game;
    const fs::path outside = game.dataFolder.string() + "-outside";
    fs::create_directories(outside / "folder");
    std::ofstream(outside / "precious") << "precious";
    fs::create_symlink(outside, game.dataFolder / "linked");
    fs::create_symlink(outside / "precious", game.dataFolder / "b.json.tmp");
    fs::create_directories(game.dataFolder / "cache" / "kept");
    for (const char* name : {"a.json", "b.json", "c.json"})
        game.WriteFile(name, "old");
    game.WriteFile("a.json.tmp", "new a");
    game.WriteFile("storage.journal", JournalOf(AsText(data, size), game.dataFolder));
    game.Relaunch();

    const auto a = Storage::Read("a.json");
    Require(!a || a == "old" || a == "new a", "a file is old or as its journal says");
    Require(fs::symlink_status(game.dataFolder / "b.json").type() != fs::file_type::symlink,
            "a staged link is never moved into place");
    Require(Storage::Write("d.json", "d"), "a single write works after the start");
    {
        Storage::Change change;
        Storage::Write("a.json", "later a");
        Storage::Delete("c.json");
        Require(change.Commit(), "a change works after the start");
    }
    game.Relaunch();
    Require(Storage::Read("a.json") == "later a" && Storage::Read("d.json") == "d" && !Storage::Exists("c.json"),
            "what was written after the start is stored");
    Require(Contents(outside / "precious") == "precious" && fs::is_directory(outside / "folder"),
            "nothing outside the data folder is touched");
    Require(fs::is_directory(game.dataFolder / "cache" / "kept") || fs::is_directory(game.dataFolder / "cache.bad-1"),
            "the cache folder is never deleted");
    game.Quit();
    fs::remove_all(outside);
    return 0;
}
