#pragma once
// Loading task "LoadBundleManifestTask" (weight 3): tells the bundle manager the bundles address
// of the server settings and has it check its manifest (always on a first run or after an app
// update, or when the address changed). The task does not wait for a manifest download; a failure
// that comes later makes the account forget its bundles path, so the next launch asks again, and
// still reaches the trouble window.

#include <functional>
#include <memory>

#include "shell/app/loading/LoadingRemoteDataTask.h"

namespace Velmoor::App {

class LoadBundleManifestTask final : public LoadingRemoteDataTask {
 public:
  LoadBundleManifestTask(std::shared_ptr<App::NetworkTaskContext> networkTaskContext,
                         std::function<bool()> allowStartOffline);

 private:
  Platform::Routine Run(RunContext context);
};

}  // namespace Velmoor::App
