// The worksheets' service against the loopback server: the mail request a new sign-in address
// sends (once, URL-escaped, never logged), what counts as already mailed, and the list of pages
// saved to the gallery.
#include <gtest/gtest.h>

#include <chrono>

#include <filesystem>

#include "framework/storage/localization/LocalizedRichText.h"
#include "platform/assets/Resources.h"
#include "platform/ui/graphics/Image.h"
#include "shell/app/ui/notifications/UiNotificationService.h"
#include "shell/app/ui/orientation/UiOrientationService.h"
#include "shell/backend/account/AuthInfoProvider.h"
#include "shell/parents/PrintoutsService.h"
#include "tests/shell/backend/AppBackendTest.h"
#include "tests/shell/parents/ParentsAreaTest.h"

namespace Velmoor::App::Parents {
namespace {

using Platform::Testing::ScriptedReply;
using Rarerar::Testing::AppBackendTest;

// Scripted replies and recorded requests are both matched on this path alone. The address travels
// in the query string, so it's checked separately.
constexpr const char* kPrintout = "/funvale/userservice/api/user/subscription/printout/";

// Drives the service through the account's address, as the app does, or by direct calls. The
// loopback server's record shows what was really sent, and LastEmail shows what the service counts
// as mailed.
class PrintoutsServiceTest : public AppBackendTest {
 protected:
  void SetUp() override {
    AppBackendTest::SetUp();
    // The user is started before the service is built, so Initialize finds a session in place and
    // the request can carry that user's access token.
    StartAsUser("77");
    printouts = std::make_shared<PrintoutsService>();
    printouts->Initialize();
  }
  void TearDown() override {
    // The service is disposed and released before the base teardown, while the server and the
    // account it works with are still up.
    printouts->Dispose();
    printouts.reset();
    AppBackendTest::TearDown();
  }
  // Holds only the requests that have reached the server. The tests use it both to wait for a
  // request and to prove that no further one came.
  std::vector<Platform::Testing::RecordedRequest> Mailed() const { return RequestsTo(kPrintout); }
  // Changes the account only and makes no call on the service, so a request that follows shows the
  // service reacting to the change by itself.
  void SignIn(const std::string& email) { authInfo->SetAccountEmail(email); }

  std::shared_ptr<PrintoutsService> printouts;
};

TEST_F(PrintoutsServiceTest, ANewAddressIsMailedOnceAndEscaped) {
  server.Script("GET", kPrintout, {ScriptedReply::Answer(200, "{}")});
  SignIn("mum+kids@example.com");
  ASSERT_TRUE(StepUntil([&] { return Mailed().size() == 1; }));
  const auto request = Mailed().front();
  EXPECT_EQ(request.method, "GET");
  // The plus sign becomes %2B and the at sign %40. A bare plus in a query is commonly read as a
  // space, so without the escape the mail could go to another address.
  EXPECT_EQ(request.query, "email=mum%2Bkids%40example.com");
  EXPECT_EQ(request.Header("x-brisola-access-token"), "access-1");
  EXPECT_TRUE(request.body.empty());
  // A second wait is needed because the request reaches the server before its answer is handled,
  // and the address counts as mailed only after the answer.
  ASSERT_TRUE(StepUntil([&] { return printouts->LastEmail() == "mum+kids@example.com"; }));

  // Signing out and in again with the same address mails nothing.
  SignIn("");
  SignIn("mum+kids@example.com");
  // Gives a stray second request time to arrive; counting at once would pass even if one were on
  // its way.
  StepSeconds(1);
  EXPECT_EQ(Mailed().size(), 1u);
  EXPECT_EQ(printouts->LastEmail(), "mum+kids@example.com");
  // The address reaches neither a log line nor a request dump.
  for (const auto& line : LogLines())
    EXPECT_EQ(line.message.find("mum+kids"), std::string::npos) << line.message;
}

TEST_F(PrintoutsServiceTest, ARequestInFlightCountsAsSentAndAFailedOneIsTriedAgain) {
  // The first answer is held back 200 ms so that the sign-out and sign-in below both happen while
  // the request is still in flight. The second answer serves the later retry.
  server.Script("GET", kPrintout,
                {ScriptedReply::Answer(400, R"({"message":"mail down"})")
                     .After(std::chrono::milliseconds(200)),
                 ScriptedReply::Answer(200, "{}")});
  SignIn("dad@example.com");
  SignIn("");
  SignIn("dad@example.com");
  bool failed = false;
  // One request and no last address also describe a request still in flight. Only the logged error
  // tells that the failure has been handled, so the wait needs both parts.
  ASSERT_TRUE(StepUntil([&] {
    failed = Mailed().size() == 1 && !printouts->LastEmail();
    return failed && ExpectLog("finished with error");
  }));
  // A failure alone starts no retry: after a further second the server has still seen one request.
  StepSeconds(1);
  EXPECT_EQ(Mailed().size(), 1u);
  EXPECT_EQ(printouts->LastEmail(), std::nullopt);

  // The retry comes from a new change of address, as the failed address was not remembered as
  // mailed.
  SignIn("");
  SignIn("dad@example.com");
  ASSERT_TRUE(StepUntil([&] { return printouts->LastEmail() == "dad@example.com"; }));
  // Two in total: the failed request and the retry. The sign-in made during the first request
  // added none.
  EXPECT_EQ(Mailed().size(), 2u);
}

TEST_F(PrintoutsServiceTest, TheCallbackHearsTheOutcome) {
  server.Script("GET", kPrintout,
                {ScriptedReply::Answer(200, "{}"), ScriptedReply::Answer(400, "{}")});
  std::vector<bool> outcomes;
  printouts->SendPrintoutsToEmail("a@example.com", [&](bool done) { outcomes.push_back(done); });
  // Waiting here keeps the pairing fixed: the first answer, 200, goes to the first address and the
  // second, 400, to the other.
  ASSERT_TRUE(StepUntil([&] { return outcomes.size() == 1; }));
  printouts->SendPrintoutsToEmail("b@example.com", [&](bool done) { outcomes.push_back(done); });
  ASSERT_TRUE(StepUntil([&] { return outcomes.size() == 2; }));
  EXPECT_EQ(outcomes, (std::vector<bool>{true, false}));
  // The failed second request leaves the last address that succeeded in place.
  EXPECT_EQ(printouts->LastEmail(), "a@example.com");
}

TEST_F(PrintoutsServiceTest, SavedPagesAreListedInOrderUntilCleared) {
  printouts->MarkPrintoutDownloaded("Math1");
  printouts->MarkPrintoutDownloaded("Math1");
  printouts->MarkPrintoutDownloaded("Art2");
  // Marks are appended, not merged: three calls for two pages give three entries, so the length of
  // the list is not a number of distinct pages.
  EXPECT_EQ(printouts->DownloadedPrintouts().Value(),
            (std::vector<std::string>{"Math1", "Math1", "Art2"}));
  EXPECT_TRUE(printouts->IsPrintoutDownloaded("Math1"));
  // Page names are compared exactly, including the case of letters.
  EXPECT_FALSE(printouts->IsPrintoutDownloaded("math1"));
  // Kept across runs.
  PrintoutsService again;
  // This second instance is never initialized, so the list is available without Initialize.
  EXPECT_TRUE(again.IsPrintoutDownloaded("Art2"));
  printouts->ClearPrintoutDownloaded();
  EXPECT_FALSE(printouts->IsPrintoutDownloaded("Math1"));
  // Another new instance sees the empty list, which shows that clearing reaches the store and not
  // just the memory of the first instance.
  EXPECT_TRUE(PrintoutsService().DownloadedPrintouts().Value().empty());
}

// Uses the shipped notification window instead of a stub, so the test can read which line is on
// screen and in which colour.
class PrintoutsNotificationTest : public ParentsAreaTest {
 protected:
  void AddServices(Quarn::Service::ServiceContainerLayer& layer) override {
    // The app's notification window, beside the test's configuration.
    Platform::Resources::AddRoot(std::filesystem::path(FUNVALE_CONTENT_DIR) / "Resources");
    layer.Add<IUIController>(std::make_shared<FormsOnlyUI>());
    layer.Add(std::make_shared<UiOrientationService>());
    notifications =
        layer.Add(std::make_shared<UiNotificationService>("Prefabs/UI/UiNotificationView"));
  }
  void TearDown() override {
    // Drops the fixture's own reference first, so it does not keep the notification service alive
    // past the base teardown.
    notifications.reset();
    ParentsAreaTest::TearDown();
  }
  // The key of the top line on screen, "" for none.
  std::string TopLine() const {
    // The bar may be absent, hidden or without a message. Each of these counts as no line, and the
    // checks run in this order so that nothing null is followed.
    const auto bar = notifications->Window()->Informer()->TopNotification;
    return bar && bar->GameObject()->ActiveSelf() && bar->Message ? bar->Message->Key() : "";
  }

  std::shared_ptr<UiNotificationService> notifications;
};

TEST_F(PrintoutsNotificationTest, OnlyASentRequestShowsTheConfirmationLine) {
  // TopLine follows the window without a check, so the test stops here if the prefab did not load.
  ASSERT_TRUE(notifications->Window());
  server.Script(
      "GET", kPrintout,
      {ScriptedReply::Answer(400, R"({"message":"mail down"})"), ScriptedReply::Answer(200, "{}")});
  authInfo->SetAccountEmail("gran@example.com");
  ASSERT_TRUE(StepUntil([&] { return ExpectLog("finished with error"); }));
  // Gives a wrongly shown line time to appear before the screen is read as empty.
  StepSeconds(0.5f);
  EXPECT_EQ(TopLine(), "");
  // No callback given: the line shows all the same.
  authInfo->SetAccountEmail("grandad@example.com");
  ASSERT_TRUE(StepUntil([&] { return TopLine() == "EducationPrintables_Page3_Title"; }));
  const auto bar = notifications->Window()->Informer()->TopNotification;
  EXPECT_EQ(bar->BackImage->Color(), bar->MessageStyle.BackColor) << "the normal style";
}

}  // namespace
}  // namespace Velmoor::App::Parents
