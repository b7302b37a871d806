#pragma once
// Each part of the module declares its own types into the module's builder.

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Velmoor::App::Dino::detail {

// The state, content, configuration and save, and the world controller.
void RegisterDinoModelTypes(Base::Reflection::ModuleBuilder& module);
// Experience and level awards, the level display, the growth-target icon, the pets' reminders.
void RegisterDinoProgressTypes(Base::Reflection::ModuleBuilder& module);
// The dinosaurs: behaviour, movement and actions.
void RegisterDinoPetTypes(Base::Reflection::ModuleBuilder& module);
// The interactive elements: gift boxes, ball, harp place, plant, cooking place.
void RegisterDinoElementTypes(Base::Reflection::ModuleBuilder& module);
// The water pool, the mud pool and the waterfall mini-game.
void RegisterDinoPoolTypes(Base::Reflection::ModuleBuilder& module);
// The egg-care, hatching and cooking mini-games.
void RegisterDinoMinigameTypes(Base::Reflection::ModuleBuilder& module);

}  // namespace Velmoor::App::Dino::detail
