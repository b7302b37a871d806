/*
 * Gives the two video states their own log prefix, made from the class name.
 */
#include "framework/core/logging/LogUtil.h"
#include "games/video_contents/CartoonsGameState.h"
#include "games/video_contents/SongsGameState.h"
#include "platform/engine/math/Color.h"
#include "shell/app/gamestates/GameContentStateSupport.h"

namespace Velmoor::App::VideoContents {

namespace {

// "<b>Name</b>" in green, as every game state's log prefix.
std::string VideoStatePrefix(const std::type_info& type) {
  return Quarn::LogUtil::CreateLogPrefix(GameContentStateSupport::ClassNameOf(type),
                                         Platform::Color(0, 1, 0, 1));
}

}  // namespace

std::optional<std::string> SongsGameState::LogName() const {
  // Built on the first call, once even if threads race to it, and copied out on later ones. The
  // type is named outright, so the text doesn't depend on the object it is called on.
  static const std::string prefix = VideoStatePrefix(typeid(SongsGameState));
  return prefix;
}

std::optional<std::string> CartoonsGameState::LogName() const {
  static const std::string prefix = VideoStatePrefix(typeid(CartoonsGameState));
  return prefix;
}

}  // namespace Velmoor::App::VideoContents
