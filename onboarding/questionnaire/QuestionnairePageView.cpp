/*
 * Runs the shared work behind a questionnaire page's life: start it, time it, complete it, then
 * turn its answers into analytics. StartPage must come before CompletePage, since it sets the
 * clock and callback that CompletePage uses. The helpers for selectable names and program items
 * work on lists the caller owns and keep no state. StageAnalyticsQueue does keep state: page
 * events wait there until the tracker is initialized. The last functions play the welcome sound
 * and clone a view template, which is then either bound or destroyed.
 */
#include "onboarding/questionnaire/QuestionnairePageView.h"

#include <algorithm>
#include <cmath>

#include "framework/binding/DynamicContextBehaviour.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/text/TextUtil.h"
#include "framework/engine/sound/AudioTask.h"
#include "framework/engine/sound/SoundUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Time.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"
#include "shell/analytics/AnalyticTracker.h"
#include "shell/analytics/StandardAnalyticTracker.h"
#include "shell/app/loading/OnBoardingConfig.h"
#include "shell/app/widgets/audio/SoundsSet.h"
#include "shell/content/bundles/AssetBundleStorageDataEntryUtil.h"

namespace Velmoor::Onboarding {

void QuestionnairePageView::StartPage(const std::vector<std::string>& options,
                                      Base::Action<> completed) {
  options_ = options;
  completed_ = std::move(completed);
  startTime_ = Platform::Time::RealtimeSinceStartup();
}

void QuestionnairePageView::CompletePage() {
  // Stored before the callback runs, so a callback that hands this page to
  // StageAnalyticsQueue::PageLeft reads the new time.
  timeToComplete_ = TimeTillPageShowen();
  // The callback may move to the next page and start this one again; keep it for a later call.
  const Base::Action<> completed = completed_;
  if (completed) completed();
}

std::int32_t QuestionnairePageView::TimeTillPageShowen() const {
  // The clamp turns a negative difference into 0 and the truncation drops the fraction: 7.9
  // seconds count as 7.
  return static_cast<std::int32_t>(
      std::trunc(std::max(0.0f, Platform::Time::RealtimeSinceStartup() - startTime_)));
}

bool QuestionnairePageView::HasOption(const std::string& option) const {
  return std::find(options_.begin(), options_.end(), option) != options_.end();
}

float QuestionnairePageView::RectWidth() const {
  const auto rect = GameObject()->GetComponent<Platform::RectTransform>();
  return rect ? rect->Rect().Width() : 0.0f;
}

void SelectableNames::Add(List& list, const std::string& name) {
  auto item = UIBinding::Base::Bindit::Create<Item>();
  item->Name->SetValue(name);
  list.Add(item);
}

// With A and C selected out of A, B, C the result is "A, C"; with nothing selected it is empty.
// Null items are skipped, and an unset name counts as empty text.
std::string SelectableNames::SelectedJoined(const List& list) {
  std::string joined;
  for (std::int32_t i = 0; i < list.Count(); ++i) {
    const auto item = list.GetByIndex(i);
    if (!item || !item->IsSelected->Value()) continue;
    if (!joined.empty()) joined += ", ";
    joined += item->Name->Value().value_or("");
  }
  return joined;
}

std::string CreatingProgramSteps::QuestionKey(const std::string& question) {
  return "answer_" + Quarn::Text::TextUtil::ToCamelCase(question, false);
}

// The item is filled before it is published, so observers of `current` or the list find its name,
// question and color already set. `current` changes first, when the list does not hold the item
// yet.
std::shared_ptr<CreatingItem> CreatingProgramSteps::Add(
    List& items, UIBinding::Base::Property<std::shared_ptr<CreatingItem>>& current,
    const CreateItemInfo& info) {
  auto item = UIBinding::Base::Bindit::Create<CreatingItem>();
  item->Name->SetValue(info.Name());
  item->Question->SetValue(info.QuestionName());
  item->Color->SetValue(info.Color());
  current.SetValue(item);
  items.Add(item);
  return item;
}

// `from` is written at once, before the tween takes its first step. Both lambdas hold the shared
// pointer, so the item lives as long as the tween keeps them.
Platform::Tween CreatingProgramSteps::Fill(const Platform::Ref<Platform::Object>& owner,
                                           const std::shared_ptr<CreatingItem>& item, float from,
                                           float to, float duration, Base::Action<> then) {
  item->Progress->SetValue(from);
  return Platform::Tweens::ToTarget(
             owner, [item] { return item->Progress->Value(); },
             [item](float progress) { item->Progress->SetValue(progress); }, to, duration)
      .OnComplete(std::move(then));
}

// Items without a question all use the key made from empty text, so they share one entry.
OnboardingAnswers CreatingProgramSteps::Answers(const List& items) {
  OnboardingAnswers answers;
  for (std::int32_t i = 0; i < items.Count(); ++i)
    if (const auto item = items.GetByIndex(i))
      answers[QuestionKey(item->Question->Value().value_or(""))] = Base::Any::From(item->Answer);
  return answers;
}

Platform::Tween SlideLocalX(const Platform::Ref<Platform::Transform>& transform, float x,
                            float duration) {
  return Platform::Tweens::LocalMoveX(transform, x, duration).SetEase(Platform::Ease::InOutCubic);
}

void StageAnalyticsQueue::PageLeft(const QuestionnairePageView& page,
                                   OnboardingAnswers& collected) {
  OnboardingAnswers data = page.GetAnalyticData();
  for (const auto& [key, value] : data) collected[key] = value;
  Pending entry{&page, page.AnaliticsName, page.TimeToComplete(), std::move(data)};
  // Matching goes by page address, and the pointer is not dereferenced later because name, seconds
  // and answers are copied. Replacing keeps the place in the queue: with A and B waiting, leaving
  // A again still sends A before B. Once sent, an entry is gone, so leaving that page again makes
  // a new event.
  const auto queued = std::find_if(pending_.begin(), pending_.end(),
                                   [&](const Pending& p) { return p.page == &page; });
  if (queued != pending_.end())
    *queued = std::move(entry);
  else
    pending_.push_back(std::move(entry));
  // The answers are already merged by now; returning here holds back just the events, until a
  // later PageLeft finds the tracker ready.
  if (!Brisola::Analytics::AnalyticTracker::Initialized()) return;
  for (const Pending& p : pending_)
    Brisola::Analytics::StandardAnalyticTracker::TrackOnBoardingStageCompleted(
        p.stage, p.seconds, AnswersAsProperties(p.data));
  pending_.clear();
}

// A value of any type not tested here sets no property. An empty text list still sets its key, to
// empty text.
Brisola::Analytics::PropertiesRef AnswersAsProperties(const OnboardingAnswers& answers) {
  auto properties = std::make_shared<Brisola::Analytics::AnalyticProperties>();
  for (const auto& [key, value] : answers) {
    if (value.Is<std::string>())
      properties->Set(key, value.Cast<std::string>());
    else if (value.Is<int>())
      properties->Set(key, value.Cast<int>());
    else if (value.Is<bool>())
      properties->Set(key, value.Cast<bool>());
    else if (value.Is<std::vector<std::string>>()) {
      std::string joined;
      for (const std::string& item : value.Cast<std::vector<std::string>>())
        joined += (joined.empty() ? "" : ", ") + item;
      properties->Set(key, joined);
    }
  }
  return properties;
}

Quarn::Sound::AudioInfo PlayQuestionnaireWelcomeSound(
    const App::OnBoardingViewInitArgs& args, const std::string& logName,
    std::vector<Base::Subscription>& subscriptions) {
  Quarn::Sound::AudioInfo sound;
  Quarn::LogUtil::Log(logName + "welcome sound " + args.WelcomeSoundName);
  const Platform::Ref<App::SoundsSet> sounds =
      args.OnBoardingConfig ? args.OnBoardingConfig->OnBoardingSounds : nullptr;
  if (sounds) {
    // The clip is chosen on the set before PlayInstance is given that set.
    sounds->SetSelectedClipName(args.WelcomeSoundName);
    sound = Quarn::Sound::SoundUtil::PlayInstance(sounds, std::nullopt, 0.0f, std::nullopt, 1.0f);
  }
  if (!sound.Clip()) {
    Quarn::LogUtil::LogError("OnBoardSound not loaded");
    return sound;
  }
  if (args.SetBackgroundSoundVolume) args.SetBackgroundSoundVolume(0.5f);
  if (const auto& task = sound.Task()) {
    // The callback is copied because the clip can end after `args` is gone. The subscription goes
    // to the caller's list, and the volume returns to 1.0, not to a remembered value.
    const Base::Action<float> restore = args.SetBackgroundSoundVolume;
    subscriptions.push_back(task->End().Subscribe([restore](Reo::ITask&, const Base::Any&, bool) {
      if (restore) restore(1.0f);
    }));
  }
  return sound;
}

// The member pointer says which of the config's templates to clone, so different questionnaires
// can share this function.
Platform::Ref<Platform::GameObject> CloneQuestionnaireView(
    const App::OnBoardingViewInitArgs& args,
    Quarn::Engine::AssetReference<Platform::GameObject> App::OnBoardingConfig::*view) {
  const Platform::Ref<App::OnBoardingConfig> config = args.OnBoardingConfig;
  if (!config) return nullptr;
  return Brisola::Funvale::AssetBundles::AssetBundleStorageDataEntryUtil::Clone(
      (*config).*view, args.OnBoardingViewPanel);
}

void FinishQuestionnaireView(Platform::Ref<Platform::GameObject>& viewObject, bool hasHierarchy,
                             const std::string& logName, const UIBinding::Base::BinditRef& steps) {
  // `hasHierarchy` may be true only with a live `viewObject`, which is dereferenced below;
  // BuildQuestionnaireView ensures this by taking the hierarchy from that object.
  if (!hasHierarchy) {
    Quarn::LogUtil::LogError(logName + "no onboarding view template" +
                             (viewObject ? " (no hierarchy at its root)" : ""));
    if (viewObject) Platform::Object::Destroy(viewObject);
    viewObject = nullptr;
    return;
  }
  // A view without a binding context at its root is kept, but `steps` is not attached to it.
  if (const auto context = viewObject->GetComponent<UIBinding::Base::DynamicContextBehaviour>())
    context->SetTarget(steps);
}

}  // namespace Velmoor::Onboarding
