/*
 * Sends each menu event to the tracker first and then, through Tell, to the Observer, both with
 * the content's name rather than its id.
 */
#include "shell/menu/MenuAnalytics.h"

#include "shell/analytics/NewBrisolaAnalyticTracker.h"

namespace Velmoor::App::MainMenu {

using Tracker = Brisola::Analytics::NewBrisolaAnalyticTracker;

namespace {
// Tests Observer before calling it, so with none set the event goes to the tracker alone. Callers
// pass -1 where the event has no duration.
void Tell(const char* event, GameContentId id, std::int32_t seconds) {
  if (MenuAnalytics::Observer)
    MenuAnalytics::Observer(event, std::string(GameContentIds::Name(id)), seconds);
}
}  // namespace

void MenuAnalytics::GameSectionClicked(GameContentId id) {
  Tracker::TrackGameSectionClicked(std::string(GameContentIds::Name(id)));
  Tell("game_section_clicked", id, -1);
}

void MenuAnalytics::GameSectionDownloadStarted(GameContentId id) {
  Tracker::TrackGameSectionDownloadStarted(std::string(GameContentIds::Name(id)));
  Tell("game_section_download_started", id, -1);
}

void MenuAnalytics::GameSectionDownloadEnded(GameContentId id, std::int32_t seconds) {
  Tracker::TrackGameSectionDownloadEnded(std::string(GameContentIds::Name(id)), seconds);
  Tell("game_section_download_finished", id, seconds);
}

}  // namespace Velmoor::App::MainMenu
