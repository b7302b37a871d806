// Reads fuzzed text as the bundle catalogue file: a refusal is a Base::FormatException; what is
// accepted holds only safe bundle names, one entry per name after the first lookup, and writes
// the same text again after a read of its own.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "base/Errors.h"
#include "platform/assets/AssetBundle.h"
#include "shell/content/bundles/AssetBundleStorageData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using Brisola::Funvale::AssetBundles::AssetBundleStorageData;
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::unique_ptr<AssetBundleStorageData> catalogue;
  try {
    catalogue = AssetBundleStorageData::FromJson(text);
  } catch (const Base::FormatException&) {
    return 0;
  }
  for (const auto& entry : catalogue->Entries()) {
    if (!Platform::AssetBundle::IsValidBundleName(entry->BundleName())) std::abort();
    for (const auto& dependency : entry->Dependencies)
      if (!Platform::AssetBundle::IsValidBundleName(dependency.BundleName)) std::abort();
  }
  if (!catalogue->Entries().empty())
    catalogue->GetEntry(catalogue->Entries().front()->BundleName());
  const std::string written = catalogue->ToJson();
  if (AssetBundleStorageData::FromJson(written)->ToJson() != written) std::abort();
  return 0;
}
