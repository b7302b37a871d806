#pragma once
// The audio and language tweaks of the speech A/B test that each recording request carries.

#include <string>

namespace Velmoor::App::Wordvale {

struct RecognitionAbTestSettings {
  static constexpr const char* DefaultTweakAudioTid = "Say_General_ThisIs";

  bool TweakAudioForAlternativeLanguage = false;
  bool UseAlternativeLanguages = false;
  std::string TweakAudioForAlternativeLanguageTid = DefaultTweakAudioTid;
  bool TweakAudioNormalizeAndDuplicate = false;

  bool operator==(const RecognitionAbTestSettings&) const = default;
};

}  // namespace Velmoor::App::Wordvale
