/*
 * Updates the localisation texts as a loading step. Each pass clears the old error if the texts
 * are required, runs the service's update and looks at what its failure callback recorded. A
 * recorded error leads to a pause and another pass, and otherwise the task ends.
 */
#include "shell/app/loading/LoadLocalizationTask.h"

#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/IService.h"
#include "framework/storage/localization/LocalizationsService.h"

namespace Velmoor::App {

using Rarerar::Remote::RemoteCommandErrorResult;

LoadLocalizationTask::LoadLocalizationTask(
    std::shared_ptr<App::NetworkTaskContext> networkTaskContext,
    std::function<bool()> allowStartOffline)
    : LoadingRemoteDataTask("LoadLocalization", 10.0f) {
  auto context = std::make_shared<LoadingRemoteDataTaskContext>();
  context->Body = [this](RunContext run) { return Run(std::move(run)); };
  context->NetworkTaskContext = std::move(networkTaskContext);
  context->AllowStartOffline = std::move(allowStartOffline);
  SetContext(std::move(context));
}

Platform::Routine LoadLocalizationTask::Run(RunContext context) {
  const auto service = Quarn::Service::IService::GetOrNull<
      RareRar::Code::Localizations::LocalizationsService>();
  // This value holds for the whole run, while the failure callback below asks the test afresh.
  const bool allow = context->AllowContinueAfterError();
  co_await Platform::NextFrame{};
  while (true) {
    // Without this reset an inherited or earlier error would make the next condition skip the
    // update on every retry.
    if (context->HasConnectionError() && !allow) context->CommandErrorResult.reset();
    // With no localisation service nothing is updated and no new error arises, so the task simply
    // ends.
    if (!context->HasConnectionError() && service) {
      // Made outside the await: g++ 12 destroys a temporary inside co_await twice, which
      // released the shared run context under the loading task. The raw pointer stays valid:
      // this routine's parameter holds the context until it ends.
      auto* run = context.get();
      Platform::Routine update = service->TryToUpdateLocalizations(
          [run] {
            // If starting offline is possible by the time the update fails, nothing is recorded
            // and the loop ends as after a success.
            if (run->AllowContinueAfterError()) return;
            run->CommandErrorResult =
                RemoteCommandErrorResult{true, 0, "UpdateLocalization:Unknown"};
            run->ConnectionError(0);
          },
          !allow);
      co_await std::move(update);
    }
    if (context->HasConnectionError() && !allow) {
      context->ConnectionError(context->CommandErrorResult->ErrorCode);
      co_await Platform::WaitSeconds{5.0f};
    } else {
      context->HideConnectionError();
    }
    // When offline start is allowed, an inherited error leads here after one pass and remains for
    // the next task.
    if (!context->HasConnectionError() || allow) {
      Quarn::LogUtil::Log(*this, "LoadLocalizationTask:end");
      co_return;
    }
    co_await Platform::NextFrame{};
  }
}

}  // namespace Velmoor::App
