/*
 * Reads values from parsed JSON without throwing on a wrong type: a bad value turns into a
 * default, and refused names and unparsable hashes are logged.
 */
#include "shell/content/bundles/detail/BundleJson.h"

#include "base/Errors.h"
#include "framework/core/logging/LogUtil.h"
#include "platform/assets/AssetBundle.h"

namespace Brisola::Funvale::AssetBundles::detail {

Platform::Hash128 ReadHash(const nlohmann::json& value) {
  // A missing or non-text hash is accepted silently; only text that Parse rejects reaches the log.
  if (!value.is_string()) return {};
  const std::string& text = value.get_ref<const std::string&>();
  try {
    return Platform::Hash128::Parse(text);
  } catch (const Base::Exception& e) {
    Quarn::LogUtil::LogError("Cannot read the bundle hash '" + text + "': " +
                             Quarn::LogUtil::ToFullStackTrace(e, 50));
    return {};
  }
}

// A non-object, an absent key and a non-string value all give empty text, so the caller cannot
// tell them from a stored empty string.
std::string ReadText(const nlohmann::json& object, std::string_view key) {
  if (!object.is_object()) return {};
  auto found = object.find(key);
  return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// The caller decides what to do with a refused name; `where` only prefixes the log line.
bool CheckBundleName(const std::string& name, std::string_view where) {
  if (Platform::AssetBundle::IsValidBundleName(name)) return true;
  Quarn::LogUtil::LogError(std::string(where) + ": the bundle name '" + name +
                           "' is refused: names are letters, digits, '.', '_' and '-' without "
                           "'..'.");
  return false;
}

}  // namespace Brisola::Funvale::AssetBundles::detail
