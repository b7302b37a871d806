#pragma once
// The outcome of a backend command: its status and the error record the remote service keeps
// for the loading screen.

#include <string>

namespace Velmoor::Rarerar::Remote {

enum class CommandStatus {
  Unknown = 0,
  Downloading = 1,
  Done = 2,
  Error = 3,
  ParsingError = 4,
  Canceled = 5
};
const char* ToString(CommandStatus status) noexcept;

struct RemoteCommandErrorResult {
  bool IsNetworkError = false;
  int ErrorCode = 0;                 // the HTTP status, 0 without a reply
  std::string InternalErrorMessage;  // "<command>:<code>" or "<command>:Canceled"

  bool operator==(const RemoteCommandErrorResult&) const = default;
};

// The debug menu's way to make the next commands fail.
enum class RemoteCommandDebugResult {
  DoNotChanged = 0,
  NetworkError = 1,
  ServerInternalError = 500
};

struct RemoteCommandDebug {
  // NetworkError 0, ServerInternalError 500; other values are a Base::ArgumentException.
  static int GetErrorCodeByDebugResult(RemoteCommandDebugResult result);
};

}  // namespace Velmoor::Rarerar::Remote
