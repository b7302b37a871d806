#pragma once
// The bases of the windows from which a child picks what to play (the menu's game selection,
// the classroom's sections list and section map). They carry the window's kind, which the
// daily-quests dress-up window is told when it opens from one of them. The window's
// daily-quests button (optional) is set up by Initialize; its click opens that window.

#include <cstdint>
#include <memory>

#include "platform/engine/GameObject.h"
#include "shell/app/ui/WindowController.h"
#include "shell/app/ui/WindowInformer.h"
#include "shell/dailyquests/DailyQuestsButton.h"

namespace Velmoor::App::MainMenu {

enum class MenuWindowType : std::int32_t {
  Main = 0,
  Playground = 1,
  Classroom = 2,
  ClassroomMap = 3
};

class IMenuWindowControllerBase {
 public:
  virtual ~IMenuWindowControllerBase() = default;
  virtual void CommandDailyQuests(MenuWindowType type) = 0;
};

template <class TController>
class MenuWindowInformerBase : public WindowInformer<TController> {
 public:
  MenuWindowType WindowType() const noexcept { return _menuWindowType; }

  // Derived windows call it from their own initialisation.
  void Initialize(std::shared_ptr<TController> controller) override {
    WindowInformer<TController>::Initialize(std::move(controller));
    if (!_dailyQuestsButton) return;
    _dailyQuestsButton->Init(_dailyQueststutorialAvailable);
    _dailyQuestsButton->OnClickedAction = [this] { DailyQuestButtonClickedHandler(); };
  }
  virtual void DailyQuestButtonClickedHandler() {
    if (auto controller = this->Controller()) controller->CommandDailyQuests(_menuWindowType);
  }
  // A hidden button (the quests switched off, a tutorial this window may not show) is inactive.
  bool IsDailyQuestsButtonActive() const {
    return _dailyQuestsButton && _dailyQuestsButton->IsActiveAndEnabled();
  }

  // The document's fields.
  Platform::Ref<DailyQuests::DailyQuestsButton> _dailyQuestsButton;
  bool _dailyQueststutorialAvailable = true;
  MenuWindowType _menuWindowType = MenuWindowType::Main;

 protected:
  MenuWindowInformerBase() = default;
};

// The dress-up window of the daily quests, opened from the window's button.
void OpenDailyQuestsWindow(MenuWindowType type);

template <class TInformer, class TController>
class MenuWindowControllerBase : public WindowController<TInformer, TController>,
                                 public IMenuWindowControllerBase {
 public:
  using WindowController<TInformer, TController>::WindowController;
  void CommandDailyQuests(MenuWindowType type) override { OpenDailyQuestsWindow(type); }
};

}  // namespace Velmoor::App::MainMenu
