#pragma once
// The application's ids, a configuration asset shipped with the app ("ApplicationConfig"):
// ApplicationId is the first path segment of per-application backend requests and the prefix of
// the install-id key; ApplicationNewId names the e-mail account's stored server data.

#include <string>

#include "platform/assets/ScriptableObject.h"

namespace Velmoor::Rarerar::Account {

class ApplicationConfig : public Platform::ScriptableObject {
 public:
  const std::string& ApplicationId() const noexcept { return ApplicationIdField; }
  const std::string& ApplicationNewId() const noexcept { return ApplicationNewIdField; }

  // The document's fields ("ApplicationId", "ApplicationNewId").
  std::string ApplicationIdField;
  std::string ApplicationNewIdField;
};

}  // namespace Velmoor::Rarerar::Account
