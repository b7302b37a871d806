/*
 * Implements the lookups over the authored descriptions: mini-game names to values and back, the
 * speech address for a country, language availability and word identity. Nothing here changes a
 * description; the methods scan short lists in order and fall back to a default when nothing
 * matches. Name comparisons are exact, including case.
 */
#include "english/content/GeneralDescription.h"

#include <algorithm>
#include <array>
#include <functional>
#include <utility>

#include "english/speech/SpeechServiceSettings.h"

namespace Velmoor::App::Wordvale {

namespace {

// Searched by value rather than indexed, since Customization is -1. A new enumerator needs a row
// here, or it prints and parses as Unknown.
constexpr std::array<std::pair<MiniGameType, const char*>, 11> kMiniGameNames{{
    {MiniGameType::Customization, "Customization"},
    {MiniGameType::Unknown, "Unknown"},
    {MiniGameType::Market, "Market"},
    {MiniGameType::Bathroom, "Bathroom"},
    {MiniGameType::Drawing, "Drawing"},
    {MiniGameType::Laundry, "Laundry"},
    {MiniGameType::Emotions, "Emotions"},
    {MiniGameType::Labyrinth, "Labyrinth"},
    {MiniGameType::Cartoons, "Cartoons"},
    {MiniGameType::Songs, "Songs"},
    {MiniGameType::VideoCall, "VideoCall"},
}};

bool Lists(const std::vector<std::string>& list, const std::string& name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

}  // namespace

std::string ToString(MiniGameType type) {
  for (const auto& [value, name] : kMiniGameNames)
    if (value == type) return name;
  return "Unknown";
}

MiniGameType ParseMiniGameType(const std::string& name) {
  for (const auto& [value, valueName] : kMiniGameNames)
    if (name == valueName) return value;
  return MiniGameType::Unknown;
}

// A country match returns at once, even after a fallback was seen. With entries A (no countries),
// B (DE) and C (no countries), DE gives B and FR gives C.
std::string RecognitionSettings::GetUrlByCountry(const std::string& country) const {
  const SpeechRecognitionServiceUrl* fallback = nullptr;
  for (const SpeechRecognitionServiceUrl& entry : SpeechToTextUrls) {
    if (entry.Countries.empty()) {
      fallback = &entry;
      continue;
    }
    if (Lists(entry.Countries, country)) return entry.Url;
  }
  return fallback ? fallback->Url : SpeechServiceSettings::Current().DefaultV1Address();
}

std::string WordDescription::FirstNameTid() const {
  return NameTextIds.empty() ? std::string() : NameTextIds.front();
}

bool WordDescription::IsAvailableForLanguage(const std::string& languageName) const {
  return !Lists(DisableInLanguages, languageName);
}

bool MiniGameHeaderDescription::IsDisabledForLanguage(const std::string& languageName) const {
  return Lists(DisableForLanguages, languageName);
}

// A null equals nothing, not even another null; two words without tids are equal.
bool CompareWordDescriptionByName::Equals(const Platform::Ref<WordDescription>& x,
                                          const Platform::Ref<WordDescription>& y) const {
  return x && y && x->FirstNameTid() == y->FirstNameTid();
}

// Must hash the same key that Equals compares, so that equal words get equal hashes.
std::size_t CompareWordDescriptionByName::GetHashCode(
    const Platform::Ref<WordDescription>& word) const {
  return std::hash<std::string>{}(word ? word->FirstNameTid() : std::string());
}

}  // namespace Velmoor::App::Wordvale
