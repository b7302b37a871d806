#pragma once
// One musician on stage, cloned from its level slot's template: its animations (bool "IsPlaying",
// triggers "RockIt", "Win", "Fail" on the first animator of its children), its tint for the
// stage's light and the pictures the melody panel and the map show of it. A pointer-down on it
// is the controller's CommandClick.
//
// Tinting a skeleton musician clones the materials its renderer draws with once and tints the
// clones; a sprite musician's colour is set on every call. Without an animator animations do
// nothing; without either renderer tints do nothing. Main thread only.

#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/math/Color.h"
#include "platform/render/Material.h"
#include "platform/ui/events/EventInterfaces.h"
#include "platform/ui/graphics/Image.h"
#include "shell/app/ui/WindowInformer.h"

namespace Platform {
class PointerEventData;
}

namespace Velmoor::App::Rockband {

class MusicianController;

class MusicianInformer final : public MonoControllerInformerBase<MusicianController>,
                               public Platform::IPointerDownHandler {
 public:
  static constexpr const char* IsPlayingParameter = "IsPlaying";
  static constexpr const char* RockItTrigger = "RockIt";
  static constexpr const char* WinTrigger = "Win";
  static constexpr const char* FailTrigger = "Fail";

  MusicianInformer() = default;

  const std::string& Instrument() const noexcept { return _instrument; }
  const Platform::Ref<Platform::Sprite>& AvatarSprite() const noexcept { return _avatarSprite; }
  const Platform::Ref<Platform::Image>& InstrumentIcon() const noexcept { return _instrumentIcon; }
  const Platform::Ref<Platform::Animator>& MusicianAnimator() const noexcept { return _animator; }
  // The override materials made by the first tint of a skeleton musician.
  const std::vector<Platform::Ref<Platform::Material>>& SkeletonMaterials() const noexcept {
    return _skeletonMaterials;
  }

  void IdleCalm();
  void Play();
  void RockIt();
  void Win();
  void Fail();
  void SetTintColor(const Platform::Color& tint);

  void OnPointerDownCalled(Platform::PointerEventData& eventData);
  void OnPointerDown(Platform::PointerEventData& eventData) override;

  // The document's fields.
  std::string _instrument;
  Platform::Ref<Platform::Sprite> _avatarSprite;
  Platform::Ref<Platform::Image> _instrumentIcon;

 protected:
  void Awake() override;

 private:
  Platform::Ref<Platform::Animator> _animator;
  std::vector<Platform::Ref<Platform::Material>> _skeletonMaterials;
  bool _materialsMade = false;
};

}  // namespace Velmoor::App::Rockband
