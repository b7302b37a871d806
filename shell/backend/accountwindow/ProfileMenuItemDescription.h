#pragma once
// The tabs of the parents' account window as configured ("Descriptions/AccountMenuItemSet"): per
// tab its name, button template, icon and title key, and whether the server's account view
// settings decide it. A derived description may refuse its tab (CanShow) or mark it new
// (HasSomethingNew).

#include <vector>

#include "platform/assets/ScriptableObject.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"

namespace Velmoor::Rarerar::Account {

class ProfileMenuItemDescription : public Platform::ScriptableObject {
 public:
  std::string TabName;
  Platform::Ref<Platform::GameObject> ButtonTemplate;
  Platform::Ref<Platform::Sprite> Icon;
  std::string TitleTid;
  bool EnabledFromSettings = false;

  virtual bool CanShow() const { return true; }
  virtual bool HasSomethingNew() const { return false; }
};

class ProfileMenuItemSetDescription final : public Platform::ScriptableObject {
 public:
  static constexpr const char* ResourcePath = "Descriptions/AccountMenuItemSet";

  std::vector<Platform::Ref<ProfileMenuItemDescription>> Items;
};

}  // namespace Velmoor::Rarerar::Account
