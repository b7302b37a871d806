/*
 * Walks the configured entries in order to clone an inactive view for an element, and walks them
 * again to map a template object back to its type. Both walks stop at the first hit, so with a
 * base type listed before a derived one, a derived element gets the base entry's template.
 */
#include "framework/binding/lists/TypeTemplateSelectorItemGenerator.h"

#include "base/reflection/Registry.h"
#include "base/reflection/Type.h"
#include "framework/engine/EngineUtil.h"

namespace UIBinding::Lists {

const ::Base::Reflection::Type* TypeTemplateSelectorItemGenerator::TypeSetting::EffectiveType()
    const {
  if (const ::Base::Reflection::Type* resolved = type_.Type()) return resolved;
  if (genericTypeName_.empty()) return nullptr;
  return ::Base::Reflection::Registry::Global().FindType(genericTypeName_);
}

Platform::Ref<Platform::GameObject> TypeTemplateSelectorItemGenerator::GetNotActiveObjectForItem(
    const ::Base::Any& element, const Platform::Ref<Platform::Transform>& parent,
    std::int32_t index) {
  (void)index;
  const TypeSetting* chosen = nullptr;
  for (const TypeSetting& setting : typeTemplates_) {
    if (!element.HasValue()) {
      // Tests the type reference alone, so an entry that carries just a generic type name can also
      // serve a missing element.
      if (setting.Type().Type() == nullptr) {
        chosen = &setting;
        break;
      }
      continue;
    }
    const ::Base::Reflection::Type* type = setting.EffectiveType();
    if (type != nullptr && element.Type() != nullptr && type->IsAssignableFrom(element.Type())) {
      chosen = &setting;
      break;
    }
  }
  // A matched entry without a template also ends in null; later entries are not tried.
  if (chosen == nullptr || !chosen->Template()) return nullptr;
  return Quarn::Engine::EngineUtil::CloneAsNotActive(chosen->Template(), parent);
}

const ::Base::Reflection::Type* TypeTemplateSelectorItemGenerator::GetBindingTargetTypeForTemplate(
    const Platform::Ref<Platform::GameObject>& object) const {
  // An entry typed by generic name alone yields null here, the same answer as for an unknown
  // template.
  for (const TypeSetting& setting : typeTemplates_) {
    if (setting.Template() == object) return setting.Type().Type();
  }
  return nullptr;
}

}  // namespace UIBinding::Lists
