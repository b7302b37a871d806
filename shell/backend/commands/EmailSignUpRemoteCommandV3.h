#pragma once
// The start of the e-mail flow: POST "/auth/v3/" + MethodName with {"email"}; the reply's
// challenge session and user name are stored, and the backend e-mails a code. The sign-in differs
// only in its path segment.

#include <string>

#include "shell/backend/remote/RemoteCommandV3Base.h"

namespace Velmoor::Rarerar::Remote {

class EmailSignUpRemoteCommandV3 : public RemoteCommandV3Base {
 public:
  static constexpr const char* EmailParameter = "Email";
  EmailSignUpRemoteCommandV3() = default;

 protected:
  virtual std::string MethodName() const { return "existing_user_email_sign_up"; }
  std::optional<Platform::Net::HttpRequest> CreateRequest() override;
  void ProcessCommand() override;
};

class EmailSignInRemoteCommandV3 : public EmailSignUpRemoteCommandV3 {
 public:
  EmailSignInRemoteCommandV3() = default;

 protected:
  std::string MethodName() const override { return "email_sign_in"; }
};

}  // namespace Velmoor::Rarerar::Remote
