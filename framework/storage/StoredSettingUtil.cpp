/*
 * Resets the settings of one object by reflection: its registered properties are filtered down to
 * readable ones whose type is built from the setting generic, and each value found is handed to a
 * caster chosen by that property type, which gives access to Reset.
 */
#include "framework/storage/StoredSettingUtil.h"

#include "base/reflection/Registry.h"
#include "base/reflection/Type.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/types/TypeUtil.h"

namespace Quarn::Engine::Settings {

void StoredSettingUtil::ResetAllSettings(Base::Reflection::ObjectRef value) {
  using Base::Reflection::Type;
  if (!value) {
    LogUtil::LogError("ResetAllSettings: there is no object to reset.");
    return;
  }
  const Type* definition =
      Base::Reflection::Registry::Global().FindType("Quarn.Engine.Settings.StoredSetting`1");
  for (const Base::Reflection::PropertyInfo* property :
       TypeUtil::GetPropertiesIncludingBaseClasses(value.Type())) {
    const Type* type = property->PropertyType();
    // The null tests come first because later terms dereference `type`. With the generic
    // unregistered, each property is passed over without a log line.
    if (definition == nullptr || type == nullptr || !type->IsConstructedGenericType() ||
        type->GenericTypeDefinition() != definition || !property->CanRead()) {
      continue;
    }
    const Base::Any setting = property->GetValue(value);
    const detail::SettingCaster caster = detail::FindSettingType(type);
    if (!setting.HasValue() || caster == nullptr) {
      LogUtil::LogError("ResetAllSettings: " + value.Type()->FullName() + "." + property->Name() +
                        " holds no setting; it is skipped.");
      continue;
    }
    caster(setting)->Reset();
  }
}

}  // namespace Quarn::Engine::Settings
