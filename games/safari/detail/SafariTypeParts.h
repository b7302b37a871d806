#pragma once
// Each part of the module declares its own types into the module's builder.

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Velmoor::App::Safari::detail {

// The state, save, levels and rewards, the in-game states, the screen and reward windows, the account store and the analytics log.
void RegisterSafariModelTypes(Base::Reflection::ModuleBuilder& module);
// The object registry and serializers, the event bus, the UI manager, dragging, following and cameras.
void RegisterSafariKitTypes(Base::Reflection::ModuleBuilder& module);
// The location, cargo, containers, hints and clock, the train and carriages, and the scene objects.
void RegisterSafariWorldTypes(Base::Reflection::ModuleBuilder& module);

}  // namespace Velmoor::App::Safari::detail
