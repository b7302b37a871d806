#pragma once
// The bedtime stories content descriptor. Its stories (BedtimeStoryLevel) arrive in the game's
// header bundles; a story's own bundle is never fetched with the game but from the menu. Its save
// is one record (BedtimeStoriesStateData) in the content's save file; it has no per-level rows.

#include <memory>
#include <vector>

#include "games/bedtime_stories/BedtimeStoriesStateData.h"
#include "games/bedtime_stories/BedtimeStoryLevel.h"
#include "shell/backend/data/ContentDataController.h"
#include "shell/content/LevelsBundledGameContent.h"

namespace Velmoor::App::BedtimeStories {

class BedtimeStoriesGameContent final : public LevelsBundledGameContent<BedtimeStoryLevel> {
 public:
  using Storage = Rarerar::Data::ContentDataController<BedtimeStoriesStateData>;

  BedtimeStoriesGameContent() = default;

  // Seconds of the choice animation at a fork.
  float TimeToChangePageAfterChoose() const noexcept { return _timeToChangePageAfterChoose; }
  // The current child's save controller; none without an account or registration.
  std::shared_ptr<Storage> GetStorage();

  bool LoadLevelsWithGame() const override { return false; }
  bool HasNewLevels(FunvaleAccount&) override { return false; }
  void RegisterContentData(FunvaleAccount& account) override;
  bool HasSavedData() override;
  void ClearSavedData(FunvaleAccount& account) override;
  std::vector<std::shared_ptr<Rarerar::Data::IServerSerializableData>> GetServerSerializableData(
      FunvaleAccount& account) override;

  // The document's field.
  float _timeToChangePageAfterChoose = 2.0f;
};

}  // namespace Velmoor::App::BedtimeStories
