/*
 * Supplies the scene-object steps of the tile column; an empty source yields an empty tile, which
 * placing and naming then skip.
 */
#include "games/rocket/lanes/GameObjectVerticalTileGenerator.h"

#include "framework/engine/EngineUtil.h"

namespace Velmoor::App::Zorbit {

void GameObjectVerticalTileGenerator::SetY(const Platform::Ref<Platform::GameObject>& content,
                                           float y) {
  if (!content) return;
  Platform::Ref<Platform::Transform> transform = content->Transform();
  Platform::Vector3 local = transform->LocalPosition();
  // Under a generator of scale 2, an unscaled tile given y = 15 gets local 7.5, which the parent's
  // scale turns back into 15 world units.
  local.y = y / transform->LossyScale().y;
  transform->SetLocalPosition(local);
}

Platform::Ref<Platform::GameObject> GameObjectVerticalTileGenerator::CreateInstance(
    const Platform::Ref<Platform::GameObject>& source) {
  if (!source) return {};
  return Quarn::Engine::EngineUtil::Clone(source, Transform());
}

void GameObjectVerticalTileGenerator::SetCaption(const Platform::Ref<Platform::GameObject>& content,
                                                 const std::string& text) {
  if (!content) return;
  content->SetName("->" + text);
  // Runs for new and reused tiles alike, so the tile placed latest is the last sibling.
  content->Transform()->SetAsLastSibling();
}

}  // namespace Velmoor::App::Zorbit
