// Reading data files far larger than any real save: a list of 100,000 small records, and an object of as many keys.
// Both must take time in proportion to their size.

#include "BenchGame.h"
#include "engine/core/JsonNode.h"
#include "engine/storage/Storage.h"

#include <fmt/core.h>

namespace gloomers {
namespace {

constexpr int ParseSamples = 5;

/// {"GBossWrapper":[{"Id":0,"Unlock":true},...]}: the shape of an unlocked-gloomer list.
std::string RecordList(int count) {
    std::string text = R"({"GBossWrapper":[)";
    for (int i = 0; i < count; ++i)
        text += fmt::format(R"({}{{"Id":{},"Unlock":true}})", i == 0 ? "" : ",", i);
    return text + "]}";
}

/// {"key0":0,"key1":1,...}: the shape of the preference store.
std::string KeyedObject(int count) {
    std::string text = "{";
    for (int i = 0; i < count; ++i)
        text += fmt::format(R"({}"key{}":{})", i == 0 ? "" : ",", i, i);
    return text + "}";
}

void MeasureParse(benchmark::State& state, const std::string& text) {
    Samples samples;
    for (int i = 0; i < ParseSamples; ++i)
        samples.Time([&] { benchmark::DoNotOptimize(JsonNode::Parse(text, "bench.json").Size()); });
    samples.Report(state);
    state.counters["bytes"] = static_cast<double>(text.size());
}

/// The whole way from the data folder: the read with its checks, then the parse.
void MeasureRead(benchmark::State& state, const std::string& text) {
    TestWorld game;
    game.WriteFile("saveGBot.json", text);
    Samples samples;
    for (int i = 0; i < ParseSamples; ++i)
        samples.Time([&] {
            const auto read = Storage::Read("saveGBot.json");
            benchmark::DoNotOptimize(read ? JsonNode::Parse(*read, "saveGBot.json").Size() : 0);
        });
    samples.Report(state);
}

const bool registered = [] {
    for (const int count : {40000, 100000}) {
        RegisterCase(fmt::format("Parse/RecordList/{}", count),
                     [=](auto& state) { MeasureParse(state, RecordList(count)); });
        RegisterCase(fmt::format("Parse/KeyedObject/{}", count),
                     [=](auto& state) { MeasureParse(state, KeyedObject(count)); });
    }
    RegisterCase("Read/RecordList/100000", [](auto& state) { MeasureRead(state, RecordList(100000)); });
    return true;
}();

} // namespace
} // namespace gloomers
