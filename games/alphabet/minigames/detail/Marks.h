#pragma once
// The marks an object caption may carry ("$" before the letter to guess, "|" between syllables,
// "[" "]" around the part built from syllables) and the games' shuffle.

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Random.h"

namespace Velmoor::App::Alphabet::detail {

// The caption without "|", "[" and "]", and without "$" when `removeDollar`.
std::string RemoveNameMarks(std::string_view name, bool removeDollar);

// The entries ordered by a random key drawn for each (in their order).
template <class T>
std::vector<T> ShuffleByRandomKey(std::vector<T> entries) {
  std::vector<std::pair<float, std::size_t>> keys;
  keys.reserve(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) keys.emplace_back(Platform::Random::Value(), i);
  std::stable_sort(keys.begin(), keys.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<T> shuffled;
  shuffled.reserve(entries.size());
  for (const auto& key : keys) shuffled.push_back(std::move(entries[key.second]));
  return shuffled;
}

}  // namespace Velmoor::App::Alphabet::detail
