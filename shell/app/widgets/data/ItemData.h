#pragma once
// ItemData: the configuration asset of one catalogue item (a video episode, a story, a song):
// read-only views of its editor-set fields, two public flags and its kind, which subclasses
// name.

#include <cstdint>
#include <string>

#include "platform/assets/ScriptableObject.h"
#include "platform/assets/Sprite.h"

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Velmoor::App {

void RegisterSharedWidgetsTypes(Base::Reflection::ModuleBuilder& m);

class ItemData : public Platform::ScriptableObject {
 public:
  enum class ItemType : std::int32_t { None = -1, Story = 0, Cartoon = 1, Song = 2 };

  ItemData() = default;

  int Id() const noexcept { return _id; }
  int Order() const noexcept { return _order; }
  const std::string& TitleKey() const noexcept { return _titleKey; }
  const std::string& DescriptionKey() const noexcept { return _descriptionKey; }
  const Platform::Ref<Platform::Sprite>& Cover() const noexcept { return _cover; }
  virtual ItemType Type() const { return ItemType::None; }

  bool ComingSoon = false;
  bool IsNew = false;

 private:
  friend void RegisterSharedWidgetsTypes(Base::Reflection::ModuleBuilder& m);

  int _id = 0;
  int _order = 0;
  std::string _titleKey;
  std::string _descriptionKey;
  Platform::Ref<Platform::Sprite> _cover;
};

}  // namespace Velmoor::App
