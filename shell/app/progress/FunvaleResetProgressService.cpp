/*
 * Builds the list of resettable games from the app configuration, giving each entry an icon and
 * two closures that run later. Both closures branch on the classroom flag, which is settled while
 * the list is built, and the classroom branch goes to its service and not to the content. Without
 * a configuration the list is empty.
 */
#include "shell/app/progress/FunvaleResetProgressService.h"

#include "shell/app/services/IClassroomService.h"
#include "shell/backend/account/FunvaleAccount.h"
#include "shell/content/AppContentBase.h"
#include "shell/content/FunvaleConfig.h"
#include "shell/content/GameContentBase.h"

namespace Velmoor::App {

namespace {

std::shared_ptr<Classroom::IClassroomService> ClassroomService() {
  return Quarn::Service::IService::GetOrNull<Classroom::IClassroomService>();
}

}  // namespace

std::vector<Rarerar::Account::ResetProgressService::MiniGame>
FunvaleResetProgressService::GetMiniGames() {
  std::vector<MiniGame> games;
  const Platform::Ref<FunvaleConfig> config = FunvaleConfig::Instance();
  if (!config) return games;
  for (const Platform::Ref<AppContentBase>& content : config->AppContents()) {
    if (!content->ResetProgressIcon()) continue;
    const bool classroom = content->ID() == GameContentId::Classroom;
    MiniGame game;
    game.Icon = content->ResetProgressIcon();
    // The service is looked up at each call, so an entry follows the service registered at that
    // moment; with none, the classroom reports no progress.
    game.HasProgress = [content, classroom] {
      if (classroom) {
        const auto service = ClassroomService();
        return service && service->HasSavedData();
      }
      return content && content->HasSavedData();
    };
    game.ResetProgressFunc = [content, classroom](std::function<void(bool)> onServerCleared) {
      // Holds the completion by reference, so it may run only inside this call and not after the
      // completion has been moved away.
      const auto done = [&onServerCleared] {
        if (onServerCleared) onServerCleared(true);
        return true;
      };
      if (!content) return done();
      if (classroom) {
        if (const auto service = ClassroomService()) service->ResetProgress();
        return done();
      }
      if (const auto account = AppContentBase::Account()) content->ClearSavedData(*account);
      if (const Platform::Ref<GameContentBase> game = content.As<GameContentBase>()) {
        // The completion is handed over here, so done() is skipped: it would report success before
        // the backend has answered.
        game->ClearServerData(std::move(onServerCleared));
        return true;
      }
      return done();
    };
    games.push_back(std::move(game));
  }
  return games;
}

}  // namespace Velmoor::App
