// Addresses leave the app only when allowed and only after the parental gate.
#include "shell/app/services/ExternalLinks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/app/entry/PermanentServicesCreator.h"
#include "shell/app/notifications/FunvaleNotificationService.h"
#include "shell/app/services/UnavailableParentalGate.h"
#include "tests/shell/app/ShellAppTest.h"

namespace Velmoor::App::Testing {
namespace {

// Solves every gate and records what it was asked for.
class SolvingGate final : public Quarn::Service::ServiceBase, public IParentalGate {
 public:
  // The reference is recorded whether or not the gate is solved. With solve off no callback runs,
  // as if the gate were still open.
  void ShowParentalGate(Base::Action<> onSolved, Base::Action<>, Base::Action<>,
                        CallParentsReference reference) override {
    references.push_back(reference);
    if (solve && onSolved) onSolved();
  }
  void CloseParentalGate() override {}
  std::vector<CallParentsReference> references;
  bool solve = true;
};

class ExternalLinksTest : public ShellAppTest {
 protected:
  void SetUp() override {
    ShellAppTest::SetUp();
    // Must be set before LoadEntry, which creates the services. The function captures the fixture,
    // so TearDown clears it before the fixture is destroyed.
    PermanentServicesCreator::ModuleServices = [this] {
      if (WithGate())
        PermanentServicesCreator::Add<IParentalGate>(gate);
      else
        PermanentServicesCreator::Add<IParentalGate>(std::make_shared<UnavailableParentalGate>());
    };
    LoadEntry();
    // Collects addresses instead of opening them, so an empty list means that nothing left the
    // app.
    ExternalLinks::Opener = [this](const std::string& url) { opened.push_back(url); };
  }
  void TearDown() override {
    ExternalLinks::Opener = {};
    PermanentServicesCreator::ModuleServices = {};
    ShellAppTest::TearDown();
  }
  // Virtual so that a derived fixture can swap the gate. It is called during SetUp, when the
  // object is fully constructed, so the override takes effect.
  virtual bool WithGate() const { return true; }
  std::shared_ptr<SolvingGate> gate = std::make_shared<SolvingGate>();
  std::vector<std::string> opened;
};

TEST_F(ExternalLinksTest, OnlyWebAndStoreAddressesOfAllowedHostsPass) {
  struct Case {
    const char* url;
    bool allowed;
  };
  // The host is compared as a whole and without regard to case: PLAY.google.com passes, while a
  // longer host that merely begins with the allowed name does not. User info, a space, an empty
  // address and other schemes are refused even where the allowed host appears in the text.
  const std::vector<Case> cases = {{"https://play.google.com/store/apps/details?id=app", true},
                                   {"http://PLAY.google.com/x", true},
                                   {"market://details?id=app", true},
                                   {"https://play.google.com.evil.example/", false},
                                   {"https://user@play.google.com/", false},
                                   {"javascript:alert(1)", false},
                                   {"file:///etc/passwd", false},
                                   {"intent://play.google.com/#Intent;end", false},
                                   {"https://evil.example/", false},
                                   {"https://play.google.com/a b", false},
                                   {"", false}};
  for (const Case& c : cases) EXPECT_EQ(ExternalLinks::IsAllowed(c.url), c.allowed) << c.url;
  // The new list takes the place of the old one, so a host that should stay allowed has to be
  // given again.
  ExternalLinks::SetAllowedHosts({"shop.example"});
  EXPECT_TRUE(ExternalLinks::IsAllowed("https://shop.example/app"));
  EXPECT_FALSE(ExternalLinks::IsAllowed("https://play.google.com/x")) << "the setting replaces";
}

TEST_F(ExternalLinksTest, AnAllowedAddressOpensOnlyWhenTheGateIsSolved) {
  gate->solve = false;
  // True means that the address was accepted and the gate asked, not that it was opened: the gate
  // is unsolved here and the list stays empty.
  EXPECT_TRUE(ExternalLinks::OpenAfterGate("https://play.google.com/app",
                                           CallParentsReference::NewVersionAvailableWindow));
  EXPECT_TRUE(opened.empty());
  gate->solve = true;
  ExternalLinks::OpenAfterGate("https://play.google.com/app", CallParentsReference::NetworkError);
  EXPECT_EQ(opened, std::vector<std::string>{"https://play.google.com/app"});
  EXPECT_FALSE(ExternalLinks::OpenAfterGate("https://evil.example/?token=secret",
                                            CallParentsReference::NetworkError));
  // Two accepted calls gave two references; the third was turned down before the gate was reached.
  EXPECT_EQ(gate->references.size(), 2u) << "a refused address asks nobody";
  EXPECT_EQ(CountLog("token=secret"), 0) << "the refused address is logged without its query";
}

class WithoutGateTest : public ExternalLinksTest {
 protected:
  bool WithGate() const override { return false; }
};

// The allowed link gets as far as the gate, whose single refusal is counted, and the opener is
// never called.
TEST_F(WithoutGateTest, APushUpdateLinkOpensNothingWithoutARealGate) {
  auto notifications = Quarn::Service::IService::Get<FunvaleNotificationService>();
  const std::map<std::string, std::string> data = {{"update_url", "https://play.google.com/app"}};
  notifications->ParseNotificationData(&data);
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(Quarn::Service::IService::Get<UnavailableParentalGate>()->Refused(), 1);
}

TEST(PushAnalytics, PairsArePrefixedAndAMalformedOneIsLoggedAndSkipped) {
  // Built directly in a plain TEST, since parsing the analytics text needs no running app.
  FunvaleNotificationService service;
  // Split at each ampersand, this gives four parts. The first campaign is kept as push_campaign,
  // the part without an equals sign is skipped, channel becomes push_channel, and the second
  // campaign does not replace the first, so two entries remain.
  service.ParseAndSetPushAnalytics("campaign=spring&broken&channel=mail&campaign=later");
  ASSERT_TRUE(service.GetPushAnalytics());
  EXPECT_EQ(
      *service.GetPushAnalytics(),
      (std::map<std::string, std::string>{{"push_campaign", "spring"}, {"push_channel", "mail"}}));
}

}  // namespace
}  // namespace Velmoor::App::Testing
