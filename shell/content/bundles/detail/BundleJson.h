#pragma once
// The JSON pieces the manifest and the catalogue share: the hash member (a string parsed into
// the hash; any other value the all-zero hash; an unreadable string logged, all zero) and bundle
// names, which become file names and addresses and so must be safe ones.

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/assets/Hash128.h"

namespace Brisola::Funvale::AssetBundles::detail {

Platform::Hash128 ReadHash(const nlohmann::json& value);
// The name member of an object: its text when it is a string (else empty).
std::string ReadText(const nlohmann::json& object, std::string_view key);
// False (and logged, naming what was read) for a name that is no safe bundle name.
bool CheckBundleName(const std::string& name, std::string_view where);

}  // namespace Brisola::Funvale::AssetBundles::detail
