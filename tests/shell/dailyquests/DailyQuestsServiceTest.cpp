// The daily quests over the app's account: when a day's task counts, what a completed quest
// earns and unlocks through the tutorial's steps, the A/B switch, and the save that reaches the
// server only when it changed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "base/Clock.h"
#include "base/TimeSpan.h"
#include "framework/storage/localization/Localizator.h"
#include "platform/engine/Application.h"
#include "tests/shell/dailyquests/DailyQuestsFixture.h"

namespace Velmoor::App::DailyQuests {
namespace {

// Adds nothing to the shared fixture; it gives these tests their suite name.
class DailyQuestsServiceTest : public DailyQuestsTest {};

TEST_F(DailyQuestsServiceTest, APlayOfMoreThanThirtySecondsCompletesTheQuest) {
  Start({1});
  // A new save starts at step 0, where an activity moves the tutorial and earns nothing, so the
  // step is set by hand.
  Data().TutorialStep = 2;
  Playtime(30.0);
  EXPECT_FALSE(quests->IsDailyQuestCompleted());
  EXPECT_EQ(Data().ScorePoints, 0);
  Playtime(30.5);
  EXPECT_TRUE(quests->IsDailyQuestCompleted());
  // The point earned pays for the item of cost 1, which leaves the score at 0 and the count at 1.
  EXPECT_EQ(Data().AvailableStuffCount, 1);
  EXPECT_TRUE(Data().HasGift);
  EXPECT_EQ(Data().LastQuestCompletedDate, Base::DateTime::Today());
  // The day's quest is done: a second visit changes nothing.
  Playtime(100);
  EXPECT_EQ(Data().AvailableStuffCount, 1);
  EXPECT_EQ(Data().ScorePoints, 0);
}

TEST_F(DailyQuestsServiceTest, TheFirstClassroomActivityOnlyRevealsTheButton) {
  Start({1});
  ASSERT_TRUE(classroom->HasSubscribers());
  classroom->CompleteActivity();
  EXPECT_EQ(Data().TutorialStep, 1);
  EXPECT_EQ(Data().ScorePoints, 0);
  EXPECT_FALSE(quests->IsDailyQuestCompleted());
  // At step 1 a further activity neither moves the tutorial nor earns a point.
  classroom->CompleteActivity("level-1", 1, false);
  EXPECT_EQ(Data().TutorialStep, 1);
  EXPECT_EQ(Data().ScorePoints, 0);
  EXPECT_EQ(Data().AvailableStuffCount, 0);
}

TEST_F(DailyQuestsServiceTest, PointsUnlockItemsInListOrder) {
  struct Case {
    const char* name;
    std::vector<std::int32_t> costs;
    std::int32_t step, points, unlocked;
    std::int32_t stepAfter, pointsAfter, unlockedAfter;
    bool gift;
  };
  // In the second row 1 point plus the 1 earned pays for the item of cost 2; the item of cost 0
  // then comes free, making 3 unlocked, and the one of cost 5 stays locked. In the third, 1 + 1 =
  // 2 does not reach 3, so the points are kept.
  for (const Case& c : std::vector<Case>{
           {"the first item at step 3", {1, 2}, 3, 0, 0, 4, 0, 1, true},
           {"a cost of 0 comes with the one before", {1, 2, 0, 5}, 6, 1, 1, 6, 0, 3, true},
           {"not enough points", {3}, 6, 1, 0, 6, 2, 0, false},
           {"everything unlocked earns nothing", {1}, 6, 0, 1, 6, 0, 1, false},
       }) {
    Start(c.costs);
    // Set after Start, which builds the service and its data. The four fields are given outright,
    // so a row does not depend on what the one before left.
    Data().TutorialStep = c.step;
    Data().ScorePoints = c.points;
    Data().AvailableStuffCount = c.unlocked;
    Data().HasGift = false;
    quests->DailyQuestCompleted();
    EXPECT_EQ(Data().TutorialStep, c.stepAfter) << c.name;
    EXPECT_EQ(Data().ScorePoints, c.pointsAfter) << c.name;
    EXPECT_EQ(Data().AvailableStuffCount, c.unlockedAfter) << c.name;
    EXPECT_EQ(Data().HasGift, c.gift) << c.name;
    // The next round's Start disposes this service again, so Dispose has to bear a second call.
    quests->Dispose();
  }
}

TEST_F(DailyQuestsServiceTest, TheOptionSwitchesTheFeature) {
  struct Case {
    std::optional<std::string> option;
    bool enabled;
  };
  // DailyQuestsDisable switches the feature off at the start or the end of the option. An empty
  // option leaves it on, while a missing set turns it off.
  for (const Case& c : std::vector<Case>{{"Quests_A", true},
                                         {"", true},
                                         {"Quests_DailyQuestsDisable", false},
                                         {"DailyQuestsDisable_B", false},
                                         {std::nullopt, false}}) {
    // The round before ended with "Quests_A" set, and SetOption does nothing for a missing option,
    // so without this reset the last row would meet the old setting.
    account->ServerSettingsSetting().SetValue(std::make_shared<ServerSettings>());
    account->RemoveAbTest("DailyQuestsABTests");
    Start({1}, c.option);
    EXPECT_EQ(quests->Enabled(), c.enabled) << c.option.value_or("<none>");
    EXPECT_EQ(classroom->HasSubscribers(), c.enabled) << c.option.value_or("<none>");
    // Decided once per run.
    SetOption("Quests_A");
    quests->InitializeWithAbTestOption();
    EXPECT_EQ(quests->Enabled(), c.enabled) << c.option.value_or("<none>");
    quests->Dispose();
    EXPECT_FALSE(classroom->HasSubscribers());
  }
}

TEST_F(DailyQuestsServiceTest, ThePartnerEditionCountsOnlyWhileEnabled) {
  // Not initialised yet: the handler decides first; the option disables.
  SetOption("DailyQuestsDisable");
  // Built by hand, because Start would call InitializeWithAbTestOption and so decide before the
  // handler does.
  quests = std::make_shared<DailyQuestsService>();
  quests->Initialize();
  quests->Data()->TutorialStep = 0;
  quests->TrackMarwenActivityCompletedHandler("section", "level", "activity", true);
  EXPECT_FALSE(quests->Enabled());
  EXPECT_EQ(Data().TutorialStep, 0);
  quests->Dispose();

  account->RemoveAbTest("DailyQuestsABTests");
  SetOption("Quests_A");
  quests = std::make_shared<DailyQuestsService>();
  quests->Initialize();
  quests->TrackMarwenActivityCompletedHandler("section", "level", "activity", false);
  EXPECT_TRUE(quests->Enabled());
  EXPECT_EQ(Data().TutorialStep, 1);
}

TEST_F(DailyQuestsServiceTest, ANewDayStartsAQuestOfAnyKindAndKeepsYesterdaysFlags) {
  // Set before Start, so that the dates of the quest come from this clock.
  Base::ClockOverride clock(Base::DateTime(2026, 12, 27, 12, 0, 0, Base::DateTimeKind::Utc));
  Start({1, 1});
  Data().TutorialStep = 6;
  Playtime(40);
  EXPECT_TRUE(quests->IsDailyQuestCompleted());
  Data().QuestCompletedAnimated = true;
  Data().ComeBackTomorrowVoiced = true;
  Data().LastQuestType = 2;
  clock.Advance(Base::TimeSpan::FromDays(1));
  // No update is called after the clock moves: asking about the quest is enough to start the new
  // day's one, which also puts LastQuestType back to 0.
  EXPECT_FALSE(quests->IsDailyQuestCompleted());
  EXPECT_EQ(quests->CurrentDailyQuestType(), DailyQuestType::Any);
  EXPECT_EQ(Data().LastQuestType, 0);
  EXPECT_EQ(Data().LastQuestStartedDate, Base::DateTime::Today());
  EXPECT_TRUE(Data().QuestCompletedAnimated);
  EXPECT_TRUE(Data().ComeBackTomorrowVoiced);
  // A clock moved back keeps the stored day.
  clock.Advance(Base::TimeSpan::FromDays(-3));
  quests->UpdateDailyQuest();
  // The clock now stands at the 25th (27 + 1 - 3), yet the stored day stays the 28th.
  EXPECT_EQ(Data().LastQuestStartedDate.Date(), Base::DateTime(2026, 12, 28).Date());
}

TEST_F(DailyQuestsServiceTest, TheSaveIsSentOnlyWhenItChanged) {
  Start({1});
  ASSERT_TRUE(StepUntil([&] { return Uploads() == 1; }));  // the day's quest started
  const std::string first = RequestsTo(kProperties).back().body;
  EXPECT_NE(first.find("Save_DailyQuests"), std::string::npos);
  // Waits until the account holds the hash of the save just sent, since the updates below are to
  // be found unchanged against it.
  ASSERT_TRUE(StepUntil([&] {
    return account->ServerSaves.GetServerSaveHash(*quests) ==
           quests->GetSaveContainer()->GetSaveHash();
  }));
  quests->UpdateDailyQuest();
  quests->IsDailyQuestCompleted();
  // Gives a needless upload time to appear; checked at once, the count could be 1 either way.
  StepSeconds(1);
  EXPECT_EQ(Uploads(), 1u);
  // Moves the tutorial from step 0 to 1, so the save differs and is sent again.
  classroom->CompleteActivity();
  ASSERT_TRUE(StepUntil([&] { return Uploads() == 2; }));
}

TEST_F(DailyQuestsServiceTest, AChoiceIsSavedAndAnnounced) {
  Start({1});
  std::vector<std::pair<StuffPosition, std::int32_t>> seen;
  auto subscription = quests->OnStuffChanged().Subscribe(
      [&](StuffPosition slot, std::int32_t index) { seen.emplace_back(slot, index); });
  // The index is stored as given and announced with its slot; the other slot keeps 0.
  quests->StuffChangedHandler(StuffPosition::Bottom, 2);
  EXPECT_EQ(Data().Choice(StuffPosition::Bottom), 2);
  EXPECT_EQ(Data().Choice(StuffPosition::Top), 0);
  EXPECT_EQ(seen,
            (std::vector<std::pair<StuffPosition, std::int32_t>>{{StuffPosition::Bottom, 2}}));
}

TEST_F(DailyQuestsServiceTest, ACorruptSaveStartsFreshAndIsKeptAside) {
  const auto file = Platform::Application::PersistentDataPath() / "dailyquests_data.json";
  // The temporary stream closes at the end of this statement, so the file is complete before Start
  // reads it. The text breaks after a readable ScorePoints of 4, so the 0 below shows that nothing
  // of it was taken over.
  std::ofstream(file) << "{\"ScorePoints\": 4, garbage";
  Start({1});
  EXPECT_EQ(Data().ScorePoints, 0);
  EXPECT_TRUE(std::filesystem::exists(file.string() + ".corrupt"));
  EXPECT_TRUE(ExpectLog("Error create from file"));
}

TEST_F(DailyQuestsServiceTest, TheVoiceLanguageFallsBackToTheFirstListed) {
  Start({1});
  // The test's language is neither of the two listed exactly.
  const auto language = Quarn::Engine::Localization::Localizator::CurrentLanguage();
  const std::string name = language ? language->Name() : std::string();
  // An exact match gives the language's name in lower case; without one the first listed name
  // comes back as written, "English" with its capital.
  EXPECT_EQ(quests->LanguageName(),
            name == "English" ? "english" : (name == "Russian" ? "russian" : "English"));
}

}  // namespace
}  // namespace Velmoor::App::DailyQuests
