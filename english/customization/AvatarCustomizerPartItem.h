#pragma once
// One item button of the customization window: the item's icon over a background that tells
// its state (locked, worn before, earned and never worn, worn now) and the new-item mark while
// it was never worn.

#include "english/avatar/AvatarDescription.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Object.h"
#include "platform/engine/math/Color.h"

namespace Platform {
class Button;
class GameObject;
class Image;
class Sprite;
}  // namespace Platform

namespace Velmoor::App::Wordvale {

class AvatarCustomizerPartItem final : public Platform::MonoBehaviour {
 public:
  AvatarCustomizerPartItem() = default;

  // Remembers the item and shows its shop sprite as the icon.
  void Initialize(const Platform::Ref<Wordvale::AvatarPartDescription>& description);
  void SetState(PartState state);
  void Select();
  void Deselect();
  // The mark exactly while OpenedNew; a worn item white on the selected sprite; otherwise by
  // state: Blocked tinted on the block sprite, Opened white on the open sprite, Award and
  // OpenedNew white on the open-new sprite.
  void Redraw();

  // The item shown.
  const Platform::Ref<Wordvale::AvatarPartDescription>& PartDescription() const noexcept {
    return description_;
  }
  PartState State() const noexcept { return _partState; }
  bool Selected() const noexcept { return _selected; }
  // The template's button (none when it has none).
  Platform::Ref<Platform::Button> Button() const;

  Platform::Ref<Platform::Image> _iconImage;
  Platform::Ref<Platform::Image> _backgroundImage;
  Platform::Ref<Platform::GameObject> _signMark;
  Platform::Ref<Platform::Sprite> _blockItemSprite;
  Platform::Ref<Platform::Sprite> _openItemSprite;
  Platform::Ref<Platform::Sprite> _openNewItemSprite;
  Platform::Ref<Platform::Sprite> _openSelectedItemSprite;
  Platform::Color _blockedIconColor{0.5f, 0.5f, 0.5f, 1.0f};
  bool _selected = false;
  PartState _partState = PartState::Blocked;

 private:
  Platform::Ref<Wordvale::AvatarPartDescription> description_;
};

}  // namespace Velmoor::App::Wordvale
