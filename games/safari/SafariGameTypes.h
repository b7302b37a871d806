#pragma once
// The safari train game's module, "Safari_Game_Assembly": a train carries cargo from the port to the zoo.

namespace Base::Reflection {
class Registry;
}

namespace Velmoor::App::Safari {

void RegisterSafariGameTypes(Base::Reflection::Registry& registry);

}  // namespace Velmoor::App::Safari
