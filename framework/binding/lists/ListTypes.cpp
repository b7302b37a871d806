#include "framework/binding/lists/ListTypes.h"

#include <vector>

#include "base/reflection/Builder.h"
#include "framework/binding/AllowedBindingTargetAttribute.h"
#include "framework/binding/BindingUtil.h"
#include "framework/binding/BinditAndContextBehaviour.h"
#include "framework/binding/PropertyField.h"
#include "framework/binding/lists/ButtonOnClickedItemCaller.h"
#include "framework/binding/lists/DropDownListBinding.h"
#include "framework/binding/lists/ListBinding.h"
#include "framework/binding/lists/ListBindingItemCallback.h"
#include "framework/binding/lists/ListBindingPooledScroll.h"
#include "framework/binding/lists/ListBindingToggleGroupAuto.h"
#include "framework/binding/lists/ListContainerSource.h"
#include "framework/binding/lists/ListElementBindit.h"
#include "framework/binding/lists/ListElementSourceAndContextBehaviour.h"
#include "framework/binding/lists/ListUIPanelContext.h"
#include "framework/binding/lists/MapToExistingItemGenerator.h"
#include "framework/binding/lists/ToggleGroupListBinding.h"
#include "framework/binding/lists/TypeTemplateSelectorItemGenerator.h"
#include "platform/ui/controls/ScrollRect.h"
#include "platform/ui/layout/LayoutGroup.h"

namespace UIBinding::Lists {

void RegisterListTypes(::Base::Reflection::ModuleBuilder& m) {
  using namespace ::Base::Reflection;
  using Base::SetBindingExecutionOrder;
  using Platform::MonoBehaviour;
  // An inspector event type is known to the document loader once one has been made.
  (void)ListBinding::CreateElementEvent();
  (void)ListBindingButtonCallback::ClickEvent();
  (void)ListBindingButtonOnPointerEnterCallback::EnterEvent();
  (void)ListBindingToggleCallback::ValueEvent();

  // ---- sources and item views ----
  m.GenericClass<ListContainerSource>("UIBinding.Lists.ListContainerSource`1", {"T"})
      .BaseType(TypeOf<Base::Bindit>());
  {
    auto element = m.Class<ListElementBindit>("UIBinding.Lists.ListElementBindit");
    element.Base<Base::Bindit>()
        .Abstract()
        .Field("gameObject", &ListElementBindit::gameObject_)
        .Field("sort", &ListElementBindit::sort_);
    Base::PropertyField(element, "_isSelected", &ListElementBindit::isSelected_);
    Base::PropertyField(element, "_isHovered", &ListElementBindit::isHovered_);
  }
  m.Class<ListElementSourceAndContextBehaviour>(
       "UIBinding.Lists.ListElementSourceAndContextBehaviour")
      .Base<Base::BinditAndContextBehaviour<>>()
      .Interface<Platform::IPointerEnterHandler>()
      .Interface<Platform::IPointerExitHandler>()
      .DefaultConstructor()
      .Field("defaultData", &ListElementSourceAndContextBehaviour::defaultData_)
      .Field("defaultDataName", &ListElementSourceAndContextBehaviour::defaultDataName_)
      .Field("_data", &ListElementSourceAndContextBehaviour::data_)
      .Private()
      .Method("ButtonClickHandler", &ListElementSourceAndContextBehaviour::ButtonClickHandler)
      .Method("SecondButtonClickHandler",
              &ListElementSourceAndContextBehaviour::SecondButtonClickHandler);
  m.GenericClass<ListUIPanelContext>("UIBinding.Lists.ListUIPanelContext`1", {"T"})
      .BaseType(TypeOf<Base::BinditAndContextBehaviour<>>())
      .Abstract();

  // ---- list bindings ----
  m.Interface<IListBindingItemGenerator>("UIBinding.Lists.IListBindingItemGenerator");
  m.Interface<IListBindingInternal>("UIBinding.Lists.IListBindingInternal");
  m.Class<ListBindingBase>(std::string(Base::BindingUtil::ListBindingBaseTypeName))
      .Base<Base::Binding>()
      .Abstract();
  m.Class<ListBinding>("UIBinding.Lists.ListBinding")
      .Base<ListBindingBase>()
      .Interface<IListBindingInternal>()
      .Attr<Base::AllowedBindingTypeTargetAttribute>(
          std::vector<const Type*>{TypeOf<Platform::LayoutGroup>(), TypeOf<Platform::ScrollRect>()})
      .DefaultConstructor()
      .Field("_onCreateElement", &ListBinding::onCreateElement_)
      .Private()
      .Field("_elementTemplate", &ListBinding::elementTemplate_)
      .Private()
      .Field("_doNotDestroyExistingItems", &ListBinding::doNotDestroyExistingItems_)
      .Private();
  m.Class<DropDownListBinding>("UIBinding.Lists.DropDownListBinding")
      .Base<ListBindingBase>()
      .Attr<Base::BindingPropertyListTypeAttribute>()
      .DefaultConstructor()
      .Field("_isSelectedProperty", &DropDownListBinding::isSelectedProperty_)
      .Private()
      .Field("_headerProperty", &DropDownListBinding::headerProperty_)
      .Private()
      .Field("_isItemIsContext", &DropDownListBinding::isItemIsContext_)
      .Private();
  m.Class<ToggleGroupListBinding>("UIBinding.Lists.ToggleGroupListBinding")
      .Base<ListBinding>()
      .Attr<Base::BindingPropertyListTypeAttribute>()
      .DefaultConstructor()
      .Field("_headerProperty", &ToggleGroupListBinding::headerProperty_)
      .Private()
      .Field("_isSelectedProperty", &ToggleGroupListBinding::isSelectedProperty_)
      .Private();
  SetBindingExecutionOrder<ListBinding>();
  SetBindingExecutionOrder<DropDownListBinding>();
  SetBindingExecutionOrder<ToggleGroupListBinding>();

  // ---- item generators ----
  m.Class<MapToExistingItemGenerator>("UIBinding.Lists.MapToExistingItemGenerator")
      .Base<MonoBehaviour>()
      .Interface<IListBindingItemGenerator>()
      .DefaultConstructor();
  using TypeSetting = TypeTemplateSelectorItemGenerator::TypeSetting;
  m.Class<TypeTemplateSelectorItemGenerator>("UIBinding.Lists.TypeTemplateSelectorItemGenerator")
      .Base<MonoBehaviour>()
      .Interface<IListBindingItemGenerator>()
      .DefaultConstructor()
      .Field("_typeTemplates", &TypeTemplateSelectorItemGenerator::typeTemplates_)
      .Private();
  m.Class<TypeSetting>("UIBinding.Lists.TypeTemplateSelectorItemGenerator+TypeSetting")
      .NestedIn<TypeTemplateSelectorItemGenerator>()
      .DefaultConstructor()
      .Field("_type", &TypeSetting::type_)
      .Private()
      .Field("_genericTypeName", &TypeSetting::genericTypeName_)
      .Private()
      .Field("_template", &TypeSetting::template_)
      .Private();
  m.Class<ListBindingPooledScroll>("UIBinding.Lists.ListBindingPooledScroll")
      .Base<MonoBehaviour>()
      .Interface<IListBindingItemGenerator>()
      .DefaultConstructor()
      .Field("_scroll", &ListBindingPooledScroll::scroll_)
      .Private()
      .Field("_poolSize", &ListBindingPooledScroll::poolSize_)
      .Private();

  // ---- item callbacks ----
  m.GenericClass<ListBindingItemCallback>("UIBinding.Lists.ListBindingItemCallback`1", {"T"})
      .BaseType(TypeOf<MonoBehaviour>())
      .Abstract();
  m.Class<ListBindingButtonCallback>("UIBinding.Lists.ListBindingButtonCallback")
      .Base<MonoBehaviour>()
      .DefaultConstructor()
      .Field("_onClick", &ListBindingButtonCallback::onClick_)
      .Private();
  m.Class<ListBindingButtonOnPointerEnterCallback>(
       "UIBinding.Lists.ListBindingButtonOnPointerEnterCallback")
      .Base<MonoBehaviour>()
      .DefaultConstructor()
      .Field("_onPointerEnter", &ListBindingButtonOnPointerEnterCallback::onPointerEnter_)
      .Private();
  m.Class<ListBindingToggleCallback>("UIBinding.Lists.ListBindingToggleCallback")
      .Base<MonoBehaviour>()
      .DefaultConstructor()
      .Field("_onValueChanged", &ListBindingToggleCallback::onValueChanged_)
      .Private();
  m.Class<ListBindingToggleGroupAuto>("UIBinding.Lists.ListBindingToggleGroupAuto")
      .Base<MonoBehaviour>()
      .DefaultConstructor()
      .Field("_selectFirst", &ListBindingToggleGroupAuto::selectFirst_)
      .Private();
  m.Class<ButtonOnClickedItemCaller>("UIBinding.Lists.ButtonOnClickedItemCaller")
      .Base<MonoBehaviour>()
      .DefaultConstructor()
      .Field("_button", &ButtonOnClickedItemCaller::button_)
      .Private()
      .Method("HandleButtonClick", &ButtonOnClickedItemCaller::HandleButtonClick);
}

}  // namespace UIBinding::Lists
