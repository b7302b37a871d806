#pragma once
// The recording indicator's types for the English game's module registration: the microphone
// panel's scene component and the two services that follow the recognizer (the capture component,
// its configuration and the debug canvas are registered with the module's speech types).

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Velmoor::App::Wordvale {

void RegisterSpeechTypes(Base::Reflection::ModuleBuilder& module);

}  // namespace Velmoor::App::Wordvale
