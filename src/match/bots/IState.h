#pragma once

namespace gloomers {

/// One state of a machine of type T. A state keeps no data of its own: the machine may replace it in mid-step.
template <class T>
class IState {
public:
    virtual ~IState() = default;

    virtual void OnEnter(T&) {}
    virtual void OnUpdateExecute(T&) {}
    virtual void OnExit(T&) {}
};

} // namespace gloomers
