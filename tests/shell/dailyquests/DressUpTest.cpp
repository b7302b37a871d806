// The dress-up side of the daily quests: the slot buttons' entries, the mascot's animator
// parameters, the daily-quests button's marks and tutorial tap, and the dress-up window's
// entries, gift, previews and closing.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/animation/AnimatorController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "shell/dailyquests/CustomizationManager.h"
#include "shell/dailyquests/DailyQuestsButton.h"
#include "shell/dailyquests/DailyQuestsCustomizationWindow.h"
#include "shell/dailyquests/StuffButton.h"
#include "tests/shell/dailyquests/DailyQuestsFixture.h"

namespace Velmoor::App::DailyQuests {
namespace {

using MainMenu::MenuWindowType;

constexpr const char* kMascot = R"({
  "parameters": [{"name": "Hat", "type": "Int"}, {"name": "Glasses", "type": "Int"},
                 {"name": "Tshirt", "type": "Int"}, {"name": "Short", "type": "Int"},
                 {"name": "Shoes", "type": "Int"}, {"name": "UpdateCloth", "type": "Trigger"}],
  "clips": [{"name": "Idle", "length": 1, "wrapMode": "Loop"}],
  "layers": [{"name": "Base Layer", "states": [{"name": "Idle", "motion": "Idle"}]}]})";

class DressUpTest : public DailyQuestsTest {
 protected:
  bool WithLayeredService() const override { return true; }
  // Items: a hat (1), a shirt (2), sunglasses (0), a second hat (3).
  void StartDressUp(std::optional<std::string> option = "Quests_A") {
    Start({1, 2, 0, 3}, option, true);
    struct Item {
      StuffPosition slot;
      const char* key;
      std::int32_t value;
    };
    const std::vector<Item> items{{StuffPosition::Top, "Hat", 1},
                                  {StuffPosition::Middle, "Tshirt", 4},
                                  {StuffPosition::Top, "Glasses", 2},
                                  {StuffPosition::Top, "Hat", 3}};
    for (std::size_t i = 0; i < items.size(); ++i) {
      auto& stuff = quests->Config()->_stuff[i];
      stuff->_position = items[i].slot;
      stuff->_animatorParameterKey = items[i].key;
      stuff->_animatorParameterValue = items[i].value;
    }
  }
  Platform::Ref<Platform::Animator> Mascot(const std::string& name) {
    auto animator = CreateWith<Platform::Animator>(name);
    animator->SetRuntimeAnimatorController(
        Platform::AnimatorController::FromJson(nlohmann::json::parse(kMascot), "Mascot"));
    return animator;
  }
  Platform::Ref<CustomizationManager> Dressed(const std::string& name) {
    auto animator = Mascot(name);
    auto manager = animator->GameObject()->AddComponent<CustomizationManager>();
    manager->_animator = animator;
    manager->UpdateStuff();
    return manager;
  }
  Platform::Ref<StuffButton> SlotButton(StuffPosition slot,
                                        Platform::Ref<Platform::Transform> parent = {}) {
    auto object = CreateObject("Slot", parent, true);
    object->SetActive(false);
    auto button = object->AddComponent<StuffButton>();
    button->_stuffPosition = slot;
    button->_stuffImage =
        CreateObject("Picture", object->Transform(), true)->AddComponent<Platform::Image>();
    button->_notAvailable =
        CreateObject("Overlay", object->Transform(), true)->AddComponent<Platform::Image>();
    object->SetActive(true);
    return button;
  }
  struct Window {
    Platform::Ref<DailyQuestsCustomizationWindowInformer> view;
    std::shared_ptr<DailyQuestsCustomizationWindowController> controller;
  };
  Window Open(MenuWindowType type) {
    auto root = CreateObject("DressUp", {}, true);
    root->SetActive(false);
    auto view = root->AddComponent<DailyQuestsCustomizationWindowInformer>();
    view->_quest = CreateObject("Quest", root->Transform(), true)->Transform();
    for (auto slot : {StuffPosition::Top, StuffPosition::Middle, StuffPosition::Bottom})
      view->_stuffButtons.push_back(SlotButton(slot, root->Transform()));
    view->_availableLight = CreateObject("Available", root->Transform(), true);
    view->_notAvailableLight = CreateObject("NotAvailable", root->Transform(), true);
    view->_notAvailableLight->SetActive(false);
    view->_block = CreateObject("Block", root->Transform(), true);
    view->_customizationManager = Dressed("WindowMascot");
    root->SetActive(true);
    auto controller = std::make_shared<DailyQuestsCustomizationWindowController>(view, type);
    controller->Initialize();
    return {view, controller};
  }
};

TEST_F(DressUpTest, ASlotButtonStepsThroughItsEntriesAroundTheEnds) {
  StartDressUp();
  Data().AvailableStuffCount = 3;  // the hat, the shirt and the sunglasses
  auto button = SlotButton(StuffPosition::Top);
  std::vector<std::tuple<StuffPosition, std::int32_t, bool>> changes;
  button->OnStuffChanged = [&](StuffPosition slot, std::int32_t index, bool available) {
    changes.emplace_back(slot, index, available);
  };
  button->Init(quests->Config()->_stuff, {{StuffPosition::Top, 3}}, Data().AvailableStuffCount);
  EXPECT_EQ(button->EntryCount(), 3);
  EXPECT_EQ(button->AvailableStuffForPositionCount(), 3);
  EXPECT_EQ(button->CurrentIndex(), 3);
  EXPECT_FLOAT_EQ(button->_notAvailable->Color().a, 0.5f);
  button->NextStuff();
  EXPECT_EQ(button->CurrentIndex(), 0);
  button->PreviousStuff();
  button->PreviousStuff();
  EXPECT_EQ(changes, (std::vector<std::tuple<StuffPosition, std::int32_t, bool>>{
                         {StuffPosition::Top, 0, true},
                         {StuffPosition::Top, 3, false},
                         {StuffPosition::Top, 2, true}}));
  StepSeconds(0.6f);
  EXPECT_FLOAT_EQ(button->_notAvailable->Color().a, 0.0f);
  EXPECT_FLOAT_EQ(button->_stuffImage->Color().a, 1.0f);
}

TEST_F(DressUpTest, EveryMascotWearsTheSavedChoices) {
  StartDressUp();
  Data().Customization = {{StuffPosition::Top, 2}, {StuffPosition::Middle, 1}};
  auto mascot = Dressed("MapMascot");
  EXPECT_EQ(mascot->_animator->GetInteger("Glasses"), 2);
  EXPECT_EQ(mascot->_animator->GetInteger("Hat"), 0);
  EXPECT_EQ(mascot->_animator->GetInteger("Tshirt"), 4);
  quests->StuffChangedHandler(StuffPosition::Top, 3);
  EXPECT_EQ(mascot->_animator->GetInteger("Hat"), 3);
  EXPECT_EQ(mascot->_animator->GetInteger("Glasses"), 0);
  quests->StuffChangedHandler(StuffPosition::Middle, 0);
  EXPECT_EQ(mascot->_animator->GetInteger("Tshirt"), 0);
  // A saved index past a shorter list shows nothing.
  mascot->SetStuff(StuffPosition::Middle, 7);
  EXPECT_EQ(mascot->_animator->GetInteger("Tshirt"), 0);
}

TEST_F(DressUpTest, TheButtonsMarksFollowTheDay) {
  struct Case {
    const char* name;
    std::int32_t step, unlocked;
    bool done, gift, tutorialAllowed;
    bool shown, tutorial, giftMark, quest, timer;
  };
  for (const Case& c : std::vector<Case>{
           {"no quest ever done", 0, 0, false, false, true, false, false, false, false, false},
           {"tutorial mark", 1, 0, false, false, true, true, true, false, true, false},
           {"tutorial not allowed", 4, 1, false, false, false, false, false, false, false, false},
           {"quest open", 6, 1, false, false, true, true, false, false, true, false},
           {"quest done", 6, 1, true, false, true, true, false, false, false, true},
           {"a gift waits", 6, 1, true, true, true, true, false, true, false, false},
           {"all unlocked", 6, 4, false, false, true, true, false, false, false, true},
       }) {
    StartDressUp();
    Data().TutorialStep = 6;
    Data().AvailableStuffCount = 0;
    quests->NewDailyQuest();
    quests->UpdateDailyQuest();
    if (c.done) quests->DailyQuestCompleted();
    Data().TutorialStep = c.step;
    Data().AvailableStuffCount = c.unlocked;
    Data().HasGift = c.gift;
    auto object = CreateObject("QuestsButton");
    auto button = object->AddComponent<DailyQuestsButton>();
    button->_tutorial = CreateObject("Tutorial", object->Transform());
    button->_gift = CreateObject("Gift", object->Transform());
    button->_quest = CreateObject("Quest", object->Transform());
    button->_timer = CreateObject("Timer", object->Transform());
    button->Init(c.tutorialAllowed);
    EXPECT_EQ(object->ActiveSelf(), c.shown) << c.name;
    if (c.shown) {
      EXPECT_EQ(button->_tutorial->ActiveSelf(), c.tutorial) << c.name;
      EXPECT_EQ(button->_gift->ActiveSelf(), c.giftMark) << c.name;
      EXPECT_EQ(button->_quest->ActiveSelf(), c.quest) << c.name;
      EXPECT_EQ(button->_timer->ActiveSelf(), c.timer) << c.name;
    }
  }
}

TEST_F(DressUpTest, ATapAtATutorialStepMovesItOnAndOpensTheWindow) {
  StartDressUp();
  Data().TutorialStep = 1;
  auto object = CreateObject("QuestsButton");
  auto button = object->AddComponent<DailyQuestsButton>();
  button->_tutorial = CreateObject("Tutorial", object->Transform());
  int opened = 0;
  button->OnClickedAction = [&] { ++opened; };
  button->Init(true);
  button->ButtonClickedHandler();
  EXPECT_EQ(Data().TutorialStep, 2);
  EXPECT_FALSE(button->_tutorial->ActiveSelf());
  EXPECT_EQ(opened, 1);
  button->ButtonClickedHandler();
  EXPECT_EQ(Data().TutorialStep, 2);
  EXPECT_EQ(opened, 2);
}

TEST_F(DressUpTest, TheFirstOpeningRunsTheOnboarding) {
  StartDressUp();
  Data().TutorialStep = 2;
  auto window = Open(MenuWindowType::Main);
  EXPECT_EQ(window.controller->Entry(), "Onboarding");
  EXPECT_EQ(Data().TutorialStep, 3);
  StepSeconds(1);
  EXPECT_EQ(Data().TutorialStep, 3);
}

TEST_F(DressUpTest, TheTutorialGiftEndsTheTutorialWithTheItemWornAndSaved) {
  StartDressUp();
  Data().TutorialStep = 5;
  Data().AvailableStuffCount = 1;
  Data().HasGift = true;
  auto window = Open(MenuWindowType::Main);
  EXPECT_EQ(window.controller->Entry(), "CollectReward");
  EXPECT_TRUE(window.view->_block->ActiveSelf());
  StepSeconds(6);
  EXPECT_EQ(Data().TutorialStep, 6);
  EXPECT_FALSE(Data().HasGift);
  EXPECT_TRUE(Data().QuestCompletedAnimated);
  EXPECT_EQ(Data().Choice(StuffPosition::Top), 1);
  EXPECT_EQ(window.view->_customizationManager->_animator->GetInteger("Hat"), 1);
  EXPECT_FALSE(window.view->_block->ActiveSelf());
  EXPECT_FLOAT_EQ(window.view->_quest->LocalPosition().y, 0.0f);
}

TEST_F(DressUpTest, ALockedItemIsOnlyPreviewed) {
  StartDressUp();
  Data().TutorialStep = 6;
  Data().AvailableStuffCount = 1;
  auto window = Open(MenuWindowType::Main);
  auto map = Dressed("MapMascot");
  const auto& top = window.view->_stuffButtons[0];
  const auto& middle = window.view->_stuffButtons[1];
  top->ChangeStuff(3, 0.2f, false);  // the second hat, locked
  EXPECT_EQ(window.view->_customizationManager->_animator->GetInteger("Hat"), 3);
  EXPECT_EQ(map->_animator->GetInteger("Hat"), 0);
  EXPECT_EQ(Data().Choice(StuffPosition::Top), 0);
  EXPECT_FALSE(window.view->UnlockedLightOn());
  EXPECT_TRUE(window.view->_notAvailableLight->ActiveSelf());
  // Another slot's unlocked choice keeps the locked light while the hat stays locked.
  middle->ChangeStuff(0, 0.2f, false);
  EXPECT_FALSE(window.view->UnlockedLightOn());
  top->ChangeStuff(1, 0.2f, false);
  EXPECT_TRUE(window.view->UnlockedLightOn());
  EXPECT_EQ(Data().Choice(StuffPosition::Top), 1);
  EXPECT_EQ(map->_animator->GetInteger("Hat"), 1);
}

TEST_F(DressUpTest, EverythingUnlockedHidesTheQuestPanel) {
  StartDressUp();
  Data().TutorialStep = 6;
  Data().AvailableStuffCount = 4;
  auto window = Open(MenuWindowType::Main);
  EXPECT_EQ(window.controller->Entry(), "AllStuffAvailable");
  EXPECT_FLOAT_EQ(window.view->_quest->LocalPosition().y, -450.0f);
}

TEST_F(DressUpTest, ClosingFromTheClassroomMapKeepsTheBundle) {
  StartDressUp();
  Data().TutorialStep = 6;
  int unloads = 0;
  DailyQuestsCustomizationWindowController::UnloadBundle = [&] { ++unloads; };
  for (auto [type, expected] : std::vector<std::pair<MenuWindowType, int>>{
           {MenuWindowType::ClassroomMap, 0}, {MenuWindowType::Classroom, 1}}) {
    auto window = Open(type);
    window.controller->Close();
    window.controller->Close();
    EXPECT_EQ(unloads, expected);
    EXPECT_TRUE(window.controller->IsClosed());
  }
  DailyQuestsCustomizationWindowController::UnloadBundle = {};
}

}  // namespace
}  // namespace Velmoor::App::DailyQuests
