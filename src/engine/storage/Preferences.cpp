#include "engine/storage/Preferences.h"

#include "engine/core/JsonNode.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/storage/Storage.h"

#include <nlohmann/json.hpp>

#include <map>
#include <variant>

namespace gloomers::Preferences {
namespace {

using Value = std::variant<int, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

Values Parse(std::string_view text) {
    Values values;
    for (const auto& [key, node] : JsonNode::Parse(text, std::string(FileName)).Members())
        values[key] = node.IsString() ? Value(node.As<std::string>()) : Value(node.As<int>());
    return values;
}

class PreferenceStore {
public:
    PreferenceStore() {
        const auto text = Storage::Read(FileName);
        try {
            if (text)
                values = Parse(*text);
        } catch (const AssetError& error) {
            const auto aside = Storage::KeepAside(FileName, *text);
            Log::Error("{}. Starting without preferences; the file is kept as {}", error.what(),
                       aside.value_or("it is"));
            damagedText = aside ? std::nullopt : text;
            Save();
        }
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
    void Save() {
        saved = false;
        if (damagedText && !Storage::KeepAside(FileName, *damagedText))
            return;
        damagedText.reset();

        auto json = nlohmann::json::object();
        for (const auto& [key, value] : values)
            std::visit([&slot = json[key]](const auto& plain) { slot = plain; }, value);
        saved = Storage::Write(FileName, json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
    }

    Values values;
    std::optional<std::string> damagedText; ///< The file's content, while it has not been kept aside yet.
    bool saved = true;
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
