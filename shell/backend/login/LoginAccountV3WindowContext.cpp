#include "shell/backend/login/LoginAccountV3WindowContext.h"

#include "base/Format.h"

namespace Velmoor::Rarerar::Account {

std::string LoginAccountV3WindowContext::GetAnalyticActionType() const {
  switch (SignMethod) {
    case SignMethodType::SignUp:
      return "CreateNewAccount";
    case SignMethodType::SignIn:
      return "EnterToExistingAccount";
    case SignMethodType::SignUpIn:
      return "EnterToExistingAccountOrCreateNew";
    case SignMethodType::AutoSignUpIn:
      return "EnterToExistingAccountOrCreateNewWithoutCode";
  }
  return "unknown";
}

std::string LoginAccountV3WindowContext::MethodName(SignMethodType method) {
  return Base::Format("{0}", method);
}

}  // namespace Velmoor::Rarerar::Account
