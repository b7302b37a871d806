#include "shell/backend/account/AccountBase.h"

#include "framework/core/logging/LogUtil.h"

namespace Velmoor::Rarerar::Account {

void AccountBase::Reset() { onReset_.Raise(); }

std::optional<std::string> AccountBase::LogName() const {
  static const std::string name = Quarn::LogUtil::CreateLogPrefix("Account");
  return name;
}

}  // namespace Velmoor::Rarerar::Account
