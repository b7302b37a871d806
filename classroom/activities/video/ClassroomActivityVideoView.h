#pragma once
// ClassroomActivityVideoView: the video lesson. It plays the lesson's video inside the level
// screen (ClassroomVideoPlayer with the VideoActivity names, from the classroom's video root) and
// counts as completed as soon as the child leaves it: the video's end, the back or next button,
// or the closed connection window give Completed and press the level screen's accept command.
// It never fails, says no result or goodbye phrase, and holds no answer to poll before the
// child leaves (Passed).
//
// Life, as the level runner drives it: Show → OnShow (a new player; the level screen in its Video
// mode with its content off; the player's Show, which switches the content on again when the
// parameters name no video) → EndReached → accept → UpdateResult → Hide (the player's Hide, the
// base's, the object inactive). A lesson closed while the video plays hides its player first.

#include <memory>
#include <vector>

#include "base/Event.h"
#include "classroom/activities/base/ClassroomActivityBase.h"

namespace Velmoor::App::Classroom {

class ClassroomVideoPlayer;

class ClassroomActivityVideoView : public ClassroomActivityBase {
 public:
  ClassroomActivityVideoView();
  ~ClassroomActivityVideoView() override;

  bool CanBeFailedComplete() const override { return true; }
  void Hide(Base::Action<> onComplete) override;
  ResultType CheckResult() override { return Result().Result; }
  void UpdateResult(Base::Action<> onComplete) override;
  void PlayResultPhrase(ResultType) override {}
  void PlayGoodbyePhrase(Base::Action<>) override {}

  // Completed, then the level screen's accept command; once per showing.
  void EndReached();

  // The player of the current showing; none before the first.
  const std::shared_ptr<ClassroomVideoPlayer>& VideoPlayer() const noexcept {
    return _classroomVideoPlayer;
  }

 protected:
  void OnShow(const std::shared_ptr<ClassroomLevelViewController>& viewController,
              const Platform::Ref<ClassroomActivityDescriptor>& config,
              const ClassroomActivityData& data) override;
  void OnCloseAndDestroy() override;

 private:
  void ReleasePlayer();

  std::shared_ptr<ClassroomVideoPlayer> _classroomVideoPlayer;
  std::vector<Base::Subscription> _playerEvents;
};

}  // namespace Velmoor::App::Classroom
