#pragma once
// A level's marker on the section map: it shows the level's state, forwards taps to the map and
// drags to the map camera (so the map can be dragged on a marker), plays the map's effects and
// polls its level's bundle download. Two kinds derive from it: the plain marker and the totem.
//
// Life: cloned by its block view, which sets its layout fields and links it into the road
// (PreviousLevel/NextLevel); LoadData hands it its level record (shared with the progress store
// and the level runner). Polling runs every second (time-scale independent) while the level's
// DownloadingInProgress is set; Dispose stops it.

#include <cstdint>
#include <memory>
#include <string>

#include "base/Delegate.h"
#include "classroom/navigation/ClassroomSectionMapData.h"
#include "classroom/navigation/ClassroomSectionMapItemView.h"
#include "platform/engine/Object.h"
#include "platform/tween/Tween.h"
#include "platform/ui/events/EventInterfaces.h"

namespace Platform {
class Renderer;
class RichTextWorld;
}  // namespace Platform
namespace Velmoor::Lib::Cameras {
class DraggableCamera;
}

namespace Velmoor::App::Classroom {

struct ClassroomLevelData;

class ClassroomSectionMapLevelBaseView : public ClassroomSectionMapItemView,
                                         public Platform::IPointerClickHandler,
                                         public Platform::IBeginDragHandler,
                                         public Platform::IDragHandler,
                                         public Platform::IEndDragHandler,
                                         public Platform::IPointerDownHandler {
 public:
  enum class StateType : std::int32_t {
    Completed = 0,
    ReadyToPlay = 1,
    Downloading = 2,
    ReadyToDownload = 3,
    Blocked = 4,
    ComingSoon = 5,
    Unlocking = 6
  };
  enum class SkinType : std::int32_t {
    Task1 = 1,
    Task2 = 2,
    Video = 3,
    Song = 4,
    Preassesment = 5,
    Entertainment = 6,
    Exam = 7
  };
  using ClickAction = Base::Action<const Platform::Ref<ClassroomSectionMapLevelBaseView>&>;

  ClassroomSectionMapLevelBaseView() = default;

  std::string PreviousLevelId;
  std::string Title;
  Platform::Ref<Platform::RichTextWorld> Text;
  Platform::Ref<ClassroomSectionMapLevelBaseView> PreviousLevel;
  Platform::Ref<ClassroomSectionMapLevelBaseView> NextLevel;
  ClassroomSectionMapBlockData::LevelType Type = ClassroomSectionMapBlockData::LevelType::Unknown;
  Platform::Ref<Platform::Renderer> Renderer;
  Platform::Ref<Lib::Cameras::DraggableCamera> _draggableCamera;
  ClickAction _clickAction;

  // None until LoadData, and for a marker whose level the block data lacks.
  const std::shared_ptr<ClassroomLevelData>& Data() const noexcept { return _data; }
  void Init(const Platform::Ref<Lib::Cameras::DraggableCamera>& draggableCamera,
            ClickAction clickAction);

  virtual void LoadData(std::shared_ptr<ClassroomLevelData> data) { _data = std::move(data); }
  virtual void SetSkin(SkinType /*type*/) {}
  virtual void SetState(StateType /*type*/) {}
  virtual void TurnOnStarsEffect(std::int32_t /*lastResult*/) {}
  virtual void TurnOnOpenEffect() {}
  virtual void TurnOnNotCompleteEffect() {}
  // One poll of the level's download (the kinds differ in how they show it).
  virtual void UpdateDownloadingState() {}
  virtual void StartUpdateDownloadingState();
  virtual void StopUpdateDownloadingState();
  virtual void PlayLockedAnimation(Base::Action<> completion) { (void)completion; }
  virtual void PlayClickAnimation() {}
  virtual void Dispose() { StopUpdateDownloadingState(); }

  void OnPointerClick(Platform::PointerEventData& eventData) override;
  void OnBeginDrag(Platform::PointerEventData& eventData) override;
  void OnDrag(Platform::PointerEventData& eventData) override;
  void OnEndDrag(Platform::PointerEventData& eventData) override;
  void OnPointerDown(Platform::PointerEventData& eventData) override;

  // Whether the polling timer is pending.
  bool IsPollingDownload() const;

 protected:
  // The shared poll: hides progress and stops for a locked level or one without checker; on
  // Cached clears the flag and calls `ready` (and taps the first tutorial level); otherwise calls
  // `progress` and re-arms the timer while the flag holds.
  void PollDownload(const Base::Action<bool>& showProgress, const Base::Action<>& ready,
                    const Base::Action<float>& progress);

  std::shared_ptr<ClassroomLevelData> _data;
  Platform::Tween _downloadProgressTween;
};

}  // namespace Velmoor::App::Classroom
