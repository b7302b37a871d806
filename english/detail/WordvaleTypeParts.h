#pragma once
// Each part of the English module declares its own types into the module's builder.

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Velmoor::App::Wordvale::detail {

// The descriptor, the saved record, the debug flags, the state and the content descriptions.
void RegisterWordvaleModelTypes(Base::Reflection::ModuleBuilder& module);
// The voice, phrase, camera, window, analytics and remote services and their components.
void RegisterWordvaleServiceTypes(Base::Reflection::ModuleBuilder& module);
// The speech capture component, its configuration, the recognizer and the speech services.
void RegisterWordvaleSpeechTypes(Base::Reflection::ModuleBuilder& module);
// The conversation engine, its steps, the listening step and the conditions.
void RegisterWordvaleConversationTypes(Base::Reflection::ModuleBuilder& module);
// The mini-game base, the player's progress, word statistics, balanced random bags and pickers.
void RegisterWordvaleLearningTypes(Base::Reflection::ModuleBuilder& module);
// The avatar and its customization.
void RegisterWordvaleAvatarTypes(Base::Reflection::ModuleBuilder& module);
// The section select window, the swipe controller and the hub's debug groups.
void RegisterWordvaleFlowTypes(Base::Reflection::ModuleBuilder& module);
// The hub's window, its carousel, welcome, hints and shake.
void RegisterWordvaleHubTypes(Base::Reflection::ModuleBuilder& module);
// The customization window.
void RegisterWordvaleCustomizationTypes(Base::Reflection::ModuleBuilder& module);
// The award view, the new-item effect and the UFO.
void RegisterWordvaleAwardTypes(Base::Reflection::ModuleBuilder& module);
// The labyrinth's description, levels and scene hierarchies.
void RegisterWordvaleLabyrinthTypes(Base::Reflection::ModuleBuilder& module);
// The emotions location: its descriptions, scene components and controller.
void RegisterWordvaleEmotionsTypes(Base::Reflection::ModuleBuilder& module);
// The video-call location: its descriptions and scene components.
void RegisterWordvaleVideoCallTypes(Base::Reflection::ModuleBuilder& module);
// The drawing location: its pages and the page store.
void RegisterWordvaleDrawingTypes(Base::Reflection::ModuleBuilder& module);
// The laundry location: its descriptions, scene components and controller.
void RegisterWordvaleLaundryTypes(Base::Reflection::ModuleBuilder& module);
// The bathroom location: its descriptions, scene components and care activities.
void RegisterWordvaleBathroomTypes(Base::Reflection::ModuleBuilder& module);
// The bathroom's tool activities and their strands.
void RegisterWordvaleBathroomToolTypes(Base::Reflection::ModuleBuilder& module);
// The market location: its descriptions, scene components and controller.
void RegisterWordvaleMarketTypes(Base::Reflection::ModuleBuilder& module);

}  // namespace Velmoor::App::Wordvale::detail
