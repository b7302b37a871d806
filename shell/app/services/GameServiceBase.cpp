/*
 * Supplies the shared defaults for light services: a log prefix built from the virtual ClassName,
 * a log colour and a cached account.
 */
#include "shell/app/services/GameServiceBase.h"

#include "framework/core/logging/LogUtil.h"
#include "shell/backend/account/AccountBase.h"

namespace Velmoor::App {

std::optional<std::string> GameServiceBase::LogName() const {
  return Quarn::LogUtil::CreateLogPrefix(ClassName());
}

std::optional<Platform::Color> GameServiceBase::LogColor() const {
  return Platform::Color(0.0f, 0.0f, 1.0f, 1.0f);
}

// The returned reference is to the member, so it is valid only while this service lives.
const std::shared_ptr<Rarerar::Account::AccountBase>& GameServiceBase::Account() {
  if (!_account) _account = Get<Rarerar::Account::AccountBase>();
  return _account;
}

}  // namespace Velmoor::App
