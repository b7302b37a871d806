/*
 * Carries out the stage effects: tints, spotlight, curtains, crowd triggers and template events.
 * _isLightOn decides the tint in every path, and _highlightedMusician remembers whom to dim again
 * when the spotlight goes. Musicians are not stored here but reached through the controller and
 * its game, so tinting does nothing until both exist. Curtains are cloned afresh for enabling and
 * opening, while closing works on the clone already there.
 */
#include "games/band/stage/RockbandSceneInformer.h"

#include "framework/engine/EngineUtil.h"
#include "games/band/flow/RockBandLevel.h"
#include "games/band/flow/RockbandController.h"
#include "games/band/stage/MusicianController.h"
#include "games/band/stage/MusicianInformer.h"
#include "games/band/stage/RockbandSceneController.h"
#include "platform/engine/Transform.h"
#include "platform/render/Renderer.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"

namespace Velmoor::App::Rockband {

namespace {

const Platform::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// Template references may be unset; such an object is simply skipped.
void SetActive(const Platform::Ref<Platform::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

RockbandSceneInformer::~RockbandSceneInformer() = default;

void RockbandSceneInformer::Awake() {
  MonoControllerInformerBase::Awake();
  SetActive(_projector, false);
  if (_endLevelTransitionCollider) _endLevelTransitionCollider->SetEnabled(false);
}

// The curtains usually hang under the game's root rather than under this object, so they would
// outlive the stage if not destroyed here. The glide is killed so that no tween is left running on
// the spotlight.
void RockbandSceneInformer::OnDestroy() {
  if (_curtains) Quarn::Engine::EngineUtil::DestroyObject(_curtains);
  if (_projector) Platform::Tweens::Kill(Platform::Ref<Platform::Object>(_projector->Transform()));
}

void RockbandSceneInformer::TintAll(const Platform::Color& tint) const {
  const auto controller = Controller();
  const auto game = controller ? controller->GameController() : nullptr;
  if (!game) return;
  for (const auto& musician : game->Musicians())
    if (musician) musician->SetTintColor(tint);
}

// The flag is stored even when no musician can be reached; OnLevelStarted applies the tint again
// from it.
void RockbandSceneInformer::SetIsLightOn(bool value) {
  _isLightOn = value;
  SetActive(_darkLightBackOverlay, !value);
  TintAll(value ? kWhite : _musicianDarkTint);
}

void RockbandSceneInformer::OnLevelStarted() { TintAll(_isLightOn ? kWhite : _musicianDarkTint); }

void RockbandSceneInformer::ShowProjector() { SetActive(_projector, true); }

void RockbandSceneInformer::HideProjector() {
  SetActive(_projector, false);
  // The highlighted musician was left white, so with the light off it goes back to the dark tint
  // like the rest. With the light on it is already white.
  if (_highlightedMusician && !_isLightOn) {
    if (const auto& view = _highlightedMusician->Informer()) view->SetTintColor(_musicianDarkTint);
  }
  _highlightedMusician = nullptr;
}

// A null musician or a missing spotlight leaves the current highlight unchanged.
void RockbandSceneInformer::ShowProjectorForMusician(
    const std::shared_ptr<MusicianController>& musician) {
  if (!musician || !_projector) return;
  _highlightedMusician = musician;
  // Without an info the spotlight falls back to the origin at scale 1.
  const MusicianInfo* info = musician->Info();
  const Platform::Vector3 position = info ? info->ProjectorPosition() : Platform::Vector3{};
  const Platform::Vector3 scale = info ? info->ProjectorScale() : Platform::Vector3{1, 1, 1};
  const Platform::Ref<Platform::Transform> projector = _projector->Transform();
  // An earlier glide may still be running and would pull against the new one.
  Platform::Tweens::Kill(Platform::Ref<Platform::Object>(projector));
  // A visible spotlight glides across; a hidden one is placed at once, so it does not sweep in
  // from its last position.
  if (_projector->ActiveSelf()) {
    Platform::Tweens::Move(projector, position, ProjectorMoveDuration);
    Platform::Tweens::Scale(projector, scale, ProjectorMoveDuration);
  } else {
    _projector->SetActive(true);
    projector->SetPosition(position);
    projector->SetLocalScale(scale);
  }
  const auto& view = musician->Informer();
  if (!view) return;
  const auto musicianRenderer = view->GetComponentInChildren<Platform::Renderer>(true);
  const auto projectorRenderer = _projector->GetComponentInChildren<Platform::Renderer>(true);
  // One below the musician's order draws the light just behind the figure: order 5 gives 4.
  if (musicianRenderer && projectorRenderer)
    projectorRenderer->SetSortingOrder(musicianRenderer->SortingOrder() - 1);
}

// Retints the whole band, so going from one musician to the next needs no HideProjector between.
// With the light on, tints are left alone.
void RockbandSceneInformer::HighlightMusician(const std::shared_ptr<MusicianController>& musician) {
  ShowProjectorForMusician(musician);
  if (_isLightOn || !musician) return;
  const auto controller = Controller();
  const auto game = controller ? controller->GameController() : nullptr;
  if (!game) return;
  for (const auto& view : game->Musicians()) {
    if (!view) continue;
    view->SetTintColor(view == musician->Informer() ? kWhite : _musicianDarkTint);
  }
}

// Both references are cleared first, so without a prefab CloseCurtains finds no animator and does
// nothing.
void RockbandSceneInformer::RecreateCurtains() {
  if (_curtains) Quarn::Engine::EngineUtil::DestroyObject(_curtains);
  _curtains = nullptr;
  _curtainsAnimator = nullptr;
  if (!_curtainsPrefab) return;
  const auto controller = Controller();
  const auto game = controller ? controller->GameController() : nullptr;
  const auto root = game && game->Informer() ? game->Informer()->Transform() : Transform();
  _curtains = Platform::Object::Instantiate(_curtainsPrefab, root, false);
  _curtainsAnimator = _curtains->GetComponentInChildren<Platform::Animator>(true);
  _curtains->SetActive(true);
}

void RockbandSceneInformer::EnableCurtains() { RecreateCurtains(); }

void RockbandSceneInformer::OpenCurtains() {
  // A fresh clone makes "Open" start from the animator's initial state, whatever the old curtains
  // were doing.
  RecreateCurtains();
  if (_curtainsAnimator) _curtainsAnimator->SetTrigger("Open");
}

void RockbandSceneInformer::CloseCurtains() {
  if (_curtainsAnimator) _curtainsAnimator->SetTrigger("Close");
}

void RockbandSceneInformer::SetCrowdEnabled(bool enabled) {
  if (_crowdAnimator) _crowdAnimator->GameObject()->SetActive(enabled);
}

void RockbandSceneInformer::CrowdCome() {
  if (_crowdAnimator) _crowdAnimator->SetTrigger("Come");
}

void RockbandSceneInformer::CrowdOut() {
  if (_crowdAnimator) _crowdAnimator->SetTrigger("Out");
}

void RockbandSceneInformer::CrowdHipe(std::int32_t level) {
  if (_crowdAnimator) _crowdAnimator->SetInteger("State", level);
}

void RockbandSceneInformer::OnConcertStarted() {
  _onConcertStarted.Invoke();
  // The controller's constructor left the crowd hidden, so it is activated before it gets the
  // "Come" trigger.
  SetCrowdEnabled(true);
  CrowdCome();
}

void RockbandSceneInformer::OnConcertEnded() { _onConcertEnded.Invoke(); }
void RockbandSceneInformer::StartSuccess() { _onSuccessStart.Invoke(); }
void RockbandSceneInformer::StartCelebration() { _onCelebrationStart.Invoke(); }
void RockbandSceneInformer::EndCelebration() { _onCelebrationEnd.Invoke(); }

// Step indexes count from 0; steps from 2 on have no event.
void RockbandSceneInformer::OnMusicianCorrectChoice(std::int32_t stepIndex) {
  if (stepIndex == 0) _onMusicianCorrectOne.Invoke();
  if (stepIndex == 1) _onMusicianCorrectTwo.Invoke();
}

void RockbandSceneInformer::OnPointerDownCalled(Platform::PointerEventData& eventData) {
  if (const auto controller = Controller()) controller->CommandClick(eventData);
}

void RockbandSceneInformer::OnPointerDown(Platform::PointerEventData& eventData) {
  OnPointerDownCalled(eventData);
}

}  // namespace Velmoor::App::Rockband
