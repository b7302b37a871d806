#pragma once
// The train menu's window over the scene ("UI/Views/MainMenu/ContentSelectionView"): the skills
// filter bar, the home button, the parents' buttons (worksheets, skills, lectures) and the
// transparent draggable areas, whose drags it passes on so that dragging over the window
// scrolls the train.

#include <memory>

#include "base/Delegate.h"
#include "base/Event.h"
#include "platform/ui/events/PointerEventData.h"
#include "shell/menu/MenuWindowInformerBase.h"

namespace Velmoor::App::Skills {
class TrainSkillsController;
class TrainSkillsHierarchy;
}  // namespace Velmoor::App::Skills

namespace Velmoor::App::MainMenu {

class ContentSelectionController;
class MenuStateContext;

class ContentSelectionInformer : public MenuWindowInformerBase<ContentSelectionController> {
 public:
  static constexpr const char* ResourcePath = "UI/Views/MainMenu/ContentSelectionView";

  void Initialize(std::shared_ptr<ContentSelectionController> controller) override;
  void InitSkillsFilter(Skills::TrainSkillsController& skills);
  void HideHomeBtn();

  Base::Event<Platform::PointerEventData&>& BeginDrag() { return beginDrag_; }
  Base::Event<Platform::PointerEventData&>& Drag() { return drag_; }
  Base::Event<Platform::PointerEventData&>& EndDrag() { return endDrag_; }
  Base::Action<> OnNestoraClicked;
  Base::Action<> OnPrintoutsClicked;
  Base::Action<> OnSkillsClicked;

  // Bound to the window's buttons in its document.
  void PrintoutsButtonClicked() {
    if (OnPrintoutsClicked) OnPrintoutsClicked();
  }
  void SkillsButtonClicked() {
    if (OnSkillsClicked) OnSkillsClicked();
  }
  void NestoraButtonClicked() {
    if (OnNestoraClicked) OnNestoraClicked();
  }

  // The document's fields.
  Platform::Ref<Platform::GameObject> _homeBtn;
  Platform::Ref<Skills::TrainSkillsHierarchy> _skillsFilterHierarchy;

 protected:
  void OnDestroy() override;

 private:
  Base::Event<Platform::PointerEventData&> beginDrag_, drag_, endDrag_;
  std::vector<Base::Subscription> subscriptions_;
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
