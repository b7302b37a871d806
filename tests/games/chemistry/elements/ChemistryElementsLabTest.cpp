// The three shipped water instruments in the real laboratory: each visit makes one copy in the
// carousel before the last two, and closing the laboratory destroys it, so visits never pile
// copies up (the fluorine water too).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/Any.h"
#include "base/reflection/Builder.h"
#include "base/reflection/Registry.h"
#include "framework/engine/assets/AssetReference.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "games/chemistry/ChemistryLevel.h"
#include "games/chemistry/elements/CalciumWaterChemistryMiniGame.h"
#include "games/chemistry/elements/FluorineWaterChemistryMiniGame.h"
#include "games/chemistry/elements/NatriumWaterChemistryMiniGame.h"
#include "games/chemistry/flow/ChemistryRootInformer.h"
#include "games/chemistry/lab/ChemistryLabInformer.h"
#include "games/chemistry/lab/LaboratoryInstrumentBase.h"
#include "platform/assets/AssetBundle.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/events/PointerEventData.h"
#include "tests/games/chemistry/ChemistryFixture.h"
#include "tests/shell/app/ShellAppTest.h"

namespace Velmoor::App::Chemistry::ElementsLabTesting {

// A standard instrument of the carousel that is always shown and does nothing else.
class StandingInstrument final : public LaboratoryInstrumentBase {
 public:
  StandingInstrument() = default;
  Chemistry::InstrumentType InstrumentType() const override {
    // The carousel holds two of these, both reporting Battery, so an instrument that reports
    // Custom must have come from the level's settings.
    return Chemistry::InstrumentType::Battery;
  }

 protected:
  void UpdateAnimator(const Platform::Ref<Platform::Animator>&) override {}
};

namespace {

using Platform::Ref;

// Adds the module once per process: the lookup by name makes a second call return early instead of
// adding the same module and class twice.
void RegisterElementsLabTestTypes() {
  auto& registry = Base::Reflection::Registry::Global();
  if (registry.FindModule("ChemistryElementsLabTest_Assembly") != nullptr) return;
  auto m = registry.AddModule({.fullName = "ChemistryElementsLabTest_Assembly"});
  m.Class<StandingInstrument>("Velmoor.App.Chemistry.ElementsLabTesting.StandingInstrument")
      .Base<LaboratoryInstrumentBase>()
      .DefaultConstructor();
}

// The bool is never read. It exists so that its initialiser hands over the registration function
// while static objects are being set up, before any test runs.
[[maybe_unused]] const bool kElementsLabTestTypes =
    App::Testing::AddShellTestTypes(&RegisterElementsLabTestTypes);

class ElementsInLabTest : public Testing::ChemistryTest {
 protected:
  void TearDown() override {
    for (const auto& bundle : bundles_)
      if (bundle) bundle->Unload(true);
    Testing::ChemistryTest::TearDown();
  }

  // The shipped instrument template, from its packed bundle.
  Ref<Platform::GameObject> Template(const std::string& bundle, const std::string& file) {
    // The files carry a suffix after the bundle name, so the folder is searched instead of opening
    // a fixed path.
    for (const auto& entry : std::filesystem::directory_iterator(
             std::filesystem::path(FUNVALE_PACKED_CONTENT_DIR) / "Bundles")) {
      const std::string name = entry.path().filename().string();
      // rfind with position 0 is a "starts with" test. The underscore closes the name:
      // "chemistry-content-level-na_" cannot match a longer name that merely begins with the same
      // letters.
      if (name.rfind(bundle + "_", 0) != 0 || name.find(".bundle") == std::string::npos) continue;
      const auto loaded = Platform::AssetBundle::LoadFromFile(entry.path());
      if (!loaded) return nullptr;
      // Kept until TearDown, because the template must stay loaded while the laboratory makes
      // copies of it.
      bundles_.push_back(loaded);
      return loaded->LoadAsset<Platform::GameObject>("Assets/AssetBundle/Chemistry/" + file);
    }
    // No match gives null, as a failed load does; the test stops on either with its ASSERT_TRUE.
    return nullptr;
  }

  // A laboratory on the root screen with two stand-in instruments; the element's own instrument
  // is the template.
  void MakeLab(std::int32_t element, const Ref<Platform::GameObject>& instrument) {
    const auto object = Platform::GameObject::Create("Laboratory");
    object->Transform()->SetParent(Root()->Transform(), false);
    lab = object->AddComponent<ChemistryLabInformer>();
    for (const char* name : {"Battery", "Teleport"}) {
      const auto stand = Platform::GameObject::Create(name);
      stand->Transform()->SetParent(object->Transform(), false);
      stand->AddComponent<StandingInstrument>();
    }
    lab->Init(Root());
    Quarn::Engine::AssetReference<Platform::GameObject> reference("Assets/Test/Instrument.prefab");
    // The loader hands back the template that is already in memory, so nothing has to exist under
    // the path given above.
    reference.GetCachedOrLoadObject([instrument](auto&, const Base::Any&) {
      return std::pair<Base::Any, Ref<Platform::Object>>(Base::Any(), instrument);
    });
    // Replaces the whole list, so the level has one custom instrument however often MakeLab has
    // run. With the two standing ones the carousel comes to three.
    Level(element)->LevelSettings.CustomInstruments = {reference};
  }

  Ref<ChemistryLabInformer> lab;

 private:
  std::vector<Ref<Platform::AssetBundle>> bundles_;
};

template <class Instrument>
int Copies() {
  return static_cast<int>(Platform::Object::FindObjectsOfType<Instrument>(true).size());
}

TEST_F(ElementsInLabTest, EachVisitHasOneCopyAndClosingDestroysIt) {
  PrepareShipped(Saved({Copper, Sodium}, false, Copper));
  Start();
  struct Case {
    const char *bundle, *file;
    // A pointer to the matching Copies instantiation lets one loop body count three different
    // classes.
    int (*copies)();
  };
  for (const Case c : {Case{"chemistry-content-level-f", "Instruments/FluorineWater.prefab",
                            &Copies<FluorineWaterChemistryMiniGame>},
                       Case{"chemistry-content-level-na", "Instruments/SodiumWater.prefab",
                            &Copies<NatriumWaterChemistryMiniGame>},
                       Case{"chemistry-content-level-ca", "Instruments/CalciumWater.prefab",
                            &Copies<CalciumWaterChemistryMiniGame>}}) {
    SCOPED_TRACE(c.file);
    const auto instrument = Template(c.bundle, c.file);
    ASSERT_TRUE(instrument);
    MakeLab(Sodium, instrument);
    // The template may be counted too, so the checks compare against this number and not against
    // zero.
    const int templates = c.copies();
    // The second visit is what shows a leak: a copy left over from the first would make the count
    // templates + 2.
    for (int visit = 0; visit < 2; ++visit) {
      lab->Show(Sodium);
      Wait(0.5f);
      // Stops the test here if the list is short, since the next line indexes it. Two standing
      // instruments plus one custom give three, and "before the last two" is then index 3 - 1 - 2
      // = 0.
      ASSERT_EQ(lab->ActivatedInstruments().size(), 3u);
      EXPECT_EQ(lab->ActivatedInstruments()[0].Instrument->InstrumentType(), InstrumentType::Custom)
          << "before the last two";
      EXPECT_EQ(c.copies(), templates + 1);
      // Moves the carousel on before closing, so the copy must also be destroyed when the carousel
      // has left its opening place.
      lab->OnNextInstrumentClicked(*std::make_shared<Platform::PointerEventData>(nullptr));
      Wait(0.6f);
      lab->Hide();
      Wait(0.1f);
      EXPECT_EQ(c.copies(), templates) << "closed, the copy is gone";
    }
    // Each case builds its own laboratory, so this one is removed at once and is not there beside
    // the next.
    Platform::Object::DestroyImmediate(lab->GameObject());
  }
}

}  // namespace
}  // namespace Velmoor::App::Chemistry::ElementsLabTesting
