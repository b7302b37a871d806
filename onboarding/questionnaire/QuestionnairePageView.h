#pragma once
// What the two portrait questionnaires (personalization and Tidemark) share: the page view both
// page bases derive from, the slide every page change runs, and the queue of completed pages'
// stage events.
//
// A page is started (Init) with the flow's options and its completion callback, which restarts
// its real-time clock; CompletePage stores the whole seconds since then (TimeToComplete) and calls
// back. OnShowedFully runs when its slide-in has ended; GetAnalyticData is what the page answered.
//
// The queue takes a page's answers into the controller's collected data as soon as the page is
// left, so that the age and name reach the profile also when analytics starts late; only the
// stage events wait until the analytics tracker is ready, and go out in order then.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Any.h"
#include "base/Delegate.h"
#include "base/Event.h"
#include "framework/binding/Property.h"
#include "framework/binding/lists/ListProperty.h"
#include "framework/binding/sources/TextBindit.h"
#include "framework/engine/sound/AudioInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Color.h"
#include "platform/tween/Tween.h"
#include "shell/analytics/AnalyticProperties.h"
#include "shell/app/loading/IOnboardingFlow.h"
#include "shell/app/loading/OnBoardingConfig.h"
#include "shell/app/ui/ViewInformer.h"

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Platform {
class RectTransform;
}

namespace Velmoor::Onboarding {

void RegisterPortraitQuestionnaireTypes(Base::Reflection::ModuleBuilder& m);

using OnboardingAnswers = std::map<std::string, Base::Any>;

// Which bottom buttons the view offers on a page.
enum class ContinueButtonStyle : std::int32_t { Continue = 0, YesOrNo = 1, Custom = 2 };

template <class V>
using QuestionnaireProp = std::shared_ptr<UIBinding::Base::Property<V>>;
template <class V>
QuestionnaireProp<V> MakeQuestionnaireProp(V value = V{}) {
  return std::make_shared<UIBinding::Base::Property<V>>(std::move(value));
}

class QuestionnairePageView : public App::ViewInformer {
 public:
  // Stores the options and the callback and restarts the clock.
  virtual void StartPage(const std::vector<std::string>& options, Base::Action<> completed);
  // TimeToComplete = whole seconds since the start; then the completion callback.
  virtual void CompletePage();
  virtual void OnShowedFully() {}
  virtual OnboardingAnswers GetAnalyticData() const { return {}; }

  // Whole real seconds since the page was started.
  std::int32_t TimeTillPageShowen() const;
  std::int32_t TimeToComplete() const noexcept { return timeToComplete_; }
  const std::vector<std::string>& Options() const noexcept { return options_; }
  bool HasOption(const std::string& option) const;
  // The width of the page's rect (0 without a rect transform).
  float RectWidth() const;

  std::string AnaliticsName;
  ContinueButtonStyle ButtonStyle = ContinueButtonStyle::Continue;

 protected:
  QuestionnairePageView() = default;

 private:
  Base::Action<> completed_;
  std::vector<std::string> options_;
  float startTime_ = 0.0f;
  std::int32_t timeToComplete_ = 0;
};

// A choice of named items (areas, cases, goals, interests): one selectable source per name; the
// answer is the selected names in list order joined with ", ".
struct SelectableNames {
  using Item = UIBinding::Sources::SelectableBindit;
  using List = UIBinding::Lists::ListProperty<Item>;

  static void Add(List& list, const std::string& name);
  static std::string SelectedJoined(const List& list);
};

// One line of the program being created.
class CreatingItem final : public UIBinding::Base::Bindit {
 public:
  const QuestionnaireProp<std::optional<std::string>> Name =
      MakeQuestionnaireProp<std::optional<std::string>>();
  const QuestionnaireProp<std::optional<std::string>> Question =
      MakeQuestionnaireProp<std::optional<std::string>>();
  const QuestionnaireProp<float> Progress = MakeQuestionnaireProp<float>(0.0f);
  const QuestionnaireProp<Platform::Color> Color = MakeQuestionnaireProp<Platform::Color>();
  bool Answer = false;
};

struct CreateItemInfo {
  std::string _name;
  std::string _questionName;
  Platform::Color _color = Platform::Color(1.0f, 1.0f, 1.0f, 1.0f);

  const std::string& Name() const noexcept { return _name; }
  const std::string& QuestionName() const noexcept { return _questionName; }
  const Platform::Color& Color() const noexcept { return _color; }
};

// The creating-program pages' shared steps over their bound list, current item and question flag.
struct CreatingProgramSteps {
  using List = UIBinding::Lists::ListProperty<CreatingItem>;

  // "answer_" + the camel-case form of the question (first letter lower case).
  static std::string QuestionKey(const std::string& question);
  // A new item made from the info, made current and appended.
  static std::shared_ptr<CreatingItem> Add(
      List& items, UIBinding::Base::Property<std::shared_ptr<CreatingItem>>& current,
      const CreateItemInfo& info);
  // Tweens the item's progress from `from` to `to` (default easing); stops with the owner.
  static Platform::Tween Fill(const Platform::Ref<Platform::Object>& owner,
                              const std::shared_ptr<CreatingItem>& item, float from, float to,
                              float duration, Base::Action<> then);
  // Every item's question key -> its answer (later items win).
  static OnboardingAnswers Answers(const List& items);
};

// Moves a page (or the step bar) to local x over `duration`, in-out cubic.
Platform::Tween SlideLocalX(const Platform::Ref<Platform::Transform>& transform, float x,
                            float duration);

class StageAnalyticsQueue {
 public:
  // Merges the page's answers into `collected` (later keys win) and queues its stage event; sends
  // the queue when the tracker is ready. A page left again replaces its queued event.
  void PageLeft(const QuestionnairePageView& page, OnboardingAnswers& collected);
  void Clear() { pending_.clear(); }
  std::size_t PendingCount() const noexcept { return pending_.size(); }

 private:
  struct Pending {
    const QuestionnairePageView* page = nullptr;
    std::string stage;
    std::int32_t seconds = 0;
    OnboardingAnswers data;
  };
  std::vector<Pending> pending_;
};

// The answers as analytics properties: texts, numbers and flags as they are, text lists joined
// with ", ".
Brisola::Analytics::PropertiesRef AnswersAsProperties(const OnboardingAnswers& answers);

// Plays the args' welcome clip of the config's sound set with the music at half volume until it
// ends; without such a clip logs "OnBoardSound not loaded" and leaves the music alone.
Quarn::Sound::AudioInfo PlayQuestionnaireWelcomeSound(
    const App::OnBoardingViewInitArgs& args, const std::string& logName,
    std::vector<Base::Subscription>& subscriptions);

// A copy of the config's view template under the args' panel (none without config or asset).
Platform::Ref<Platform::GameObject> CloneQuestionnaireView(
    const App::OnBoardingViewInitArgs& args,
    Quarn::Engine::AssetReference<Platform::GameObject> App::OnBoardingConfig::*view);
// With its hierarchy: the view's binding context gets `steps`. Without: logged, the copy destroyed
// and `viewObject` none.
void FinishQuestionnaireView(Platform::Ref<Platform::GameObject>& viewObject, bool hasHierarchy,
                             const std::string& logName, const UIBinding::Base::BinditRef& steps);

// Builds a portrait questionnaire's view; its hierarchy, or none (logged).
template <class Hierarchy>
Platform::Ref<Hierarchy> BuildQuestionnaireView(
    const App::OnBoardingViewInitArgs& args,
    Quarn::Engine::AssetReference<Platform::GameObject> App::OnBoardingConfig::*view,
    const std::string& logName, const UIBinding::Base::BinditRef& steps,
    Platform::Ref<Platform::GameObject>& viewObject) {
  viewObject = CloneQuestionnaireView(args, view);
  Platform::Ref<Hierarchy> hierarchy =
      viewObject ? viewObject->GetComponent<Hierarchy>() : Platform::Ref<Hierarchy>();
  FinishQuestionnaireView(viewObject, static_cast<bool>(hierarchy), logName, steps);
  return hierarchy;
}

}  // namespace Velmoor::Onboarding
