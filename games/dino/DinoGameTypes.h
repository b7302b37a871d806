#pragma once
// The dinosaur pet game's module, "Dino_Game_Assembly": the pet world, its dinosaurs and
// interactive elements, experience and level awards, four mini-games and the pets' reminders.

namespace Base::Reflection {
class Registry;
}

namespace Velmoor::App::Dino {

void RegisterDinoGameTypes(Base::Reflection::Registry& registry);

}  // namespace Velmoor::App::Dino
