/*
 * Chooses and downloads the bundle of one letter, then starts the alphabet game with the level
 * inside it. LoadBundlesForLevel returns false until the bundle is there and has to be called
 * again; StartLevel then loads the level, picks an object if the step wants one and hands both to
 * the state. The bundle list, its language and the last object offered are static, so one
 * descriptor's call affects the others.
 */
#include "games/alphabet/AlphabetLearningPlanLevelDescriptor.h"

#include "base/Text.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/ServiceContainer.h"
#include "games/alphabet/IAlphabetNeighbours.h"
#include "platform/engine/Random.h"
#include "shell/content/bundles/AssetBundleStorageDataEntryUtil.h"

namespace Velmoor::App::Alphabet {

namespace {

using Brisola::Funvale::AssetBundles::AssetBundleStorageDataEntryUtil;

std::shared_ptr<IAlphabetNeighbours> Neighbours() {
  return Quarn::Service::ServiceContainer::PermanentServices()
      ->TryGetService<IAlphabetNeighbours>();
}

// The length test comes first because the unsigned subtraction would wrap around for a text
// shorter than the ending.
bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

}  // namespace

std::string AlphabetLearningPlanLevelDescriptor::Name() const {
  return "Alphabet " +
         (_languageSettings.empty() ? std::string() : _languageSettings[0]._letterName);
}

// Descriptors keep the bundle they hold, but the emptied language no longer matches, so their next
// LoadBundlesForLevel rebuilds the list and picks again.
void AlphabetLearningPlanLevelDescriptor::ResetShared() {
  _lastLanguage.clear();
  _levelForLanguage.reset();
  _previousLevel.reset();
}

bool AlphabetLearningPlanLevelDescriptor::LoadBundlesForLevel() {
  const Platform::Ref<AlphabetGameContent> content = Content();
  const std::shared_ptr<IAlphabetNeighbours> neighbours = Neighbours();
  if (!neighbours) return false;
  const std::string language = Base::Text::ToLowerInvariant(
      content ? content->GetContentLanguage().value_or("english") : std::string("english"));
  // A bundle picked for another language is picked again, also when another descriptor already
  // rebuilt the shared list for the new one.
  if (!_levelBundle || language != _lastLanguage || language != _levelBundleLanguage) {
    if (!_levelForLanguage || language != _lastLanguage) {
      _lastLanguage = language;
      const std::string ending = "-loc-" + language;
      _levelForLanguage = content ? neighbours->GameBundles(*content) : std::vector<EntryPtr>{};
      // For English, "a-loc-english" stays, while "a-loc-spanish" and "content-loc-english" are
      // removed. _letterIndex counts within what is left.
      std::erase_if(*_levelForLanguage, [&ending](const EntryPtr& entry) {
        const std::string& name = entry->BundleName();
        return !EndsWith(name, ending) || name.find("content") != std::string::npos;
      });
    }
    _levelBundle =
        _letterIndex >= 0 && static_cast<std::size_t>(_letterIndex) < _levelForLanguage->size()
            ? (*_levelForLanguage)[static_cast<std::size_t>(_letterIndex)]
            : nullptr;
    _levelBundleLanguage = language;
    // The level and the download flag belong to the previous bundle; a flag left set would keep
    // the new bundle from being requested.
    _level = nullptr;
    _isLevelLoadingStarted = false;
  }
  if (!_levelBundle) return false;
  const auto state = neighbours->BundleTreeState(_levelBundle, static_cast<bool>(content));
  // Adds to the value already there: a progress of 0.4 adds 0.2.
  DownloadingCoef += 0.5f * state.Progress;
  if (state.IsDownloaded()) return true;
  // Requests the download once per picked bundle, however often this method is called while
  // waiting.
  if (!_isLevelLoadingStarted) {
    _isLevelLoadingStarted = true;
    neighbours->ForceDownloadBundle(_levelBundle);
  }
  return false;
}

// Relies on LoadBundlesForLevel having picked a bundle and returns null otherwise. The first asset
// whose name ends in "level.asset", in upper or lower case, is taken.
Platform::Ref<AlphabetLevel> AlphabetLearningPlanLevelDescriptor::LoadLevel() {
  if (!_levelBundle) return nullptr;
  AssetBundleStorageDataEntryUtil::LoadIfNeed(_levelBundle);
  if (!_levelBundle->AssetBundle) return nullptr;
  for (const std::string& name : _levelBundle->AssetBundle->GetAllAssetNames()) {
    if (!EndsWith(Base::Text::ToUpperInvariant(name), "LEVEL.ASSET")) continue;
    _level = _levelBundle->LoadAsset<AlphabetLevel>(name, true);
    break;
  }
  if (!_level) {
    Quarn::LogUtil::LogError(*this,
                             "No alphabet level in the bundle " + _levelBundle->BundleName());
    return nullptr;
  }
  _level->Bundle = _levelBundle;
  // The state looks letters up in the content by ID for its completion check and end tracking, so
  // the loaded level is added there.
  if (const Platform::Ref<AlphabetGameContent> content = Content())
    content->AppendLevels({Platform::Ref<SelectableLevel>(_level)});
  return _level;
}

std::optional<std::string> AlphabetLearningPlanLevelDescriptor::PickObject(
    const AlphabetLevel& level) {
  std::vector<const AlphabetLevelObject*> candidates;
  for (const AlphabetLevelObject& object : level.Objects) {
    // Letter and object are compared together. If "apple" was last offered for letter 0, letter 0
    // skips it now, while another letter may still offer it.
    const bool offeredLast = _previousLevel && _previousLevel->first == _letterIndex &&
                             _previousLevel->second == object.AnalyticName;
    if (!offeredLast) candidates.push_back(&object);
  }
  // A letter with one object offers it every time.
  if (candidates.empty() && !level.Objects.empty()) candidates.push_back(&level.Objects.front());
  if (candidates.empty()) return std::nullopt;
  const AlphabetLevelObject& chosen = *candidates[static_cast<std::size_t>(
      Platform::Random::Range(0, static_cast<int>(candidates.size())))];
  _previousLevel = std::make_pair(_letterIndex, chosen.AnalyticName);
  return chosen.AnalyticName;
}

std::shared_ptr<AppStateBase> AlphabetLearningPlanLevelDescriptor::StartLevel(
    Base::Action<> onCompleted, std::shared_ptr<AppStateBase> existingState) {
  return StartLevelWith(std::move(onCompleted), existingState,
                        [this](AlphabetGameState& state, Base::Action<bool> onExit) {
                          // A level that fails to load is passed on as null; StartAlphabetGame
                          // then ends the step as not completed.
                          const Platform::Ref<AlphabetLevel> level = LoadLevel();
                          std::optional<std::string> object;
                          if (_isObject && level) object = PickObject(*level);
                          state.StartAlphabetGame(level, std::move(object), std::move(onExit));
                        });
}

}  // namespace Velmoor::App::Alphabet
