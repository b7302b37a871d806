#include "games/city/world/CitylifePanelItem.h"

#include "games/city/world/CitylifeViewController.h"

namespace Velmoor::App::Citylife {

void CitylifePanelItem::Initialize(const std::shared_ptr<CitylifeViewController>& viewController,
                                   const MiniGameConfig& entry, bool enabled) {
  _viewController = viewController;
  _kind = ContentKind::MiniGame;
  _miniGame = &entry;
  SetEnabled(enabled);
}

void CitylifePanelItem::Initialize(const std::shared_ptr<CitylifeViewController>& viewController,
                                   const Platform::Ref<CitylifeSelectableLevel>& blueprint,
                                   bool enabled) {
  _viewController = viewController;
  _kind = ContentKind::Blueprint;
  _blueprint = blueprint;
  SetEnabled(enabled);
}

void CitylifePanelItem::Initialize(const std::shared_ptr<CitylifeViewController>& viewController,
                                   const std::shared_ptr<CraneCitylifeMinigameController>& craneGame,
                                   const BlockStyle* style, bool enabled) {
  _viewController = viewController;
  _kind = ContentKind::BlockStyle;
  _craneMinigameController = craneGame;
  _style = style;
  SetEnabled(enabled);
}

void CitylifePanelItem::SetEnabled(bool enabled) { _isEnabled = enabled; }

void CitylifePanelItem::OnClicked() {
  if (!_isEnabled) return;
  Clicked.Raise(*this);
}

}  // namespace Velmoor::App::Citylife
