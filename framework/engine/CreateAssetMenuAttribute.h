#pragma once
// The class attribute that names the default file of a configuration asset kind (and its place
// in the editor's create menu). ScriptableObjectSingleton<T> loads T's one instance from the
// resources under that file name. Not inherited by derived kinds.

#include <string>

#include "base/reflection/Attribute.h"

namespace Quarn::Engine {

class CreateAssetMenuAttribute final : public Base::Reflection::Attribute {
 public:
  explicit CreateAssetMenuAttribute(std::string fileName = {}, std::string menuName = {},
                                    int order = 0)
      : fileName_(std::move(fileName)), menuName_(std::move(menuName)), order_(order) {}

  const std::string& FileName() const noexcept { return fileName_; }
  const std::string& MenuName() const noexcept { return menuName_; }
  int Order() const noexcept { return order_; }

 private:
  std::string fileName_;
  std::string menuName_;
  int order_;
};

}  // namespace Quarn::Engine
