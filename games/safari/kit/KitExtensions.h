#pragma once
// Small text helpers of the safari game: an object's path in its hierarchy and a formatted list
// of key-value pairs.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Transform.h"

namespace Velmoor::App::Safari::Extensions {

// The names of the object's ancestors from the top and its own, joined with "/"; "" for none.
std::string GetFullPath(const Platform::Ref<Platform::Transform>& transform);

// One piece per pair, concatenated; the format (composite, {0} the key, {1} the value) defaults
// to "{0}='{1}' " when empty.
std::string ToString(const std::vector<std::pair<std::string, std::string>>& pairs,
                     std::string_view format = {});

}  // namespace Velmoor::App::Safari::Extensions
