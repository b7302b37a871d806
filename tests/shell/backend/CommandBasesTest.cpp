// What every command shares: the device id cipher with a fixed vector, a backend that does not
// answer at all; and the rating command.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "shell/backend/commands/EmailSignUpRemoteCommandV3.h"
#include "shell/backend/commands/RemoteCommandRateUsFeedback.h"
#include "shell/backend/remote/RemoteCommandUtils.h"
#include "tests/shell/backend/BackendTest.h"

namespace Velmoor::Rarerar::Testing {
namespace {

// A fixed cipher text catches a change of key, vector or encoding that encrypting and decrypting
// again would not show.
TEST(RemoteCommandUtils, EncryptGivesTheSameCipherAsTheBackendExpects) {
  using Remote::RemoteCommandUtils;
  // openssl enc -aes-128-cbc -K md5(phrase) -iv hex(phrase) -base64
  EXPECT_EQ(RemoteCommandUtils::Encrypt("device-1", "0123456789abcdef"),
            "/22wfKIxlZ47CFgVS6xhlg==");
  // A character outside ASCII is sent as "?".
  EXPECT_EQ(RemoteCommandUtils::Encrypt("d\xC3\xA9vice", "0123456789abcdef"),
            RemoteCommandUtils::Encrypt("d?vice", "0123456789abcdef"));
  // The comparison before this only proves that both inputs are treated alike; this one ties the
  // result to a known text. The two UTF-8 bytes C3 A9 are one character and become one "?", not
  // two.
  EXPECT_EQ(RemoteCommandUtils::Encrypt("d?vice", "0123456789abcdef"), "GwPmBhoIO4OW/YDBWLWflQ==");
}

// Adds nothing to BackendTest; it gives these tests their own suite name.
class UnansweredCommandTest : public BackendTest {};

TEST_F(UnansweredCommandTest, ABackendThatIsDownEndsInANetworkErrorAndTheCallback) {
  // Nothing is expected to listen on port 1 of the loopback address, so the connection fails
  // without any HTTP reply.
  Configure({"http://127.0.0.1:1/api/"});
  GiveTokens();
  StartLoops();
  // A counter rather than a flag, so that a callback run twice within the same stepping shows up
  // in the check for exactly one.
  int completions = 0;
  Remote::CommandParameters parameters;
  parameters.emplace("Email", Base::Any::From(std::string("parent@example.com")));
  auto command = remote->CreateAndStartRemoteCommand<Remote::EmailSignUpRemoteCommandV3>(
      std::move(parameters), [&](Remote::IRemoteCommand&) { ++completions; });
  ASSERT_TRUE(StepUntil([&] { return completions > 0; }));
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(command->Status(), Remote::CommandStatus::Error);
  // Stops the test before the empty optional would be dereferenced.
  ASSERT_TRUE(remote->LastCommandErrorResult());
  // No HTTP reply came, so the code is 0, and the text joins the command's name and that code with
  // a colon.
  EXPECT_EQ(*remote->LastCommandErrorResult(),
            (Remote::RemoteCommandErrorResult{true, 0, "EmailSignUpRemoteCommandV3:0"}));
  // The address travels as a command parameter and must stay out of the log on the failure path
  // too.
  EXPECT_EQ(CountLog("parent@example.com"), 0);
}

TEST_F(UnansweredCommandTest, TheRatingGoesAsOneObjectWithTheJwt) {
  Configure();
  server.Script("POST", "/funvale/stat/v1/comment",
                {Platform::Testing::ScriptedReply::Answer(200, "{}")});
  GiveTokens();
  // The JWT is set apart from the other tokens and has its own header: "jwt-1" must arrive in
  // x-jwt-token and "access-1" in x-brisola-access-token.
  authInfo->SetJwtAccessToken("jwt-1");
  StartLoops();
  Remote::CommandParameters parameters;
  parameters.emplace("rating", Base::Any::From(std::string("5")));
  parameters.emplace("date", Base::Any::From(std::string("2024-03-05 10:00:00")));
  parameters.emplace("feedback", Base::Any::From(std::string("Lovely")));
  // The only number among the parameters. It has to reach the body as 4 and not "4", just as the
  // rating has to stay the string "5"; the JSON comparison below tells the two apart.
  parameters.emplace("session", Base::Any::From(std::int32_t{4}));
  parameters.emplace("condition", Base::Any::From(std::string("none")));
  // Empty until the callback runs, so having a value doubles as the sign that the command has
  // ended.
  std::optional<Remote::CommandStatus> status;
  remote->CreateAndStartRemoteCommand<Remote::RemoteCommandRateUsFeedback>(
      std::move(parameters), [&](Remote::IRemoteCommand& c) { status = c.Status(); });
  ASSERT_TRUE(StepUntil([&] { return status.has_value(); }));
  EXPECT_EQ(status, Remote::CommandStatus::Done);
  const auto sent = RequestsTo("/funvale/stat/v1/comment");
  // Guards the sent[0] reads below and also shows that the rating was posted just once.
  ASSERT_EQ(sent.size(), 1u);
  // Comparing parsed JSON ignores key order and spacing, but an extra or absent key fails.
  EXPECT_EQ(nlohmann::json::parse(sent[0].body), (nlohmann::json{{"rating", "5"},
                                                                 {"date", "2024-03-05 10:00:00"},
                                                                 {"feedback", "Lovely"},
                                                                 {"session", 4},
                                                                 {"condition", "none"}}));
  EXPECT_EQ(sent[0].Header("x-jwt-token"), "jwt-1");
  EXPECT_EQ(sent[0].Header("x-brisola-access-token"), "access-1");
  EXPECT_EQ(sent[0].Header("Content-Type"), "application/json");
}

}  // namespace
}  // namespace Velmoor::Rarerar::Testing
