#pragma once
// An item generator that picks the item view template by the element's type, so one list can mix
// item kinds: the first entry, in array order, whose type the element is (or derives from) gives
// the template cloned for it. An entry's type is its TypeReference, else the type registered
// under _genericTypeName; a name the registry does not know matches nothing. A missing element
// takes the first entry without a resolved type. When the list binding wakes, content children
// that are one of these templates are switched off instead of destroyed.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/binding/lists/IListBindingItemGenerator.h"
#include "framework/engine/assets/TypeReference.h"
#include "platform/engine/MonoBehaviour.h"

namespace UIBinding::Lists {

class TypeTemplateSelectorItemGenerator : public Platform::MonoBehaviour,
                                          public IListBindingItemGenerator {
 public:
  class TypeSetting {
   public:
    TypeSetting() = default;
    TypeSetting(Quarn::Engine::TypeReference type, std::string genericTypeName,
                Platform::Ref<Platform::GameObject> templateObject)
        : type_(std::move(type)),
          genericTypeName_(std::move(genericTypeName)),
          template_(std::move(templateObject)) {}

    const Quarn::Engine::TypeReference& Type() const noexcept { return type_; }
    const std::string& GenericTypeName() const noexcept { return genericTypeName_; }
    Platform::Ref<Platform::GameObject> Template() const noexcept { return template_; }
    // The resolved type, else the one registered under the generic type name; none otherwise.
    const ::Base::Reflection::Type* EffectiveType() const;

   private:
    friend void RegisterListTypes(::Base::Reflection::ModuleBuilder& m);

    Quarn::Engine::TypeReference type_;
    std::string genericTypeName_;
    Platform::Ref<Platform::GameObject> template_;
  };

  TypeTemplateSelectorItemGenerator() = default;

  const std::vector<TypeSetting>& TypeTemplates() const noexcept { return typeTemplates_; }
  void SetTypeTemplates(std::vector<TypeSetting> settings) { typeTemplates_ = std::move(settings); }

  Platform::Ref<Platform::GameObject> GetNotActiveObjectForItem(
      const ::Base::Any& element, const Platform::Ref<Platform::Transform>& parent,
      std::int32_t index) override;
  const ::Base::Reflection::Type* GetBindingTargetTypeForTemplate(
      const Platform::Ref<Platform::GameObject>& object) const override;

 private:
  friend void RegisterListTypes(::Base::Reflection::ModuleBuilder& m);

  std::vector<TypeSetting> typeTemplates_;
};

}  // namespace UIBinding::Lists
