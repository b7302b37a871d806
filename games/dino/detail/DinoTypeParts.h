#pragma once
// Each part of the module declares its own types into the module's builder.

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Velmoor::App::Dino::detail {

// The state, content, configuration and save, the world controller, experience and the level
// display.
void RegisterDinoModelTypes(Base::Reflection::ModuleBuilder& module);
// The dinosaurs: behaviour, movement and actions, the growth-target icon, the reminders.
void RegisterDinoPetTypes(Base::Reflection::ModuleBuilder& module);
// The interactive elements: gift boxes, ball, harp place, plant, the two pools, the cooking place.
void RegisterDinoElementTypes(Base::Reflection::ModuleBuilder& module);
// The egg-care, hatching, cooking and waterfall mini-games.
void RegisterDinoMinigameTypes(Base::Reflection::ModuleBuilder& module);

}  // namespace Velmoor::App::Dino::detail
