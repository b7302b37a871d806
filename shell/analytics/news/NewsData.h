#pragma once
// One item of the news feed as the news server sends it (and as the stored model keeps it, with
// the same JSON names, registered in NewsTypes.cpp). Date() reads "news_date" exactly as
// "yyyy-MM-dd"; an item whose date does not read so counts as the oldest of all.

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "base/DateTime.h"

namespace Velmoor::Rarerar::News {

struct NewsData {
  static constexpr std::string_view StandardType = "Standard";
  // The milliseconds of an item without a readable date.
  static constexpr std::int64_t kOldest = std::numeric_limits<std::int64_t>::min();

  std::string Id;                   // "id"
  std::string Platform;             // "platform"
  std::string Game;                 // "game"
  std::string DateString;           // "news_date"
  std::string Type;                 // "type"
  std::string ShortDescriptionTid;  // "news_tid"
  std::string TitleTid;             // "title_tid"
  std::string DescriptionTid;       // "description_tid"
  std::string IconUrl;              // "icon_url"
  std::string BackgroundUrl;        // "background_url"
  std::string ActionUrl;            // "action_url"
  std::string ActionButtonIconUrl;  // "action_icon_url"
  std::string Language;             // "language"
  std::string Country;              // "country"
  bool Pinned = false;              // "pinned"
  std::string ButtonTid;            // "button_tid"

  // None when "news_date" is not a "yyyy-MM-dd" date.
  std::optional<Base::DateTime> Date() const;
  // Milliseconds since 1970-01-01 of the date as written (no time-zone shift); kOldest without
  // a readable date.
  std::int64_t DateMilliseconds() const;
  bool IsStandard() const { return Type == StandardType; }

  bool operator==(const NewsData&) const = default;
};

// One page of the feed.
struct GetNewsListRemoteCommandResponse {
  std::vector<NewsData> News;  // "news"
  std::string LastNewsId;      // "last_key": the next page's key; empty on the last page
};

}  // namespace Velmoor::Rarerar::News
