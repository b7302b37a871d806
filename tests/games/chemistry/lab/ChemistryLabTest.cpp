// The laboratory over recording instruments built in code on the game's root screen: the
// carousel's order with an element's own instruments, the slides and their focus calls, the
// arrows, the story and the next-element control; and the instrument base's slider, border
// clicks and distance fade.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "base/Any.h"
#include "base/reflection/Builder.h"
#include "base/reflection/Registry.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "games/chemistry/ChemistryGameState.h"
#include "games/chemistry/ChemistryLevel.h"
#include "games/chemistry/flow/ChemistryGameController.h"
#include "games/chemistry/flow/ChemistryRootInformer.h"
#include "games/chemistry/lab/ChemistryLabInformer.h"
#include "games/chemistry/lab/LaboratoryInstrumentBase.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/text/RichTextWorld.h"
#include "shell/app/widgets/small/BlendableVolumeChanger.h"
#include "tests/games/chemistry/ChemistryFixture.h"
#include "tests/shell/app/ShellAppTest.h"

namespace Velmoor::App::Chemistry::Testing {

// A recording instrument: its name and the calls the laboratory made, in the journal.
class RecordingInstrument final : public LaboratoryInstrumentBase {
 public:
  RecordingInstrument() = default;
  // Its object's name (without the mark of a copy).
  std::string Name() const {
    std::string name = GameObject()->Name();
    // Cuts from the mark to the end, so a copy named "X(Clone)" compares equal to the "X" a test
    // expects; a name without the mark stays whole.
    if (const auto at = name.find("(Clone)"); at != std::string::npos) name.erase(at);
    return name;
  }
  // What InstrumentType reports to the laboratory, and so the number in the journal's Started and
  // Finished entries. MakeInstrument sets it after the component is added; until then it is
  // Custom.
  Chemistry::InstrumentType Kind = Chemistry::InstrumentType::Custom;
  // The answer TryInit gives. False makes the laboratory leave the instrument out of the carousel
  // and hide its object.
  bool Shown = true;
  // What TryInit was told last.
  bool Completed = false;

  bool TryInit(const Platform::Ref<ChemistryRootInformer>& root,
               const Platform::Ref<ChemistryLevel>& level, bool completed) override {
    // The base still runs for its own setup, but its result is dropped: Shown alone decides
    // whether the instrument joins the carousel.
    LaboratoryInstrumentBase::TryInit(root, level, completed);
    Completed = completed;
    return Shown;
  }
  void Play() override {
    // The entry is written before the base runs, here and in the other recorded calls, so the
    // journal keeps the order in which the calls arrived.
    Record("Play");
    LaboratoryInstrumentBase::Play();
  }
  void Pause() override {
    Record("Pause");
    LaboratoryInstrumentBase::Pause();
  }
  void StartLostFocus() override {
    Record("StartLostFocus");
    LaboratoryInstrumentBase::StartLostFocus();
  }
  void OnFocused() override {
    Record("OnFocused");
    LaboratoryInstrumentBase::OnFocused();
  }
  Chemistry::InstrumentType InstrumentType() const override { return Kind; }

 protected:
  // There is no element animator to drive in these tests; the slider's effect is read from the
  // value, the pin and the sound.
  void UpdateAnimator(const Platform::Ref<Platform::Animator>&) override {}

 private:
  // Writes entries such as "A Play" into the journal that the Started and Finished events also go
  // to, so one list shows the order of calls and events together.
  void Record(const char* call) { Journal().push_back(Name() + " " + call); }
};

namespace {

using Kind = InstrumentType;

// A second call finds the module by its name and returns, so the type is not registered twice in
// the global registry.
void RegisterLabTestTypes() {
  auto& registry = Base::Reflection::Registry::Global();
  if (registry.FindModule("ChemistryLabTest_Assembly") != nullptr) return;
  auto m = registry.AddModule({.fullName = "ChemistryLabTest_Assembly"});
  m.Class<RecordingInstrument>("Velmoor.App.Chemistry.Testing.RecordingInstrument")
      .Base<LaboratoryInstrumentBase>()
      .DefaultConstructor();
}

// The value is never read. Its initialiser hands the registration function over while the
// program's statics are set up, before a test runs.
[[maybe_unused]] const bool kLabTestTypes = App::Testing::AddShellTestTypes(&RegisterLabTestTypes);

// A reference whose asset is already resolved, as the asset provider leaves it.
template <class T>
Quarn::Engine::AssetReference<T> Resolved(const std::string& path, Platform::Ref<T> asset) {
  Quarn::Engine::AssetReference<T> reference(path);
  // The loader returns the given object at once beside an empty Any, so the path is a mere label
  // here and needs no real file. The lambda holds its own reference to the asset.
  reference.GetCachedOrLoadObject([asset](auto&, const Base::Any&) {
    return std::pair<Base::Any, Platform::Ref<Platform::Object>>(Base::Any(), asset);
  });
  return reference;
}

// A null parent leaves the object outside the laboratory, as AddCustom needs for its templates.
Platform::Ref<RecordingInstrument> MakeInstrument(
    const std::string& name, Kind kind, const Platform::Ref<Platform::Transform>& parent) {
  const auto object = Platform::GameObject::Create(name);
  if (parent) object->Transform()->SetParent(parent, false);
  const auto instrument = object->AddComponent<RecordingInstrument>();
  instrument->Kind = kind;
  return instrument;
}

class ChemistryLabTest : public ChemistryTest {
 protected:
  // The game on the table with these elements completed, and a laboratory with the named
  // standard instruments (the teleport, where named "T", is one).
  void MakeLab(const std::vector<std::int32_t>& completed, const std::vector<std::string>& names) {
    // The game starts once per test. A later call keeps the running game and its progress, so its
    // list of completed elements has no effect then.
    if (!state) {
      Prepare(Saved(completed, false, Copper));
      Start();
    }
    // A fresh laboratory in place of the last one.
    if (lab) Platform::Object::DestroyImmediate(lab->GameObject());
    // The standard instruments were children of the laboratory just destroyed, so the old
    // references go with it.
    instruments.clear();
    // Without this, a second MakeLab in the same test would leave the old subscriptions beside the
    // new ones and journal an event twice.
    started.Dispose();
    finished.Dispose();
    const auto object = Platform::GameObject::Create("Laboratory");
    object->Transform()->SetParent(Root()->Transform(), false);
    lab = object->AddComponent<ChemistryLabInformer>();
    prev = MakeControl("Prev", object);
    next = MakeControl("Next", object);
    nextElement = MakeControl("NextElement", object);
    // The controls are assigned before Init, so the laboratory has them from the start.
    lab->_prevInstrument = prev;
    lab->_nextInstrument = next;
    lab->_nextElement = nextElement;
    for (const std::string& name : names)
      instruments.push_back(
          MakeInstrument(name, name == "T" ? Kind::Teleport : Kind::Battery, object->Transform()));
    // Init picks up the instruments that are already children of the laboratory. One added later
    // needs another Init before it can join the carousel.
    lab->Init(Root());
    started = Root()->InstrumentStarted.Subscribe([](std::int32_t id, Kind kind) {
      Journal().push_back("Started " + std::to_string(id) + " " +
                          std::to_string(static_cast<int>(kind)));
    });
    finished = Root()->InstrumentFinished.Subscribe([](std::int32_t id, Kind kind) {
      Journal().push_back("Finished " + std::to_string(id) + " " +
                          std::to_string(static_cast<int>(kind)));
    });
    // Throws away whatever the setup recorded, so a test's first TakeJournal starts from its own
    // actions.
    TakeJournal();
  }
  void TearDown() override {
    // The subscriptions end before the base fixture goes down, so events raised during its
    // teardown no longer reach the journal.
    started.Dispose();
    finished.Dispose();
    ChemistryTest::TearDown();
  }
  static Platform::Ref<Velmoor::Lib::Util::SimpleDraggableBehaviour> MakeControl(
      const std::string& name, const Platform::Ref<Platform::GameObject>& parent) {
    const auto object = Platform::GameObject::Create(name);
    object->Transform()->SetParent(parent->Transform(), false);
    return object->AddComponent<Velmoor::Lib::Util::SimpleDraggableBehaviour>();
  }
  static void Click(const Platform::Ref<Velmoor::Lib::Util::SimpleDraggableBehaviour>& control) {
    Platform::PointerEventData click{Platform::Ref<Platform::EventSystem>()};
    // The handler is called directly, with no raycast and an empty event system, so a click does
    // not depend on where the control stands on the screen.
    control->OnPointerClick(click);
  }
  // The element's own instruments, made from resolved references.
  void AddCustom(std::int32_t id, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
      const auto prefab = MakeInstrument(name, Kind::Custom, nullptr);
      // The template itself stays inactive; what enters the carousel is a copy of it.
      prefab->GameObject()->SetActive(false);
      templates.push_back(prefab->GameObject());
      // The reference is stored in the level's settings, not in the laboratory, so it outlives a
      // laboratory that MakeLab replaces.
      Level(id)->LevelSettings.CustomInstruments.push_back(
          Resolved<Platform::GameObject>("Assets/Test/" + name + ".prefab", prefab->GameObject()));
    }
  }
  std::vector<std::string> Carousel() const {
    std::vector<std::string> names;
    for (const LabInstrument& each : lab->ActivatedInstruments())
      names.push_back(static_cast<RecordingInstrument*>(each.Instrument)->Name());
    return names;
  }
  // Needs a shown laboratory with a carousel that is not empty, since the current index is used
  // without a check.
  RecordingInstrument& InFocus() const {
    return *static_cast<RecordingInstrument*>(
        lab->ActivatedInstruments()[static_cast<std::size_t>(lab->CurrentInstrumentIndex())]
            .Instrument);
  }

  Platform::Ref<ChemistryLabInformer> lab;
  Platform::Ref<Velmoor::Lib::Util::SimpleDraggableBehaviour> prev, next, nextElement;
  // The standard instruments in the order MakeLab was given their names. Custom copies are not in
  // it, nor is an instrument a test adds by hand.
  std::vector<Platform::Ref<RecordingInstrument>> instruments;
  // The templates have no parent, so destroying a laboratory does not take them along.
  std::vector<Platform::Ref<Platform::GameObject>> templates;
  Base::Subscription started, finished;
};

// Custom instruments go in at the standard count less two, but not below zero. Four standard ones
// give index 2, so X stands between B and C; a single one gives index 0, so X stands before A. The
// arrows show from two instruments up.
TEST_F(ChemistryLabTest, CustomInstrumentsStandBeforeTheLastTwo) {
  struct Case {
    const char* name;
    std::vector<std::string> standard;
    std::vector<std::string> custom;
    std::vector<std::string> carousel;
    bool arrows;
  };
  const std::vector<Case> cases = {
      {"four and one", {"A", "B", "C", "D"}, {"X"}, {"A", "B", "X", "C", "D"}, true},
      {"one and one", {"A"}, {"X"}, {"X", "A"}, true},
      {"one alone", {"A"}, {}, {"A"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MakeLab({Copper}, c.standard);
    // The level belongs to the game that MakeLab starts, and Show reads its settings, so the
    // custom references have to be added between the two.
    AddCustom(Copper, c.custom);
    lab->Show(Copper);
    EXPECT_EQ(Carousel(), c.carousel);
    EXPECT_EQ(prev->GameObject()->ActiveSelf(), c.arrows);
    EXPECT_EQ(next->GameObject()->ActiveSelf(), c.arrows);
    // Placed one width apart, the first in the middle and the only one playing.
    for (std::size_t i = 0; i < lab->ActivatedInstruments().size(); ++i) {
      const auto& component = lab->ActivatedInstruments()[i].Component;
      // With five instruments the places are x = 0, 47, 94, 141 and 188.
      EXPECT_FLOAT_EQ(component->Transform()->Position().x, 47.0f * static_cast<float>(i));
      EXPECT_EQ(component->GameObject()->Transform()->Parent(), lab->Transform());
    }
    // The first instrument plays before Started is raised, and showing the laboratory sends no
    // OnFocused. The type is read from the instrument in focus, because the first is custom in one
    // case and a battery in the others.
    EXPECT_EQ(TakeJournal(),
              (std::vector<std::string>{
                  c.carousel[0] + " Play",
                  "Started 29 " + std::to_string(static_cast<int>(InFocus().Kind))}));
    lab->Hide();
    EXPECT_FALSE(lab->GameObject()->ActiveSelf());
    // The settings stay with the level, so without clearing them the next case would find X in its
    // carousel again.
    Level(Copper)->LevelSettings.CustomInstruments.clear();
  }
}

TEST_F(ChemistryLabTest, AMissingCustomInstrumentIsOneLoggedErrorAndLeftOut) {
  MakeLab({Copper}, {"A"});
  // This reference has a path but no resolved object, unlike those AddCustom makes, so the
  // laboratory finds nothing to copy.
  Level(Copper)->LevelSettings.CustomInstruments.emplace_back("Assets/Test/Nothing.prefab");
  lab->Show(Copper);
  EXPECT_EQ(Carousel(), std::vector<std::string>{"A"});
  EXPECT_EQ(CountLog("a custom instrument of element 29 is missing"), 1);
  EXPECT_TRUE(lab->GameObject()->ActiveSelf());
}

TEST_F(ChemistryLabTest, TheArrowsSlideOneInstrumentAndWrap) {
  MakeLab({Copper}, {"A", "B", "C"});
  lab->Show(Copper);
  // Drops the Play and Started entries that Show made, leaving the journal to the slide.
  TakeJournal();

  Click(next);
  // A second press during the slide changes nothing.
  Click(next);
  Click(prev);
  EXPECT_TRUE(lab->IsChangingInstrument());
  Wait(0.6f);
  EXPECT_FALSE(lab->IsChangingInstrument());
  // B plays before A pauses, so both run for part of the slide; the focus call comes last. The
  // three presses left one set of entries, which shows that two of them were ignored.
  EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"Finished 29 0", "A StartLostFocus", "B Play",
                                                     "Started 29 0", "A Pause", "B OnFocused"}));
  EXPECT_FLOAT_EQ(instruments[0]->Transform()->Position().x, -47.0f);
  EXPECT_FLOAT_EQ(instruments[1]->Transform()->Position().x, 0.0f);

  // From B, two more slides pass C and wrap round to A. Each is waited out, or the second press
  // would be lost.
  Click(next);
  Wait(0.6f);
  Click(next);
  Wait(0.6f);
  EXPECT_EQ(InFocus().Name(), "A");
  TakeJournal();

  // Back from the first: the last, arriving from the left.
  Click(prev);
  Wait(0.6f);
  EXPECT_EQ(InFocus().Name(), "C");
  // Going back moves the row to the right, so A ends one width right of the middle, where a step
  // forward left it at -47.
  EXPECT_FLOAT_EQ(instruments[0]->Transform()->Position().x, 47.0f);
  EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"Finished 29 0", "A StartLostFocus", "C Play",
                                                     "Started 29 0", "A Pause", "C OnFocused"}));
}

TEST_F(ChemistryLabTest, TheArrowsWaitForTheTeleportsReplay) {
  MakeLab({Copper}, {"A", "T"});
  lab->Show(Copper);
  // Opens the experiment over the shown laboratory, the same state that the teleport's replay
  // leads to.
  Root()->CommandShowMiniGame(Copper);
  ASSERT_TRUE(MiniGame());
  Click(next);
  Click(prev);
  EXPECT_FALSE(lab->IsChangingInstrument());
  EXPECT_EQ(InFocus().Name(), "A");
  ClickBack();
  EXPECT_FALSE(MiniGame());
  // The same press works as soon as the experiment is closed; the laboratory does not have to be
  // shown again.
  Click(next);
  EXPECT_TRUE(lab->IsChangingInstrument());
}

TEST_F(ChemistryLabTest, TheInstrumentsHearWhetherTheElementIsCompleted) {
  MakeLab({Copper}, {"A"});
  instruments[0]->Shown = false;
  const auto b = MakeInstrument("B", Kind::Battery, lab->Transform());
  // B was added after MakeLab's Init, so Init runs again to bring it in.
  lab->Init(Root());
  struct Case {
    std::int32_t id;
    bool completed;
  };
  // Bromine is not in the completed list, so B hears false for it. The same laboratory is shown
  // twice, which also checks that the flag is not kept from the earlier visit.
  for (const Case c : {Case{Copper, true}, Case{Bromine, false}}) {
    SCOPED_TRACE(c.id);
    lab->Show(c.id);
    EXPECT_EQ(b->Completed, c.completed);
    EXPECT_EQ(Carousel(), std::vector<std::string>{"B"});
    // Left out: hidden.
    EXPECT_FALSE(instruments[0]->GameObject()->ActiveSelf());
    lab->Hide();
  }
}

TEST_F(ChemistryLabTest, TheNextElementControlFollowsTheTeleport) {
  MakeLab({Copper}, {"A", "T"});
  lab->Show(Copper);
  EXPECT_FALSE(nextElement->GameObject()->ActiveSelf());
  Click(next);
  // The control waits for the slide to end: it is still hidden just after the press, although the
  // teleport is already on its way to the middle.
  EXPECT_FALSE(nextElement->GameObject()->ActiveSelf());
  Wait(0.6f);
  EXPECT_TRUE(nextElement->GameObject()->ActiveSelf());
  // The game state holds this per level, which is how the control can be there on the next visit.
  EXPECT_TRUE(state->IsNextButtonShowed(*Level(Copper)));
  lab->Hide();

  // Remembered for the element on a later visit, away from the teleport.
  lab->Show(Copper);
  EXPECT_EQ(InFocus().Name(), "A");
  EXPECT_TRUE(nextElement->GameObject()->ActiveSelf());
  lab->Hide();

  // Never while every element is completed.
  for (std::int32_t id : {Bromine, Gold, Sodium}) Root()->Game()->SetElementCompleted(id);
  lab->Show(Copper);
  EXPECT_FALSE(nextElement->GameObject()->ActiveSelf());
  lab->HideNextButton();
  EXPECT_FALSE(nextElement->GameObject()->ActiveSelf());
}

TEST_F(ChemistryLabTest, TheStoryOfACompletedElementLowersTheLaboratory) {
  MakeLab({Copper}, {"A"});
  const auto sound = Platform::GameObject::Create("Sound");
  sound->Transform()->SetParent(instruments[0]->Transform(), false);
  sound->AddComponent<Platform::AudioSource>();
  // The laboratory lowers sounds through this component, found on an object below an instrument.
  const auto changer = sound->AddComponent<BlendableVolumeChanger>();
  // 44100 samples at 44100 Hz make a clip of exactly one second, which the wait further down
  // counts on.
  const auto clip = Platform::AudioClip::Create("Story", 44100, 1, 44100);
  // The story goes into the settings of each language, so the test does not depend on the language
  // in use.
  for (auto& localized : Level(Copper)->LevelSettings.LocalizedSettings)
    localized.ElementStorySoundReference =
        Resolved<Platform::AudioClip>("Assets/Test/Story.wav", clip);

  // Not completed: no story.
  lab->Show(Bromine);
  EXPECT_FALSE(lab->IsStoryPlaying());
  lab->Hide();

  lab->Show(Copper);
  ASSERT_TRUE(lab->IsStoryPlaying());
  // Stops the test before index 1 is read if the story has not added its own volume beside the
  // first one.
  ASSERT_GE(changer->Volumes().size(), 2u);
  // The volume is down right after Show, with no frame stepped; the way back up is a blend and
  // takes time.
  EXPECT_FLOAT_EQ(changer->Volumes()[1], 0.3f);
  // The clip (1 s), a second more, then the blend back over a second.
  Wait(0.5f + 1.0f + 1.0f + 1.2f);
  EXPECT_FALSE(lab->IsStoryPlaying());
  EXPECT_FLOAT_EQ(changer->Volumes()[1], 1.0f);

  // Stopped early: the blend stays where it was.
  lab->ReplayStory();
  EXPECT_TRUE(lab->IsStoryPlaying());
  lab->Hide();
  EXPECT_FALSE(lab->IsStoryPlaying());
  EXPECT_FLOAT_EQ(changer->Volumes()[1], 0.3f);
}

TEST_F(ChemistryLabTest, AnElementWithoutLocalizedSettingsHasNoNameAndNoStory) {
  // Gold is completed too, so a missing story cannot be put down to the element's progress.
  MakeLab({Copper, Gold}, {"A"});
  lab->_titleText = Platform::GameObject::Create("Title")->AddComponent<Platform::RichTextWorld>();
  lab->_titleText->Transform()->SetParent(lab->Transform(), false);
  lab->Show(Copper);
  EXPECT_EQ(lab->_titleText->Text(), "Copper");
  lab->Hide();

  // Gold has no name and no story in any language: an empty title, and the story button does
  // nothing.
  lab->Show(Gold);
  EXPECT_EQ(lab->_titleText->Text(), "");
  EXPECT_FALSE(lab->IsStoryPlaying());
  lab->ReplayStory();
  EXPECT_FALSE(lab->IsStoryPlaying());
}

// A collider 4 wide around x = 0 spans -2 to 2, so the value is (x + 2) / 4, held between 0 and 1.
// At x = 3 that gives 1.25, cut to 1, and the pin stops at the right edge, 2.
TEST_F(ChemistryLabTest, TheSliderFollowsTheColliderAndClicksAtBorders) {
  MakeLab({Copper}, {"A"});
  lab->Show(Copper);
  RecordingInstrument& a = *instruments[0];
  const auto collider = a.GameObject()->AddComponent<Platform::BoxCollider2D>();
  collider->SetSize(Platform::Vector2(4.0f, 1.0f));
  const auto pin = Platform::GameObject::Create("Pin");
  pin->Transform()->SetParent(a.Transform(), false);
  a.Pin = pin->Transform();
  a.BoxCollider2D = collider;
  struct Case {
    float x;
    float value;
    float pin;
  };
  for (const Case c : {Case{-2.0f, 0.0f, -2.0f}, Case{0.0f, 0.5f, 0.0f}, Case{3.0f, 1.0f, 2.0f}}) {
    SCOPED_TRACE(c.x);
    a.UpdatePosition(Platform::Vector3(c.x, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(a.Value(), c.value);
    EXPECT_FLOAT_EQ(pin->Transform()->Position().x, c.pin);
  }

  const auto source = a.GameObject()->AddComponent<Platform::AudioSource>();
  a.RangeChangedAudioSource = source;
  a.RangeChangeSound = Platform::AudioClip::Create("Click", 441, 1, 44100);
  a.RangeBorders = {0.3f, 0.6f};
  struct Step {
    const char* name;
    float from, to;
    bool click;
  };
  // A click needs a border strictly between the two values, in either direction. From 0.7 to 0.5
  // the step passes 0.6 and clicks; from 0.2 to 0.3 it ends on a border and does not.
  const std::vector<Step> steps = {
      {"across both", 0.2f, 0.7f, true},   {"onto a border", 0.2f, 0.3f, false},
      {"off a border", 0.3f, 0.4f, false}, {"backwards across", 0.7f, 0.5f, true},
      {"between", 0.35f, 0.55f, false},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    // A click left playing by the case before would make a silent step look like a loud one.
    source->Stop();
    a.CheckRangeChange(s.from, s.to);
    EXPECT_EQ(source->IsPlaying(), s.click);
  }
}

TEST_F(ChemistryLabTest, TheOwnSoundFadesWithDistanceAndValue) {
  MakeLab({Copper}, {"A"});
  lab->Show(Copper);
  RecordingInstrument& a = *instruments[0];
  const auto collider = a.GameObject()->AddComponent<Platform::BoxCollider2D>();
  collider->SetSize(Platform::Vector2(1.0f, 1.0f));
  a.BoxCollider2D = collider;
  struct Case {
    float x;
    float value;
    float volume;
  };
  // The volumes fit the product of two parts. Distance gives 1 - |x| / 20, never below 0, so 10
  // units to either side halve the sound. The value gives 0 at 0 and otherwise 0.3 + 0.7 * value,
  // so 0.01 gives 0.307.
  const std::vector<Case> cases = {
      {0.0f, 0.0f, 0.0f},  {40.0f, 0.0f, 0.0f},  {0.0f, 0.01f, 0.307f}, {0.0f, 1.0f, 1.0f},
      {10.0f, 1.0f, 0.5f}, {-10.0f, 1.0f, 0.5f}, {20.0f, 1.0f, 0.0f},   {47.0f, 1.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + " " + std::to_string(c.value));
    // With a duration of 0 the instrument is in place at once, so the collider's edge used next is
    // the new one.
    a.Move(Platform::Vector3(c.x, 0.0f, 0.0f), 0.0f);
    // The collider moves with it: the value is set from its own left edge.
    a.UpdatePosition(Platform::Vector3(c.x - 0.5f + c.value, 0.0f, 0.0f));
    EXPECT_NEAR(a.SoundVolume(), c.volume, 1e-3f);
  }
  // A tweened move fades on the way.
  a.Move(Platform::Vector3(0.0f, 0.0f, 0.0f), 0.0f);
  a.Move(Platform::Vector3(20.0f, 0.0f, 0.0f), 0.5f);
  Wait(0.6f);
  // The distance part alone is checked here: 20 units away it has reached 0, and the wait of 0.6 s
  // outlasts the move of 0.5 s.
  EXPECT_FLOAT_EQ(a.VolumeMultiplyer, 0.0f);
}

TEST_F(ChemistryLabTest, ASecondTouchNeverMovesTheSlider) {
  MakeLab({Copper}, {"A"});
  lab->Show(Copper);
  RecordingInstrument& a = *instruments[0];
  const auto collider = a.GameObject()->AddComponent<Platform::BoxCollider2D>();
  collider->SetSize(Platform::Vector2(4.0f, 1.0f));
  a.BoxCollider2D = collider;
  Platform::PointerEventData touch{Platform::Ref<Platform::EventSystem>()};
  touch.SetPointerId(1);
  // Far to the right of the collider: a touch that counted would push the slider to its end, so a
  // value still at 0 shows that pointer 1 was ignored.
  touch.SetPosition(Platform::Vector2(100000.0f, 0.0f));
  a.OnPointerDown(touch);
  EXPECT_FLOAT_EQ(a.Value(), 0.0f);
}

}  // namespace
}  // namespace Velmoor::App::Chemistry::Testing
