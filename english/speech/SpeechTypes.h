#pragma once
// The speech side's types for the English game's module registration: the capture component and
// its configuration, the recognizer's debug canvas and the microphone panel.

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Velmoor::App::Wordvale {

void RegisterSpeechTypes(Base::Reflection::ModuleBuilder& module);

}  // namespace Velmoor::App::Wordvale
