/*
 * Fills one panel button with its choice and turns a tap on it into a command. Each Initialize
 * overload records the kind of choice with its data, sets the picture when there is one, and ends
 * in SetEnabled. OnClicked later reads that kind to pick the receiver: mini-games and blueprints
 * go to the screen's controller, block styles straight to the crane game. Both receivers are held
 * weakly, so a button that outlives them still raises Clicked but passes nothing on.
 */
#include "games/city/world/CitylifePanelItem.h"

#include "framework/engine/assets/AssetProvider.h"
#include "games/city/CitylifeConfig.h"
#include "games/city/CitylifeSelectableLevel.h"
#include "games/city/world/CitylifeViewController.h"
#include "games/city/world/detail/CityWorldNeighbours.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Material.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Image.h"

namespace Velmoor::App::Citylife {

// Keeps the address of entry, not a copy, so the config must stay in place for as long as the
// button can be tapped.
void CitylifePanelItem::Initialize(const std::shared_ptr<CitylifeViewController>& viewController,
                                   const MiniGameConfig& entry, bool enabled) {
  _viewController = viewController;
  _kind = ContentKind::MiniGame;
  _miniGame = &entry;
  if (_image) _image->SetSprite(entry.Sprite);
  SetEnabled(enabled);
}

void CitylifePanelItem::Initialize(const std::shared_ptr<CitylifeViewController>& viewController,
                                   const Platform::Ref<CitylifeSelectableLevel>& blueprint,
                                   bool enabled) {
  _viewController = viewController;
  _kind = ContentKind::Blueprint;
  _blueprint = blueprint;
  if (_image && blueprint)
    _image->SetSprite(Quarn::Engine::AssetProvider::Get(blueprint->IconReference));
  SetEnabled(enabled);
}

void CitylifePanelItem::Initialize(
    const std::shared_ptr<CitylifeViewController>& viewController,
    const std::shared_ptr<CraneCitylifeMinigameController>& craneGame, const BlockStyle* style,
    bool enabled) {
  _viewController = viewController;
  _kind = ContentKind::BlockStyle;
  _craneMinigameController = craneGame;
  _style = style;
  // The rect spans the whole texture: one of 256 x 128 gives Rect(0, 0, 256, 128). Without a style
  // or a texture the template's own picture stays.
  if (_image && style != nullptr) {
    if (const Platform::Ref<Platform::Texture2D> texture = detail::StyleTexture(*style))
      _image->SetSprite(
          Platform::Sprite::Create(texture,
                                   Platform::Rect(0, 0, static_cast<float>(texture->Width()),
                                                  static_cast<float>(texture->Height())),
                                   {0.5f, 0.5f}, 100.0f));
  }
  SetEnabled(enabled);
}

void CitylifePanelItem::SetEnabled(bool enabled) {
  _isEnabled = enabled;
  // Only the look changes here; the Button component stays interactable, and it is OnClicked that
  // ignores the tap.
  if (_image)
    _image->SetMaterial(enabled ? Platform::Ref<Platform::Material>() : _grayScaleMaterial);
}

void CitylifePanelItem::SetReacting(bool reacting) {
  _isReacting = reacting;
  for (const auto& button : GetComponentsInChildren<Platform::Button>(true))
    button->SetInteractable(reacting);
}

void CitylifePanelItem::OnClicked() {
  if (!_isEnabled || !_isReacting) return;
  // Raised ahead of the command, so the view's subscriber takes the hint away before the choice
  // can rebuild the panel.
  Clicked.Raise(*this);
  const auto viewController = _viewController.lock();
  switch (_kind) {
    case ContentKind::MiniGame:
      if (viewController && _miniGame != nullptr) viewController->CommandSelectMinigame(*_miniGame);
      break;
    case ContentKind::Blueprint:
      if (viewController && _blueprint) viewController->CommandSelectBlueprint(_blueprint);
      break;
    case ContentKind::BlockStyle:
      if (const auto crane = _craneMinigameController.lock(); crane && _style != nullptr)
        detail::SelectBlockStyle(*crane, *_style);
      break;
    case ContentKind::None:
      break;
  }
}

}  // namespace Velmoor::App::Citylife
