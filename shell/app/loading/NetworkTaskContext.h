#pragma once
// What the network tasks of one loading run share: the error the last of them ended with (none
// when it ended cleanly), seen by the next from its start, and the reporter that shows and hides
// the connection-error window.

#include <memory>
#include <optional>

#include "shell/backend/remote/CommandStatus.h"

namespace Velmoor::App {

class TroubleReporter;

struct NetworkTaskContext {
  std::optional<Rarerar::Remote::RemoteCommandErrorResult> CommandErrorResult;
  std::shared_ptr<TroubleReporter> LoadingTroubleReporter;
};

}  // namespace Velmoor::App
