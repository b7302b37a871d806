#pragma once
// The identity of one version of a content bundle: its name and its 128-bit content hash, and
// the name tests that classify bundles by the fixed parts their names are built from ("content",
// "-level-", "-loc-" + language, "header", "config", "main").
//
//   BundleInstanceId id{"alphabet-content-loc-french", hash};
//   id.ContainsLocale();                                // true
//   id.IsNeededForCurrentLocale(content, false, &languages);

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/Hash128.h"

namespace Velmoor::App {
class AppContentBase;
}

namespace Brisola::Funvale::AssetBundles {

// Language names as the account gives them (a slot may be empty).
using LanguageList = std::vector<std::optional<std::string>>;

struct BundleInstanceId {
  std::string BundleName;
  Platform::Hash128 Hash;

  BundleInstanceId() = default;
  BundleInstanceId(std::string name, Platform::Hash128 hash)
      : BundleName(std::move(name)), Hash(hash) {}

  // Equal names (ordinal) and equal hashes.
  friend bool operator==(const BundleInstanceId&, const BundleInstanceId&) = default;
  // The name's hash × 397 (0 for no name) XOR the hash's.
  std::size_t HashCode() const noexcept;

  // Case-sensitive substring tests of the name.
  bool ContainsContent() const { return Has("content"); }
  bool ContainsLevel() const { return Has("-level-"); }
  bool ContainsLocale() const { return Has("loc"); }
  bool ContainsConfigs() const { return Has("config"); }
  bool ContainsOnlyContentWithoutHeader() const { return Has("content") && !Has("header"); }
  // For a content bundle without a header, "main-menu", "rockband-content" or "config": whether
  // the name has both "content" and "header"; true for every other name.
  bool ContainsLevelHeader() const;
  // Whether a content needs this bundle in its languages (a name without "-loc-" always): the
  // English bundle when English is needed, the listed languages' (the interface language's
  // without a list), and a levels content's own language-specific level bundles.
  bool IsNeededForCurrentLocale(const Velmoor::App::AppContentBase* content, bool englishIsNeeded,
                                const LanguageList* languages) const;
  // The name ends with "-loc-" and a listed language (not "Empty") in lower case, or Spanish's
  // Mexican and Portuguese's Brazilian form. False without a list.
  bool ContainsContentSpecificLanguages(const LanguageList* languages) const;

  std::string ToString() const { return BundleName + ":" + Hash.ToString(); }

 private:
  bool Has(std::string_view part) const { return BundleName.find(part) != std::string::npos; }
};

}  // namespace Brisola::Funvale::AssetBundles

template <>
struct std::hash<Brisola::Funvale::AssetBundles::BundleInstanceId> {
  std::size_t operator()(const Brisola::Funvale::AssetBundles::BundleInstanceId& id) const noexcept {
    return id.HashCode();
  }
};
