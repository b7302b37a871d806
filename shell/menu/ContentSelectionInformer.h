#pragma once
// The train menu's window over the scene ("UI/Views/MainMenu/ContentSelectionView"): the
// parents' panel (worksheets, skills, lectures and the account window behind the parental
// gate), the skills filter bar, the home button, the daily-quests button, the transparent
// draggable areas, whose drags it passes on so that dragging over the window scrolls the train,
// and a row of icons of the maker's other apps (not installed ones for the device's region),
// which blink one after another: the first 5 s after opening, then every 2 s (real time), never
// the same one twice in a row unless there is only one. The first icon sits one spacing
// further in while the daily-quests button shows. Closing disposes the panel and stops the
// blinking.

#include <memory>
#include <vector>

#include "base/Delegate.h"
#include "base/Event.h"
#include "platform/tween/Tween.h"
#include "platform/ui/events/PointerEventData.h"
#include "shell/backend/account/CrossPromoApp.h"
#include "shell/menu/MenuWindowInformerBase.h"

namespace Velmoor::App::Skills {
class TrainSkillsController;
class TrainSkillsHierarchy;
}  // namespace Velmoor::App::Skills
namespace Velmoor::Rarerar::Account {
class ParentPanelViewController;
class ParentPanelViewHierarchy;
}  // namespace Velmoor::Rarerar::Account

namespace Velmoor::App::MainMenu {

class ContentSelectionController;
class CrossPromoAppIcon;
class MenuStateContext;

class ContentSelectionInformer : public MenuWindowInformerBase<ContentSelectionController> {
 public:
  static constexpr const char* ResourcePath = "UI/Views/MainMenu/ContentSelectionView";
  static constexpr float FirstBlinkDelay = 5.0f;
  static constexpr float BlinkInterval = 2.0f;
  static constexpr const char* AccountTouchPoint = "profile_on_entrance";

  ContentSelectionInformer();
  ~ContentSelectionInformer() override;

  void Initialize(std::shared_ptr<ContentSelectionController> controller) override;
  void InitSkillsFilter(Skills::TrainSkillsController& skills);
  void HideHomeBtn();

  Base::Event<Platform::PointerEventData&>& BeginDrag() { return beginDrag_; }
  Base::Event<Platform::PointerEventData&>& Drag() { return drag_; }
  Base::Event<Platform::PointerEventData&>& EndDrag() { return endDrag_; }
  // Forwarded by the train; the window raises it nowhere.
  Base::Event<>& OpenAppInStore() { return openAppInStore_; }
  Base::Event<bool>& AccountWindowClosed() { return accountWindowClosed_; }
  Base::Action<const Rarerar::Account::CrossPromoApp&> ShowCrossPromoApp;
  Base::Action<> OnNestoraClicked;
  Base::Action<> OnPrintoutsClicked;
  Base::Action<> OnSkillsClicked;

  // Bound to the window's buttons in its document (a window without the parents' panel).
  void PrintoutsButtonClicked() {
    if (OnPrintoutsClicked) OnPrintoutsClicked();
  }
  void SkillsButtonClicked() {
    if (OnSkillsClicked) OnSkillsClicked();
  }
  void NestoraButtonClicked() {
    if (OnNestoraClicked) OnNestoraClicked();
  }

  const std::vector<Platform::Ref<CrossPromoAppIcon>>& CrossPromoAppIcons() const noexcept {
    return _crossPromoAppIcons;
  }
  int LastPromoIconBlinkedIndex() const noexcept { return _lastPromoIconBlinkedIndex; }
  const std::shared_ptr<Rarerar::Account::ParentPanelViewController>& ParentPanel() const noexcept {
    return _parentPanelViewController;
  }
  // The next icon to blink for a random pick: never `last` again while there are others.
  static int NextBlinkIndex(int random, int last, int count);
  // An icon's x: one spacing per icon made before it, and one more while the quests button shows.
  static float IconX(float delta, std::size_t madeBefore, bool dailyQuestsButtonActive) {
    return delta * (static_cast<float>(madeBefore) + (dailyQuestsButtonActive ? 1.0f : 0.0f));
  }
  void Blink();

  // The document's fields.
  Platform::Ref<Platform::GameObject> _homeBtn;
  Platform::Ref<Skills::TrainSkillsHierarchy> _skillsFilterHierarchy;
  Platform::Ref<Rarerar::Account::ParentPanelViewHierarchy> _parentPanelViewHierarchy;
  Platform::Ref<Platform::GameObject> _crosspromoTopBarHierarchy;
  Platform::Ref<CrossPromoAppIcon> _crossPromoAppIconPrefab;
  float _crossPromoAppIconsDelta = -220.0f;

 protected:
  void OnClose() override;
  void OnDestroy() override;

 private:
  void InitParentPanel();
  void InitCrossPromoIcons();
  void ScheduleBlink(float delay);
  void Release();

  Base::Event<Platform::PointerEventData&> beginDrag_, drag_, endDrag_;
  Base::Event<> openAppInStore_;
  Base::Event<bool> accountWindowClosed_;
  std::vector<Base::Subscription> subscriptions_;
  std::shared_ptr<Rarerar::Account::ParentPanelViewController> _parentPanelViewController;
  std::vector<Platform::Ref<CrossPromoAppIcon>> _crossPromoAppIcons;
  int _lastPromoIconBlinkedIndex = -1;
  Platform::Tween blinkTimer_;
};

class ContentSelectionController final
    : public MenuWindowControllerBase<ContentSelectionInformer, ContentSelectionController> {
 public:
  // Creates the window under the root UI, its controller initialised; none (logged) when the
  // window cannot be made.
  static std::shared_ptr<ContentSelectionController> Open(MenuStateContext* context);

  explicit ContentSelectionController(Platform::Ref<ContentSelectionInformer> informer)
      : MenuWindowControllerBase(std::move(informer)) {}
};

}  // namespace Velmoor::App::MainMenu
