#pragma once
// The section map's scene: the blocks of the current section laid out as one horizontal
// landscape that the child drags through the map camera, the mascot at the centre of the view,
// the tutorial hand and the camera moves to a level.
//
// Life: cloned by the map's sub-state from the classroom configuration's map view template;
// Init wires the camera and the click action, LoadMapData builds the blocks; Dispose kills the
// timers and disposes the blocks before the sub-state destroys the object.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/Delegate.h"
#include "base/Event.h"
#include "classroom/core/OrderedMap.h"
#include "classroom/navigation/ClassroomSectionMapLevelBaseView.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/tween/Tween.h"

namespace Platform {
class Camera;
class GameObject;
class Transform;
}  // namespace Platform

namespace Velmoor::App::Classroom {

class ClassroomMapMosselView;
class ClassroomSectionMapBlockView;
class ClassroomSectionMapConfig;
struct ClassroomLevelData;
struct ClassroomSectionData;
struct ClassroomSectionMapData;

class ClassroomSectionMapView : public Platform::MonoBehaviour {
 public:
  using LevelViewRef = Platform::Ref<ClassroomSectionMapLevelBaseView>;
  using BlockViewRef = Platform::Ref<ClassroomSectionMapBlockView>;

  static constexpr float TutorHandInactivityDelay = 10.0f;
  static constexpr float TutorHandAfterLockedTapDelay = 3.0f;
  static constexpr float TutorHandRaise = 2.4f;
  static constexpr float StopMosselRunDelay = 1.0f;

  ClassroomSectionMapView() = default;

  // ---- editor-set ----
  Platform::Ref<Platform::Camera> MapCamera;
  Platform::Ref<ClassroomMapMosselView> Mossel;
  Platform::Ref<Platform::GameObject> TutorHandHierarchy;
  Platform::Ref<Platform::Transform> BackgroundHolder;
  Platform::Ref<Platform::Transform> BlocksParent;
  BlockViewRef BlockPrefab;
  Platform::Ref<Platform::Transform> LeftCameraPoint;
  Platform::Ref<Platform::Transform> RighCameratPoint;

  // ---- operations ----
  void Init(ClassroomSectionMapLevelBaseView::ClickAction levelClickAction);
  // Shows only `blockId`'s block when one is given.
  void LoadMapData(const Platform::Ref<ClassroomSectionMapConfig>& mapConfig,
                   const std::shared_ptr<ClassroomSectionData>& sectionData,
                   const std::shared_ptr<ClassroomSectionMapData>& mapData,
                   const std::optional<std::string>& blockId);
  // Block id → block view, in layout order.
  const OrderedMap<BlockViewRef>& Blocks() const noexcept { return _blocks; }
  float Width() const noexcept { return _width; }
  void Dispose();

  LevelViewRef GetLevelView(const std::string& levelId) const;
  LevelViewRef GetLevelView(const ClassroomLevelData& level) const;
  // The furthest marker the child can play; none when there is none.
  LevelViewRef GetLastAvailableRequiredLevel() const;
  // A negative speed jumps at once; otherwise the camera travels (locked) for half the distance
  // from the view's origin in seconds, clamped to 0.1 ... 1.5.
  void FocusOnLevel(const LevelViewRef& level, float speed, Base::Action<> completion);
  static float FocusDuration(float distance);
  // The mascot goes there while the camera travels, then jumps; `completion` at the jump's end.
  void EnterToLevelSequence(const LevelViewRef& level, Base::Action<> completion);
  void InitMossel();

  // ---- tutorial hand ----
  void ShowTutorHand(const LevelViewRef& level);
  void UpdateTutorialHandPosition();
  void ScheduleTutorHandAfterInactivity(float delay);
  void ShowTutorHandAfterInactivity();
  void TutorialHandClickAction();
  const LevelViewRef& TutorialHandLevel() const noexcept { return _tutorialHandLevel; }

  const Platform::Ref<Lib::Cameras::DraggableCamera>& DraggableCamera() const noexcept {
    return _draggableCamera;
  }
  // The camera is travelling to a level.
  bool IsFocusing() const;

 protected:
  void OnDestroy() override;

 private:
  void UpdateCameraBounds();
  void SetCameraX(float x);
  void OnBeginDrag(float deltaX);
  void OnDrag(float deltaX);
  void OnEndDrag();

  Platform::Ref<ClassroomSectionMapConfig> _mapConfig;
  std::shared_ptr<ClassroomSectionData> _mapData;
  OrderedMap<BlockViewRef> _blocks;
  float _width = 0.0f;
  Platform::Ref<Lib::Cameras::DraggableCamera> _draggableCamera;
  ClassroomSectionMapLevelBaseView::ClickAction _levelClickAction;
  LevelViewRef _tutorialHandLevel;
  Platform::Tween _tutorialTween;
  Platform::Tween _stopMosselRunAnimationTween;
  Platform::Tween _focusTween;
  std::vector<Base::Subscription> _dragSubscriptions;
};

}  // namespace Velmoor::App::Classroom
