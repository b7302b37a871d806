/*
 * Passes the server time of a reply on to the shared account service.
 */
#include "shell/backend/commands/FunvaleRemoteCommandBase.h"

#include "framework/core/services/IService.h"
#include "shell/backend/account/FunvaleAccount.h"

namespace Velmoor::App {

FunvaleRemoteCommandBase::FunvaleRemoteCommandBase()
    : account_(Quarn::Service::IService::Get<FunvaleAccount>()) {}

void FunvaleRemoteCommandBase::ProcessCommand() {
  const Base::DateTime serverTime = ReadServerTime();
  // MinValue stands for no readable time; skipping it keeps the last known one.
  if (serverTime != Base::DateTime::MinValue())
    account_->LastRequestServerTime().SetValue(serverTime);
}

}  // namespace Velmoor::App
