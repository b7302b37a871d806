/*
 * Turns the saved watch records of the cartoons and the songs into skill exercise progress. Both
 * exercises take their own content descriptor to WatchRecordOf and read a null result as nothing
 * watched. The record is fetched again on each GetInfo() call, so progress follows the account and
 * no copy is kept between calls.
 */
#include <algorithm>

#include "games/video_contents/CartoonsSkillExercise.h"
#include "games/video_contents/SongsSkillExercise.h"
#include "games/video_contents/VideoWatchRecord.h"
#include "shell/backend/account/FunvaleAccount.h"
#include "shell/backend/data/ContentDataController.h"

namespace Velmoor::App::VideoContents {

std::shared_ptr<VideoStateData> WatchRecordOf(const Platform::Ref<VideoGameContent>& content) {
  if (!content) return nullptr;
  const std::shared_ptr<FunvaleAccount> account = AppContentBase::Account();
  if (!account) return nullptr;
  // A controller that holds another kind of data casts to null and so reads as no record.
  const auto controller =
      std::dynamic_pointer_cast<Rarerar::Data::ContentDataController<VideoStateData>>(
          content->GetContentData(*account));
  return controller ? controller->Data() : nullptr;
}

std::int32_t CartoonsSkillExercise::ShownEpisodesCount() {
  const std::shared_ptr<VideoStateData> record = WatchRecordOf(GetContentInternal());
  if (!record) return 0;
  // A record edited by hand may repeat an id; the exercise counts episodes.
  std::vector<std::int32_t> shown = record->ShownEpisodes;
  // unique drops only neighbouring equals, hence the sort: {7, 3, 7} becomes {3, 7, 7} and counts
  // 2. Both work on the copy, which leaves the record's own order alone.
  std::sort(shown.begin(), shown.end());
  return static_cast<std::int32_t>(std::unique(shown.begin(), shown.end()) - shown.begin());
}

Skills::SkillExerciseData SongsSkillExercise::GetInfo() {
  const std::shared_ptr<VideoStateData> record = WatchRecordOf(GetContentInternal());
  const auto shown = [&record](std::int32_t id) {
    return record && std::find(record->ShownEpisodes.begin(), record->ShownEpisodes.end(), id) !=
                         record->ShownEpisodes.end();
  };
  // Without a record no id counts as shown, yet all_of over an empty list is still true, so an
  // exercise that asks for no ids reports 1 even then.
  return GetInfo(std::all_of(_shownMediaIds.begin(), _shownMediaIds.end(), shown) ? 1 : 0);
}

Skills::SkillExerciseData SongsSkillExercise::GetInfo(std::int32_t progress) {
  Skills::SkillExerciseData record;
  record.Name = _exerciseName;
  record.SkillExercise = this;
  record.Data = {.PhaseIndex = 0, .Progress = progress, .PhaseStart = 0, .PhaseEnd = 1};
  record.PhasesCount = static_cast<std::int32_t>(_shownMediaIds.size());
  record.ProgressMax = 1;
  return record;
}

}  // namespace Velmoor::App::VideoContents
