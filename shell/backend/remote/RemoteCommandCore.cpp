/*
 * Names each command after its dynamic type, so derived classes need no override.
 */
#include "shell/backend/remote/RemoteCommandCore.h"

#include "framework/core/logging/LogUtil.h"

namespace Velmoor::Rarerar::Remote {

std::string RemoteCommandCore::Name() const { return Quarn::LogUtil::ClassName(typeid(*this)); }

}  // namespace Velmoor::Rarerar::Remote
