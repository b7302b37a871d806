// The two menu entries that hand the child over to another app: the URL entry and the promotion
// wagon. Both ask the parental gate first; a gate closed unsolved opens nothing.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/device/PackageManager.h"
#include "platform/engine/Application.h"
#include "shell/app/context/AppContext.h"
#include "shell/backend/gate/ParentalGateViewController.h"
#include "shell/content/states/AppURLState.h"
#include "shell/content/states/CrossPromoAppState.h"
#include "tests/shell/backend/parents/ParentsTest.h"

namespace Velmoor::Rarerar::Testing {
namespace {

using App::AppContext;
using App::CrossPromoAppState;
using Platform::Device::RecordingPackageManager;

// The same link goes into the content as its store address and is expected back in the missing
// case, so the fallback has to open it unchanged.
constexpr const char* kStore = "https://play.google.com/store/apps/details?id=com.maker.kt";

// Bundle id and link are both built from the id: "stories" gives "com.maker.stories". The tests
// write that bundle id out as the key of Installed, so the prefix has to change in both places.
Account::CrossPromoApp PromoApp(const std::string& id) {
  Account::CrossPromoApp app;
  app.AppId = id;
  app.BundleId = "com.maker." + id;
  app.AppURLInPlayMarket = "https://play.google.com/store/apps/details?id=com.maker." + id;
  return app;
}

// Puts a recording package manager in place of the current one and gives the account two promotion
// apps. A test then starts a content, works the gate and reads three records: Started, the opened
// URLs and the journal.
class ContentStatesTest : public ParentsTest {
 protected:
  void SetUp() override {
    ParentsTest::SetUp();
    packages = std::make_shared<RecordingPackageManager>();
    previous = Platform::Device::SetPackageManager(packages);
    account->CrossPromoApps().SetValue(std::make_shared<std::vector<Account::CrossPromoApp>>(
        std::vector<Account::CrossPromoApp>{PromoApp("stories"), PromoApp("wqk")}));
    // The list of opened URLs is not emptied here, so its length marks where this test begins.
    opened = Platform::Application::OpenedUrls().size();
  }
  void TearDown() override {
    Platform::Device::SetPackageManager(previous);
    ParentsTest::TearDown();
  }
  // The content's state once the state before it went (which may take frames); none when it
  // ended as it began.
  template <class S>
  std::shared_ptr<S> Start(const Platform::Ref<App::AppContentBase>& content) {
    // Taken before the start, since the wait below ends once the current state differs from it. If
    // it never does, the wait gives up and the cast yields null, as long as the old state is no S.
    const auto before = AppContext::SM()->CurrentState();
    AppContext::StartContent(content, App::LaunchMode::GameIcon);
    StepUntil([&] { return AppContext::SM()->CurrentState() != before; });
    return std::dynamic_pointer_cast<S>(AppContext::SM()->CurrentState());
  }
  template <class S>
  bool Running(const std::shared_ptr<S>& state) {
    return AppContext::SM()->CurrentState() ==
           std::static_pointer_cast<Quarn::States::IState>(state);
  }
  std::vector<std::string> NewUrls() const {
    const auto& urls = Platform::Application::OpenedUrls();
    // With opened at 2 and three URLs listed, the result is the third alone. The list must not
    // become shorter than opened, or the range would be invalid.
    return {urls.begin() + static_cast<std::ptrdiff_t>(opened), urls.end()};
  }
  std::size_t Lines(const std::string& prefix) const {
    // rfind from position 0 matches at the start of a line and nowhere else, so a bare event name
    // counts the event whatever properties follow it.
    return static_cast<std::size_t>(std::count_if(
        journal.begin(), journal.end(), [&](auto& line) { return line.rfind(prefix, 0) == 0; }));
  }
  void PickWrong() {
    auto gate = callParents->Gate();
    ASSERT_TRUE(gate);
    const auto& variants = gate->Variants();
    // The place of the right answer is not assumed: the first variant that differs from it is
    // pressed, and the break keeps it at one wrong answer.
    for (std::size_t i = 0; i < variants.size(); ++i)
      if (variants[i] != gate->Answer()) {
        gate->CommandCheckAnswer(static_cast<int>(i));
        break;
      }
    StepSeconds(1.1f);
  }

  std::shared_ptr<RecordingPackageManager> packages;
  std::shared_ptr<Platform::Device::IPackageManager> previous;
  std::size_t opened = 0;
};

TEST_F(ContentStatesTest, TheUrlEntryFadesAsksTheGateThenLaunchesOrFallsBackToTheStore) {
  enum class Outcome { Solve, Close };
  struct Case {
    const char* name;
    bool installed;
    Outcome outcome;
    std::size_t started;
    std::vector<std::string> urls;
  };
  for (const Case& c : {Case{"installed", true, Outcome::Solve, 1, {}},
                        Case{"missing", false, Outcome::Solve, 0, {kStore}},
                        Case{"closed unsolved", true, Outcome::Close, 0, {}}}) {
    // The three rounds share one fixture, so the records are emptied for each. The URL mark moves
    // too, else the store link of "missing" would be counted again in "closed unsolved".
    packages->Installed.clear();
    packages->Started.clear();
    if (c.installed) packages->Installed["com.maker.kt"] = {};
    opened = Platform::Application::OpenedUrls().size();
    auto content = Platform::ScriptableObject::CreateInstance<App::AppURLContent>();
    content->_externalAppInfo = {"com.maker.kt", "kt", "", kStore};
    auto state = Start<App::AppURLState>(content);
    ASSERT_TRUE(state) << c.name;
    EXPECT_FALSE(callParents->Gate()) << "the gate waits for the fade";
    ASSERT_TRUE(StepUntil([&] { return callParents->Gate() != nullptr; })) << c.name;
    EXPECT_TRUE(packages->Started.empty()) << "nothing leaves the app before the gate";
    if (c.outcome == Outcome::Solve)
      SolveGate();
    else
      callParents->CloseParentalGate();
    // Gives the state a frame to act on the gate's outcome before the records are read.
    Step();
    EXPECT_EQ(packages->Started.size(), c.started) << c.name;
    EXPECT_EQ(NewUrls(), c.urls) << c.name;
    EXPECT_FALSE(Running(state)) << c.name << ": the state ends itself";
    EXPECT_FALSE(callParents->Gate()) << c.name;
  }
}

TEST_F(ContentStatesTest, TheWagonOfAnUnknownAppEndsAtOnceWithoutAReport) {
  auto content = Platform::ScriptableObject::CreateInstance<App::CrossPromoContent>();
  // Neither of the account's two apps has this id, so Start sees no change of state and returns
  // null.
  content->_appId = "unknown";
  EXPECT_FALSE(Start<CrossPromoAppState>(content)) << "ended as it began";
  EXPECT_EQ(Lines("CrossPromoWagonClicked"), 0u);
  EXPECT_FALSE(callParents->Gate());
}

TEST_F(ContentStatesTest, TheWagonReportsTheClickThenLaunchesOrOpensTheStoreBehindTheGate) {
  struct Case {
    const char* name;
    bool installed;
    std::size_t started;
    std::vector<std::string> urls;
  };
  const std::string store = PromoApp("stories").AppURLInPlayMarket;
  for (const Case& c : {Case{"installed", true, 1, {}}, Case{"missing", false, 0, {store}}}) {
    journal.clear();
    packages->Installed.clear();
    packages->Started.clear();
    if (c.installed) packages->Installed["com.maker.stories"] = {};
    opened = Platform::Application::OpenedUrls().size();
    auto content = Platform::ScriptableObject::CreateInstance<App::CrossPromoContent>();
    content->_appId = "stories";
    auto state = Start<CrossPromoAppState>(content);
    ASSERT_TRUE(state);
    // The installed round expects "KT_InstallStatus=Installed WQK_InstallStatus=NotInstalled
    // Wagon=KT". The leading space lets the text follow either event name, and both apps are
    // reported whichever wagon was clicked.
    const std::string properties = std::string(" KT_InstallStatus=") +
                                   (c.installed ? "Installed" : "NotInstalled") +
                                   " WQK_InstallStatus=NotInstalled Wagon=KT";
    EXPECT_EQ(Lines("CrossPromoWagonClicked" + properties), 1u) << c.name;
    ASSERT_TRUE(callParents->Gate()) << c.name << ": also an installed app waits for the gate";
    EXPECT_TRUE(packages->Started.empty());
    SolveGate();
    Step();
    EXPECT_EQ(packages->Started.size(), c.started) << c.name;
    EXPECT_EQ(NewUrls(), c.urls) << c.name;
    EXPECT_EQ(Lines("gate_completed CrossPromoWagon" + properties), 1u) << c.name;
    EXPECT_EQ(Lines("gate_closed CrossPromoWagon KT"), 0u)
        << c.name << ": a gate closed after it was solved sends no closed report of its own";
    EXPECT_FALSE(Running(state)) << c.name;
  }
}

TEST_F(ContentStatesTest, AWrongAnswerOrAClosedGateEndsTheWagonAndOpensNothing) {
  // The app is installed and could be launched, so an empty Started below is the gate's doing.
  packages->Installed["com.maker.wqk"] = {};
  auto content = Platform::ScriptableObject::CreateInstance<App::CrossPromoContent>();
  content->_appId = "wqk";
  auto state = Start<CrossPromoAppState>(content);
  ASSERT_TRUE(state);
  PickWrong();
  EXPECT_EQ(Lines("gate_error CrossPromoWagon KT_InstallStatus=NotInstalled "
                  "WQK_InstallStatus=Installed Wagon=WQK"),
            1u);
  // The wrong answer alone ends the state. The gate is closed after that and still sends its
  // closed report, unlike a gate that was solved.
  EXPECT_FALSE(Running(state));
  callParents->CloseParentalGate();
  EXPECT_EQ(Lines("gate_closed CrossPromoWagon KT_InstallStatus"), 1u);
  EXPECT_TRUE(packages->Started.empty());
  EXPECT_TRUE(NewUrls().empty());
}

// Needs no fixture, as the function is static. The match heeds case: "stories" gives KT, "Stories"
// does not.
TEST(CrossPromoAppState, AnalyticNamesOfTheTwoKnownAppsElseUnknown) {
  EXPECT_EQ(CrossPromoAppState::GetAppNameForAnalytic("stories"), "KT");
  EXPECT_EQ(CrossPromoAppState::GetAppNameForAnalytic("wqk"), "WQK");
  EXPECT_EQ(CrossPromoAppState::GetAppNameForAnalytic("Stories"), "unknown");
  EXPECT_EQ(CrossPromoAppState::GetAppNameForAnalytic(""), "unknown");
}

}  // namespace
}  // namespace Velmoor::Rarerar::Testing
