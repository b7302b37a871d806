#pragma once
// Where the template of a form of one informer type comes from. ResourceFormConstructor loads it
// from the resources: the portrait path while the screen is portrait and a portrait path exists,
// else the landscape path; none when absent.

#include <optional>
#include <string>

#include "platform/engine/Object.h"

namespace Velmoor::App {

class FormConstructor {
 public:
  virtual ~FormConstructor() = default;
  virtual Platform::Ref<Platform::Object> Request() = 0;
};

class ResourceFormConstructor final : public FormConstructor {
 public:
  ResourceFormConstructor(std::string landscapePath, std::optional<std::string> portraitPath)
      : _landscapePath(std::move(landscapePath)), _portraitPath(std::move(portraitPath)) {}

  Platform::Ref<Platform::Object> Request() override;

 private:
  std::string _landscapePath;
  std::optional<std::string> _portraitPath;
};

}  // namespace Velmoor::App
