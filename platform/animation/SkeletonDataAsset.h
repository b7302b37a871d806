#pragma once
// A skeleton document as an asset (".json" loaded as SkeletonDataAsset): the parsed skeleton data
// and the mixes between its animations, shared by every component that shows it.

#include <memory>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/animation/AnimationState.h"
#include "platform/animation/SkeletonData.h"
#include "platform/engine/Object.h"

namespace Platform {

class SkeletonDataAsset final : public Object {
 public:
  SkeletonDataAsset() = default;

  // Base::FormatException naming `documentName` (or the asset) for bad input.
  static Ref<SkeletonDataAsset> FromJson(const nlohmann::json& document, std::string_view assetName,
                                         std::string_view documentName = {});
  static Ref<SkeletonDataAsset> Create(std::shared_ptr<const SkeletonData> data);

  // Null for an asset without data.
  const std::shared_ptr<const SkeletonData>& GetSkeletonData() const noexcept { return data_; }
  // Made on first use; null without data.
  std::shared_ptr<AnimationStateData> GetAnimationStateData() const;

 private:
  std::shared_ptr<const SkeletonData> data_;
  mutable std::shared_ptr<AnimationStateData> stateData_;
};

}  // namespace Platform
