// The tutorial's window over a small template of its own: three pages, the first two lighting
// the same mask, the first asking for the name.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/assets/Resources.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/controls/InputField.h"
#include "tests/onboarding/tutorial/TutorialViewFixture.h"

namespace Velmoor::Onboarding::Testing {
namespace {

// Pages A and B both light Lit, while C lists no masks. Lit and the three dialogs start inactive,
// so a test that finds one of them active knows the window turned it on. The mask item points at
// its own object's image and canvas group, and A's name field is its child Input.
constexpr const char* kTemplate = R"({
  "name": "SmallTutorial", "layer": "UI",
  "rectTransform": {"anchorMin": {"x": 0, "y": 0}, "anchorMax": {"x": 1, "y": 1}},
  "components": [{"type": "Velmoor.Onboarding.OnBoardingTutorialViewInformer", "fields": {"Pages": [
    {"Dialog": {"ref": "A", "component": "Platform.CanvasGroup"},
     "Masks": [{"ref": "Lit", "component": "Velmoor.Onboarding.OnBoardingTutorialMaskItem"}],
     "Data": {"ref": "A", "component": "Velmoor.Onboarding.OnBoardingTutorialPageName"}},
    {"Dialog": {"ref": "B", "component": "Platform.CanvasGroup"},
     "Masks": [{"ref": "Lit", "component": "Velmoor.Onboarding.OnBoardingTutorialMaskItem"}],
     "Data": {"ref": "B", "component": "Velmoor.Onboarding.OnBoardingTutorialPageBase"}},
    {"Dialog": {"ref": "C", "component": "Platform.CanvasGroup"},
     "Data": {"ref": "C", "component": "Velmoor.Onboarding.OnBoardingTutorialPageBase"}}]}}],
  "children": [
    {"name": "Lit", "layer": "UI", "active": false, "rectTransform": {},
     "components": [{"type": "Platform.Image"}, {"type": "Platform.CanvasGroup"},
                    {"type": "Velmoor.Onboarding.OnBoardingTutorialMaskItem", "fields": {
                      "ShiningImage": {"ref": "Lit", "component": "Platform.Image"},
                      "Mask": {"ref": "Lit", "component": "Platform.CanvasGroup"}}}]},
    {"name": "A", "layer": "UI", "active": false, "rectTransform": {},
     "components": [{"type": "Platform.CanvasGroup"},
                    {"type": "Velmoor.Onboarding.OnBoardingTutorialPageName", "fields": {
                      "AnalyticsName": "name",
                      "_nameInput": {"ref": "A/Input", "component": "Platform.InputField"}}}],
     "children": [{"name": "Input", "layer": "UI", "rectTransform": {},
                   "components": [{"type": "Platform.InputField"}]}]},
    {"name": "B", "layer": "UI", "active": false, "rectTransform": {},
     "components": [{"type": "Platform.CanvasGroup"},
                    {"type": "Velmoor.Onboarding.OnBoardingTutorialPageBase"}]},
    {"name": "C", "layer": "UI", "active": false, "rectTransform": {},
     "components": [{"type": "Platform.CanvasGroup"},
                    {"type": "Velmoor.Onboarding.OnBoardingTutorialPageBase"}]}]})";

class TutorialPagesTest : public TutorialViewTest {
 protected:
  // The base set-up must run first, because it makes the service the window opens from. The
  // template is then written under a new resource root, where the path Tests/SmallTutorial finds
  // Tests/SmallTutorial.prefab.json. ViewPath has to change before Open for the small window to be
  // the one built.
  void SetUp() override {
    TutorialViewTest::SetUp();
    const auto root = TempFolder() / "TutorialResources";
    std::filesystem::create_directories(root / "Tests");
    std::ofstream(root / "Tests" / "SmallTutorial.prefab.json") << kTemplate;
    Platform::Resources::AddRoot(root);
    TutorialService::ViewPath = "Tests/SmallTutorial";
  }
  // ViewPath is static and outlives the fixture, so it is put back here. Otherwise later tests in
  // the same process would look for the small template.
  void TearDown() override {
    TutorialService::ViewPath = "UI/Views/MainMenu/OnboardingTutorialView";
    TutorialViewTest::TearDown();
  }
  // Needs an open window: Part gives an empty reference without one, and this dereferences it
  // unchecked.
  void TypeName(const std::string& name) {
    Part("A/Input")->GetComponent<Platform::InputField>()->SetText(name);
  }
};

TEST_F(TutorialPagesTest, AMaskSharedByTwoPagesStaysLitWithoutFadingAgain) {
  ASSERT_TRUE(Open());
  const auto lit = Part("Lit");
  ASSERT_TRUE(lit);
  const auto mask = lit->GetComponent<Platform::CanvasGroup>();
  // Lets the first page's fade finish, so the frame loop below starts from a mask that is settled
  // at full alpha.
  StepSeconds(0.4f);
  ASSERT_TRUE(lit->ActiveSelf());
  ASSERT_FLOAT_EQ(mask->Alpha(), 1.0f);
  controller->NextClicked();
  // Looks at each of the 20 frames after the press, because a mask that faded out and back in
  // would also end at 1.
  for (int frame = 0; frame < 20; ++frame) {
    Step();
    ASSERT_TRUE(lit->ActiveSelf());
    ASSERT_FLOAT_EQ(mask->Alpha(), 1.0f) << "frame " << frame;
  }
  // The third page names no masks, so moving on to it must put Lit away.
  Next();
  EXPECT_FALSE(lit->ActiveSelf());
}

TEST_F(TutorialPagesTest, ATypedNameReachesTheProfileAndAnEmptyOneChangesNothing) {
  const struct {
    const char* typed;
    std::optional<std::string> name;
  } cases[] = {{"Mia", "Mia"}, {"", "Ada"}};
  // The profile goes back to Ada before each opening. Without that, Mia from the first case would
  // still be there when the empty input is checked.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    account->SetChildsName("Ada");
    ASSERT_TRUE(Open());
    TypeName(c.typed);
    // The template has three pages: two presses reach the last one, and the third goes past it,
    // which closes the window and writes the answers.
    Next(3);
    EXPECT_TRUE(controller->IsClosed());
    EXPECT_EQ(account->ChildsName(), c.name);
    EXPECT_FLOAT_EQ(account->ChildsAge(), 0.0f) << "no age page, no age";
  }
}

TEST_F(TutorialPagesTest, AMissingTemplateIsLoggedAndOpensNothing) {
  // Replaces the path chosen in SetUp. Open then returns an empty controller, which TearDown
  // tolerates.
  TutorialService::ViewPath = "Tests/NoSuchTutorial";
  EXPECT_FALSE(Open());
  EXPECT_TRUE(ExpectLog("NoSuchTutorial", Platform::LogType::Error));
}

}  // namespace
}  // namespace Velmoor::Onboarding::Testing
