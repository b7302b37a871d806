#include "platform/animation/SkeletonDataAsset.h"

#include <nlohmann/json.hpp>

namespace Platform {

Ref<SkeletonDataAsset> SkeletonDataAsset::FromJson(const nlohmann::json& document,
                                                   std::string_view assetName,
                                                   std::string_view documentName) {
  auto data = SkeletonData::FromJson(document, assetName, documentName);
  Ref<SkeletonDataAsset> asset = Create(std::move(data));
  asset->SetName(std::string(assetName));
  return asset;
}

Ref<SkeletonDataAsset> SkeletonDataAsset::Create(std::shared_ptr<const SkeletonData> data) {
  Ref<SkeletonDataAsset> asset = Object::CreateAsset<SkeletonDataAsset>();
  if (data) asset->SetName(data->Name());
  asset->data_ = std::move(data);
  return asset;
}

std::shared_ptr<AnimationStateData> SkeletonDataAsset::GetAnimationStateData() const {
  if (!stateData_ && data_) stateData_ = std::make_shared<AnimationStateData>(data_);
  return stateData_;
}

}  // namespace Platform
