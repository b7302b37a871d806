#pragma once
// The classroom's first-run tutorial rules: which step the child is in (kept by the local store)
// and moving on from it, the tutorial activity put in front of a placement test, and the tutorial
// video an activity asks for after repeated wrong answers. Made by the classroom service, which
// outlives it. Main thread only.
//
// The tutorial video: every phrase stopped, music off, the activity's "tutorialTitleKey" set to
// the localised title, the video played from the configuration's tutorial root with the tutorial
// parameter names, the level screen in its TutorialVideo mode. Its exit (the player's back, the
// video's end, the screen's restart-from-video button) puts the music back as the account's sound
// setting says, logs "Ended VideoTutorial", hides the player, shows the screen's content and
// restarts the activity. A level screen that closes meanwhile (the child left the level) ends the
// video the same way without the restart.

#include <memory>
#include <vector>

#include "base/Event.h"
#include "classroom/core/ClassroomDataManager.h"
#include "platform/engine/Object.h"

namespace Velmoor::App::Classroom {

class ClassroomActivityBase;
class ClassroomLevelViewController;
class ClassroomService;
class ClassroomVideoPlayer;
struct ClassroomLevelData;

class ClassroomTutorialManager : public std::enable_shared_from_this<ClassroomTutorialManager> {
 public:
  static constexpr const char* TutorialActivityConfig = "MathTutorial";
  static constexpr const char* TutorialLevelId = "MathBlock1Level2Tutorial";
  static constexpr const char* TitleKey = "CR_Video_level";
  static constexpr const char* TitleProperty = "tutorialTitleKey";

  explicit ClassroomTutorialManager(ClassroomService& service);
  ~ClassroomTutorialManager();
  ClassroomTutorialManager(const ClassroomTutorialManager&) = delete;
  ClassroomTutorialManager& operator=(const ClassroomTutorialManager&) = delete;

  // The store's answer (it may end the tutorial as a side effect); false without a store.
  bool IsInTutorialStep(TutorialStep step);
  void CompleteTutorialStep(TutorialStep step);
  // The level of the map level the child picked: a placement test first met in the tutorial's
  // first two steps gets the "MathTutorial" activity in front, when that descriptor exists.
  void InsertTutorialLevelIfNeeded(const std::shared_ptr<ClassroomLevelData>& level);
  void PlayTutorialVideo(const Platform::Ref<ClassroomActivityBase>& activity);

  // The tutorial video's player while it plays; none otherwise.
  const std::shared_ptr<ClassroomVideoPlayer>& VideoPlayer() const noexcept { return _videoPlayer; }

 private:
  // restart: whether the activity starts over (not when its level screen is gone).
  void EndTutorialVideo(bool restart);

  ClassroomService* _service;
  std::shared_ptr<ClassroomVideoPlayer> _videoPlayer;
  std::weak_ptr<ClassroomLevelViewController> _screen;
  std::vector<Base::Subscription> _subscriptions;
};

}  // namespace Velmoor::App::Classroom
