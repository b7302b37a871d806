/*
 * Answers tutorial-step questions from the service's local store, puts the tutorial activity in
 * front of a placement level, and runs the tutorial video from start to end. The video's state is
 * the player, a weak reference to the level screen and the event subscriptions: PlayTutorialVideo
 * fills them and EndTutorialVideo empties them. A held player marks a running video, so a second
 * exit finds none and does nothing. The exits reach the manager through weak_from_this, so it must
 * be owned by a shared_ptr or they have no effect.
 */
#include "classroom/core/ClassroomTutorialManager.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "classroom/activities/base/ClassroomActivityBase.h"
#include "classroom/activities/base/ClassroomActivityConfig.h"
#include "classroom/activities/base/ClassroomActivityDescriptor.h"
#include "classroom/activities/video/ClassroomVideoPlayer.h"
#include "classroom/core/ClassroomData.h"
#include "classroom/core/ClassroomService.h"
#include "classroom/level/ClassroomLevelViewController.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/IService.h"
#include "framework/engine/sound/SoundPlayer.h"
#include "framework/storage/localization/Localizator.h"
#include "framework/storage/localization/NameValuePair.h"
#include "shell/backend/account/AccountBase.h"

namespace Velmoor::App::Classroom {

ClassroomTutorialManager::ClassroomTutorialManager(ClassroomService& service)
    : _service(&service) {}

ClassroomTutorialManager::~ClassroomTutorialManager() {
  for (Base::Subscription& subscription : _subscriptions) subscription.Dispose();
}

bool ClassroomTutorialManager::IsInTutorialStep(TutorialStep step) {
  const std::shared_ptr<ClassroomDataManager>& store = _service->LocalData();
  return store && store->IsInTutorialStep(step);
}

void ClassroomTutorialManager::CompleteTutorialStep(TutorialStep step) {
  if (const std::shared_ptr<ClassroomDataManager>& store = _service->LocalData())
    store->CompleteStep(step);
}

void ClassroomTutorialManager::InsertTutorialLevelIfNeeded(
    const std::shared_ptr<ClassroomLevelData>& level) {
  if (!level) return;
  if (!IsInTutorialStep(TutorialStep::ShowNextLevelAndPreactivity) &&
      !IsInTutorialStep(TutorialStep::ShowIslandAndFirstVideo))
    return;
  // The text may stand anywhere in the first activity's config name, but later activities are not
  // looked at. After the insertion below the first config is "MathTutorial", which lacks that
  // text, so a second call on the same level adds nothing.
  if (level->Activities.empty() ||
      level->Activities.front().Config.find("Preassesment") == std::string::npos)
    return;
  // Looked up without GetActivityDescriptor, which logs a missing one as an error: a
  // curriculum without the tutorial activity is normal.
  const Platform::Ref<ClassroomActivityConfig> config = _service->ActivityConfig();
  if (!config) return;
  const auto& descriptors = config->ActivityDescriptors();
  if (std::none_of(descriptors.begin(), descriptors.end(),
                   [](const Platform::Ref<ClassroomActivityDescriptor>& descriptor) {
                     return descriptor && descriptor->Name() == TutorialActivityConfig;
                   }))
    return;
  ClassroomActivityData tutorial;
  tutorial.Config = TutorialActivityConfig;
  tutorial.LevelId = TutorialLevelId;
  // Existing activities move up by one: the placement activity goes from index 0 to index 1.
  level->Activities.insert(level->Activities.begin(), std::move(tutorial));
}

void ClassroomTutorialManager::PlayTutorialVideo(
    const Platform::Ref<ClassroomActivityBase>& activity) {
  if (!activity) return;
  // A second request while one plays replaces it rather than stacking two players on one view.
  if (_videoPlayer) EndTutorialVideo(false);

  ClassroomActivityBase::StopPlayingAllPhrases();
  _videoPlayer = std::make_shared<ClassroomVideoPlayer>();
  // Has to follow the EndTutorialVideo call above, which switches the music back on when a new
  // request replaces a running video.
  if (Quarn::Sound::SoundPlayer::IsInstantiated())
    if (const auto player = Quarn::Sound::SoundPlayer::Instance()) player->SetMusicEnabled(false);

  ClassroomActivityData& data = activity->Data();
  const std::array<Quarn::Engine::Localization::NameValuePair, 2> parameters{{
      {"level", data.LevelId},
      {"activity", data.Id},
  }};
  const std::string title =
      Quarn::Engine::Localization::Localizator::GetString(TitleKey, parameters);
  // Written into the activity's own data before Show is handed that activity.
  data.Properties.Set(TitleProperty, title);

  // The player keeps these callbacks and the manager keeps the player, so a strong reference here
  // would be a cycle that frees neither.
  const std::weak_ptr<ClassroomTutorialManager> weak = weak_from_this();
  const auto end = [weak](bool restart) {
    if (const auto self = weak.lock()) self->EndTutorialVideo(restart);
  };
  _subscriptions.push_back(_videoPlayer->OnBackClicked().Subscribe([end] { end(true); }));
  const std::shared_ptr<ClassroomLevelViewController>& screen = activity->ViewController();
  _screen = screen;
  if (screen) {
    // Leaving the level while the video plays must not leave the music off.
    _subscriptions.push_back(screen->Closed().Subscribe([end](IWindowController&) { end(false); }));
  }
  _videoPlayer->Show(activity, _service->VideoTutorialServerUrl(),
                     ClassroomVideoPlayer::PropertyNames::VideoTutorialActivity());
  _videoPlayer->SetTitlePanelText(title);
  if (screen) {
    screen->SetMode(ClassroomLevelViewController::Mode::TutorialVideo);
    screen->OnRestartFromVideoClickedAction = [end] { end(true); };
  }
}

void ClassroomTutorialManager::EndTutorialVideo(bool restart) {
  if (!_videoPlayer) return;
  // Taken first: the player's Hide and the restart may come back here.
  const std::shared_ptr<ClassroomVideoPlayer> player = std::move(_videoPlayer);
  _videoPlayer = nullptr;
  // The player's back event may be what is running this call; the local pointer keeps the player
  // alive until the method returns. With the subscriptions gone, Hide below cannot lead back here
  // through them.
  for (Base::Subscription& subscription : _subscriptions) subscription.Dispose();
  _subscriptions.clear();
  const std::shared_ptr<ClassroomLevelViewController> screen = _screen.lock();
  _screen.reset();

  if (Quarn::Sound::SoundPlayer::IsInstantiated())
    if (const auto sound = Quarn::Sound::SoundPlayer::Instance()) {
      // Without an account service the music comes back on.
      const auto account = Quarn::Service::IService::GetOrNull<Rarerar::Account::AccountBase>();
      sound->SetMusicEnabled(account ? account->IsSoundEnabled().Value() : true);
    }
  Quarn::LogUtil::Log("Ended VideoTutorial");
  player->Hide();
  // The music and the player are dealt with before this test, so a level that was left is still
  // cleaned up; only the calls on the screen itself are skipped.
  if (!screen || screen->IsClosed()) return;
  // This action is a plain slot on the screen and not one of the subscriptions, so disposing those
  // does not clear it.
  screen->OnRestartFromVideoClickedAction = nullptr;
  screen->SetContentActive(true);
  if (restart) screen->CommandRestart();
}

}  // namespace Velmoor::App::Classroom
