/*
 * Starts the app shell with the tutorial and push-request services added, then gives tests the
 * means to drive the tutorial window. SetUp fills in the services and the account, Open stores the
 * window in `controller`, and Next and Part work on that window. Next therefore needs a successful
 * Open first, whereas Part and DialogNames return empty results without a window. TearDown closes
 * a window that is still held.
 */
#include "tests/onboarding/tutorial/TutorialViewFixture.h"

#include "framework/core/services/IService.h"
#include "framework/storage/StoredSetting.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "shell/app/entry/PermanentServicesCreator.h"

namespace Velmoor::Onboarding::Testing {

void TutorialViewTest::SetUp() {
  ShellAppTest::SetUp();
  // The hook must be in place before LoadEntry, which runs it while the app's services are being
  // created. It captures this fixture, so it is cleared straight afterwards and cannot run for a
  // later test.
  App::PermanentServicesCreator::ModuleServices = [this] {
    service = App::PermanentServicesCreator::Add(std::make_shared<TutorialService>());
    pushTest = App::PermanentServicesCreator::Add(
        std::make_shared<RareRar::Code::Notification::PushRequestABTestService>());
    App::PermanentServicesCreator::Add<Brisola::Analytics::IAnalyticsAccount>(analyticsAccount);
  };
  LoadEntry();
  App::PermanentServicesCreator::ModuleServices = {};
  account = Quarn::Service::IService::GetOrNull<Rarerar::Account::AccountBase>();
  ASSERT_TRUE(service && account);
}

void TutorialViewTest::TearDown() {
  if (controller) controller->Close();
  controller.reset();
  ShellAppTest::TearDown();
}

void TutorialViewTest::Decide(const std::optional<std::string>& option) {
  account->SetAbTestSelectedOptionBySetName(TutorialService::AbTestSetName, option);
  account->ProductSectionReceived().Raise(Rarerar::Account::ProductSection::Funvale);
}

TutorialStatus TutorialViewTest::StoredStatus() {
  // A separate setting object reads the store itself, not the service's own status. Initialize
  // comes back when nothing is stored.
  Quarn::Engine::Settings::StoredSetting<TutorialStatus> stored(TutorialService::StatusKey,
                                                                TutorialStatus::Initialize);
  return stored.Value();
}

std::shared_ptr<OnBoardingTutorialViewController> TutorialViewTest::Open(
    App::MainMenu::IMenuTutorial::MaskRects masks, bool force) {
  controller = service->ShowTutorial(
      masks, [this](App::GameContentId id, float delta) { trainMoves.emplace_back(id, delta); },
      force);
  // One frame passes before the test looks at the window. Train moves made while opening are
  // already in `trainMoves`.
  Step();
  return controller;
}

std::vector<std::string> TutorialViewTest::DialogNames() const {
  std::vector<std::string> names;
  if (!controller) return names;
  for (const auto& page : controller->UsedPages())
    names.push_back(page.Dialog ? page.Dialog->GameObject()->Name() : "");
  return names;
}

void TutorialViewTest::Next(int count) {
  for (int i = 0; i < count; ++i) {
    controller->NextClicked();
    StepSeconds(0.4f);
  }
}

Platform::Ref<Platform::GameObject> TutorialViewTest::Part(std::string_view path) const {
  if (!controller || !controller->Informer()) return {};
  const auto found = controller->Informer()->Transform()->Find(path);
  return found ? found->GameObject() : Platform::Ref<Platform::GameObject>();
}

void TutorialViewTest::SetPushOption(const std::string& option) {
  analyticsAccount->options["PushRequest"] = option;
  pushTest->UpdateStatusAfterUserLoad();
}

}  // namespace Velmoor::Onboarding::Testing
