// The "Progress" tab: tiles markable only with progress, the marked games reset and unmarked
// after the question is confirmed, nothing on cancel, a failed reset keeps its mark, and marks
// kept by a reset of all.
#include <gtest/gtest.h>

#include "framework/core/services/ServiceContainer.h"
#include "shell/app/ui/windows/ConfirmWindow.h"
#include "shell/backend/accountwindow/AccountProgressWidgetPresenter.h"
#include "tests/shell/backend/accountwindow/AccountWindowTest.h"

namespace Velmoor::Rarerar::Testing {
namespace {

using Account::ResetProgressService;

// Games with a progress flag each; a reset clears it and is journalled.
class RecordingResetProgress final : public ResetProgressService {
 public:
  // The closures capture the index and this object, so a list built once goes on reading the
  // current flags. The number of games is fixed when the list is built, which is why the tests
  // fill progress before Open().
  std::vector<ResetProgressService::MiniGame> GetMiniGames() override {
    std::vector<MiniGame> games;
    for (std::size_t i = 0; i < progress.size(); ++i)
      games.push_back({nullptr, [this, i] { return progress[i]; },
                       [this, i](const std::function<void(bool)>& serverCleared) {
                         // Journalled before the failure check, so a refused reset still counts as
                         // an attempt in resets.
                         resets.push_back(static_cast<int>(i));
                         // A local failure leaves the flag set and never calls the server
                         // callback.
                         if (failing == static_cast<int>(i)) return false;
                         progress[i] = false;
                         // By now the flag is cleared and the reset returns true either way; a
                         // server failure reaches the caller through this argument alone. With
                         // serverFailing = 1, game 0 reports true and game 1 false.
                         if (serverCleared) serverCleared(serverFailing != static_cast<int>(i));
                         return true;
                       }});
    return games;
  }
  std::vector<bool> progress;
  std::vector<int> resets;
  // -1 equals no tile index, so by default nothing fails, here or on the server.
  int failing = -1;
  int serverFailing = -1;
};

class AccountProgressWidgetTest : public AccountWindowTest {
 protected:
  void AddServices() override {
    Quarn::Service::ServiceContainer::PermanentServices()->Add<ResetProgressService>(games);
  }
  std::shared_ptr<Account::AccountProgressWidgetPresenter> Widget() {
    return ContentWidget<Account::AccountProgressWidgetPresenter>();
  }
  // Raises the click event directly, so a tap on a disabled tile can be tried too. The tile must
  // exist, as the index is not checked.
  void Tap(std::size_t tile) { Widget()->Items()[tile]->View()->Button->OnClick().Invoke(); }
  // The step after the click lets the question open before it is looked up. A failed assertion
  // here leaves only this helper, and the calling test runs on.
  void Answer(const Platform::Ref<AdvancedButton>& button, bool confirm) {
    button->OnClick().Invoke();
    Step();
    const auto question = OpenForm("ResetProgressView");
    ASSERT_TRUE(question) << "no question";
    confirm ? question->CommandConfirm() : question->CommandCancel();
    Step();
  }
  Account::AccountProgressWidgetHierarchy& View() {
    return *Widget()->View()->GetComponent<Account::AccountProgressWidgetHierarchy>();
  }
  std::vector<bool> Marks() {
    std::vector<bool> marks;
    for (const auto& item : Widget()->Items()) marks.push_back(item->Checked());
    return marks;
  }

  // Shared with the service container, so what a test sets here is what the registered service
  // answers with.
  std::shared_ptr<RecordingResetProgress> games = std::make_shared<RecordingResetProgress>();
};

TEST_F(AccountProgressWidgetTest, WithoutProgressTilesAndButtonsAreDisabled) {
  games->progress = {false, false};
  Open();
  SelectTab("Progress");
  ASSERT_TRUE(Widget() && Widget()->Items().size() == 2);
  Tap(0);
  EXPECT_EQ(Marks(), (std::vector<bool>{false, false}));
  EXPECT_FALSE(View().ResetAllButton->Interactable());
  EXPECT_FALSE(View().ResetSelectedButton->Interactable());
}

TEST_F(AccountProgressWidgetTest, MarkedGamesResetOnConfirmAndNothingOnCancel) {
  games->progress = {true, true, true};
  Open();
  SelectTab("Progress");
  Tap(0);
  Tap(2);
  EXPECT_TRUE(View().ResetSelectedButton->Interactable());
  EXPECT_EQ(View().ResetSelectedButtonBack->Color(), View().ResetButtonActiveColors.Background);

  Answer(View().ResetSelectedButton, false);
  EXPECT_TRUE(games->resets.empty());
  // Cancelling keeps the marks, so the next click asks about the same two games.
  EXPECT_EQ(Marks(), (std::vector<bool>{true, false, true}));

  Answer(View().ResetSelectedButton, true);
  EXPECT_EQ(games->resets, (std::vector<int>{0, 2}));
  EXPECT_EQ(Marks(), (std::vector<bool>{false, false, false}));
  // Game 0 has no progress left and its tile can't be marked again; game 1 was skipped and stays
  // available.
  EXPECT_FALSE(Widget()->Items()[0]->View()->Button->Interactable());
  EXPECT_TRUE(Widget()->Items()[1]->View()->Button->Interactable());
  EXPECT_EQ(View().ResetSelectedButtonBack->Color(), View().ResetButtonUnactiveColors.Background);
}

TEST_F(AccountProgressWidgetTest, AFailedResetKeepsItsMark) {
  games->progress = {true, true};
  games->failing = 1;
  Open();
  SelectTab("Progress");
  Tap(0);
  Tap(1);
  Answer(View().ResetSelectedButton, true);
  // Game 0 is cleared and unmarked, while game 1 returns false and stays marked for another try.
  EXPECT_EQ(Marks(), (std::vector<bool>{false, true}));
  EXPECT_TRUE(
      ExpectLog("[AccountWindow] a game's progress could not be reset", Platform::LogType::Error));
}

TEST_F(AccountProgressWidgetTest, AFailedServerClearIsALoggedError) {
  games->progress = {true, true};
  games->serverFailing = 1;
  Open();
  SelectTab("Progress");
  Answer(View().ResetAllButton, true);
  // Both games are cleared locally, but the callbacks report true and then false, which makes one
  // error.
  EXPECT_EQ(CountLog("[AccountWindow] the game's progress on the server was not cleared",
                     Platform::LogType::Error),
            1);
  EXPECT_EQ(Marks(), (std::vector<bool>{false, false}));
}

TEST_F(AccountProgressWidgetTest, AResetOfAllKeepsTheMarks) {
  games->progress = {true, true};
  Open();
  SelectTab("Progress");
  Tap(1);
  Answer(View().ResetAllButton, true);
  EXPECT_EQ(games->resets, (std::vector<int>{0, 1}));
  EXPECT_EQ(Marks(), (std::vector<bool>{false, true}));
  EXPECT_FALSE(View().ResetAllButton->Interactable());
  // The mark on game 1 outlives its progress and keeps this button usable, though no game is left
  // for a reset of all.
  EXPECT_TRUE(View().ResetSelectedButton->Interactable());
  Answer(View().ResetSelectedButton, true);
  // The final 1 is the second reset of game 1, run because it was still marked.
  EXPECT_EQ(games->resets, (std::vector<int>{0, 1, 1}));
  EXPECT_EQ(Marks(), (std::vector<bool>{false, false}));
}

}  // namespace
}  // namespace Velmoor::Rarerar::Testing
