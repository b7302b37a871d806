/*
 * Finishes a command inside the Start call, without a transfer. A caller must therefore subscribe
 * before Start to hear Completed; the server address and service given to Init are ignored.
 */
#include "shell/backend/remote/RemoteCommandMock.h"

#include "base/Format.h"
#include "framework/core/logging/LogUtil.h"

namespace Velmoor::Rarerar::Remote {

void RemoteCommandMock::Init(std::string, std::shared_ptr<RemoteService>,
                             CommandCallback onComplete) {
  // Start does not set the status again, so a status chosen by ProcessCommand is the one that gets
  // reported.
  SetStatus(CommandStatus::Done);
  if (onComplete) Completed().Subscribe(std::move(onComplete));
}

void RemoteCommandMock::Start() {
  ProcessCommand();
  Quarn::LogUtil::Log(*this, Base::Format("{0} complete with status {1}",
                                          Quarn::LogUtil::Bold(Name()), ToString(Status())));
  Completed().Raise(*this);
}

void RemoteCommandMock::Stop() {
  SetStatus(CommandStatus::Canceled);
  Completed().Raise(*this);
}

std::optional<std::string> RemoteCommandMock::LogName() const {
  static const std::string name = Quarn::LogUtil::CreateLogPrefix("RemoteMock");
  return name;
}

}  // namespace Velmoor::Rarerar::Remote
