/*
 * Finds which parts of the view were left unset and logs one error for each when the view starts.
 * It only reports: nothing here switches the view off or throws.
 */
#include "games/river_boat/ui/BambooViewInformer.h"

#include "base/Format.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/Extensions.h"

namespace Velmoor::App::Bamboo {

std::vector<std::string> BambooViewInformer::MissingParts() const {
  std::vector<std::string> missing;
  // Takes a plain bool, so references of different types can share one check. Names are added in
  // the order of the calls.
  const auto require = [&missing](bool present, const char* name) {
    if (!present) missing.emplace_back(name);
  };
  // The two outline masks are not in this list; the controller moves a frame without its mask.
  require(static_cast<bool>(BackButton), "BackButton");
  require(static_cast<bool>(HelpButton), "HelpButton");
  require(static_cast<bool>(OutlinePanel), "OutlinePanel");
  require(static_cast<bool>(ContainerOutline), "ContainerOutline");
  require(static_cast<bool>(CargoOutline), "CargoOutline");
  require(static_cast<bool>(GoButton), "GoButton");
  require(static_cast<bool>(GoButtonTrigger), "GoButtonTrigger");
  require(static_cast<bool>(HandHint), "HandHint");
  require(static_cast<bool>(DragHandHint), "DragHandHint");
  require(static_cast<bool>(EndGamePanel), "EndGamePanel");
  require(static_cast<bool>(ResetButton), "ResetButton");
  require(static_cast<bool>(ExitButton), "ExitButton");
  require(static_cast<bool>(StandartPanelAlphaGroup), "StandartPanelAlphaGroup");
  return missing;
}

// The object's full name in the message tells which view has the gap. A complete view logs
// nothing.
void BambooViewInformer::Start() {
  for (const std::string& part : MissingParts())
    Quarn::LogUtil::LogError(Base::Format("MissingComponentException: {0} in {1}", part,
                                          Lib::Extensions::Extensions::GetFullName(GameObject())));
}

}  // namespace Velmoor::App::Bamboo
