// The section list on its shipped template: one labelled button per section in order, the tap
// that selects a section once (at once, or 2 s later after the icon's "Tap"), coming-soon
// sections that only replay "Tap", closing within the delay, the home button and the HUD switch.

#include "edition/core/windows/MarwenSelectSectionWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "edition/core/MarwenContextProvider.h"
#include "edition/core/MarwenSignals.h"
#include "edition/core/data/MarwenDescriptions.h"
#include "edition/core/windows/MarwenUiDebugFlags.h"
#include "framework/storage/localization/LocalizedRichText.h"
#include "framework/widgets/ui/AdvancedButton.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "tests/edition/windows/WindowsFixture.h"

namespace Velmoor::Marwen::Core::Testing {
namespace {

// Builds a window over sections made for each test, clicks its buttons and compares the selections
// raised on the context's signals with the simulated time. Sections must be set before Open, which
// clones the template, initializes the controller and then shows the list. Whether a section's
// icon has an animator decides between an immediate and a delayed selection, so the Section helper
// makes both kinds.
class MarwenSelectSectionWindowTest : public MarwenWindowsTest {
 protected:
  void SetUp() override {
    MarwenWindowsTest::SetUp();
    subscriptions.push_back(context->Signals().SectionSelected.Subscribe(
        [this](const SectionRef& section) { selected.push_back(section); }));
    subscriptions.push_back(context->Signals().GameExited.Subscribe([this] { ++exits; }));
  }
  void TearDown() override {
    // Some tests have already closed the window and others have reset it, so the pointer is
    // checked and Close has to bear a second call.
    if (window) window->Close();
    window.reset();
    MarwenWindowsTest::TearDown();
  }

  // A section whose icon template has an animator with the "Tap" trigger (or none).
  SectionRef Section(const std::string& id, bool animated, bool comingSoon = false) {
    // Each section gets a single level whose id is the section's id with "_1" added.
    auto section = MakeSection(id, {MakeLevel(id + "_1")}, comingSoon);
    const std::string path = "Assets/AssetBundle/Marwen/Icons/" + id + ".prefab";
    const auto icon = CreateObject("Icon" + id);
    if (animated) {
      // The doubled braces make each value an array holding one object. The only state, Idle, has
      // no transition, so nothing uses up the "Tap" trigger and tests can still read it after the
      // tap.
      const nlohmann::json document = {
          {"parameters", {{{"name", "Tap"}, {"type", "Trigger"}}}},
          {"clips", {{{"name", "Idle"}, {"length", 1}}}},
          {"layers",
           {{{"name", "Base Layer"}, {"states", {{{"name", "Idle"}, {"motion", "Idle"}}}}}}}};
      icon->AddComponent<Platform::Animator>()->SetRuntimeAnimatorController(
          Platform::AnimatorController::FromJson(document, "Icon"));
    }
    // The icon is stored under the same path that the section's reference carries; the two must
    // match for the window to find it.
    templates->Assets[path] = icon;
    section->Icon = Quarn::Engine::AssetReference<Platform::GameObject>(path);
    return section;
  }
  void Open(const SectionRef& focus = {}) {
    const auto view = Shipped("marwen-common", "Prefabs/UI/MarwenSelectSectionWindow.prefab");
    ASSERT_TRUE(view);
    informer =
        Platform::Object::Instantiate(view)->GetComponent<MarwenSelectSectionWindowInformer>();
    ASSERT_TRUE(informer);
    window = std::make_shared<MarwensSelectSectionWindowController>(informer);
    window->Initialize();
    window->Show(focus);
  }
  // Goes through the button's click event as a real press would. An index past the last item
  // throws instead of reading outside the list.
  void Tap(std::size_t item) { window->Items().at(item)->Hierarchy()->Button->OnClick().Invoke(); }

  Platform::Ref<MarwenSelectSectionWindowInformer> informer;
  std::shared_ptr<MarwensSelectSectionWindowController> window;
  std::vector<SectionRef> selected;
  int exits = 0;
  std::vector<Base::Subscription> subscriptions;
};

TEST_F(MarwenSelectSectionWindowTest, OneLabelledButtonPerSectionInTheirOrder) {
  SetSections({Section("numbers", false), Section("shapes", true), Section("time", false, true)});
  Open();
  EXPECT_FALSE(informer->ItemPrefab->ActiveSelf()) << "the template is hidden";
  // The hidden template is not counted as an item, although it remains the first child of the
  // content panel.
  ASSERT_EQ(window->Items().size(), 3u);
  const std::vector<std::string> ids = {"numbers", "shapes", "time"};
  const auto content = informer->ContentPanel;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    const auto& item = window->Items()[i];
    EXPECT_EQ(item->Description()->Id, ids[i]);
    EXPECT_EQ(item->Hierarchy()->LocalizedLabel->Key(), "Marwen_Section_" + ids[i]);
    EXPECT_EQ(item->Hierarchy()->LocalizedLabelShadow->Key(), "Marwen_Section_" + ids[i]);
    EXPECT_TRUE(item->Hierarchy()->GameObject()->ActiveSelf());
    // After the hidden template, in the order of the sections.
    EXPECT_EQ(content->GetChild(static_cast<int>(i) + 1), item->Hierarchy()->Transform());
  }
  EXPECT_FALSE(window->Items()[0]->IconAnimator()) << "an icon without an animator";
  EXPECT_TRUE(window->Items()[1]->IconAnimator());
}

TEST_F(MarwenSelectSectionWindowTest, APlayableSectionIsSelectedOnceAtOnceOrAfterItsTap) {
  SetSections({Section("numbers", false), Section("shapes", true)});
  Open();
  // A double tap on an icon without an animator: the first selects within the call, and the second
  // must be ignored.
  Tap(0);
  Tap(0);
  ASSERT_EQ(selected.size(), 1u) << "without an animator, at once and once";
  EXPECT_EQ(selected[0]->Id, "numbers");

  // The choice made above does not block the other buttons: this item still reacts to its own
  // first tap.
  Tap(1);
  EXPECT_TRUE(window->Items()[1]->IconAnimator()->GetBool("Tap"));
  StepSeconds(0.5f);
  // A second tap at 0.5 s. If it restarted the delay, the selection would come at 2.5 s and the
  // check at 2.1 s would fail; if it added its own, the last wait would reveal it.
  Tap(1);
  StepSeconds(1.4f);
  EXPECT_EQ(selected.size(), 1u) << "not before 2 s";
  StepSeconds(0.2f);
  ASSERT_EQ(selected.size(), 2u);
  EXPECT_EQ(selected[1]->Id, "shapes");
  StepSeconds(3.0f);
  EXPECT_EQ(selected.size(), 2u) << "the second tap was ignored";
}

TEST_F(MarwenSelectSectionWindowTest, AComingSoonSectionOnlyReplaysItsTap) {
  SetSections({Section("time", true, true)});
  Open();
  const auto animator = window->Items()[0]->IconAnimator();
  for (int tap = 0; tap < 3; ++tap) {
    // Cleared by hand before each tap, since the trigger would otherwise stay set from the tap
    // before and the check would prove nothing.
    animator->ResetTrigger("Tap");
    Tap(0);
    EXPECT_TRUE(animator->GetBool("Tap")) << "tap " << tap;
    // Longer than the 2 s delay of a playable section, so a selection wrongly started by this tap
    // would have been raised.
    StepSeconds(2.5f);
  }
  EXPECT_TRUE(selected.empty());
}

TEST_F(MarwenSelectSectionWindowTest, ClosingWithinTheDelaySelectsNothing) {
  SetSections({Section("shapes", true)});
  Open();
  // Held so that the test can see the button destroyed: the reference turns false once its object
  // is gone.
  const auto button = window->Items()[0]->Hierarchy()->GameObject();
  Tap(0);
  StepSeconds(1.0f);
  window->Close();
  Step();
  EXPECT_FALSE(button) << "the buttons go with the window";
  // This takes the clock past 2 s from the tap, when the selection would have been due.
  StepSeconds(2.0f);
  EXPECT_TRUE(selected.empty());
}

TEST_F(MarwenSelectSectionWindowTest, HomeLeavesTheEditionAndTheHudSwitchHidesIt) {
  SetSections({Section("numbers", false)});
  Open();
  EXPECT_TRUE(informer->HomeButton->GameObject()->ActiveSelf());
  informer->HomeButton->OnClick().Invoke();
  EXPECT_EQ(exits, 1);
  // The first window is closed here because Open replaces both the informer and the controller,
  // and TearDown closes only the latest.
  window->Close();

  // Set before the second Open, as the home button's visibility is checked as soon as the window
  // is shown.
  MarwenUiDebugFlags::DisableHud = true;
  Open();
  EXPECT_FALSE(informer->HomeButton->GameObject()->ActiveSelf());
}

}  // namespace
}  // namespace Velmoor::Marwen::Core::Testing

namespace Velmoor::Marwen::Core::Testing {
namespace {

TEST_F(MarwenSelectSectionWindowTest, TheScreenMayGoWhileSectionSelectedIsRaised) {
  const auto numbers = Section("numbers", false);
  SetSections({numbers, Section("shapes", true)});
  Open();
  // The game controller closes the window in the first handler.
  for (auto& subscription : subscriptions) subscription.Dispose();
  auto leave = context->Signals().SectionSelected.Subscribe([this](const SectionRef&) {
    window->Close();
    window.reset();
  });
  // The recorder is added again behind the closing handler, so that it runs when the window is
  // already gone. The one from SetUp would have run first and proved nothing.
  subscriptions.push_back(context->Signals().SectionSelected.Subscribe(
      [this](const SectionRef& section) { selected.push_back(section); }));
  // "numbers" has no animator, so the selection is raised inside this click, and the window is
  // closed and released before the click returns.
  Tap(0);
  ASSERT_EQ(selected.size(), 1u) << "handlers after the one that closed the window still run";
  EXPECT_EQ(selected[0], numbers);
  leave.Dispose();
}

}  // namespace
}  // namespace Velmoor::Marwen::Core::Testing
