#pragma once
// ItemSelectHelper: which vocabulary items a mini-game shows in one turn. First up to
// maxNewItems words the child never met, then known words round-robin from where the previous
// turn stopped, each known word passed over as many times as its SkipCount says: well-known
// words come back less often, every known word comes back eventually.
//
//   const auto turn = ItemSelectHelper().Select(items, *wordStatistics, 4, NextItemIndex(), 2);
//   for (auto& [tid, skip] : turn.NewSkipValue) stats.SetParameter(tid, SkipCount, skip);
//   SetNextItemIndex(turn.NextIndex);
//   ... after the turn: stats.UpdateSkipCount(tid) for each of turn.UpdateSkipValueItems
//
// Stateless; reads the statistics only. A word's identity is its first name tid; an item without
// a word counts as the word "". Items repeating an earlier item's word are dropped (logged).

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "english/content/GeneralDescription.h"
#include "english/learning/WordStatisticProvider.h"
#include "platform/engine/Object.h"

namespace Velmoor::App::Wordvale {

template <class TLevelItem>
struct ItemSelectResult {
  std::vector<Platform::Ref<TLevelItem>> SelectedItems;
  std::vector<Platform::Ref<TLevelItem>> OtherItems;
  std::vector<Platform::Ref<TLevelItem>> NewItems;
  std::map<std::string, std::int32_t> NewSkipValue;
  std::int32_t NextIndex = 0;
  std::vector<Platform::Ref<TLevelItem>> UpdateSkipValueItems;
};

namespace detail {
// The item's word key; "" for an item or word that is gone.
std::string ItemWordTid(const LevelItemWithWord* item);
std::string ItemName(const LevelItemWithWord* item);
void LogItemSelect(const std::string& text);
void LogItemSelectError(const std::string& text);
}  // namespace detail

class ItemSelectHelper {
 public:
  static constexpr std::int32_t MaxWalkSteps = 100000;

  template <class TLevelItem>
  ItemSelectResult<TLevelItem> Select(const std::vector<Platform::Ref<TLevelItem>>& items,
                                      WordStatisticProvider& wordStat,
                                      std::int32_t totalItemsNeeded, std::int32_t lastNextIndex,
                                      std::int32_t maxNewItems) const {
    static_assert(std::is_base_of_v<LevelItemWithWord, TLevelItem>, "level items show a word");
    using ItemRef = Platform::Ref<TLevelItem>;
    struct Candidate {
      ItemRef item;
      std::string tid;
    };
    ItemSelectResult<TLevelItem> result;

    // 1. Working list without repeated words.
    std::vector<Candidate> working;
    working.reserve(items.size());
    for (const ItemRef& item : items) {
      std::string tid = detail::ItemWordTid(item ? item.Get() : nullptr);
      const bool seen = std::any_of(working.begin(), working.end(),
                                    [&tid](const Candidate& c) { return c.tid == tid; });
      if (seen) {
        detail::LogItemSelect("Remove duplicate " + detail::ItemName(item ? item.Get() : nullptr));
        continue;
      }
      working.push_back({item, std::move(tid)});
    }

    // 2. New and known, in order.
    std::vector<const Candidate*> fresh, known;
    for (const Candidate& c : working) (wordStat.IsNew(c.tid) ? fresh : known).push_back(&c);

    // 3. New words first.
    const auto needed = static_cast<std::size_t>(std::max(totalItemsNeeded, 0));
    std::size_t takenNew = 0;
    while (takenNew < fresh.size() && static_cast<std::int32_t>(takenNew) < maxNewItems &&
           result.SelectedItems.size() < needed) {
      detail::LogItemSelect("ItemSelectHelper. Add new " + fresh[takenNew]->tid);
      result.SelectedItems.push_back(fresh[takenNew]->item);
      ++takenNew;
    }

    // 4. Working skip values of the known words.
    std::vector<std::int32_t> skip(known.size());
    std::map<std::string, std::int32_t> stored;
    for (std::size_t i = 0; i < known.size(); ++i) {
      skip[i] = wordStat.GetParameter(known[i]->tid, WordStatisticParameterName::SkipCount);
      stored[known[i]->tid] = skip[i];
    }
    std::vector<bool> taken(known.size(), false);

    // 5. The round-robin walk.
    std::size_t cursor = 0;
    if (lastNextIndex > 0 && static_cast<std::size_t>(lastNextIndex) < known.size())
      cursor = static_cast<std::size_t>(lastNextIndex);
    if (!known.empty()) {
      std::size_t takenKnown = 0;
      std::int32_t steps = 0;
      while (result.SelectedItems.size() < needed && steps < MaxWalkSteps) {
        ++steps;
        if (!taken[cursor]) {
          if (skip[cursor] < 1) {
            detail::LogItemSelect("ItemSelectHelper. Add known " + known[cursor]->tid);
            result.SelectedItems.push_back(known[cursor]->item);
            taken[cursor] = true;
            ++takenKnown;
          } else {
            --skip[cursor];
          }
        }
        cursor = cursor + 1 < known.size() ? cursor + 1 : 0;
        if (takenKnown == known.size()) break;
      }
      if (steps >= MaxWalkSteps && result.SelectedItems.size() < needed &&
          takenKnown < known.size())
        detail::LogItemSelectError("Infinitive loop detected");
    }

    // 6. Only the lowered skip values of known words left out.
    for (std::size_t i = 0; i < known.size(); ++i) {
      if (taken[i]) {
        result.NewSkipValue.erase(known[i]->tid);
        continue;
      }
      result.OtherItems.push_back(known[i]->item);
      if (skip[i] != stored[known[i]->tid]) result.NewSkipValue[known[i]->tid] = skip[i];
    }

    // 7.
    for (std::size_t i = takenNew; i < fresh.size(); ++i) result.NewItems.push_back(fresh[i]->item);
    result.NextIndex = static_cast<std::int32_t>(cursor);
    result.UpdateSkipValueItems = result.SelectedItems;
    return result;
  }
};

}  // namespace Velmoor::App::Wordvale
