/*
 * Builds localized bundle names, decides which bundles must come with the game, and reaches the
 * child's save through the account. The bundle checker combines the name of the first room's group
 * with the saved state's first-time flag. The save methods work on the content data that
 * RegisterContentData sets up for the account, so that call has to come first.
 */
#include "games/colouring/ArtgameGameContent.h"

#include <string_view>

#include "base/Text.h"
#include "shell/backend/account/FunvaleAccount.h"
#include "shell/content/bundles/BundleInstanceId.h"

namespace Velmoor::App::Artgame {

namespace {

constexpr std::string_view kLanguagePlaceholder = "{language}";
// Needed before the child's first room: the first room's content.
constexpr std::string_view kFirstRoomContent = "level-01-content";
constexpr std::string_view kOwnLocalePrefix = "artgame-content-loc-";

// The pattern is lowered before the search, so a placeholder in any case is found:
// "Rooms-{Language}" with "EN" gives "rooms-en".
std::string Localized(const std::string& pattern, const std::string& language) {
  return Base::Text::Replace(Base::Text::ToLowerInvariant(pattern), kLanguagePlaceholder,
                             Base::Text::ToLowerInvariant(language));
}

bool Contains(const std::string& text, std::string_view part) {
  return text.find(part) != std::string::npos;
}

}  // namespace

std::string ArtgameGameContent::GetBundleNameForLanguage(const std::string& language) const {
  return Localized(_localizationTemplateBundleName, language);
}

std::optional<std::string> ArtgameGameContent::GetBundleNameForLanguage(const std::string& language,
                                                                        std::int32_t roomId) const {
  // Searching from the end finds the highest start that fits, which relies on the ascending order.
  // With starts 1, 5 and 9, room 7 takes the entry of 5, and room 0 gets none.
  for (auto it = _levelBundleNames.rbegin(); it != _levelBundleNames.rend(); ++it)
    if (it->StartLevel() <= roomId) return Localized(it->TemplateBundleName(), language);
  return std::nullopt;
}

BundleChecker ArtgameGameContent::GetBundleChecker(bool loadLevelContents) {
  if (loadLevelContents) return GetBundleCheckerForLocalized(BundleNeedCheck{});
  const std::optional<std::string> language = GetContentLanguage();
  const std::optional<std::string> firstRoomBundle =
      language ? GetBundleNameForLanguage(*language, 1) : std::nullopt;
  // Stays true when the account, its storage or the state is missing, so a child without a save is
  // treated as new.
  bool firstTime = true;
  if (const std::shared_ptr<FunvaleAccount> account = Account()) {
    if (const std::shared_ptr<ArtgameStorage> storage = GetStorage(*account)) {
      if (const std::shared_ptr<ArtgameStateData>& state = storage->Data())
        firstTime = state->IsFirstTime();
    }
  }
  using Brisola::Funvale::AssetBundles::BundleInstanceId;
  // The name and the flag are captured by value: the checker keeps the answers from when it was
  // made, and a later change in the save needs a new one. It also holds a plain this, so the
  // content must outlive it.
  return GetBundleCheckerForLocalized(
      [this, firstRoomBundle, firstTime](const BundleInstanceId& id, bool englishIsNeeded,
                                         const ContentLanguageList* languages) {
        const std::string& name = id.BundleName;
        // Comes before the other tests because the one on headerless level content could turn this
        // bundle away.
        if (firstTime && id.ContainsLevel() && Contains(name, kFirstRoomContent)) return true;
        if (!id.IsNeededForCurrentLocale(this, englishIsNeeded, languages)) return false;
        if (id.ContainsContent() && id.ContainsLevel() && !id.ContainsLevelHeader()) return false;
        // A name with the game's own prefix, such as "artgame-content-loc-en", skips this test and
        // is accepted below. Without a content language there is no first room name, so the other
        // localized bundles are refused.
        if (id.ContainsLocale() && !Contains(name, kOwnLocalePrefix))
          return firstRoomBundle && name == *firstRoomBundle;
        return true;
      });
}

bool ArtgameGameContent::HasNewLevels(FunvaleAccount& account) {
  const std::shared_ptr<ArtgameStorage> storage = GetStorage(account);
  if (!storage) return false;
  const std::shared_ptr<ArtgameStateData>& state = storage->Data();
  if (!state) return false;
  // Only rooms that have a record are looked at; a room the save does not know yet is not reported
  // as new.
  for (const auto& room : state->Rooms)
    if (room && !room->LevelSeen) return true;
  return false;
}

void ArtgameGameContent::RegisterContentData(FunvaleAccount& account) {
  // GetStorage casts to this same type; registering an unrelated one would make it return null.
  RegisterContentDataInternal<ArtgameStorage>(account, SaveFilePath());
}

bool ArtgameGameContent::HasSavedData() {
  const std::shared_ptr<FunvaleAccount> account = Account();
  if (!account) return false;
  const auto storage = GetContentData(*account);
  return storage && storage->HasSavedData();
}

void ArtgameGameContent::ClearSavedData(FunvaleAccount& account) {
  if (const auto storage = GetContentData(account)) storage->Clear();
}

std::vector<std::shared_ptr<Rarerar::Data::IServerSerializableData>>
ArtgameGameContent::GetServerSerializableData(FunvaleAccount& account) {
  // No controller, no element: an empty one would be handed server texts it cannot take.
  auto data =
      std::dynamic_pointer_cast<Rarerar::Data::IServerSerializableData>(GetContentData(account));
  // The cast gives null both for absent data and for data without the server interface, and both
  // end in an empty list.
  if (!data) return {};
  return {std::move(data)};
}

std::shared_ptr<ArtgameStorage> ArtgameGameContent::GetStorage(FunvaleAccount& account) {
  return std::dynamic_pointer_cast<ArtgameStorage>(GetContentData(account));
}

}  // namespace Velmoor::App::Artgame
