#pragma once
// The stored news model (one JSON value under the provider's storage key): the items of the last
// load in page order, the ids marked read (none until the first), and the auto-read threshold,
// milliseconds since 1970 of the first item's date of the first page ever merged (0: not yet).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shell/analytics/news/NewsData.h"

namespace Velmoor::Rarerar::News {

struct NewsModelData {
  std::vector<NewsData> News;
  std::optional<std::vector<std::string>> ReadNewsIds;
  std::int64_t AutoMarkReadDate = 0;

  // For the background save: a copy with its own lists.
  std::shared_ptr<NewsModelData> Clone() const { return std::make_shared<NewsModelData>(*this); }
  bool operator==(const NewsModelData&) const = default;
};

}  // namespace Velmoor::Rarerar::News
