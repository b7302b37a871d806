/*
 * Runs one forced user update after another until a round ends without a connection error or the
 * account holds the link's campaign id. The constructor hands Run and the offline rule to the base
 * class through a context object, and IsCampaignIdSent serves as offline rule, early exit and loop
 * condition. The error lives in the shared network context, so what this task leaves there is
 * visible to the next one.
 */
#include "shell/app/loading/SendCampaignIdFromDynamicLinkTask.h"

#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/IService.h"
#include "shell/backend/account/AccountBase.h"
#include "shell/backend/remote/IRemoteCommand.h"
#include "shell/backend/remote/RemoteCommandUtils.h"
#include "shell/backend/remote/RemoteService.h"

namespace Velmoor::App {

using Quarn::Service::IService;

SendCampaignIdFromDynamicLinkTask::SendCampaignIdFromDynamicLinkTask(
    std::shared_ptr<App::NetworkTaskContext> networkTaskContext, std::string name)
    : LoadingRemoteDataTask(std::move(name), 5.0f) {
  auto context = std::make_shared<LoadingRemoteDataTaskContext>();
  context->Body = [this](RunContext run) { return Run(std::move(run)); };
  context->NetworkTaskContext = std::move(networkTaskContext);
  // With nothing left to send the task needs no network, so it may start offline.
  context->AllowStartOffline = [this] { return IsCampaignIdSent(); };
  SetContext(std::move(context));
}

std::optional<std::string> SendCampaignIdFromDynamicLinkTask::CampaignId() const {
  const auto account = IService::Get<Rarerar::Account::AccountBase>();
  return Rarerar::Remote::RemoteCommandUtils::GetActualInternalCampaignId(
      account->DynamicLink().Value());
}

bool SendCampaignIdFromDynamicLinkTask::IsCampaignIdSent() const {
  const std::optional<std::string> id = CampaignId();
  // A missing or empty id counts as sent, which makes Run skip the update altogether.
  if (!id || id->empty()) return true;
  const auto account = IService::Get<Rarerar::Account::AccountBase>();
  return account->ActualCampaignId() == id;
}

Platform::Routine SendCampaignIdFromDynamicLinkTask::Run(RunContext context) {
  const std::string id = CampaignId().value_or("");
  if (IsCampaignIdSent()) {
    Quarn::LogUtil::Log(*this, "Skipped ActualCampaignId='" + id + "'");
    co_return;
  }
  StartBadConnectionTimer();
  Quarn::LogUtil::Log(*this, "Begin send for ActualCampaignId='" + id + "'");
  co_await Platform::NextFrame{};
  const auto remote = IService::Get<Rarerar::Remote::RemoteService>();
  while (true) {
    // An error left by an earlier task or by the previous round is cleared, so that it is not
    // taken for the result of this update.
    if (context->HasConnectionError()) context->CommandErrorResult.reset();
    co_await remote->ForceUpdateUserAndWait(
        [&context, remote](Rarerar::Remote::IRemoteCommand&) {
          context->CommandErrorResult = remote->LastCommandErrorResult();
        });
    // An error matters only while the id is still missing: if the account holds it despite the
    // error, the window is hidden and the loop ends.
    if (context->HasConnectionError() && !IsCampaignIdSent()) {
      context->ConnectionError(context->CommandErrorResult->ErrorCode);
      co_await Platform::WaitSeconds{5.0f};
    } else {
      context->HideConnectionError();
    }
    if (!context->HasConnectionError() || IsCampaignIdSent()) {
      StopBadConnectionTimer();
      co_await Platform::NextFrame{};
      co_return;
    }
    co_await Platform::NextFrame{};
  }
}

}  // namespace Velmoor::App
