#pragma once
// The chemistry game's module, "Chemistry_Game_Assembly": the element table, an experiment per
// element, the laboratory and its instruments.

namespace Base::Reflection {
class Registry;
}

namespace Velmoor::App::Chemistry {

void RegisterChemistryGameTypes(Base::Reflection::Registry& registry);

}  // namespace Velmoor::App::Chemistry
