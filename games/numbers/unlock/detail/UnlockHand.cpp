/*
 * Fetches the hand template from the running game's config, has the tutorial show it, then sets
 * its drawing order and object layer.
 */
#include "games/numbers/unlock/detail/UnlockHand.h"

#include "framework/core/logging/LogUtil.h"
#include "framework/engine/Extensions.h"
#include "framework/engine/assets/AssetProvider.h"
#include "games/numbers/NumbersGameState.h"
#include "onboarding/tutorial/Tutorial.h"
#include "platform/engine/LayerMask.h"
#include "platform/render/Renderer.h"

namespace Velmoor::App::Numbers::detail {

void ShowUnlockHand(Platform::Ref<Platform::GameObject>& hand, const Platform::Vector3& position,
                    const Platform::Ref<Platform::Transform>& parent, int sortingOrder,
                    std::string_view layer, bool& missingLogged) {
  NumbersGameState* state = NumbersGameState::Running();
  if (state == nullptr) {
    // The flag belongs to the caller, so each puzzle warns once however often its timer asks for
    // the hand.
    if (!missingLogged)
      Quarn::LogUtil::LogWarning("No numbers game runs: the puzzle shows no hand");
    missingLogged = true;
    return;
  }
  TemplateReference handPrefab = state->GeneralConfig().HandPrefab;
  const Platform::Ref<Platform::GameObject> handTemplate =
      Quarn::Engine::AssetProvider::Get(handPrefab);
  Onboarding::Tutorial::ShowTutorialHand(hand, handTemplate, position, parent);
  // The tutorial may leave the hand empty, and the steps below need an object.
  if (!hand) return;
  if (const auto renderer = hand->GetComponentInChildren<Platform::Renderer>())
    renderer->SetSortingOrder(sortingOrder);
  // This is the object layer, not a sorting layer; the drawing order comes from the renderer
  // above.
  Lib::Extensions::Extensions::SetLayerRecursively(hand, Platform::LayerMask::NameToLayer(layer));
}

}  // namespace Velmoor::App::Numbers::detail
