#pragma once

#include "engine/scene/World.h"

namespace gloomers::services {

/// Gives the current World the local implementation of every service that it has not been provided with.
void ProvideLocalServices();

/// The current World's implementation of a service: the one given to World::Provide, or else the local one.
template <class Service>
Service& Get() {
    World& world = World::Current();
    if (!world.Find<Service>())
        ProvideLocalServices();
    return *world.Find<Service>();
}

} // namespace gloomers::services
