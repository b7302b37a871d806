#pragma once
// The robot voice's English: the localizer's language named "RoboEnglish", in which the English
// game asks for its English voice clips. The first one found is kept for the program's run;
// none while the localizer knows no such language.

#include <memory>

namespace Quarn::Engine::Localization {
class LanguageInfo;
}

namespace Velmoor::App::Wordvale {

struct LocalizatorWQK {
  static constexpr const char* RoboEnglishName = "RoboEnglish";

  static std::shared_ptr<Quarn::Engine::Localization::LanguageInfo> RoboEnglish();
  // Forgets the kept language (tests replace the localizer's list).
  static void Reset();
};

}  // namespace Velmoor::App::Wordvale
