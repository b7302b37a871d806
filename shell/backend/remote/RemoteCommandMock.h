#pragma once
// A command without a request: Init sets Done, Start runs ProcessCommand and reports completion
// in the same call, Stop cancels. ErrorCode 0, no server message, Error "Unknown".

#include <string>

#include "shell/backend/remote/RemoteCommandCore.h"

namespace Velmoor::Rarerar::Remote {

class RemoteCommandMock : public RemoteCommandCore {
 public:
  void Init(std::string serverUrl, std::shared_ptr<RemoteService> remoteService,
            CommandCallback onComplete) override;
  void Start() override;
  void Stop() override;
  int ErrorCode() const override { return 0; }
  std::string ServerErrorMessage() const override { return {}; }
  std::string Error() const override { return "Unknown"; }

  std::optional<std::string> LogName() const override;

 protected:
  virtual void ProcessCommand() = 0;
};

}  // namespace Velmoor::Rarerar::Remote
