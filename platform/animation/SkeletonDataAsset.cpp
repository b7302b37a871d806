/*
 * Builds a skeleton asset from JSON in two passes: the document without its atlas member becomes
 * the skeleton data, then ReadAtlas turns that member into materials and named regions. The lists
 * stay in step through the page index, which is both a region's page and its material's position.
 * The animation state data is made later, on first request, and kept for the asset's lifetime.
 */
#include "platform/animation/SkeletonDataAsset.h"

#include <nlohmann/json.hpp>

#include "platform/animation/detail/DocumentReader.h"
#include "platform/assets/Texture2D.h"
#include "platform/render/Material.h"
#include "platform/render/Shader.h"

namespace Platform {

namespace {

constexpr const char* kAtlasKey = "atlas";
constexpr const char* kPageShader = "Sprites/Default";

// The pages' materials and regions of a document's "atlas" member.
void ReadAtlas(SkeletonDataAsset& asset, const nlohmann::json& atlas, const std::string& where,
               const SkeletonDataAsset::PageLoader& pages) {
  // The reader looks members up by key, so the bare atlas value is wrapped under its own key
  // again.
  const nlohmann::json holder = nlohmann::json::object({{kAtlasKey, atlas}});
  const detail::DocumentReader document(holder, where);
  std::vector<Ref<Material>> materials;
  int index = 0;
  for (const nlohmann::json& page : document.Array(kAtlasKey)) {
    const detail::DocumentReader r = document.Nested(page, "atlas page " + std::to_string(index));
    r.AllowOnly({"texture", "regions"});
    const std::string file = r.RequireString("texture");
    Ref<Material> material = Material::Create(Shader::Find(kPageShader));
    material->SetName(file);
    // Calling an empty std::function throws, so a missing loader is tested first.
    if (pages)
      if (Ref<Texture2D> texture = pages(file)) material->SetMainTexture(texture);
    for (const auto& [name, rect] : r.Object("regions").items()) {
      if (!rect.is_array() || rect.size() != 4)
        r.Fail("region '" + name + "' must be [u0, v0, u1, v1]");
      // For the rect [0, 0, 0.5, 1] on the first page: page 0, uvMin (0, 0), uvMax (0.5, 1).
      SkeletonAtlasRegion region;
      region.page = index;
      region.uvMin = {r.FloatOf(rect[0], name), r.FloatOf(rect[1], name)};
      region.uvMax = {r.FloatOf(rect[2], name), r.FloatOf(rect[3], name)};
      // Names share one map across pages: a name listed on pages 0 and 1 ends up pointing at page
      // 1.
      asset.SetAtlasRegion(name, region);
    }
    // Added even without a texture, since skipping a page would shift the material index of those
    // after it.
    materials.push_back(std::move(material));
    ++index;
  }
  asset.SetAtlasMaterials(std::move(materials));
}

}  // namespace

Ref<SkeletonDataAsset> SkeletonDataAsset::FromJson(const nlohmann::json& document,
                                                   std::string_view assetName,
                                                   std::string_view documentName,
                                                   const PageLoader& pages) {
  const nlohmann::json* atlas = nullptr;
  nlohmann::json skeleton;
  if (document.is_object() && document.contains(kAtlasKey)) {
    // The document is const, so the member is erased from a copy; atlas keeps pointing into the
    // untouched original. A document without an atlas is parsed directly, with no copy made.
    skeleton = document;
    atlas = &document.at(kAtlasKey);
    skeleton.erase(kAtlasKey);
  }
  auto data = SkeletonData::FromJson(atlas ? skeleton : document, assetName, documentName);
  Ref<SkeletonDataAsset> asset = Create(std::move(data));
  // Replaces the name that Create took from the data.
  asset->SetName(std::string(assetName));
  if (atlas)
    ReadAtlas(*asset, *atlas,
              documentName.empty() ? "skeleton '" + std::string(assetName) + "'"
                                   : std::string(documentName),
              pages);
  return asset;
}

Ref<SkeletonDataAsset> SkeletonDataAsset::Create(std::shared_ptr<const SkeletonData> data) {
  Ref<SkeletonDataAsset> asset = Object::CreateAsset<SkeletonDataAsset>();
  if (data) asset->SetName(data->Name());
  asset->data_ = std::move(data);
  return asset;
}

std::shared_ptr<AnimationStateData> SkeletonDataAsset::GetAnimationStateData() const {
  // Cached in a mutable member. Only Create assigns data_, so the cached object always matches it.
  if (!stateData_ && data_) stateData_ = std::make_shared<AnimationStateData>(data_);
  return stateData_;
}

SkeletonAtlasRegion SkeletonDataAsset::FindAtlasRegion(std::string_view name) const {
  if (const auto found = atlasRegions_.find(name); found != atlasRegions_.end())
    return found->second;
  // The struct's defaults: page 0, uv (0, 0) to (1, 1).
  return {};
}

}  // namespace Platform
