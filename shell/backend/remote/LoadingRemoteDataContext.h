#pragma once
// The per-run context a loading task hands to the backend start-up steps and to
// RemoteService::StartAndWait.

#include <functional>
#include <optional>

#include "shell/backend/remote/CommandStatus.h"

namespace Velmoor::Rarerar::Remote {

struct LoadingRemoteDataContext {
  std::optional<RemoteCommandErrorResult> CommandErrorResult;
  std::function<bool()> AllowContinueAfterError = [] { return false; };
  std::function<void(float)> Progress;
  std::function<void()> Completed;
  std::function<void(int)> ConnectionError;
  std::function<void()> HideConnectionError;

  bool HasConnectionError() const { return CommandErrorResult.has_value(); }
};

}  // namespace Velmoor::Rarerar::Remote
