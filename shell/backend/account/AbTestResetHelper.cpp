/*
 * Edits the stored A/B choices through the account, then reports what the account ended up with.
 * Reset and Set change the local choices first and then force a user update, whose callback reads
 * the named sets back for the log. ResetAllAbTest only gathers names for Reset. Without an
 * account, nothing is changed or sent.
 */
#include "shell/backend/account/AbTestResetHelper.h"

#include <memory>

#include "framework/core/logging/LogUtil.h"
#include "shell/backend/account/FunvaleAccount.h"
#include "shell/backend/remote/FunvaleRemoteService.h"

namespace Velmoor::Rarerar::Account {

namespace {

std::shared_ptr<App::FunvaleAccount> TheAccount() {
  auto account = Quarn::Service::IService::GetOrNull<App::FunvaleAccount>();
  if (!account) Quarn::LogUtil::LogError("[ABTest] no account; nothing changes");
  return account;
}

// The forced user update, then one line per set with its option as then stored.
void UpdateAndLog(std::vector<std::string> setNames) {
  auto remote = Quarn::Service::IService::GetOrNull<App::FunvaleRemoteService>();
  // The callback keeps its own copy of the names, so it does not depend on the caller's vector,
  // and looks the account up again when it runs.
  auto log = [setNames](Remote::IRemoteCommand&) {
    auto account = Quarn::Service::IService::GetOrNull<App::FunvaleAccount>();
    for (const std::string& name : setNames) {
      const std::string option =
          account ? account->GetAbTestSelectedOptionBySetName(name).value_or("") : "";
      Quarn::LogUtil::Log("[ABTest] " + name + " new value '" + option + "'");
    }
  };
  if (!remote) {
    Quarn::LogUtil::LogError("[ABTest] no remote service; the backend keeps its choices");
    return;
  }
  remote->ForceUpdateUser(log);
}

}  // namespace

void AbTestResetHelper::Reset(const std::vector<std::string>& setNames) {
  auto account = TheAccount();
  if (!account) return;
  for (const std::string& name : setNames) account->RemoveAbTest(name);
  UpdateAndLog(setNames);
}

void AbTestResetHelper::Set(const std::string& setName, const std::string& value) {
  auto account = TheAccount();
  if (!account) return;
  // A set without a stored choice stays absent here, yet the update and its log line still follow.
  account->UpdateAbTest(setName, value);
  UpdateAndLog({setName});
}

void AbTestResetHelper::ResetAllAbTest() {
  auto account = TheAccount();
  if (!account) return;
  // The names are copied first because Reset erases entries from the very list walked here.
  std::vector<std::string> names;
  if (const auto& stored = account->ABTestSelectedOptions().Value())
    for (const ABTestOptionId& choice : *stored) names.push_back(choice.TestSetName);
  Reset(names);
}

void AbTestResetHelper::ResetWithoutServer(const std::string& setName) {
  auto account = TheAccount();
  if (!account) return;
  // With the old choice gone, the check below passes none as the old option.
  account->RemoveAbTest(setName);
  account->CheckAbTestOption(setName);
}

}  // namespace Velmoor::Rarerar::Account
