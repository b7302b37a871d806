#pragma once
// The hangar's scene object: its 3D camera, the rocket holder (the rocket's bottom stands at its
// position), the ring of candidate parts for the edited slot, the pool of parked part objects,
// the selection frame, the hologram templates and the sounds. The controller drives it.
//
// Ring geometry (radians; n entries, P the edited slot's world position): entry j, counted from
// the front, stands at angle a = 2π·j/n (plus the swipe's accumulated angle while a swipe runs),
// at P + (R·cos(a + π/2), 0, R·sin(a + π/2) − R), so the front stands at P and the ring's centre
// R behind it, with scale 1 − d/180 (d the angle in degrees folded into [0, 180]). R is
// OptionsItemsRadius below 10 entries, OptionsItemsRadius · n / 8 from 10 on.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "framework/engine/sound/AudioInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tween.h"
#include "shell/app/ui/WindowInformer.h"

namespace Platform {
class AudioClip;
class Camera;
class PointerEventData;
class Transform;
}  // namespace Platform

namespace Quarn::Sound {
class LocalizedAudioClipSound;
}

namespace Velmoor::App::Zorbit {

class ZorbitHangarController;
class ZorbitHangarItemControlComponent;
class ZorbitRocketItem;

class ZorbitHangarInformer final : public MonoControllerInformerBase<ZorbitHangarController> {
 public:
  static constexpr float kAnimationDuration = 0.3f;

  ZorbitHangarInformer() = default;

  // Remembers the camera's start position; in the tutorial plays the opening voice line.
  void Init();
  // Fades the opening voice line out over 0.5 s.
  void StopCurrentTutorialSound();
  // Stacks the slots' parts from the bottom slot up on the rocket holder; with instantiateParts,
  // each slot first gets a fresh part object for its template, kept as Selected and Hologram.
  void UpdateRocket(bool instantiateParts);
  // A part object for the template under `parent`, activated.
  Platform::Ref<ZorbitRocketItem> AddPart(const Platform::Ref<Platform::Transform>& parent,
                                          const Platform::Ref<ZorbitRocketItem>& partTemplate);
  // A pooled object named as the template (left where it is in the hierarchy), else a clone
  // under `parent` with its click collider, named exactly as the template.
  Platform::Ref<ZorbitRocketItem> GetFreePartForEditOrCreateNew(
      const Platform::Ref<ZorbitRocketItem>& partTemplate,
      const Platform::Ref<Platform::Transform>& parent);
  // The part on the first collider the pointer's ray hits through the hangar camera.
  Platform::Ref<ZorbitRocketItem> GetClickedPart(const Platform::PointerEventData& pointerData);
  Platform::Ref<ZorbitRocketItem> GetClickedPart(const Platform::Vector3& screenPosition);
  // Under the pool holder, deactivated, pooled.
  void ReleasePart(const Platform::Ref<ZorbitRocketItem>& part);
  // Under the rocket holder, turned to rest; see the controller's mounting.
  void ParkPart(const Platform::Ref<ZorbitRocketItem>& part);
  void ShowAvailableDetails(bool changeSection);
  void StopTweens();
  void SelectItem(const Platform::Ref<ZorbitRocketItem>& part);
  float GetAngle(std::int32_t index, bool withDelta) const;
  Platform::Vector3 GetItemPosition(float angle) const;
  static Platform::Vector3 GetItemScale(float angle);
  void SetItemProperties(const Platform::Ref<ZorbitRocketItem>& part, std::int32_t index);
  void RotateParts(float angle);
  void RemoveHologram();
  void StartRotateParts();
  // The ring index of the entry nearest to the edited slot (the lower index on a tie); -1 when
  // the ring is empty.
  std::int32_t FindNearestItem() const;
  void EndRotateParts();
  void HideOldParts();
  // Lays out the ring for the edited slot; the ring index of the mounted part (0 when none).
  std::int32_t StartEditSection();
  // Turns the rocket holder about its vertical axis by `angle` degrees.
  void RotateRocket(float angle);
  float RingRadius() const;

  const std::vector<Platform::Ref<ZorbitRocketItem>>& CurrentRocketOpinionItems() const noexcept {
    return _currentRocketOpinionItems;
  }
  std::int32_t CurrentRocketOpinionCount() const noexcept {
    return static_cast<std::int32_t>(_currentRocketOpinionItems.size());
  }
  const std::vector<Platform::Ref<ZorbitRocketItem>>& Pool() const noexcept {
    return _rocketItemsPool;
  }
  Platform::Vector3 CurrentPartPosition() const noexcept { return _currentPartPosition; }
  float DeltaAngle() const noexcept { return _deltaAngle; }
  const Quarn::Sound::AudioInfo& OpeningVoice() const noexcept { return _tutorialVoice; }

  std::function<void(ZorbitHangarInformer&, const Platform::Ref<ZorbitRocketItem>&)>
      OnPartRotationSelectionEnd;

  // The template's fields.
  Platform::Ref<Platform::Camera> Camera;
  Platform::Ref<Platform::GameObject> Selection;
  Platform::Ref<Platform::Transform> RocketHolder;
  Platform::Ref<Platform::Transform> PartsHolder;
  Platform::Ref<Platform::Transform> ObjectPoolHolder;
  Platform::Ref<ZorbitHangarItemControlComponent> ItemControlPrefab;
  Platform::Color LockedItemColor{0.35f, 0.35f, 0.4f, 1.0f};
  Platform::Ref<ZorbitRocketItem> BlueprintCommandCenter;
  Platform::Ref<ZorbitRocketItem> BlueprintFuelTank;
  Platform::Ref<ZorbitRocketItem> BlueprintEngine;
  Platform::Ref<Platform::AudioClip> CancelSound;
  Platform::Ref<Platform::AudioClip> LockedSound;
  Platform::Ref<Platform::AudioClip> AcceptableSound;
  Platform::Ref<Quarn::Sound::LocalizedAudioClipSound> TutorialLetsAssembleRocket;
  Platform::Ref<Quarn::Sound::LocalizedAudioClipSound> TutorialClickAgain;
  Platform::Ref<Quarn::Sound::LocalizedAudioClipSound> TutorialWellDone;
  Platform::Ref<Quarn::Sound::LocalizedAudioClipSound> TutorialWowCoolRocket;
  std::int32_t OptionsCountMin = 6;
  float OptionsItemsRadius = 5.0f;

  // Plays one of the plain clips once.
  static void PlayClip(const Platform::Ref<Platform::AudioClip>& clip);
  // Fades the opening line out, then plays `line` (the later lines are never stopped).
  void PlayTutorialLine(const Platform::Ref<Quarn::Sound::LocalizedAudioClipSound>& line);

 protected:
  void OnDestroy() override;

 private:
  bool IsTutorial() const;

  std::vector<Platform::Ref<ZorbitRocketItem>> _rocketItemsPool;
  std::vector<Platform::Ref<ZorbitRocketItem>> _currentRocketOpinionItems;
  Platform::Vector3 _currentPartPosition;
  Platform::Vector3 _defaultCameraPosition;
  Platform::Tween _cameraTween;
  Platform::Tween _selectionScaleTween;
  Platform::Tween _selectionMoveTween;
  Quarn::Sound::AudioInfo _tutorialVoice;
  bool _isClickAgainPlayed = false;
  bool _isWellDonePlayed = false;
  float _deltaAngle = 0.0f;
};

}  // namespace Velmoor::App::Zorbit
