#pragma once

#include "engine/scene/SceneObject.h"

#include <functional>
#include <map>
#include <string>

namespace gloomers {

/// Writes "name.hook " into a trace for each hook that it gets, and then runs the test's action for that hook.
class Probe : public Component {
public:
    Probe(std::string name, std::string& trace) : name(std::move(name)), trace(trace) {}

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFixedUpdate() override { Note("fixed"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationFocus(bool) override { Note("focus"); }
    void OnApplicationPause(bool) override { Note("pause"); }
    void OnApplicationQuit() override { Note("quit"); }

    std::map<std::string, std::function<void()>> on;

private:
    void Note(const std::string& hook) {
        trace += name + "." + hook + " ";
        if (on.contains(hook))
            on[hook]();
    }

    std::string name;
    std::string& trace;
};

} // namespace gloomers
