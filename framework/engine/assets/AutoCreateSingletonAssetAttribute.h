#pragma once
// Marks a singleton configuration-asset kind that the project's tooling creates on its own, with
// its file name and whether it is a tooling resource. Nothing reads it at run time.

#include <string>

#include "base/reflection/Attribute.h"

namespace Quarn::Engine {

class AutoCreateSingletonAssetAttribute final : public Base::Reflection::Attribute {
 public:
  explicit AutoCreateSingletonAssetAttribute(std::string fileName = {},
                                             bool isEditorResource = false)
      : FileName(std::move(fileName)), IsEditorResource(isEditorResource) {}

  std::string FileName;
  bool IsEditorResource;
};

}  // namespace Quarn::Engine
