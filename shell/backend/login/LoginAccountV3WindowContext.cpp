/*
 * Turns the sign method into the names used for analytics and for display as text, with a fallback
 * for values outside the enum.
 */
#include "shell/backend/login/LoginAccountV3WindowContext.h"

#include <string>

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
  // Reached only by a number cast to the enum that matches none of the four methods.
  return "unknown";
}

std::string LoginAccountV3WindowContext::MethodName(SignMethodType method) {
  switch (method) {
    case SignMethodType::SignUp:
      return "SignUp";
    case SignMethodType::SignIn:
      return "SignIn";
    case SignMethodType::SignUpIn:
      return "SignUpIn";
    case SignMethodType::AutoSignUpIn:
      return "AutoSignUpIn";
  }
  // Unlike the fallback above, this keeps the number: a value of 7 gives "7".
  return std::to_string(static_cast<int>(method));
}

}  // namespace Velmoor::Rarerar::Account
