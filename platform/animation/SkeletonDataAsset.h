#pragma once
// A skeleton document as an asset (".json" loaded as SkeletonDataAsset): the parsed skeleton data
// and the mixes between its animations, shared by every component that shows it, and its atlas:
// one material per atlas page and where each region lies on its page.
//
// A document's optional "atlas" member lists the pages, each a picture beside the document drawn
// with "Sprites/Default" and the regions it holds in uv coordinates:
//   "atlas": [{"texture": "Apple.png", "regions": {"apple/body": [0, 0, 0.5, 1]}}]
// An attachment whose region is not listed covers the whole first page.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/animation/AnimationState.h"
#include "platform/animation/SkeletonData.h"
#include "platform/engine/Object.h"
#include "platform/engine/math/Vector2.h"

namespace Platform {

class Material;
class Texture2D;

struct SkeletonAtlasRegion {
  int page = 0;
  Vector2 uvMin{0.0f, 0.0f};
  Vector2 uvMax{1.0f, 1.0f};
};

class SkeletonDataAsset final : public Object {
 public:
  SkeletonDataAsset() = default;

  // Finds an atlas page's picture by its file name (none when there is no such picture).
  using PageLoader = std::function<Ref<Texture2D>(std::string_view fileName)>;

  // Base::FormatException naming `documentName` (or the asset) for bad input. Without a page
  // loader, or for a picture it does not find, the page's material has no texture.
  static Ref<SkeletonDataAsset> FromJson(const nlohmann::json& document, std::string_view assetName,
                                         std::string_view documentName = {},
                                         const PageLoader& pages = {});
  static Ref<SkeletonDataAsset> Create(std::shared_ptr<const SkeletonData> data);

  // Null for an asset without data.
  const std::shared_ptr<const SkeletonData>& GetSkeletonData() const noexcept { return data_; }
  // Made on first use; null without data.
  std::shared_ptr<AnimationStateData> GetAnimationStateData() const;

  // One material per atlas page, in page order; empty for a skeleton that draws nothing.
  const std::vector<Ref<Material>>& AtlasMaterials() const noexcept { return atlasMaterials_; }
  void SetAtlasMaterials(std::vector<Ref<Material>> materials) {
    atlasMaterials_ = std::move(materials);
  }
  void SetAtlasRegion(std::string name, const SkeletonAtlasRegion& region) {
    atlasRegions_[std::move(name)] = region;
  }
  // The region of that name, else the whole first page.
  SkeletonAtlasRegion FindAtlasRegion(std::string_view name) const;

 private:
  std::shared_ptr<const SkeletonData> data_;
  mutable std::shared_ptr<AnimationStateData> stateData_;
  std::vector<Ref<Material>> atlasMaterials_;
  std::map<std::string, SkeletonAtlasRegion, std::less<>> atlasRegions_;
};

}  // namespace Platform
