#pragma once
// One item of the sections list: a section block (or a whole section without configuration)
// with its skeletal picture, its speech-cloud title and its state overlay. A tap plays the
// island sound and reports the item to the list; a locked or coming-soon one also plays its tap
// animation. While the block's bundles download, the item polls their progress every second
// (real time) until all are on the device or the connection is lost. Drags and presses on the
// item move the list's camera.

#include <memory>
#include <optional>
#include <string>

#include "base/Delegate.h"
#include "classroom/core/ClassroomData.h"
#include "classroom/navigation/ClassroomSectionListItemState.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/tween/Tween.h"
#include "platform/ui/events/EventInterfaces.h"
#include "shell/content/bundles/BundleQueryState.h"

namespace Platform {
class Animator;
class MeshRenderer;
}  // namespace Platform
namespace Velmoor::Lib::Cameras {
class DraggableCamera;
}
namespace Velmoor::App::MainMenu {
class LocalizedHintController;
class LocalizedHintHierarchy;
}  // namespace Velmoor::App::MainMenu

namespace Velmoor::App::Classroom {

class IClassroomSectionsListNeighbours;

class ClassroomSectionListItem : public Platform::MonoBehaviour,
                                 public Platform::IPointerClickHandler,
                                 public Platform::IPointerDownHandler,
                                 public Platform::IBeginDragHandler,
                                 public Platform::IDragHandler,
                                 public Platform::IEndDragHandler {
 public:
  using SectionData = ClassroomSectionsListData::SectionData;
  using LoadState = Brisola::Funvale::AssetBundles::DependedBundlesLoadState;
  using ClickAction =
      Base::Action<const std::shared_ptr<SectionData>&, const std::optional<std::string>&>;
  using CheckProgress = Base::Func<LoadState, const std::shared_ptr<SectionData>&>;

  static constexpr float DownloadPollInterval = 1.0f;
  static constexpr const char* TapSound = "island_tap";
  static constexpr const char* NoConnectionError = "No connection to internet!";
  static constexpr const char* NoMaterialError = "SkeletonMeshRenderer.sharedMaterial  is null!";

  ClassroomSectionListItem();
  ~ClassroomSectionListItem() override;

  void Init(Platform::Ref<Lib::Cameras::DraggableCamera> draggableCamera,
            std::shared_ptr<SectionData> data, std::optional<std::string> blockId,
            ClickAction clickAction, CheckProgress checkProgress,
            std::shared_ptr<IClassroomSectionsListNeighbours> neighbours);

  const std::shared_ptr<SectionData>& Data() const noexcept { return _data; }
  const std::optional<std::string>& BlockId() const noexcept { return _blockId; }
  int Pos() const noexcept { return _pos; }
  const Platform::Ref<ClassroomSectionListItemState>& StateUI() const noexcept { return _stateUI; }
  bool IsDownloadPolling() const;

  void UpdateState();
  void UpdateDownloadState();
  void StartDownloadProgress() { UpdateDownloadState(); }
  void StopDownloadProgressTween();
  ClassroomSectionListItemState::State GetState() const;
  void OnItemClicked();
  void PlayTapAnimation();
  void ShowUnlockAnimation(Base::Action<> onComplete);

  // The section or its block is shown as coming soon.
  bool IsComingSoon() const;
  bool IsUnlocked() const;

  void OnPointerClick(Platform::PointerEventData& eventData) override;
  void OnPointerDown(Platform::PointerEventData& eventData) override;
  void OnBeginDrag(Platform::PointerEventData& eventData) override;
  void OnDrag(Platform::PointerEventData& eventData) override;
  void OnEndDrag(Platform::PointerEventData& eventData) override;

  // The document's fields.
  Platform::Ref<Platform::MeshRenderer> _skeletonMeshRenderer;
  Platform::Ref<MainMenu::LocalizedHintHierarchy> _localizedHintHierarchy;
  Platform::Ref<ClassroomSectionListItemState> _stateUIPrefab;
  Platform::Ref<Platform::Animator> _animator;
  int _pos = 0;

 protected:
  void OnDestroy() override;

 private:
  void FixSkeletonShader();
  void UpdateNewsBadge();

  Platform::Ref<Lib::Cameras::DraggableCamera> _draggableCamera;
  ClickAction _clickAction;
  std::shared_ptr<SectionData> _data;
  std::optional<std::string> _blockId;
  Platform::Ref<ClassroomSectionListItemState> _stateUI;
  std::unique_ptr<MainMenu::LocalizedHintController> _localizedHintController;
  Platform::Tween _downloadProgressTween;
  CheckProgress _checkProgress;
  bool _tracking = false;
  std::shared_ptr<IClassroomSectionsListNeighbours> _neighbours;
};

}  // namespace Velmoor::App::Classroom
