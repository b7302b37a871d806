#pragma once
// The end of the e-mail flow: POST "/auth/v3/answer_email_challenge" with the stored challenge
// session, its user name and the code the parent typed ({"answer"}, never logged). The reply's
// tokens are stored and its "email" becomes the account e-mail. A 400 with a body is final: its
// "message" is the server error message, and a new challenge it names replaces the stored one.
// The automatic sign-in-or-up (POST "/auth/auto_sign_up" with {"email"}) ends the same way.

#include <string>

#include "shell/backend/remote/RemoteCommandV3Base.h"

namespace Velmoor::Rarerar::Remote {

class AnswerEmailChallengeRemoteCommandV3 : public RemoteCommandV3Base {
 public:
  static constexpr const char* AnswerParameter = "Answer";
  AnswerEmailChallengeRemoteCommandV3() = default;

 protected:
  std::optional<Platform::Net::HttpRequest> CreateRequest() override;
  void ProcessCommand() override;
  void TryEndWithError(const Platform::Net::HttpResponse* reply) override;
};

class EmailSignInUpWithoutCodeRemoteCommandV3 : public AnswerEmailChallengeRemoteCommandV3 {
 public:
  static constexpr const char* EmailParameter = "Email";
  EmailSignInUpWithoutCodeRemoteCommandV3() = default;

 protected:
  std::optional<Platform::Net::HttpRequest> CreateRequest() override;
};

}  // namespace Velmoor::Rarerar::Remote
