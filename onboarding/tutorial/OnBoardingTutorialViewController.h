#pragma once
// Runs the in-menu tutorial's pages over the menu. Init builds the page list (the informer's
// pages, with the push-request variant of the A/B test inserted right after the "Start" page when
// the test shows one) and shows the first page. Going forward or back fades the old dialog out
// (forward: its answers are taken first) and the new one in, fades the mascot and the login
// button as the page asks, changes the lit masks (a mask on both pages stays lit) and scrolls
// the train. Reaching the second page already counts the tutorial as completed. Past the last
// page the collected age and name go to the child's profile; a skip writes nothing. Main thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "onboarding/tutorial/OnBoardingTutorialViewInformer.h"
#include "platform/tween/Tween.h"
#include "shell/app/ui/WindowController.h"
#include "shell/menu/IMenuTutorial.h"

namespace Velmoor::App {
struct ControllerFactory;
}

namespace Velmoor::Onboarding {

class TutorialService;

class OnBoardingTutorialViewController final
    : public App::WindowController<OnBoardingTutorialViewInformer,
                                   OnBoardingTutorialViewController> {
 public:
  using Page = OnBoardingTutorialViewInformer::Page;
  static constexpr float FadeDuration = 0.3f;
  static constexpr const char* StartPageName = "Start";

  void Init(App::MainMenu::IMenuTutorial::MaskRects maskRects, Base::Action<> complete,
            App::MainMenu::IMenuTutorial::MoveTrainAction moveTrain);

  void NextClicked();
  void BackClicked();
  void SkipClicked();
  void CompleteClicked();
  void LoginClicked();
  void Close() override;

  // -1 before the first page.
  int PageIndex() const noexcept { return pageIndex_; }
  const std::vector<Page>& UsedPages() const noexcept { return pages_; }
  std::int32_t CollectedAge() const noexcept { return collectedAge_; }
  const std::optional<std::string>& CollectedName() const noexcept { return collectedName_; }

 private:
  friend struct App::ControllerFactory;
  explicit OnBoardingTutorialViewController(Platform::Ref<OnBoardingTutorialViewInformer> informer)
      : WindowController(std::move(informer)) {}

  void BuildPages();
  void ShowPage(int step);
  void HideCurrentPage(bool forward);
  void UpdateCat(const Page& page);
  void UpdateLoginButton(const Page& page);
  void ChangeMasks(const Page* previous, const Page& next);
  void Complete();
  std::string PageName() const;
  std::shared_ptr<TutorialService> Service() const;
  std::weak_ptr<OnBoardingTutorialViewController> Weak();
  void Done();

  App::MainMenu::IMenuTutorial::MaskRects maskRects_;
  Base::Action<> complete_;
  App::MainMenu::IMenuTutorial::MoveTrainAction moveTrain_;
  std::vector<Page> pages_;
  int pageIndex_ = -1;
  std::int32_t collectedAge_ = 0;
  std::optional<std::string> collectedName_;
  std::vector<Platform::Tween> pageTweens_;
  Platform::Tween catTween_;
  Platform::Tween loginTween_;
  bool done_ = false;
};

}  // namespace Velmoor::Onboarding
