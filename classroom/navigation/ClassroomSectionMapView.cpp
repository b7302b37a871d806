/*
 * Builds a map by placing block views side by side, and runs its camera, the Mossel view and the
 * tutorial hand. Init comes first: it finds the draggable camera and stores the click action,
 * which LoadMapData then hands to each block view it creates. Loading also links the levels across
 * blocks and ends by fitting the camera bounds to the total width. Three tween handles carry the
 * delayed work (stopping the run, showing the hand, moving the camera); each is killed before a
 * new one replaces it, and again in Dispose and OnDestroy.
 */
#include "classroom/navigation/ClassroomSectionMapView.h"

#include <algorithm>
#include <cmath>

#include "classroom/core/ClassroomData.h"
#include "classroom/navigation/ClassroomMapMosselView.h"
#include "classroom/navigation/ClassroomSectionMapBlockView.h"
#include "classroom/navigation/ClassroomSectionMapConfig.h"
#include "classroom/navigation/ClassroomSectionMapTutorialHandHierarchy.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/scene/DraggableCamera.h"
#include "framework/engine/scene/HorizontalTileGenerator.h"
#include "framework/engine/scene/ParallaxLayer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/events/PointerEventData.h"

namespace Velmoor::App::Classroom {

namespace {

constexpr float MinFocusSeconds = 0.1f;
constexpr float MaxFocusSeconds = 1.5f;

// The orthographic size is half the view's height, so size 5 at aspect 2 gives a width of 20.
// Without a camera the width is 0.
float OrthographicViewWidth(const Platform::Ref<Platform::Camera>& camera) {
  return camera ? 2.0f * camera->OrthographicSize() * camera->Aspect() : 0.0f;
}

// A marker without data counts as locked, so a false result also tells the caller that Data() can
// be dereferenced.
bool MarkerLocked(const ClassroomSectionMapView::LevelViewRef& marker) {
  return !marker || !marker->Data() || marker->Data()->Locked;
}

// Relies on MarkerLocked being tested first for the null checks. An unlocked level that is still
// coming soon is not open.
bool MarkerOpen(const ClassroomSectionMapView::LevelViewRef& marker) {
  return !MarkerLocked(marker) && !marker->Data()->ComingSoon;
}

}  // namespace

void ClassroomSectionMapView::Init(ClassroomSectionMapLevelBaseView::ClickAction levelClickAction) {
  _draggableCamera =
      MapCamera ? MapCamera->GetComponent<Lib::Cameras::DraggableCamera>() : nullptr;
  if (_draggableCamera) {
    const Platform::Ref<ClassroomSectionMapView> self(this);
    _dragSubscriptions.push_back(
        _draggableCamera->BeginDrag().Subscribe([self](Platform::PointerEventData& data) {
          if (self) self->OnBeginDrag(data.Delta().x);
        }));
    _dragSubscriptions.push_back(
        _draggableCamera->Drag().Subscribe([self](Platform::PointerEventData& data) {
          if (self) self->OnDrag(data.Delta().x);
        }));
    _dragSubscriptions.push_back(
        _draggableCamera->EndDrag().Subscribe([self](Platform::PointerEventData&) {
          if (self) self->OnEndDrag();
        }));
  }

  const float viewWidth = OrthographicViewWidth(MapCamera);
  if (LeftCameraPoint && RighCameratPoint) {
    // The points sit just inside the view's edges: a view 20 wide gives -9.5 on the left and 9.75
    // on the right.
    LeftCameraPoint->SetLocalPosition({0.5f - viewWidth / 2.0f, 0.0f, 0.0f});
    RighCameratPoint->SetLocalPosition({viewWidth / 2.0f - 0.25f, 0.0f, 0.0f});
  } else {
    Quarn::LogUtil::LogWarning("LeftCameraPoint || RightCameraPoint == null");
  }

  if (BackgroundHolder) {
    for (const auto& layer :
         BackgroundHolder->GetComponentsInChildren<Zorbit::Components::ParallaxLayerComponent>(true))
      layer->Init(MapCamera);
    for (const auto& generator :
         BackgroundHolder->GetComponentsInChildren<Lib::TileGenerator::GameObjectHorizontalTileGenerator>(true))
      generator->Init(MapCamera);
    for (const auto& generator :
         BackgroundHolder->GetComponentsInChildren<Lib::TileGenerator::SceneHorizontalTileGenerator>(true))
      generator->Init(MapCamera);
  }

  // Stored before the hand is wired up, because a tap on the hand calls this member and not a copy
  // of its own.
  _levelClickAction = std::move(levelClickAction);
  if (TutorHandHierarchy) {
    // A tap on the hand counts as a tap on the level it points at.
    if (const auto hand = TutorHandHierarchy->GetComponent<ClassroomSectionMapTutorialHandHierarchy>()) {
      const Platform::Ref<ClassroomSectionMapView> self(this);
      hand->Init(_draggableCamera, [self] {
        if (self) self->TutorialHandClickAction();
      });
    }
    TutorHandHierarchy->SetActive(false);
  }
  if (BlocksParent && MapCamera) {
    // The blocks are laid out from local x 0, so moving their parent here starts the first one at
    // the left edge of the view as the camera stands now.
    const float left = MapCamera->ScreenToWorldPoint({0.0f, 0.0f, 0.0f}).x;
    BlocksParent->SetPosition({left, 0.0f, 0.0f});
  }
  ScheduleTutorHandAfterInactivity(TutorHandInactivityDelay);
}

// Creates a view for each block that has a layout, or only for the one named by blockId. Each view
// starts where the last one ended: widths of 10 and 8 put the second block at 10 and make _width
// 18.
void ClassroomSectionMapView::LoadMapData(const Platform::Ref<ClassroomSectionMapConfig>& mapConfig,
                                          const std::shared_ptr<ClassroomSectionData>& sectionData,
                                          const std::shared_ptr<ClassroomSectionMapData>& mapData,
                                          const std::optional<std::string>& blockId) {
  _mapConfig = mapConfig;
  _mapData = sectionData;
  _blocks = {};
  float x = 0.0f;
  float width = 0.0f;
  BlockViewRef previous;
  if (sectionData) {
    for (const auto& block : sectionData->Blocks) {
      if (!block || (blockId && block->Id != *blockId)) continue;
      // The first shown block is always open, whichever block of the section it is.
      block->UpdateState(previous ? previous->Data()->Completed : true);
      const auto layout = mapData ? mapData->GetBlock(block->Id) : nullptr;
      // A block skipped here leaves no gap and does not become `previous`, so the next block's
      // state and road depend on the last block that was really shown.
      if (!layout || !BlockPrefab) continue;
      const auto parent = BlocksParent ? BlocksParent : Transform();
      const auto view = Platform::Object::Instantiate(BlockPrefab, parent, false);
      view->Init(_draggableCamera, _levelClickAction);
      view->LoadGraphics(*layout, mapConfig);
      view->Transform()->SetLocalPosition({x + width, 0.0f, 0.0f});
      view->GameObject()->SetName("block_" + block->Id);
      if (previous) {
        // The road runs on across blocks.
        view->SetFistLevelRoad(previous->LastLevel);
        previous->SetNextLevelForLastLevel(view->FirstLevel);
      }
      view->LoadData(block);
      // Read only after LoadData, for placing the next block and for the total below.
      x = view->Transform()->LocalPosition().x;
      width = view->Width();
      _blocks.Set(block->Id, view);
      previous = view;
    }
  }
  // With no block shown this is 0, and the bounds are still refreshed.
  _width = x + width;
  UpdateCameraBounds();
}

void ClassroomSectionMapView::UpdateCameraBounds() {
  if (!MapCamera) return;
  const auto bounded = MapCamera->GetComponent<Lib::Cameras::BoundedCamera>();
  if (!bounded) return;
  // The camera bounds reach past the map on both sides by half a view less one unit. For a map 40
  // wide starting at -10 and a view 20 wide, h is 9, the half extent 29 and the centre 10, so the
  // bounds run from -19 to 39.
  const float h = OrthographicViewWidth(MapCamera) / 2.0f - 1.0f;
  const float p = BlocksParent ? BlocksParent->LocalPosition().x : 0.0f;
  Platform::Bounds bounds = bounded->CameraBounds;
  bounds.SetExtents({_width / 2.0f + h, bounds.Extents().y, 0.0f});
  bounds.SetCenter({p + _width / 2.0f, 0.0f, 0.0f});
  // `bounds` is a local copy, so the change takes effect only once it is written back.
  bounded->CameraBounds = bounds;
}

void ClassroomSectionMapView::Dispose() {
  _stopMosselRunAnimationTween.Kill();
  _tutorialTween.Kill();
  _focusTween.Kill();
  // The camera's drag events are cut off before the blocks are disposed.
  for (auto& subscription : _dragSubscriptions) subscription.Dispose();
  _dragSubscriptions.clear();
  for (const auto& [id, block] : _blocks)
    if (block) block->Dispose();
}

// Repeats the teardown of Dispose except for the blocks, so timers and drag handlers end even if
// Dispose was not called. After Dispose the subscription list is already empty.
void ClassroomSectionMapView::OnDestroy() {
  _stopMosselRunAnimationTween.Kill();
  _tutorialTween.Kill();
  _focusTween.Kill();
  for (auto& subscription : _dragSubscriptions) subscription.Dispose();
  _dragSubscriptions.clear();
}

// Asks the blocks in turn and returns the first match, or null when no block knows the id.
ClassroomSectionMapView::LevelViewRef ClassroomSectionMapView::GetLevelView(
    const std::string& levelId) const {
  for (const auto& [id, block] : _blocks) {
    if (!block) continue;
    if (auto level = block->GetLevel(levelId)) return level;
  }
  return nullptr;
}

ClassroomSectionMapView::LevelViewRef ClassroomSectionMapView::GetLevelView(
    const ClassroomLevelData& level) const {
  return GetLevelView(level.Id);
}

// Finds the furthest level the player can go to. Each unlocked block that yields a level overrides
// the candidate of the block before it, and the first locked block, or one without data, ends the
// search.
ClassroomSectionMapView::LevelViewRef ClassroomSectionMapView::GetLastAvailableRequiredLevel()
    const {
  LevelViewRef candidate;
  for (const auto& [id, block] : _blocks) {
    if (!block || !block->Data() || block->Data()->Locked) break;
    // An unlocked last level settles the block without walking its road.
    if (block->LastLevel && !MarkerLocked(block->LastLevel)) {
      candidate = block->LastLevel;
    } else if (MarkerOpen(block->FirstLevel)) {
      // Follows the road while the next marker is open: with levels A and B open and C locked, the
      // walk stops at B.
      LevelViewRef level = block->FirstLevel;
      // Bounded by the markers there are: a road authored into a loop must not hang the map.
      for (std::size_t steps = 0; steps < 4096 && MarkerOpen(level->NextLevel); ++steps)
        level = level->NextLevel;
      candidate = level;
    }
  }
  return candidate;
}

// Half a second per unit, kept within the limits: a distance of 2 takes 1 second, 0.1 is raised
// from 0.05 to 0.1, and 10 is cut from 5 to 1.5.
float ClassroomSectionMapView::FocusDuration(float distance) {
  return std::clamp(std::fabs(distance) / 2.0f, MinFocusSeconds, MaxFocusSeconds);
}

void ClassroomSectionMapView::SetCameraX(float x) {
  if (!MapCamera) return;
  const auto camera = MapCamera->Transform();
  // The whole position is read first so that y and z keep their values.
  Platform::Vector3 position = camera->Position();
  position.x = x;
  camera->SetPosition(position);
}

bool ClassroomSectionMapView::IsFocusing() const { return _focusTween.IsActive(); }

// Moves the camera to the level's x. A negative speed jumps there, any other value glides; with no
// level or no camera nothing moves. In the jump and the no-move case the completion runs before
// this method returns.
void ClassroomSectionMapView::FocusOnLevel(const LevelViewRef& level, float speed,
                                           Base::Action<> completion) {
  _stopMosselRunAnimationTween.Kill();
  _focusTween.Kill();
  if (!level || !MapCamera) {
    if (completion) completion();
    return;
  }
  const float targetX = level->Transform()->Position().x;
  if (speed < 0.0f) {
    SetCameraX(targetX);
    if (completion) completion();
    return;
  }
  // Locks the draggable camera for the length of the glide. It is unlocked before the completion
  // runs, so the completion finds it free again.
  if (_draggableCamera) _draggableCamera->LockCamera();
  const float duration = FocusDuration(targetX - Transform()->Position().x);
  const Platform::Ref<ClassroomSectionMapView> self(this);
  _focusTween = Platform::Tweens::MoveX(MapCamera->Transform(), targetX, duration)
                    .OnComplete([self, completion = std::move(completion)] {
                      if (!self) return;
                      if (self->_draggableCamera) self->_draggableCamera->UnlockCamera();
                      if (completion) completion();
                    });
}

void ClassroomSectionMapView::EnterToLevelSequence(const LevelViewRef& level,
                                                   Base::Action<> completion) {
  // Mossel is sent off at the same moment as the camera; the jump waits until the camera has
  // arrived. Without a level the focus completes at once and the jump follows directly.
  if (Mossel && level) Mossel->MoveTo(level->Transform()->Position());
  const Platform::Ref<ClassroomSectionMapView> self(this);
  FocusOnLevel(level, 2.0f, [self, completion = std::move(completion)] {
    if (!self) return;
    if (self->Mossel) {
      // The completion goes to the jump when there is a Mossel and is called directly otherwise.
      self->Mossel->Jump(completion);
    } else if (completion) {
      completion();
    }
  });
}

void ClassroomSectionMapView::InitMossel() {
  if (Mossel) Mossel->Init();
}

void ClassroomSectionMapView::OnBeginDrag(float deltaX) {
  // A stop still pending from the previous drag would otherwise halt the run in the middle of this
  // one.
  _stopMosselRunAnimationTween.Kill();
  if (Mossel) Mossel->RunTo(deltaX);
}

void ClassroomSectionMapView::OnDrag(float deltaX) {
  if (Mossel) Mossel->RunTo(deltaX);
}

void ClassroomSectionMapView::OnEndDrag() {
  _stopMosselRunAnimationTween.Kill();
  const Platform::Ref<ClassroomSectionMapView> self(this);
  // The stop is delayed, so a drag begun within StopMosselRunDelay keeps the run going.
  _stopMosselRunAnimationTween = Platform::Tweens::DelayedCall(
      StopMosselRunDelay,
      [self] {
        if (self && self->Mossel) self->Mossel->Stop();
      },
      true);
}

void ClassroomSectionMapView::ShowTutorHand(const LevelViewRef& level) {
  // A null level leaves the hand as it is, with its old target.
  if (!level) return;
  _tutorialHandLevel = level;
  // Placed before it is activated, so the hand does not appear at its previous spot.
  UpdateTutorialHandPosition();
  if (TutorHandHierarchy) TutorHandHierarchy->SetActive(true);
}

void ClassroomSectionMapView::UpdateTutorialHandPosition() {
  if (!TutorHandHierarchy || !_tutorialHandLevel) return;
  const Platform::Vector3 at = _tutorialHandLevel->Transform()->Position();
  TutorHandHierarchy->Transform()->SetPosition({at.x, at.y + TutorHandRaise, at.z});
}

void ClassroomSectionMapView::ScheduleTutorHandAfterInactivity(float delay) {
  // Scheduling again restarts the wait: with a delay of 5 seconds, a second call made after 3
  // shows the hand 8 seconds after the first.
  _tutorialTween.Kill();
  const Platform::Ref<ClassroomSectionMapView> self(this);
  _tutorialTween = Platform::Tweens::DelayedCall(
      delay,
      [self] {
        if (self) self->ShowTutorHandAfterInactivity();
      },
      true);
}

void ClassroomSectionMapView::ShowTutorHandAfterInactivity() {
  // When no level is available the hand stays as it is, and no new wait is started.
  if (const auto level = GetLastAvailableRequiredLevel()) ShowTutorHand(level);
}

void ClassroomSectionMapView::TutorialHandClickAction() {
  // The target is set by ShowTutorHand; until then a tap on the hand does nothing.
  if (_tutorialHandLevel && _levelClickAction) _levelClickAction(_tutorialHandLevel);
}

}  // namespace Velmoor::App::Classroom
