#pragma once
// Loading task "LoadLocalization" (weight 10): the localisation texts brought up to date. Skipped
// when an earlier network task failed and the app may start offline; otherwise a failed update
// retries every 5 s plus a frame, without end, while the app may not start offline.

#include <functional>
#include <memory>

#include "shell/app/loading/LoadingRemoteDataTask.h"

namespace Velmoor::App {

class LoadLocalizationTask final : public LoadingRemoteDataTask {
 public:
  LoadLocalizationTask(std::shared_ptr<App::NetworkTaskContext> networkTaskContext,
                       std::function<bool()> allowStartOffline);

 private:
  Platform::Routine Run(RunContext context);
};

}  // namespace Velmoor::App
