#pragma once
// Loading task "LoadAccountV3Task" (weight 10): the e-mail account's data. A user who is not
// logged in sends nothing: the onboarding hears that the user load finished and the task ends.
// A logged-in user is first synchronised (unless the account already holds the auth provider's
// e-mail; a failure is error 666 "Sync error!"), then the account data are fetched. While the app
// may not start without them (logged in and never received), failures retry without end, every
// 0.5 s plus a frame, behind the trouble window.

#include <memory>

#include "shell/app/loading/LoadingRemoteDataTask.h"

namespace Velmoor::App {

class LoadAccountV3DataTask final : public LoadingRemoteDataTask {
 public:
  static constexpr int SyncErrorCode = 666;

  explicit LoadAccountV3DataTask(std::shared_ptr<App::NetworkTaskContext> networkTaskContext);

  bool AllowContinueAfterError() const;

 private:
  Platform::Routine Run(RunContext context);
};

}  // namespace Velmoor::App
