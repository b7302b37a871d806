/*
 * Applies a chosen look to one block and shows or hides the block on behalf of its host. The
 * current style doubles as the "was placed" mark: the host's Save records just the blocks that
 * have one. Showing and hiding are passed to an appearing behaviour on the same object when there
 * is one.
 */
#include "games/city/building/BuildingBlockBehaviour.h"

#include "framework/engine/assets/AssetProvider.h"
#include "games/city/building/BlockAppearingBehaviour.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"

namespace Velmoor::App::Citylife {

void BuildingBlockBehaviour::Awake() {
  if (Camera) Camera->SetActive(false);
}

void BuildingBlockBehaviour::SetBlockStyle(const BlockStyle& style,
                                           const CitylifeController* /*controller*/) {
  // Set before the texture is fetched, so the choice is recorded even when the texture cannot be
  // had.
  _currentStyle = style;
  BlockStyle copy = style;
  Platform::Ref<Platform::Texture2D> texture =
      Quarn::Engine::AssetProvider::Get(copy.TextureReference);
  if (!StyledRenderers.empty()) {
    Platform::Ref<Platform::Sprite> sprite;
    for (const auto& renderer : StyledRenderers) {
      if (!renderer) continue;
      if (auto spriteRenderer = renderer.As<Platform::SpriteRenderer>()) {
        // One sprite is made at the first sprite renderer and shared by the rest. Without a
        // texture it stays empty, and the sprite renderers are given an empty sprite.
        if (!sprite && texture)
          sprite = Platform::Sprite::Create(
              texture,
              Platform::Rect(0.0f, 0.0f, static_cast<float>(texture->Width()),
                             static_cast<float>(texture->Height())),
              {0.5f, 0.5f}, 150.0f);
        spriteRenderer->SetSprite(sprite);
      } else if (auto material = renderer->Material()) {
        material->SetMainTexture(texture);
      }
    }
    // Listed renderers replace the block's own renderer altogether, even if every entry in the
    // list is empty.
    return;
  }
  if (auto renderer = GetComponent<Platform::Renderer>())
    if (auto material = renderer->Material()) material->SetMainTexture(texture);
}

Platform::Ref<BlockAppearingBehaviour> BuildingBlockBehaviour::AppearingBehaviour() const {
  return GetComponent<BlockAppearingBehaviour>();
}

void BuildingBlockBehaviour::SetUnconstructed() {
  if (auto appearing = AppearingBehaviour())
    appearing->SetUnconstructed();
  else
    GameObject()->SetActive(false);
}

bool BuildingBlockBehaviour::Appear(std::function<void()> onEnd) {
  auto appearing = AppearingBehaviour();
  // On false the callback is dropped without being called, so the caller has to finish the placing
  // itself.
  if (!appearing) return false;
  appearing->Appear(std::move(onEnd));
  return true;
}

}  // namespace Velmoor::App::Citylife
