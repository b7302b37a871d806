#pragma once
// Each part of the river boat module declares its own types into the module's builder.

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Velmoor::App::Bamboo::detail {

// The content, configuration, saved record, state, skill exercise and the level chain.
void RegisterBambooModelTypes(Base::Reflection::ModuleBuilder& module);
// The screen and its help.
void RegisterBambooScreenTypes(Base::Reflection::ModuleBuilder& module);
// The boat, the panda and the river chunk.
void RegisterBambooWorldTypes(Base::Reflection::ModuleBuilder& module);
// The rewards controller and the reward kinds.
void RegisterBambooRewardTypes(Base::Reflection::ModuleBuilder& module);
// The stencil-mask wipe effect.
void RegisterBambooWipeTypes(Base::Reflection::ModuleBuilder& module);

}  // namespace Velmoor::App::Bamboo::detail
