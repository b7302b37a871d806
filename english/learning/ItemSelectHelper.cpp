/*
 * Supplies the item selection template with word keys and names that tolerate missing items, and
 * with logging, so that its header need not include the logger.
 */
#include "english/learning/ItemSelectHelper.h"

#include "framework/core/logging/LogUtil.h"

namespace Velmoor::App::Wordvale::detail {

std::string ItemWordTid(const LevelItemWithWord* item) {
  return item && item->Word ? item->Word->FirstNameTid() : std::string();
}

// "null" stands in for a missing item in the log text.
std::string ItemName(const LevelItemWithWord* item) {
  return item ? item->Name() : std::string("null");
}

void LogItemSelect(const std::string& text) { Quarn::LogUtil::Log(text); }
void LogItemSelectError(const std::string& text) { Quarn::LogUtil::LogError(text); }

}  // namespace Velmoor::App::Wordvale::detail
