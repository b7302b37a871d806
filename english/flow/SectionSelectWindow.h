#pragma once
// The section choice window: the mini-games button, the partner course's English button, the
// talking avatar at the side (greets 3 s after opening, then every 10 s; a window whose Avatar is
// an empty place has the game's avatar put there) and the parents' panel and news button in the
// corners. The section select state opens it and listens to its events;
// closing the window releases the avatar, the news button and the panel. Main thread only.

#include <memory>

#include "base/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "shell/app/ui/WindowController.h"
#include "shell/app/ui/WindowInformer.h"

class AdvancedButton;

namespace Velmoor::Rarerar::Account {
class ParentPanelViewController;
class ParentPanelViewHierarchy;
}  // namespace Velmoor::Rarerar::Account
namespace Velmoor::Rarerar::News {
class NewsButtonController;
}

namespace Velmoor::App::Wordvale {

class AvatarController;
class SectionSelectWindowController;

class SectionSelectWindowInformer final : public WindowInformer<SectionSelectWindowController> {
 public:
  SectionSelectWindowInformer() = default;

  Platform::Ref<AdvancedButton> PemmoGameButton;
  Platform::Ref<Platform::GameObject> Avatar;
  Platform::Ref<AdvancedButton> MarwenEnglishButton;
  Platform::Ref<Rarerar::Account::ParentPanelViewHierarchy> ParentPanelViewHierarchy;
};

class SectionSelectWindowController final
    : public WindowController<SectionSelectWindowInformer, SectionSelectWindowController> {
 public:
  static constexpr float FirstHelloDelay = 3.0f;
  static constexpr float HelloPeriod = 10.0f;
  // The avatar model's height in its own units (the board's foot to the ears) and the height of
  // its middle above the model's origin, which stands in the middle of its place.
  static constexpr float AvatarModelHeight = 3.7f;
  static constexpr float AvatarModelMiddle = 0.4f;

  explicit SectionSelectWindowController(Platform::Ref<SectionSelectWindowInformer> informer);
  ~SectionSelectWindowController() override;

  Base::Event<>& PemmoMiniGameButtonClicked() { return pemmoMiniGameButtonClicked_; }
  Base::Event<>& EnglishMarwenButtonClicked() { return englishMarwenButtonClicked_; }
  Base::Event<>& SettingsButtonClicked() { return settingsButtonClicked_; }
  // No button of the view is wired to it.
  void HandleOpenSettings() { settingsButtonClicked_.Raise(); }

  AvatarController* Avatar() const noexcept { return _avatar.get(); }

 protected:
  void OnInitialized() override;

 private:
  // The avatar the window's Avatar object carries; an empty one gets the game's avatar, sized to
  // its rect. None without either.
  static Platform::Ref<Platform::GameObject> AvatarIn(const Platform::Ref<Platform::GameObject>& slot);
  static Platform::Routine Greet(std::weak_ptr<SectionSelectWindowController> weak);
  void Release();

  Base::Event<> pemmoMiniGameButtonClicked_;
  Base::Event<> englishMarwenButtonClicked_;
  Base::Event<> settingsButtonClicked_;
  std::shared_ptr<Rarerar::Account::ParentPanelViewController> _parentPanel;
  std::unique_ptr<AvatarController> _avatar;
  std::shared_ptr<Rarerar::News::NewsButtonController> _newsButton;
  Base::Subscription _closed;
  Base::Subscription _accountWindowClosed;
};

}  // namespace Velmoor::App::Wordvale
