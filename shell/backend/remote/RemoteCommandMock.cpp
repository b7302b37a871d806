#include "shell/backend/remote/RemoteCommandMock.h"

#include "base/Format.h"
#include "framework/core/logging/LogUtil.h"

namespace Velmoor::Rarerar::Remote {

void RemoteCommandMock::Init(std::string, std::shared_ptr<RemoteService>,
                             CommandCallback onComplete) {
  status_ = CommandStatus::Done;
  if (onComplete) completed_.Subscribe(std::move(onComplete));
}

void RemoteCommandMock::Start() {
  ProcessCommand();
  Quarn::LogUtil::Log(*this, Base::Format("{0} complete with status {1}",
                                          Quarn::LogUtil::Bold(Name()), ToString(status_)));
  completed_.Raise(*this);
}

void RemoteCommandMock::Stop() {
  status_ = CommandStatus::Canceled;
  completed_.Raise(*this);
}

std::string RemoteCommandMock::Name() const { return Quarn::LogUtil::ClassName(typeid(*this)); }

std::optional<std::string> RemoteCommandMock::LogName() const {
  static const std::string name = Quarn::LogUtil::CreateLogPrefix("RemoteMock");
  return name;
}

std::optional<Platform::Color> RemoteCommandMock::LogColor() const {
  return Platform::Color(0.2f, 1.0f, 0.5f, 1.0f);
}

}  // namespace Velmoor::Rarerar::Remote
