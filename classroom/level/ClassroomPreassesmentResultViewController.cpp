/*
 * Shows the goals of a placement level and reads them aloud as a chain of phrases. The
 * controller's Init stores the goals and has the informer clone one item for each; StartAudio then
 * plays the greeting or goes straight to NextAudio, and a finished phrase calls NextAudio again
 * until the goals run out. _goals and _currentAudio are the state of that chain, so Init has to
 * come before StartAudio. The callbacks check IsClosed, which ends the chain once the window has
 * closed.
 */
#include "classroom/level/ClassroomPreassesmentResultViewController.h"

#include <utility>

#include "classroom/activities/base/ClassroomActivityBase.h"
#include "classroom/core/ClassroomData.h"
#include "framework/engine/EngineUtil.h"
#include "framework/storage/localization/LocalizedRichText.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/graphics/Image.h"
#include "shell/app/services/IClassroomService.h"

namespace Velmoor::App::Classroom {

namespace {

Platform::Ref<Platform::Image> GoalItemIcon(const Platform::Ref<Platform::GameObject>& item) {
  const Platform::Ref<Platform::Transform> transform = item->Transform();
  for (int i = 0; i < transform->ChildCount(); ++i) {
    if (auto image = transform->GetChild(i)->GameObject()->GetComponent<Platform::Image>())
      return image;
  }
  return {};
}

}  // namespace

// Without a template no item is made and _items stays empty. The template is hidden only after the
// loop, so the clones are taken before its active state changes.
void ClassroomPreassesmentResultViewInformer::Init(const std::vector<Goal>& goals) {
  if (!_itemTemplate) return;
  const Platform::Ref<Platform::Transform> parent = _itemTemplate->Transform()->Parent();
  for (const Goal& goal : goals) {
    const auto item = Quarn::Engine::EngineUtil::Clone(_itemTemplate, parent);
    if (auto icon = GoalItemIcon(item)) icon->SetSprite(goal.Icon);
    if (auto title =
            item->GetComponentInChildren<Quarn::Engine::Localization::LocalizedRichText>(true))
      title->SetKey(goal.TitleTid);
    _items.push_back(item);
  }
  _itemTemplate->SetActive(false);
}

void ClassroomPreassesmentResultViewInformer::OnCloseButtonClicked() {
  WindowInformer::OnCloseButtonClicked();
  if (auto service = ClassroomUtils::Service()) service->PlaySound("button_ui");
}

std::weak_ptr<ClassroomPreassesmentResultViewController>
ClassroomPreassesmentResultViewController::Weak() {
  return std::dynamic_pointer_cast<ClassroomPreassesmentResultViewController>(shared_from_this());
}

// The goals are kept even when there is no informer, so the reading can run without the view.
void ClassroomPreassesmentResultViewController::Init(const std::vector<Goal>& goals) {
  _goals = goals;
  if (informer_) informer_->Init(_goals);
}

void ClassroomPreassesmentResultViewController::Init(const std::vector<const Goal*>& goals) {
  std::vector<Goal> present;
  for (const Goal* goal : goals)
    if (goal != nullptr) present.push_back(*goal);
  Init(present);
}

void ClassroomPreassesmentResultViewController::StartAudio(const std::string& greetingSound,
                                                           bool playGreeting) {
  _currentAudio = 0;
  // An empty name plays nothing and would never end: the goals follow at once.
  if (!playGreeting || greetingSound.empty()) {
    NextAudio();
    return;
  }
  // The callback holds only a weak pointer, so a phrase still playing does not keep the controller
  // alive.
  const auto weak = Weak();
  ClassroomActivityBase::PlayLocalizedSound(greetingSound, [weak] {
    if (auto self = weak.lock(); self && !self->IsClosed()) self->NextAudio();
  });
}

void ClassroomPreassesmentResultViewController::NextAudio() {
  // Goals without a phrase are skipped: an empty name would stop the reading.
  while (static_cast<std::size_t>(_currentAudio) < _goals.size() &&
         _goals[static_cast<std::size_t>(_currentAudio)].AudioId.empty())
    ++_currentAudio;
  if (static_cast<std::size_t>(_currentAudio) >= _goals.size()) {
    ClassroomActivityBase::StopPlayingAllPhrases();
    return;
  }
  const std::string audioId = _goals[static_cast<std::size_t>(_currentAudio)].AudioId;
  // Advanced before playing, because the callback goes on from this index. With the phrases "a",
  // "", "c" the first call plays index 0, the second index 2, and the third stops all phrases.
  ++_currentAudio;
  const auto weak = Weak();
  ClassroomActivityBase::PlayLocalizedSound(audioId, [weak] {
    if (auto self = weak.lock(); self && !self->IsClosed()) self->NextAudio();
  });
}

void ClassroomPreassesmentResultViewController::StopAudio() {
  ClassroomActivityBase::StopPlayingAllPhrases();
}

void ClassroomPreassesmentResultViewController::Close() {
  // A second Close must not reach StopAudio: the phrase queue is shared, and whatever was started
  // since would be cut off.
  if (IsClosed()) return;
  StopAudio();
  WindowController::Close();
}

}  // namespace Velmoor::App::Classroom
