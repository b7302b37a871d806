#include "shell/menu/WagonNotifications.h"

#include <algorithm>

#include "base/TimeSpan.h"
#include "framework/core/logging/LogUtil.h"

namespace Velmoor::App::MainMenu {

std::string WagonNotice::ToString() const {
  return std::string(GameContentIds::Name(GameID)) + " " + NotifyDateTimeUtc.ToString("o");
}

std::string WagonNotice::IconName(std::int32_t icon) {
  static constexpr const char* kDino[] = {"DinoBall",    "DinoEgg",   "DinoHarp", "DinoMeat",
                                          "DinoMudBath", "DinoPlant", "DinoPot",  "DinoWaterfall"};
  constexpr std::int32_t kFirstDino = 257;  // the menu's own icons follow the games' ids
  if (icon == DefaultIcon) return "Default";
  if (icon >= kFirstDino && icon < kFirstDino + 8) return kDino[icon - kFirstDino];
  return std::to_string(icon);
}

namespace {

std::vector<WagonNotice> Candidates(const std::vector<WagonNotice>& stored, std::int32_t flags,
                                    const Base::DateTime& nowUtc) {
  std::vector<WagonNotice> result;
  const Base::DateTime createdBefore = nowUtc - Base::TimeSpan::FromMinutes(1);
  for (const WagonNotice& item : stored)
    if ((item.Flags & flags) == flags && item.NotifyDateTimeUtc <= nowUtc &&
        item.CreationDateTimeUtc <= createdBefore)
      result.push_back(item);
  std::stable_sort(result.begin(), result.end(), [](const WagonNotice& a, const WagonNotice& b) {
    return a.NotifyDateTimeUtc < b.NotifyDateTimeUtc;
  });
  return result;
}

}  // namespace

std::optional<WagonNotice> WagonNotifications::FirstFor(IWagonNotifications& source,
                                                        GameContentId id, std::int32_t flags,
                                                        const Base::DateTime& nowUtc) {
  std::optional<std::vector<WagonNotice>> stored = source.Items();
  if (!stored) return std::nullopt;
  std::vector<WagonNotice> old;
  for (const WagonNotice& item : *stored)
    if (item.GameID == GameContentId::Train || item.GameID == GameContentId::Unknown)
      old.push_back(item);
  if (!old.empty()) {
    source.RemoveItemsAndSave(old);
    std::string joined;
    for (const WagonNotice& item : old) joined += (joined.empty() ? "" : ", ") + item.ToString();
    Quarn::LogUtil::Log("Removing old notification item " + joined);
    stored = source.Items();
    if (!stored) return std::nullopt;
  }
  for (const WagonNotice& item : Candidates(*stored, flags, nowUtc))
    if (item.GameID == id) return item;
  return std::nullopt;
}

}  // namespace Velmoor::App::MainMenu
