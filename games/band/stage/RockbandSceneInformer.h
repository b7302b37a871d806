#pragma once
// One location's stage, cloned under the game's root object: the audience, the curtains (made
// anew closed or opening from their template), the spotlight over one musician, the darkening
// overlay of the light and the stage events the location's template binds to its effects.
//
// At creation the spotlight is hidden and the end-level collider switched off. With the light off
// the musicians are tinted `_musicianDarkTint`; the one under the spotlight stays white.
// Destroying the stage destroys its curtains too. Main thread only.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/animation/Animator.h"
#include "platform/assets/InspectorEvent.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Color.h"
#include "platform/physics/2d/CircleCollider2D.h"
#include "platform/ui/events/EventInterfaces.h"
#include "shell/app/ui/WindowInformer.h"

namespace Platform {
class PointerEventData;
}

namespace Velmoor::App::Rockband {

class MusicianController;
class RockbandSceneController;

class RockbandSceneInformer final : public MonoControllerInformerBase<RockbandSceneController>,
                                    public Platform::IPointerDownHandler {
 public:
  // Glide time of the spotlight from one musician to another.
  static constexpr float ProjectorMoveDuration = 0.66f;

  RockbandSceneInformer() = default;
  ~RockbandSceneInformer() override;

  const Platform::Ref<Platform::Sprite>& SceneSprite() const noexcept { return _sceneSprite; }
  const std::string& SceneTitleTid() const noexcept { return _sceneTitleTid; }
  const Platform::Ref<Platform::CircleCollider2D>& EndLevelTransitionCollider() const noexcept {
    return _endLevelTransitionCollider;
  }
  const Platform::Ref<Platform::GameObject>& Curtains() const noexcept { return _curtains; }
  const Platform::Ref<Platform::Animator>& CurtainsAnimator() const noexcept {
    return _curtainsAnimator;
  }
  const Platform::Ref<Platform::GameObject>& Projector() const noexcept { return _projector; }
  const std::shared_ptr<MusicianController>& HighlightedMusician() const noexcept {
    return _highlightedMusician;
  }

  bool IsLightOn() const noexcept { return _isLightOn; }
  // The overlay shows the dark; every musician of the game is tinted for it.
  void SetIsLightOn(bool value);

  void ShowProjector();
  void HideProjector();
  void ShowProjectorForMusician(const std::shared_ptr<MusicianController>& musician);
  void HighlightMusician(const std::shared_ptr<MusicianController>& musician);

  void EnableCurtains();
  void OpenCurtains();
  void CloseCurtains();

  void SetCrowdEnabled(bool enabled);
  void CrowdCome();
  void CrowdOut();
  void CrowdHipe(std::int32_t level);

  void OnLevelStarted();
  void OnConcertStarted();
  void OnConcertEnded();
  void StartSuccess();
  void StartCelebration();
  void EndCelebration();
  void OnMusicianCorrectChoice(std::int32_t stepIndex);

  // A pointer-down on the stage: the controller's SceneClicked.
  void OnPointerDownCalled(Platform::PointerEventData& eventData);
  void OnPointerDown(Platform::PointerEventData& eventData) override;

  // The document's fields.
  Platform::Ref<Platform::Sprite> _sceneSprite;
  std::string _sceneTitleTid;
  Platform::Ref<Platform::Animator> _crowdAnimator;
  Platform::Ref<Platform::CircleCollider2D> _endLevelTransitionCollider;
  Platform::Ref<Platform::GameObject> _curtainsPrefab;
  Platform::Ref<Platform::GameObject> _projector;
  Platform::Ref<Platform::GameObject> _darkLightBackOverlay;
  Platform::Color _musicianDarkTint{0.5f, 0.5f, 0.5f, 1.0f};
  Platform::InspectorEvent<> _onConcertStarted;
  Platform::InspectorEvent<> _onConcertEnded;
  Platform::InspectorEvent<> _onSuccessStart;
  Platform::InspectorEvent<> _onCelebrationStart;
  Platform::InspectorEvent<> _onCelebrationEnd;
  Platform::InspectorEvent<> _onMusicianCorrectOne;
  Platform::InspectorEvent<> _onMusicianCorrectTwo;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void TintAll(const Platform::Color& tint) const;
  void RecreateCurtains();

  Platform::Ref<Platform::GameObject> _curtains;
  Platform::Ref<Platform::Animator> _curtainsAnimator;
  std::shared_ptr<MusicianController> _highlightedMusician;
  bool _isLightOn = false;
};

}  // namespace Velmoor::App::Rockband
