#pragma once
// The English activities speak words that lie in their own bundles, which the level's pack holds
// but the conversation player does not search (it knows the edition's and the section's voice
// packs). While a state runs, the level's pack joins the player's packs as English voices.

namespace Quarn::Disposable {
class DisposableBase;
}

namespace Velmoor::Marwen::Core {
class LevelMarwenStateContext;
}

namespace Velmoor::Marwen::Core::Activities {

// Until `owner` is disposed; nothing without a conversation player or a level pack.
void AddLevelVoices(Quarn::Disposable::DisposableBase& owner, LevelMarwenStateContext& context);

}  // namespace Velmoor::Marwen::Core::Activities
