#pragma once
// The river boat game's module, "Bamboo_Game_Assembly": its content, configuration, save and
// state, the level chain, the boat, the panda, the river chunks, the screen, the rewards and the
// wipe effect.

namespace Base::Reflection {
class Registry;
}

namespace Velmoor::App::Bamboo {

void RegisterBambooGameTypes(Base::Reflection::Registry& registry);

}  // namespace Velmoor::App::Bamboo
