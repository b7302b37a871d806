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

}  // namespace Velmoor::App::Wordvale::detail
