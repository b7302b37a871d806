/*
 * Feeds a skeletal graphic from two bound properties, skeleton data and an optional skin name.
 * CanBindToProperty limits what each slot takes, and OnUpdateValue rebuilds the graphic before
 * choosing a skin, because the skin is looked up in the new data.
 */
#include "framework/binding/components/AnimatorParameterBoolBinding.h"

#include "platform/animation/Skeleton.h"
#include "platform/animation/SkeletonData.h"

namespace UIBinding::Components {

bool SkeletonAnimationDataBinding::CanBindToProperty(const Base::PropertyPtr& property,
                                                     int index) const {
  if (!property) return false;
  if (index == 0) {
    return dynamic_cast<const Base::Property<Platform::Ref<Platform::SkeletonDataAsset>>*>(
               property.get()) != nullptr;
  }
  return true;
}

void SkeletonAnimationDataBinding::OnUpdateValue() {
  const Base::PropertyList& slots = Properties();
  auto* data = slots.empty()
                   ? nullptr
                   : dynamic_cast<Base::Property<Platform::Ref<Platform::SkeletonDataAsset>>*>(
                         slots[0].get());
  // An empty first slot ends here too, since dynamic_cast of a null pointer gives null.
  if (data == nullptr || !component_) return;
  component_->SetSkeletonDataAsset(data->Value());
  component_->SetInitialSkinName(std::string());
  component_->Initialize(true);
  const std::string skin =
      slots.size() > 1 && slots[1] ? GetPropertyValueAsString(1).value_or(std::string()) : "";
  // Fetched only after Initialize, so that the skin goes to the rebuilt graphic's skeleton.
  Platform::Skeleton* skeleton = component_->Skeleton();
  const Platform::Ref<Platform::SkeletonDataAsset>& asset = data->Value();
  if (skin.empty() || skeleton == nullptr || !asset || !asset->GetSkeletonData()) return;
  if (const Platform::Skin* found = asset->GetSkeletonData()->FindSkin(skin)) {
    skeleton->SetSkin(found);
  }
}

}  // namespace UIBinding::Components
