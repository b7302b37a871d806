/*
 * Keeps an item's state and its selection apart and derives the look from both. SetState, Select
 * and Deselect change one value and then call Redraw, which sets the mark, tint and background
 * anew.
 */
#include "english/customization/AvatarCustomizerPartItem.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Image.h"

namespace Velmoor::App::Wordvale {

void AvatarCustomizerPartItem::Initialize(
    const Platform::Ref<Wordvale::AvatarPartDescription>& description) {
  description_ = description;
  // Without a description the icon keeps its earlier sprite.
  if (_iconImage && description_) _iconImage->SetSprite(description_->ShopSprite());
}

void AvatarCustomizerPartItem::SetState(PartState state) {
  _partState = state;
  Redraw();
}

void AvatarCustomizerPartItem::Select() {
  _selected = true;
  Redraw();
}

void AvatarCustomizerPartItem::Deselect() {
  // The state was untouched by Select, so the item returns to the look of its state, for instance
  // Blocked with its tint.
  _selected = false;
  Redraw();
}

void AvatarCustomizerPartItem::Redraw() {
  if (_signMark) _signMark->SetActive(_partState == PartState::OpenedNew);
  Platform::Color tint = Platform::Color(1, 1, 1, 1);
  Platform::Ref<Platform::Sprite> background;
  // Selection outranks the state: a selected Blocked item is drawn white, not tinted.
  if (_selected) {
    background = _openSelectedItemSprite;
  } else {
    switch (_partState) {
      case PartState::Blocked:
        tint = _blockedIconColor;
        background = _blockItemSprite;
        break;
      case PartState::Opened:
        background = _openItemSprite;
        break;
      case PartState::Award:
      case PartState::OpenedNew:
        background = _openNewItemSprite;
        break;
    }
  }
  if (_iconImage) _iconImage->SetColor(tint);
  if (_backgroundImage) _backgroundImage->SetSprite(background);
}

Platform::Ref<Platform::Button> AvatarCustomizerPartItem::Button() const {
  return GameObject()->GetComponent<Platform::Button>();
}

}  // namespace Velmoor::App::Wordvale
