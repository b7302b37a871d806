#pragma once
// The content folder's bundles, packed as the build packs them and loaded into memory, each once;
// the packed bytes live as long as the bundles read from them.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/assets/AssetBundle.h"
#include "platform/assets/BundleWriter.h"
#include "platform/engine/Object.h"

namespace Velmoor::App::Classroom::Testing {

class ShippedBundles {
 public:
  Platform::Ref<Platform::AssetBundle> Load(const std::string& name) {
    if (const auto found = bundles_.find(name); found != bundles_.end()) return found->second;
    Platform::BundleWriter::Packed packed = Platform::BundleWriter::Pack(
        name, std::filesystem::path(FUNVALE_CONTENT_DIR) / "Bundles" / name);
    auto& bytes = packed_[name];
    bytes = std::move(packed.bytes);
    return bundles_[name] = Platform::AssetBundle::LoadFromMemory(bytes);
  }

 private:
  std::map<std::string, std::vector<std::uint8_t>> packed_;
  std::map<std::string, Platform::Ref<Platform::AssetBundle>> bundles_;
};

}  // namespace Velmoor::App::Classroom::Testing
