#pragma once
// The in-menu tutorial's fixture: the app shell from its entry scene (root UI, storage and the
// real preferences store, the app account, the content's templates) with the tutorial service
// and the push-request A/B service added where the app adds its module services. Helpers open
// the window, walk its pages and read the status back from the store.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "onboarding/tutorial/OnBoardingTutorialViewController.h"
#include "onboarding/tutorial/TutorialService.h"
#include "shell/analytics/push/PushRequestABTestService.h"
#include "shell/backend/account/AccountBase.h"
#include "tests/shell/analytics/AnalyticsFixture.h"
#include "tests/shell/app/ShellAppTest.h"

namespace Velmoor::Onboarding::Testing {

class TutorialViewTest : public App::Testing::ShellAppTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The account's "Tutorial" option (none: no option), then the app section's arrival.
  void Decide(const std::optional<std::string>& option);
  // What the store holds now (read by a setting of its own).
  TutorialStatus StoredStatus();
  // Opens the window (forced unless said otherwise).
  std::shared_ptr<OnBoardingTutorialViewController> Open(
      App::MainMenu::IMenuTutorial::MaskRects masks = {}, bool force = true);
  // The name of each used page's dialog, in order.
  std::vector<std::string> DialogNames() const;
  // `count` presses of the current page's Next, each followed by its fade.
  void Next(int count = 1);
  void SetPushOption(const std::string& option);
  // An object of the open window by its path under the window ("Masks/SkillsFilter").
  Platform::Ref<Platform::GameObject> Part(std::string_view path) const;

  std::shared_ptr<TutorialService> service;
  std::shared_ptr<RareRar::Code::Notification::PushRequestABTestService> pushTest;
  std::shared_ptr<Rarerar::Account::AccountBase> account;
  // What the push-request test reads its option from.
  std::shared_ptr<Brisola::Analytics::Testing::FakeAccount> analyticsAccount =
      std::make_shared<Brisola::Analytics::Testing::FakeAccount>();
  std::shared_ptr<OnBoardingTutorialViewController> controller;
  std::vector<std::pair<App::GameContentId, float>> trainMoves;
};

}  // namespace Velmoor::Onboarding::Testing
