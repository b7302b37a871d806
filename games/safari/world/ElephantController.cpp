/*
 * Hands an elephant its task by showing the bubble, giving the wanted tag groups to the feeding
 * container and triggering the dream animation. A task with items also stops the elephant from
 * being dragged and takes its spot out of the win conditions.
 */
#include "games/safari/world/ElephantController.h"

#include "framework/engine/EngineUtil.h"
#include "framework/engine/assets/AssetProvider.h"
#include "games/safari/flow/SafariLevels.h"
#include "games/safari/kit/DragRigidbody2D.h"
#include "games/safari/world/SimpleContainer.h"
#include "games/safari/world/SlotContainer.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"

namespace Velmoor::App::Safari {

void ElephantController::SetTask(const CarriageTaskSet& task) {
  Quarn::Engine::AssetReference<Platform::GameObject> bubble = task.BubbleAsset;
  ShowBubble(bubble.IsNull() ? Platform::Ref<Platform::GameObject>()
                             : Quarn::Engine::AssetProvider::Get(bubble));
  if (_feedMouth) {
    std::vector<TagsGroup> groups;
    for (const TaskTagsGroup& wanted : task.Tags)
      groups.push_back({wanted.AllowedTags, wanted.RequiredAmount, 0});
    _feedMouth->SetTags(std::move(groups));
  }
  if (const auto animator = GetComponentInChildren<Platform::Animator>(true))
    animator->SetTrigger("IsDreaming");
  // Without items the drag and the spot keep their present state; nothing here switches them back
  // on.
  if (task.Items.empty()) return;
  if (const auto drag = GetComponent<DragRigidbody2D>()) drag->SetEnabled(false);
  if (const Platform::Ref<Platform::Transform> parent = Transform()->Parent();
      parent && parent->GameObject()->Name() == "Elephant_spot") {
    if (const auto spot = parent->GetComponent<SlotContainer>()) spot->SetWinCondition(false);
  }
}

void ElephantController::ShowBubble(const Platform::Ref<Platform::GameObject>& bubbleTemplate) {
  // The same template keeps the bubble already shown instead of cloning it again.
  if (bubbleTemplate == _currentPrefab) return;
  _currentPrefab = bubbleTemplate;
  if (_currentBubble) Platform::Object::Destroy(_currentBubble);
  // Cleared at once, so the early returns below leave no reference to the destroyed bubble.
  _currentBubble = {};
  if (!_bubbleRoot) return;
  if (!bubbleTemplate) {
    _bubbleRoot->SetActive(false);
    return;
  }
  _bubbleRoot->SetActive(true);
  _currentBubble = Quarn::Engine::EngineUtil::Clone(bubbleTemplate, _bubbleRoot->Transform());
  // This is also the default drag layer of Cargo, so the bubble is drawn on the same layer as
  // dragged cargo.
  for (const auto& sprite : _currentBubble->GetComponentsInChildren<Platform::SpriteRenderer>())
    sprite->SetSortingLayerName("SafariDrag");
}

}  // namespace Velmoor::App::Safari
