/*
 * Gives the scene props their behaviour: the napkin swaps two sprites, the spice follows the
 * pointer and the guest's handler turns animation events into voice sounds. Sprites, sounds and
 * the drag point may be left unset, and the step that uses them is then skipped.
 */
#include "games/cafe/CafeSceneProps.h"

#include "framework/engine/sound/SoundUtil.h"
#include "games/cafe/CafeCharacterDescriptor.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/events/PointerEventData.h"

namespace Velmoor::Cafe {

namespace {

void Play(const Platform::Ref<Quarn::Sound::Sound>& sound) {
  if (sound) Quarn::Sound::SoundUtil::PlayInstance(sound, std::nullopt, 0.0f, std::nullopt, 1.0f);
}

}  // namespace

void Napkin::SetDirty() {
  // The flag is set whether or not the sprites exist, so IsDirty holds even for a napkin without
  // pictures.
  _isDirty = true;
  if (_dirtySprite) _dirtySprite->SetEnabled(true);
  if (_cleanSprite) _cleanSprite->SetEnabled(false);
}

void Napkin::SetClean() {
  _isDirty = false;
  if (_dirtySprite) _dirtySprite->SetEnabled(false);
  if (_cleanSprite) _cleanSprite->SetEnabled(true);
}

void CafeSpice::OnDragStart(Platform::PointerEventData& eventData) {
  const Platform::Ref<Platform::Camera> camera = eventData.PressEventCamera();
  if (!camera) return;
  const Platform::Vector2 screen = eventData.Position();
  const Platform::Vector3 pointer = camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
  const Platform::Vector3 position = Transform()->Position();
  // The offset is measured from the prop's origin to the drag point. With the prop at (2, 3) and
  // the drag point at (2.5, 4) it is (0.5, 1); a pointer at (5, 5) then puts the prop at (4.5, 4)
  // and the drag point at (5, 5). Without a drag point the origin itself goes under the pointer.
  const Platform::Vector3 offset =
      _dragPoint ? _dragPoint->Position() - position : Platform::Vector3::Zero();
  Transform()->SetPosition({pointer.x - offset.x, pointer.y - offset.y, position.z});
}

void CafeCharacterAnimationTriggersHandler::Hello() {
  if (CharacterDescriptor) Play(CharacterDescriptor->HelloSound);
}
void CafeCharacterAnimationTriggersHandler::Cool() {
  if (CharacterDescriptor) Play(CharacterDescriptor->CoolSound);
}
void CafeCharacterAnimationTriggersHandler::GoodAppetit() {
  if (CharacterDescriptor) Play(CharacterDescriptor->GoodAppetiteSound);
}
// Animations call these handlers by name, so both spellings must stay; they play the same sound.
void CafeCharacterAnimationTriggersHandler::GoodAppetite() { GoodAppetit(); }
void CafeCharacterAnimationTriggersHandler::ThankYou() {
  if (CharacterDescriptor) Play(CharacterDescriptor->ThankYouSound);
}

}  // namespace Velmoor::Cafe
