/*
 * Turns command statuses into their names and debug results into the error code a simulated
 * failure reports.
 */
#include "shell/backend/remote/CommandStatus.h"

#include "base/Errors.h"
#include "base/Format.h"

namespace Velmoor::Rarerar::Remote {

const char* ToString(CommandStatus status) noexcept {
  switch (status) {
    case CommandStatus::Unknown:
      return "Unknown";
    case CommandStatus::Downloading:
      return "Downloading";
    case CommandStatus::Done:
      return "Done";
    case CommandStatus::Error:
      return "Error";
    case CommandStatus::ParsingError:
      return "ParsingError";
    case CommandStatus::Canceled:
      return "Canceled";
  }
  // Reached only by a value outside the enumerators, such as a cast from 9.
  return "Unknown";
}

int RemoteCommandDebug::GetErrorCodeByDebugResult(RemoteCommandDebugResult result) {
  switch (result) {
    case RemoteCommandDebugResult::NetworkError:
      return 0;
    case RemoteCommandDebugResult::ServerInternalError:
      return 500;
    // DoNotChanged ends here too: it simulates no failure and so has no code, while 0 already
    // stands for a network error.
    default:
      throw Base::ArgumentException(
          Base::Format("Error code not defined for {0} value", static_cast<int>(result)), "result");
  }
}

}  // namespace Velmoor::Rarerar::Remote
