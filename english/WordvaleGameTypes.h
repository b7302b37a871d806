#pragma once
// The English game's module, "Wordvale_Game_Assembly": its content descriptor, saved record,
// debug flags and state, the content descriptions, the voice, phrase, camera and window
// services, the speech capture and recognition services and the recognition review tool.

namespace Base::Reflection {
class Registry;
}

namespace Velmoor::App::Wordvale {

void RegisterWordvaleGameTypes(Base::Reflection::Registry& registry);

}  // namespace Velmoor::App::Wordvale
