/*
 * Stages one block at a time for the crane game. PrepareStage hides the real block, remembers
 * where it stands and offers a see-through copy; a press on the copy goes to the controller, and
 * PlaceCurrentPart then brings the real block in and reports back once it stands. The current part
 * and its remembered position are set in PrepareStage alone, so it has to run before placing,
 * hiding or redoing, which do nothing without a part. StartView comes before the first stage
 * because the camera later returns to the pose it saves.
 */
#include "games/city/building/CraneCitylifeMinigameInformer.h"

#include "framework/engine/Extensions.h"
#include "framework/engine/sound/SoundUtil.h"
#include "games/city/CitylifeStateData.h"
#include "games/city/building/BuildingBlockBehaviour.h"
#include "games/city/building/BuildingPlacement.h"
#include "games/city/building/CraneCitylifeMinigameController.h"
#include "games/city/building/detail/CityAccess.h"
#include "games/city/flow/CityController.h"
#include "games/city/flow/CityInformer.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Plane.h"
#include "platform/engine/math/Ray.h"
#include "platform/physics/3d/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/events/BaseEventData.h"
#include "platform/ui/events/EventTrigger.h"

namespace Velmoor::App::Citylife {

namespace {

using Platform::Ref;
using Platform::Vector3;

// The box around every renderer of the object and below (none: a point at its position).
Platform::Bounds CombinedBounds(const Ref<Platform::GameObject>& object) {
  // True also takes in renderers on inactive children, so hidden pieces count towards the size.
  auto renderers = object->GetComponentsInChildren<Platform::Renderer>(true);
  if (renderers.empty()) return Platform::Bounds(object->Transform()->Position(), Vector3::Zero());
  // Starts from a real renderer's box, not an empty one at the origin: a block spanning 4 to 6
  // would otherwise grow to 0 to 6.
  Platform::Bounds bounds = renderers.front()->Bounds();
  for (const auto& renderer : renderers) bounds.Encapsulate(renderer->Bounds());
  return bounds;
}

// Returns a reference to one of its arguments, so pass members that outlive the use, not
// temporaries.
const Ref<Quarn::Sound::Sound>& Either(const Ref<Quarn::Sound::Sound>& own,
                                       const Ref<Quarn::Sound::Sound>& fallback) {
  return own ? own : fallback;
}

}  // namespace

// Reads the saved flag alone; recorded blocks are not counted here.
bool CraneCitylifeMinigameInformer::IsCompleted(const CitylifeLevelData& record) const {
  return record.Complited;
}

// Looked up anew on each call, so it turns empty as soon as the controller or the city is gone.
// Callers have to check the result.
Ref<CityInformer> CraneCitylifeMinigameInformer::CityView() const {
  auto controller = Controller();
  return controller ? detail::CityViewOf(controller->City().get()) : Ref<CityInformer>();
}

// True while a block is being lowered on the tween. A block that appears by its own animation
// starts no such tween.
bool CraneCitylifeMinigameInformer::IsPlacing() const { return _placingTween.IsActive(); }

void CraneCitylifeMinigameInformer::StartView(const BuildingPlacement& placement) {
  // A second call keeps the crane already made and does not move it.
  if (_craneAnimator && !_craneClone) {
    _craneClone = Platform::Object::Instantiate(_craneAnimator, Transform(), false);
    _craneClone->Transform()->SetPosition(placement.CraneWorldPosition());
    _craneClone->Transform()->SetRotation(placement.CraneWorldRotation());
  }
  // The pose FocusCamera flies back to, so it is taken before any block can pull the camera away.
  auto city = CityView();
  if (city && city->CityCamera)
    _defaultCameraSettings = Quarn::Engine::CameraUtil::GetSettings(city->CityCamera);
  _startBuildingSoundInfo = Quarn::Sound::SoundUtil::PlayInstance(_startBuildingSound);
}

// With no part the ghost goes, but the current part stays as it was, so HideCurrentPart and
// ShowCurrentPartInPlace still act on the previous block.
void CraneCitylifeMinigameInformer::PrepareStage(const Ref<BuildingBlockBehaviour>& part) {
  DestroyGhost();
  if (!part) return;
  _currentPart = part;
  auto partObject = part->GameObject();
  partObject->SetActive(false);
  // The block has to be at rest in its final place here: this position is where the lowering ends
  // and where redo and OnExit put the block back.
  _currentPartOriginalPosition = part->Transform()->Position();

  _ghostPart = Platform::Object::Instantiate(partObject, Transform(), false);
  _ghostPart->Transform()->SetPosition(_currentPartOriginalPosition);
  // Kept unrotated until the collider is measured. Renderer bounds follow the world axes, so they
  // fit the collider's local axes only without rotation; the block's real rotation is applied at
  // the end.
  _ghostPart->Transform()->SetRotation(Platform::Quaternion::Identity());
  _ghostPart->SetActive(true);
  Platform::Tweens::PunchScale(_ghostPart->Transform(), {0.2f, 0.2f, 0.2f}, 0.33f, 2, 0.5f);

  auto trigger = _ghostPart->AddComponent<Platform::EventTrigger>();
  // The handler can outlive the view, so it checks this reference before using it.
  const Ref<CraneCitylifeMinigameInformer> self(this);
  Lib::Extensions::Extensions::AssignEventHandler<Platform::BaseEventData>(
      trigger, Platform::EventTriggerType::PointerDown,
      [self](const std::shared_ptr<Platform::BaseEventData>&) {
        if (self) self->OnPartClicked();
      });
  // The collider's centre is relative to the ghost, and extents are half sizes. A ghost at (10, 0,
  // 5) with bounds centred on (10, 1, 5) and extents (1, 1, 2) gets centre (0, 1, 0) and size (2,
  // 2, 4).
  const Platform::Bounds bounds = CombinedBounds(_ghostPart);
  auto collider = _ghostPart->AddComponent<Platform::BoxCollider>();
  collider->SetIsTrigger(true);
  collider->SetCenter(bounds.Center() - _ghostPart->Transform()->Position());
  collider->SetSize(bounds.Extents() * 2.0f);

  // Has to come before the new renderers are collected, since it clears that list too.
  DestroyGhostMaterials();
  _renderers = _ghostPart->GetComponentsInChildren<Platform::Renderer>(true);
  for (const auto& renderer : _renderers) {
    std::vector<Ref<Platform::Material>> materials;
    // One ghost material per slot, in the same order, so each part of the mesh keeps its own
    // texture. An empty slot still gets one, which keeps the later slots aligned.
    for (const auto& original : renderer->SharedMaterials()) {
      auto ghost = Platform::Material::Create(BuildingGhostMaterial);
      if (!ghost) continue;
      if (original) ghost->SetMainTexture(original->MainTexture());
      _ghostMaterials.push_back(ghost);
      materials.push_back(ghost);
    }
    // Without a ghost template the list stays empty and the copy keeps the block's normal
    // materials.
    if (!materials.empty()) renderer->SetSharedMaterials(std::move(materials));
  }
  _ghostPart->Transform()->SetRotation(part->Transform()->Rotation());
  FocusCamera(part);
}

// A block with its own camera pulls the view to it. The first block without one sends the view
// back to the saved pose; if nothing was focused, the camera is left alone.
void CraneCitylifeMinigameInformer::FocusCamera(const Ref<BuildingBlockBehaviour>& part) {
  auto camera = CityView();
  if (!camera) return;
  if (part->Camera) {
    _isPartFocused = true;
    camera->FlyToCamera(part->Camera, kFocusFlightDuration);
  } else if (_isPartFocused) {
    const Ref<CraneCitylifeMinigameInformer> self(this);
    // The flag drops when the flight back ends, not when it starts, so IsPartFocused stays true on
    // the way.
    camera->FlyToSettings(_defaultCameraSettings, kFocusFlightDuration, [self] {
      if (self) self->_isPartFocused = false;
    });
  }
}

void CraneCitylifeMinigameInformer::OnPartClicked() {
  if (auto controller = Controller()) controller->OnPartClicked();
}

// The block's own sound wins over the game's general one.
void CraneCitylifeMinigameInformer::PlayPartSound(bool start) {
  if (!_currentPart) return;
  if (start)
    _startPutBlockSoundInfo = Quarn::Sound::SoundUtil::PlayInstance(
        Either(_currentPart->StartPutBlockSound, _startPutBlockSound));
  else
    _endPutBlockSoundInfo = Quarn::Sound::SoundUtil::PlayInstance(
        Either(_currentPart->EndPutBlockSound, _endPutBlockSound));
}

// Without a current part it returns at once and onEnd is never called.
void CraneCitylifeMinigameInformer::PlaceCurrentPart(std::function<void()> onEnd) {
  const Ref<BuildingBlockBehaviour> part = _currentPart;
  if (!part) return;
  const Ref<CraneCitylifeMinigameInformer> self(this);
  auto finish = [self, onEnd = std::move(onEnd)] {
    if (!self) return;
    self->PlayPartSound(false);
    if (onEnd) onEnd();
  };
  // Handed over as a copy, because the lowering below needs finish as well. When Appear returns
  // true the block brings itself in, and the hook and the tween are skipped.
  const bool appears = part->Appear(finish);
  PlayPartSound(true);
  if (appears) return;

  auto city = CityView();
  auto partTransform = part->Transform();
  const float height = partTransform->Position().y;
  // With no city camera v stays equal to height, so the block starts just its own height above its
  // place: a vertical extent of 1.5 lifts it by 3.
  float v = height;
  if (city && city->CityCamera) {
    const auto& cityCamera = city->CityCamera;
    const Platform::Ray ray = cityCamera->ScreenPointToRay(Vector3(0.5f, 1.0f, 0.0f));
    const Platform::Plane plane(cityCamera->Transform()->Forward(), partTransform->Position());
    float enter = 0.0f;
    v = (plane.Raycast(ray, enter) ? ray.GetPoint(enter) : ray.origin).y;
  }
  part->GameObject()->SetActive(true);
  const float h = CombinedBounds(part->GameObject()).Extents().y;
  if (!_hookClone && _hook) _hookClone = Platform::Object::Instantiate(_hook, Transform(), false);
  // One hook serves block after block. As a child of the block it travels down with it and needs
  // no tween of its own.
  if (_hookClone) {
    _hookClone->SetActive(true);
    _hookClone->Transform()->SetParent(partTransform);
  }
  partTransform->SetPosition(partTransform->Position() +
                             Vector3(0.0f, (height - v) + 2.0f * h, 0.0f));
  if (_hookClone) _hookClone->Transform()->SetPosition(partTransform->Position());
  // Stops an earlier lowering, so that two tweens never move blocks at once.
  _placingTween.Kill();
  _placingTween =
      Platform::Tweens::MoveY(partTransform, _currentPartOriginalPosition.y, kLoweringDuration);
  // Landing order: hook hidden, small bounce started, then the end sound and the caller's onEnd.
  _placingTween.OnComplete([self, partTransform, finish] {
    if (!self) return;
    if (self->_hookClone) self->_hookClone->SetActive(false);
    self->_punchTween =
        Platform::Tweens::PunchPosition(partTransform, {0.0f, 0.05f, 0.0f}, 0.16f, 3, 1.0f);
    finish();
  });
}

// Leaves the current part set, so the block can still be placed after its ghost is gone. The
// ghost's materials stay until DestroyGhostMaterials runs.
void CraneCitylifeMinigameInformer::DestroyGhost() {
  if (_ghostPart) Platform::Object::Destroy(_ghostPart);
  _ghostPart = nullptr;
}

void CraneCitylifeMinigameInformer::ShowCurrentPartInPlace() {
  if (!_currentPart) return;
  _currentPart->GameObject()->SetActive(true);
  // Sets the position outright, so the block stands right even if it was moved since it was
  // staged.
  _currentPart->Transform()->SetPosition(_currentPartOriginalPosition);
  _punchTween = Platform::Tweens::PunchPosition(_currentPart->Transform(), {0.0f, 0.05f, 0.0f},
                                                0.16f, 3, 1.0f);
}

void CraneCitylifeMinigameInformer::HideCurrentPart() {
  if (_currentPart) _currentPart->GameObject()->SetActive(false);
}

void CraneCitylifeMinigameInformer::DestroyGhostMaterials() {
  for (const auto& material : _ghostMaterials)
    if (material) Platform::Object::Destroy(material);
  _ghostMaterials.clear();
  _renderers.clear();
}

void CraneCitylifeMinigameInformer::OnExit() {
  DestroyGhost();
  DestroyGhostMaterials();
  // Leaving in mid-air: the block is set down at its final place and the hook hidden, which the
  // landing would otherwise have done.
  if (_placingTween.IsActive()) {
    _placingTween.Kill();
    if (_currentPart) _currentPart->Transform()->SetPosition(_currentPartOriginalPosition);
    if (_hookClone) _hookClone->SetActive(false);
  }
  _startBuildingSoundInfo.Stop();
  _startPutBlockSoundInfo.Stop();
  _endPutBlockSoundInfo.Stop();
}

// Materials created at run time are not destroyed along with the renderers that use them, so they
// are released here.
void CraneCitylifeMinigameInformer::OnDestroy() {
  _placingTween.Kill();
  DestroyGhostMaterials();
}

}  // namespace Velmoor::App::Citylife
