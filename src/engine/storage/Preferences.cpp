#include "engine/storage/Preferences.h"

#include "engine/core/JsonNode.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/storage/Storage.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <map>
#include <variant>

namespace gloomers::Preferences {
namespace {

using Value = std::variant<int, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

/// The bad values of one file that are logged one by one; the rest are counted.
constexpr int LoggedBadValues = 8;

std::optional<Value> ValueOf(const nlohmann::ordered_json& raw) {
    if (raw.is_string())
        return raw.get<std::string>();
    if (raw.is_number_unsigned())
        return raw.get<std::uint64_t>() <= std::numeric_limits<int>::max() ? std::optional<Value>(raw.get<int>())
                                                                           : std::nullopt;
    if (raw.is_number_integer()) {
        const auto number = raw.get<std::int64_t>();
        return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()
                   ? std::optional<Value>(static_cast<int>(number))
                   : std::nullopt;
    }
    return std::nullopt;
}

/// A file whose root is no object is damaged whole, and throws. A value that is neither a text nor a whole number of
/// 32 bits is damaged alone: it is dropped with a line in the log, and `whole` turns false.
Values Parse(std::string_view text, bool& whole) {
    Values values;
    int bad = 0;
    for (const auto& [key, node] : JsonNode::Parse(text, std::string(FileName)).Members()) {
        if (auto value = ValueOf(node.Raw())) {
            values[key] = *std::move(value);
        } else if (++bad <= LoggedBadValues) {
            const std::string shown = node.Raw().dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
            Log::Error("{}: \"{}\" holds {}, which is neither a text nor a whole number of 32 bits; only it is dropped",
                       FileName, Excerpt(key), Excerpt(shown));
        }
    }
    if (bad > LoggedBadValues)
        Log::Error("{}: {} more values of the wrong kind are dropped", FileName, bad - LoggedBadValues);
    whole = bad == 0;
    return values;
}

/// Holds what "prefs.json" holds. After a change that did not land it reads the file again; after a plain write
/// that failed it keeps its values, and the next write tries again.
class PreferenceStore : public Tracked {
public:
    PreferenceStore() {
        Load();
        Storage::Undone().Add(this, [this](std::string_view name) {
            if (name == FileName && !busy)
                Load();
        });
    }

    template <class T>
    const T* Find(std::string_view key) const {
        const auto found = values.find(key);
        return found == values.end() ? nullptr : std::get_if<T>(&found->second);
    }

    void Set(std::string_view key, Value value) {
        const auto found = values.find(key);
        if (found != values.end() && found->second == value && saved)
            return;
        values[std::string(key)] = std::move(value);
        Save();
    }

    void Erase(std::string_view key) {
        if (values.erase(std::string(key)) > 0 || !saved)
            Save();
    }

    void Clear() {
        values.clear();
        Save();
    }

private:
    void Load() {
        busy = true;
        values.clear();
        damagedText.reset();
        saved = true;
        if (const auto text = Storage::Read(FileName)) {
            try {
                bool whole = true;
                values = Parse(*text, whole);
                if (!whole) {
                    damagedText = text; // The dropped values live on in the copy.
                    Save();
                }
            } catch (const AssetError& error) {
                values.clear();
                const auto aside = Storage::KeepAside(FileName, *text);
                Log::Error("{}. Starting without preferences; the file is kept as {}", error.what(),
                           aside.value_or("it is"));
                damagedText = aside ? std::nullopt : text;
                Save();
            }
        }
        busy = false;
    }

    void Save() {
        saved = false;
        if (damagedText && !Storage::KeepAside(FileName, *damagedText))
            return;
        damagedText.reset();

        auto json = nlohmann::json::object();
        for (const auto& [key, value] : values)
            std::visit([&slot = json[key]](const auto& plain) { slot = plain; }, value);
        const bool wasBusy = std::exchange(busy, true);
        saved = Storage::Write(FileName, json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
        busy = wasBusy;
    }

    Values values;
    std::optional<std::string> damagedText; ///< The file's content, while it has not been kept aside yet.
    bool saved = true;
    bool busy = false; ///< Loading or writing: a failure now is handled here.
};

PreferenceStore& Store() {
    return World::Current().Slot<PreferenceStore>();
}

} // namespace

bool HasKey(std::string_view key) {
    return Store().Find<int>(key) || Store().Find<std::string>(key);
}

int GetInt(std::string_view key, int fallback) {
    const int* value = Store().Find<int>(key);
    return value ? *value : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const auto* value = Store().Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void SetInt(std::string_view key, int value) {
    Store().Set(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    Store().Set(key, std::string(value));
}

void DeleteKey(std::string_view key) {
    Store().Erase(key);
}

void DeleteAll() {
    Store().Clear();
}

} // namespace gloomers::Preferences
