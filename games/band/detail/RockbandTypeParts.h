#pragma once
// Each part of the band module declares its own types into the module's builder.

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Velmoor::App::Rockband::detail {

// The content, configuration, levels, save data, state, controller, skill exercise and plan descriptor.
void RegisterRockbandModelTypes(Base::Reflection::ModuleBuilder& module);
// The location map and its camera drag and parallax.
void RegisterRockbandMapTypes(Base::Reflection::ModuleBuilder& module);
// The stage, the musicians, the screen and melody panel, the inner states and the concert.
void RegisterRockbandStageTypes(Base::Reflection::ModuleBuilder& module);

}  // namespace Velmoor::App::Rockband::detail
