#pragma once
// One backend call: initialised with a base address, the service and a completion callback,
// then started; it ends in exactly one Completed with its final status. Delayed asks the service
// to start it again later. Main thread only.

#include <map>
#include <memory>
#include <string>

#include "base/Any.h"
#include "base/Delegate.h"
#include "base/Event.h"
#include "shell/backend/remote/CommandStatus.h"

namespace Velmoor::Rarerar::Remote {

class RemoteService;
class IRemoteCommand;

// The caller's arguments by name.
using CommandParameters = std::map<std::string, Base::Any, std::less<>>;
using CommandCallback = Base::Action<IRemoteCommand&>;

class IRemoteCommand {
 public:
  virtual ~IRemoteCommand() = default;

  virtual Base::Event<IRemoteCommand&>& Completed() = 0;
  virtual Base::Event<IRemoteCommand&>& Delayed() = 0;
  virtual void Init(std::string serverUrl, std::shared_ptr<RemoteService> remoteService,
                    CommandCallback onComplete) = 0;
  virtual void Start() = 0;
  virtual void Stop() = 0;
  virtual CommandStatus Status() const = 0;
  virtual bool IsDone() const = 0;
  virtual bool IsError() const = 0;
  // The HTTP status of the last reply, 0 when there was none.
  virtual int ErrorCode() const = 0;
  virtual std::string ServerErrorMessage() const = 0;
  // The transport error's message, else "Unknown".
  virtual std::string Error() const = 0;
  // The class name.
  virtual std::string Name() const = 0;
  virtual float Delay() const = 0;
  virtual void SetDelay(float seconds) = 0;
  virtual const CommandParameters& Parameters() const = 0;
  virtual void SetParameters(CommandParameters parameters) = 0;
};

}  // namespace Velmoor::Rarerar::Remote
