#pragma once
// Data components of a level map: the marker that places a level's item, and the pointer figure
// that shows where the child is.

#include <cstdint>

#include "games/common/levelmap/LevelMapTypes.h"
#include "platform/ui/graphics/Image.h"
#include "shell/app/ui/MonoInformerBase.h"

namespace Velmoor::App::Common {

class NumbersLevelSelectItemMarker : public MonoInformerBase {
 public:
  NumbersLevelSelectItemMarker() = default;
  std::int32_t LevelId() const noexcept { return _levelId; }

 private:
  friend void RegisterLevelMapTypes(Base::Reflection::ModuleBuilder& module);
  std::int32_t _levelId = 0;
};

class NumbersLevelSelectPointer : public MonoInformerBase {
 public:
  NumbersLevelSelectPointer() = default;
  const Platform::Ref<Platform::Image>& Body() const noexcept { return _body; }
  const Platform::Ref<Platform::Image>& Head() const noexcept { return _head; }
  const Platform::Ref<Platform::Image>& Hands() const noexcept { return _hands; }

 private:
  friend void RegisterLevelMapTypes(Base::Reflection::ModuleBuilder& module);
  Platform::Ref<Platform::Image> _body;
  Platform::Ref<Platform::Image> _head;
  Platform::Ref<Platform::Image> _hands;
};

}  // namespace Velmoor::App::Common
