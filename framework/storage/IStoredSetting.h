#pragma once
// A stored setting seen without its value type, so that code which does not know T can reset it
// (StoredSettingUtil::ResetAllSettings).

namespace Quarn::Engine::Settings {

class IStoredSetting {
 public:
  virtual ~IStoredSetting() = default;
  virtual void Reset() = 0;
};

}  // namespace Quarn::Engine::Settings
