/*
 * Lends the level's voice pack to the shared conversation player and ties its removal to the
 * owner's disposal.
 */
#include "edition/english/detail/EnglishActivityVoices.h"

#include <memory>

#include "edition/core/MarwenContextProvider.h"
#include "edition/core/MarwenLocalizationPacks.h"
#include "edition/core/data/MarwenConversationPlayer.h"
#include "edition/core/level/LevelMarwenStateContext.h"
#include "framework/core/disposables/DisposableBase.h"

namespace Velmoor::Marwen::Core::Activities {

void AddLevelVoices(Quarn::Disposable::DisposableBase& owner, LevelMarwenStateContext& context) {
  const auto& provider = context.MarwenContext();
  const std::shared_ptr<MarwenConversationPlayer> player =
      provider ? provider->ConversationPlayer() : nullptr;
  if (!player || !context.MarwenLevelBundlePack()) return;
  // Add and Remove get the same shared list, which the disposal callback keeps alive until then.
  auto packs = std::make_shared<LocalizationPacks>();
  packs->emplace_back(EnglishLanguageKey, context.MarwenLevelBundlePack());
  player->Add(packs);
  // Held weakly so that the owner does not prolong the player's life; if the player goes first,
  // there is nothing to remove.
  const std::weak_ptr<MarwenConversationPlayer> weakPlayer = player;
  owner.AddDisposable([weakPlayer, packs] {
    if (const auto held = weakPlayer.lock()) held->Remove(packs);
  });
}

}  // namespace Velmoor::Marwen::Core::Activities
