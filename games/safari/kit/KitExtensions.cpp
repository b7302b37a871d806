/*
 * Builds text from a transform's hierarchy and from key-value lists; neither function keeps state.
 */
#include "games/safari/kit/KitExtensions.h"

#include "base/Format.h"
#include "platform/engine/GameObject.h"

namespace Velmoor::App::Safari::Extensions {

std::string GetFullPath(const Platform::Ref<Platform::Transform>& transform) {
  if (!transform) return {};
  std::string path = transform->GameObject()->Name();
  // Prepending on the way up puts the top ancestor first: for C under B under A the path grows
  // from C to B/C to A/B/C.
  for (Platform::Ref<Platform::Transform> t = transform->Parent(); t; t = t->Parent()) {
    path = t->GameObject()->Name() + "/" + path;
  }
  return path;
}

std::string ToString(const std::vector<std::pair<std::string, std::string>>& pairs,
                     std::string_view format) {
  // With the default pattern the pair (a, 1) gives a='1' and a trailing space, which stays on the
  // result.
  const std::string pattern = format.empty() ? std::string("{0}='{1}' ") : std::string(format);
  std::string text;
  for (const auto& [key, value] : pairs) text += Base::Format(pattern, key, value);
  return text;
}

}  // namespace Velmoor::App::Safari::Extensions
