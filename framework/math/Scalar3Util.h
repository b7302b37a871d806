#pragma once
// Conversions and text forms of Scalar3 (invariant culture).

#include <concepts>
#include <string>
#include <string_view>

#include "base/Any.h"
#include "framework/math/Scalar3.h"
#include "platform/engine/math/Vector3.h"

namespace Quarn::Scalar3Util {

// (vec.x, vec.z, vec.y), each rounded half to even through double precision.
Scalar3 ToScalar3XZY(const Platform::Vector3& vec);
// X and Y from the first two "|" parts (empty parts kept), Z from the third when present, else
// 0; fewer than two parts raise Base::IndexOutOfRangeException.
Scalar3 Parse(std::string_view text);
// Parse of the text stored under name in a loosely typed map; (0, 0, 0) when the key is absent.
template <class Map>
requires std::same_as<typename Map::mapped_type, Base::Any> Scalar3
GetScalar3(const Map& json, const typename Map::key_type& name) {
  const auto found = json.find(name);
  if (found == json.end()) return {};
  return Parse(found->second.template Cast<std::string>());
}

}  // namespace Quarn::Scalar3Util
