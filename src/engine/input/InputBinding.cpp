/*
 * Turns a binding's JSON into a function that reads its value from Input. The constructor resolves
 * the path once through SourceOf, so an unknown control is reported while loading and Read merely
 * calls the stored source. A "2DVector" composite has no source; it holds parts that are bindings
 * themselves, and Read adds up their directions. Sources answer with a Vec2, in which a single
 * value sits in x and y stays 0.
 */
#include "engine/input/InputBinding.h"

#include "engine/core/JsonNode.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"

#include <algorithm>
#include <charconv>

namespace gloomers {
namespace {

using Source = std::function<Vec2(const Input&)>;

// Used twice: as the suffixes that SourceOf accepts, as in "<Gamepad>/leftStick/up", and as the
// names of a composite's parts. The constructor lists the entries by index, so a new one has to be
// added there too.
constexpr std::pair<std::string_view, Vec2> Directions[] = {
    {"up", {0, 1}}, {"down", {0, -1}}, {"left", {-1, 0}}, {"right", {1, 0}}};

Source Buttons(Control first, Control second) {
    return [=](const Input& input) { return Vec2{std::max(input.ActionValue(first), input.ActionValue(second)), 0}; };
}

Vec2 DirectionPad(const Input& input) {
    // Opposite buttons cancel out. Normalising keeps a diagonal as long as a straight push: right
    // and up give (1, 1), which becomes about (0.71, 0.71).
    return Math::Normalized(Vec2{input.Value(Control::PadRight) - input.Value(Control::PadLeft),
                                 input.Value(Control::PadUp) - input.Value(Control::PadDown)});
}

/// A free cursor is on its way to a button, and turns nothing.
Vec2 LookDelta(const Input& input) {
    return Screen::Current().cursorLocked ? input.MouseDelta() : Vec2{};
}

Vec2 FirstTouchPosition(const Input& input) {
    return input.Touches().empty() ? Vec2{} : input.Touches().front().position;
}

Vec2 AnyTouchPress(const Input& input) {
    return {std::ranges::any_of(input.Touches(), &Touch::IsDown) ? 1 : 0, 0};
}

/// Empty for a path that names nothing.
Source SourceOf(std::string_view path) {
    if (const auto control = ControlFromPath(path))
        return Buttons(*control, *control);

    const std::pair<std::string_view, Source> named[] = {
        {"<Gamepad>/leftStick", &Input::LeftStick},
        {"<Gamepad>/rightStick", &Input::RightStick},
        {"<Gamepad>/dpad", DirectionPad},
        {"<Pointer>/delta", LookDelta},
        {"<Mouse>/delta", LookDelta},
        {"<Mouse>/position", &Input::MousePosition},
        {"<Mouse>/scroll", &Input::Scroll},
        {"<Mouse>/scroll/y",
         [](const Input& input) {
             return Vec2{input.Scroll().y, 0};
         }},
        {"<Touchscreen>/touch*/position", FirstTouchPosition},
        {"<Touchscreen>/touch*/press", AnyTouchPress},
        {"*/{Submit}", Buttons(Control::Enter, Control::PadSouth)},
        {"*/{Cancel}", Buttons(Control::Escape, Control::PadEast)},
    };
    for (const auto& [name, source] : named) {
        if (name == path)
            return source;
        for (const auto& [side, unit] : Directions)
            if (path == std::string(name).append("/").append(side))
                return [whole = source, unit = unit](const Input& input) {
                    // Projects the whole control on one direction and drops the opposite half: a
                    // stick at (-0.6, 0.8) gives 0.8 for "up", 0.6 for "left" and 0 for "right".
                    return Vec2{std::max(glm::dot(whole(input), unit), 0.0f), 0};
                };
    }
    // Devices that an asset may name, but that this platform never connects.
    for (const std::string_view device : {"<Pen>/", "<Joystick>/", "<XRController>/"})
        if (path.starts_with(device))
            return [](const Input&) { return Vec2{}; };
    return {};
}

/// The number after `key=` in a text such as "Press(pressPoint=0.1)".
float Parameter(const JsonNode& json, const std::string& key, float fallback) {
    const auto text = json.As<std::string>();
    const auto at = text.find(key + "=");
    if (at == std::string::npos)
        return fallback;
    float value = 0;
    // Parsing stops at the first character that cannot belong to the number, so the comma or
    // bracket behind it needs no handling.
    if (std::from_chars(text.data() + at + key.size() + 1, text.data() + text.size(), value).ec != std::errc{})
        json.Fail("expected a number after " + key + "=");
    return value;
}

} // namespace

InputBinding::InputBinding(const JsonNode& json)
    : name(json.Get<std::string>("name", "")), path(json.Get<std::string>("path")) {
    json.AllowOnly({"id", "name", "path", "groups", "processors", "interactions", "parts"});
    if (const auto list = json.Find("groups"))
        groups = list->AsList<std::string>();
    if (const auto processor = json.Find("processors"))
        ReadProcessor(*processor);
    if (const auto interaction = json.Find("interactions"))
        ReadInteraction(*interaction);

    if (path != "2DVector") {
        source = SourceOf(path);
        if (!source)
            json["path"].Fail("unknown control");
        return;
    }
    for (const JsonNode& item : json["parts"].Items()) {
        parts.emplace_back(item).direction =
            item["name"].OneOf<Vec2>({Directions[0], Directions[1], Directions[2], Directions[3]});
    }
}

void InputBinding::ReadProcessor(const JsonNode& json) {
    const auto text = json.As<std::string>();
    // The longer name is tested first, because "ScaleVector2(x=2,y=2)" also starts with "Scale"
    // and would there look in vain for a factor, leaving the scale at 1.
    if (text.starts_with("ScaleVector2"))
        scale = {Parameter(json, "x", 1), Parameter(json, "y", 1)};
    else if (text.starts_with("Scale"))
        scale = Vec2{Parameter(json, "factor", 1)};
    else if (text == "Invert")
        scale = Vec2{-1};
    else
        json.Fail("unknown processor");
}

void InputBinding::ReadInteraction(const JsonNode& json) {
    if (!json.As<std::string>().starts_with("Press"))
        json.Fail("unknown interaction");
    pressPoint = Parameter(json, "pressPoint", pressPoint);
    const int behavior = Math::RoundToInt(Parameter(json, "behavior", 0));
    // Checked before the cast, since the number picks an enumerator by its position. Reordering
    // PressBehavior would change the meaning of existing documents.
    if (behavior < 0 || behavior > static_cast<int>(PressBehavior::PressAndRelease))
        json.Fail("the behavior is 0, 1 or 2");
    pressBehavior = static_cast<PressBehavior>(behavior);
}

bool InputBinding::Matches(const BindingMask& mask) const {
    // A binding without groups belongs to all of them, so a group mask never shuts it out.
    const bool inGroup = mask.group.empty() || groups.empty() || std::ranges::count(groups, mask.group) > 0;
    return inGroup && (mask.path.empty() || mask.path == path);
}

Vec2 InputBinding::Read(const Input& input, const BindingMask& mask, const std::vector<std::string>& devices) const {
    if (!source) {
        Vec2 sum;
        for (const InputBinding& part : parts)
            sum += part.direction * part.Read(input, mask, devices).x;
        // Clamped before scaling, so that a processor can still exceed length 1: up and right add
        // up to (1, 1), are cut to about (0.71, 0.71), and a factor of 2 makes that (1.41, 1.41).
        return Math::ClampMagnitude(sum, 1) * scale;
    }
    const auto isOnDevice = [this](const std::string& device) {
        return path.starts_with(device) || path.starts_with('*') ||
               (device == "<Mouse>" && path.starts_with("<Pointer>"));
    };
    if (!Matches(mask) || (!devices.empty() && std::ranges::none_of(devices, isOnDevice)))
        return {};
    return source(input) * scale;
}

} // namespace gloomers
