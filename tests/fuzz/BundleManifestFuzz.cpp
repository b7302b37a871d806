// Reads fuzzed text as a bundle manifest (a server reply): a refusal is a Base::FormatException;
// what is accepted holds only safe bundle names and reads back the same from its own text.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/Errors.h"
#include "platform/assets/AssetBundle.h"
#include "shell/content/bundles/AssetBundleJsonManifest.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using Brisola::Funvale::AssetBundles::AssetBundleJsonManifest;
  const std::string text(reinterpret_cast<const char*>(data), size);
  AssetBundleJsonManifest manifest;
  try {
    manifest = AssetBundleJsonManifest::Parse(text);
  } catch (const Base::FormatException&) {
    return 0;
  }
  for (const auto& item : manifest.Items) {
    if (!Platform::AssetBundle::IsValidBundleName(item.Description.Name)) std::abort();
    for (const auto& dependency : item.Dependencies)
      if (!Platform::AssetBundle::IsValidBundleName(dependency.Name)) std::abort();
  }
  const std::string written = manifest.ToJson();
  if (AssetBundleJsonManifest::Parse(written).ToJson() != written) std::abort();
  return 0;
}
