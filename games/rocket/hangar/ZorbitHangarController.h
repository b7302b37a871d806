#pragma once
// The hangar: the screen on which the child assembles a rocket before each flight.
//
// Life of a visit: the game flow clones the hangar template, makes this controller for its
// informer, creates and binds the view (InitView), then calls Init. Init builds the rocket's
// slots from the level's blueprint (a command centre on top, RocketLenght fuel tanks, an engine
// at the bottom), stacks fresh hologram pieces in them and starts editing the bottom slot. The
// candidate parts of the edited slot turn on a ring; the part in front is mounted. Accept moves
// the editing up one slot, Cancel down one. Accepting at the top slot, or Go once every slot
// holds an earned part, raises OnRocketCompleteAction with the parts top to bottom; the view's
// close button raises OnCloseClickedAction. Destroy ends it.
//
// Locked parts (not yet earned) can be mounted, tinted and badged, but Accept refuses them with
// the locked sound and the warning "Нельзя выбрать деталь!". Parts earned recently carry a "new"
// badge until first mounted, which also clears the game flow's saved mark.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "games/rocket/flow/ZorbitScreens.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tween.h"

namespace Velmoor::App::Zorbit {

class ZorbitConfig;
class ZorbitController;
class ZorbitHangarInformer;
class ZorbitHangarViewController;
class ZorbitHangarViewInformer;
class ZorbitRocketItem;

class ZorbitHangarController final
    : public ZorbitScreenController<ZorbitHangarInformer, ZorbitHangarController,
                                    IZorbitHangarScreen> {
 public:
  using PartConfigs = ZorbitRocketParts;

  // One slot of the rocket.
  struct EditorItemData {
    EditorItemData(Platform::Ref<ZorbitRocketItem> blueprint, PartConfigs options)
        : Selected(std::move(blueprint)), Options(std::move(options)) {}

    // The part mounted in the slot; before the scene is built, the blueprint template.
    Platform::Ref<ZorbitRocketItem> Selected;
    // The slot's blueprint piece; while Selected is Hologram the slot is empty.
    Platform::Ref<ZorbitRocketItem> Hologram;
    // The candidates in configuration order.
    PartConfigs Options;
  };

  explicit ZorbitHangarController(Platform::Ref<ZorbitHangarInformer> informer);
  ~ZorbitHangarController() override;

  // ---- called by the game flow (OnCloseClickedAction and OnRocketCompleteAction are the
  // screen's) ----
  // Configuration and level from the flow (which stays the hangar's for its whole visit).
  void Init(ZorbitController& mainController, bool isTutorial) override;
  // Without a game flow (a developer's start).
  void Init(Platform::Ref<ZorbitConfig> config, Platform::Ref<ZorbitSelectableLevel> levelConfig);
  // The root UI creates the view from the configuration's HangarView (Foreground) and binds it,
  // then onComplete (not called when no view could be made).
  void InitView(::Base::Action<> onComplete) override;
  // Binds the given view, then onComplete.
  void InitView(::Base::Action<> onComplete,
                const Platform::Ref<ZorbitHangarViewInformer>& viewInformer);
  void InitViewController(const Platform::Ref<ZorbitHangarViewInformer>& viewInformer);
  void Destroy() override;

  // ---- state ----
  std::int32_t EditItemIndex() const noexcept { return _editItemIndex; }
  std::int32_t EditItemPartIndex() const noexcept { return _editItemPartIndex; }
  EditorItemData* CurEditItem() noexcept { return _curEditItem; }
  std::vector<EditorItemData>& EditorRocketItems() noexcept { return _editorRocketItems; }
  const std::vector<EditorItemData>& EditorRocketItems() const noexcept {
    return _editorRocketItems;
  }
  bool IsTutorial() const noexcept { return _isTutorial; }
  const Platform::Ref<ZorbitConfig>& Config() const noexcept { return _config; }
  const Platform::Ref<ZorbitSelectableLevel>& Level() const noexcept { return _level; }
  const std::shared_ptr<ZorbitHangarViewController>& ViewController() const noexcept {
    return _viewController;
  }
  ZorbitController* MainController() const noexcept { return _mainController; }

  // The flow's answer; true without a flow.
  bool IsNewPart(const std::string& partName) const;
  bool IsHelpShown() const noexcept { return _isHelpShown; }
  void SetHelpShown(bool value) noexcept { _isHelpShown = value; }

  // ---- called from the view and the informer ----
  void CommandSetActivePart(const Platform::Ref<ZorbitRocketItem>& part, std::int32_t index);
  // After `delay` (replacing a pending one) the hand appears: over the hangar's world point, or
  // at its default place, hiding after `hideDelay` seconds (never without one).
  void ShowHelpHandAfterDelay(float delay, std::optional<Platform::Vector3> position,
                              std::optional<float> hideDelay);
  // After `delay` the hand appears over the Go button and stays.
  void ShowHelpHandAtGoAfterDelay(float delay);
  void HideHelpHand();
  bool IsRocketComplete() const;

  void AcceptPartHandler();
  void CancelPartHandler();
  void OnGoHandler();
  void OnRotateRocketHandler(float angle);
  void OnPartsScrollingStartedHandler();
  void OnPartsScrollingHandler(float delta);
  void OnPartsScrollingEndedHandler();

 private:
  void InitCore(Platform::Ref<ZorbitConfig> config, Platform::Ref<ZorbitSelectableLevel> level);
  void PrepareEditorData();
  void StartEditSection(bool isInit);
  void NextScene();
  void ScheduleHelp(float delay, ::Base::Action<ZorbitHangarViewController&> show);

  ZorbitController* _mainController = nullptr;
  Platform::Ref<ZorbitConfig> _config;
  Platform::Ref<ZorbitSelectableLevel> _level;
  std::shared_ptr<ZorbitHangarViewController> _viewController;
  std::vector<EditorItemData> _editorRocketItems;
  EditorItemData* _curEditItem = nullptr;
  std::int32_t _editItemIndex = 0;
  std::int32_t _editItemPartIndex = 0;
  Platform::Tween _helpTimer;
  bool _isHelpShown = false;
  bool _isTutorial = false;
  bool _isCompleted = false;
};

}  // namespace Velmoor::App::Zorbit
