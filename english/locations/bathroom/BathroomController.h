#pragma once
// BathroomController: the bathroom location. The child first takes the named things off the
// belt (BathroomTakeStage), then cares for the avatar with them in any order; every care
// activity completes on its own, and when the last has, the best-result phrase plays, the game's
// result is awarded (always the top tier with the description's experience: the bathroom counts
// no mistakes) and the location closes 3 s later (real time).
//
//   building      description, level (the first whose conditions pass), location, avatar,
//                 hints, shower, activities, window, the belt's words, the belt stage
//   belt stage    LockItemsObject shown; its end schedules the first hint and stores the
//                 words' skip counts
//   activities    inactivity hints; a good-job phrase after each but the last
//   closing       3 s after the last, or at once on the back button or a debug button
//
// Anything the game cannot be built without (the description, a level whose conditions pass,
// the location, the avatar, the window) is logged by name and leads back to the hub. Main thread
// only.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "english/learning/ItemSelectHelper.h"
#include "english/learning/MiniGameController.h"
#include "english/locations/bathroom/BathroomDescription.h"
#include "english/locations/bathroom/BathroomHierarchies.h"
#include "english/locations/bathroom/BathroomHintController.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tween.h"

namespace Velmoor::App::Wordvale {

class AvatarController;
class BathroomDryerController;
class BathroomShowerController;
class BathroomTakeStage;
class MainCamera;
class UiManager;

class BathroomController final : public MiniGameController {
 public:
  static constexpr const char* RootName = "BathroomRoot";
  static constexpr float CloseDelay = 3.0f;

  using MiniGameController::MiniGameController;
  ~BathroomController() override;
  std::optional<std::string> LogName() const override { return "BathroomController"; }

  const Platform::Ref<BathroomLevelDescription>& Level() const noexcept {
    return _levelDescription;
  }
  const std::shared_ptr<BathroomHintController::ActivityList>& Activities() const noexcept {
    return _activities;
  }
  const std::shared_ptr<BathroomTakeStage>& TakeStage() const noexcept { return _takeStage; }
  const std::shared_ptr<BathroomHintController>& HintController() const noexcept {
    return _hintController;
  }
  const std::shared_ptr<AvatarController>& Avatar() const noexcept { return _avatar; }
  const Platform::Tween& DelayCloseTween() const noexcept { return _delayCloseTween; }

 protected:
  void OnInitialize() override;
  void OnBundlesLoaded() override;
  void OnCompleteButtonClicked() override;
  void OnResetButtonClicked() override;
  void OnDispose() override;

 private:
  bool Build();
  bool Fail(const std::string& what);
  bool CreateAvatar(const Platform::Ref<BathroomLocationHierarchy>& location);
  bool CreateActivities();
  void LiftAvatarOverTheBelt();
  void AddActivity(std::shared_ptr<IBathroomActivityController> activity, bool withPhrase);
  void OnActivityCompleted(bool withPhrase);
  void OnTakeStageCompleted();
  void ApplyResult();
  void Back();

  std::shared_ptr<UiManager> _uiManager;
  Platform::Ref<BathroomDescription> _bathroomDescription;
  Platform::Ref<BathroomLevelDescription> _levelDescription;
  Platform::Ref<Platform::GameObject> _root;
  Platform::Ref<BathroomWindowHierarchy> _windowHierarchy;
  Platform::Ref<BathroomLocationHierarchy> _bathroomLocationHierarchy;
  std::shared_ptr<AvatarController> _avatar;
  std::shared_ptr<BathroomHintController> _hintController;
  std::shared_ptr<BathroomShowerController> _showerController;
  std::shared_ptr<BathroomDryerController> _dryer;
  std::shared_ptr<BathroomHintController::ActivityList> _activities =
      std::make_shared<BathroomHintController::ActivityList>();
  std::shared_ptr<BathroomTakeStage> _takeStage;
  ItemSelectResult<BathroomLevelItemDescription> _selection;
  Platform::Tween _delayCloseTween;
  std::shared_ptr<MainCamera> _mainCamera;
  Platform::Vector3 _cameraPosition;
  float _cameraSize = 0.0f;
  bool _resultApplied = false;
  std::vector<Base::Subscription> _subscriptions;
  Base::Delegate<void()> _backClicked;
};

}  // namespace Velmoor::App::Wordvale
