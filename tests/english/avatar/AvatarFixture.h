/*
 * Gives each avatar test a fresh engine, an asset provider and an empty description, then lets it
 * add what it needs. A test first fills the description, the stored maps and the user properties,
 * then calls MakeLayer(), and builds an avatar with its controller last. The customization model
 * reaches the fixture through callbacks that read the members when called, so a test steers it by
 * changing a member and raising playerChanged. TearDown runs the other way round, and a derived
 * fixture must drop its controller before calling it.
 */
#pragma once
// The avatar's tests on the headless engine: a "WQK" layer with the game's storage file, the event
// proxy and a customization model whose neighbours are the fixture's (a player level, its change
// event, the English record's user properties, a count of scheduled sends), assets by path in a
// small provider, and an avatar built in code the way the template is: a root with the hierarchy
// and the pointer proxy, a "RobotModel" with its animators and sorting group, the "cat_head" and
// "cat_body" parts with "_DetailColor" materials, mesh markers and slots.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/reflection/Registry.h"
#include "english/WordvaleGameTypes.h"
#include "english/avatar/AvatarDescription.h"
#include "english/avatar/AvatarHierarchy.h"
#include "english/avatar/AvatarPartChangers.h"
#include "english/avatar/CustomizationModel.h"
#include "english/state/WordvaleGameState.h"
#include "framework/core/services/ServiceBase.h"
#include "framework/core/services/ServiceContainer.h"
#include "framework/engine/assets/IAssetProviderService.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "framework/storage/FileStorageService.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/Shader.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/testing/EngineTest.h"
#include "shell/app/EngineEventProxy.h"
#include "shell/backend/account/UserDataBase.h"

namespace Velmoor::App::Wordvale::Testing {

// Assets by their reference's path, else from the bundle when one is given.
class PathAssetProvider final : public Quarn::Service::ServiceBase,
                                public virtual Quarn::Engine::IAssetProviderService {
 public:
  // std::less<> lets find() take a string_view without building a std::string for each lookup.
  std::map<std::string, Platform::Ref<Platform::Object>, std::less<>> Assets;
  // Empty unless a test sets it. It is asked after Assets, so an entry there hides the bundle's
  // asset of the same path.
  Platform::Ref<Platform::AssetBundle> Bundle;

  Platform::Ref<Platform::Object> Get(const Quarn::Engine::AssetReference<>& reference) override {
    return Find(reference.Path());
  }
  // The wanted type is ignored here and in the lookups below: the caller gets whatever object is
  // listed under the path, so a test must list one of the right type.
  Platform::Ref<Platform::Object> GetAsset(Quarn::Engine::AssetReference<>& reference,
                                           const Base::Reflection::Type*) override {
    return Find(reference.Path());
  }
  // Answers as GetAsset() does, since both give null for an unknown path.
  Platform::Ref<Platform::Object> GetAssetOrNull(Quarn::Engine::AssetReference<>& reference,
                                                 const Base::Reflection::Type*) override {
    return Find(reference.Path());
  }
  Platform::Ref<Platform::Object> GetFromPath(std::string_view path,
                                              const Base::Reflection::Type*) override {
    return Find(path);
  }

 private:
  Platform::Ref<Platform::Object> Find(std::string_view path) const {
    const auto found = Assets.find(path);
    if (found != Assets.end()) return found->second;
    // Contains() is asked first, so a path that is in neither place gives null without a load
    // being tried.
    return Bundle && Bundle->Contains(path)
               ? Bundle->LoadAsset(path, Base::Reflection::TypeOf<Platform::Object>())
               : nullptr;
  }
};

class AvatarFixture : public Platform::Testing::EngineTest {
 protected:
  static constexpr std::string_view kLayer = WordvaleGameState::WordvaleLayerName;

  void SetUp() override {
    EngineTest::SetUp();
    RegisterWordvaleGameTypes(Base::Reflection::Registry::Global());
    assets = std::make_shared<PathAssetProvider>();
    // The provider lives in "Permanent" and not in the game's layer, so a test can dispose of that
    // layer and make it again while assets stay available.
    Quarn::Service::ServiceContainer::Add<Quarn::Engine::IAssetProviderService>("Permanent",
                                                                                assets);
    description = Platform::ScriptableObject::CreateInstance<AvatarDescription>();
    // Item() and MakeAvatar() both use this category, so it has to exist before either is called.
    description->PartsCustomizations =
        Platform::ScriptableObject::CreateInstance<AvatarPartCategory>();
    properties = std::make_shared<Rarerar::Account::UserProperties>();
  }

  void TearDown() override {
    // Not every test makes the layer, hence the flag. The game's layer goes before "Permanent", so
    // its services can still reach the assets while they are disposed of.
    if (layerMade) Quarn::Service::ServiceContainer::Dispose(kLayer);
    Quarn::Service::ServiceContainer::Dispose("Permanent");
    EngineTest::TearDown();
  }

  // The "WQK" layer: storage, event proxy, customization model; initialised.
  void MakeLayer() {
    using Quarn::Service::ServiceContainer;
    // Tests that prepare stored values write a file of this same name before calling MakeLayer();
    // with another name here their values would not be found.
    storage =
        std::make_shared<Code::Lib::Quarn::Storage::FileStorageService>("wordvale-settings.json");
    ServiceContainer::Add(kLayer, storage);
    ServiceContainer::Add(kLayer, std::make_shared<EngineEventProxy>());
    // The callbacks capture the fixture and look at its members at each call. A description or a
    // set of properties put in place after SetUp is therefore the one the model sees.
    CustomizationModelNeighbours neighbours;
    neighbours.Description = [this] { return description; };
    neighbours.PlayerLevel = [this] { return level; };
    neighbours.SubscribePlayerModelChanged = [this](Base::Action<> handler) {
      // Hands the subscription back to the model, whose handler then runs on
      // playerChanged.Raise().
      return playerChanged.Subscribe(std::move(handler));
    };
    neighbours.ResetPlayer = [this] { ++playerResets; };
    neighbours.UserProperties = [this] { return properties; };
    // Counts the request instead of sending anything, so a test can tell how often the model
    // wanted to send.
    neighbours.ScheduleUserPropertiesUpdate = [this] { ++scheduledSends; };
    model = std::make_shared<CustomizationModel>(std::move(neighbours));
    ServiceContainer::Add(kLayer, model);
    // Set before the initialisation, so TearDown disposes of the layer even if that throws.
    layerMade = true;
    // The model takes up the stored maps and the server copies here, so both must be prepared
    // before; values set later are not what it starts from.
    ServiceContainer::InitializeLayer(kLayer);
  }

  // An item of the part kind, listed in the category; its changers are given as they are.
  Platform::Ref<AvatarPartDescription> Item(
      const std::string& name, AvatarPart part,
      std::vector<Platform::Ref<Platform::ScriptableObject>> changers = {}) {
    auto item = Platform::ScriptableObject::CreateInstance<AvatarPartDescription>();
    // The asset's name is also the item's PartName(), unless a test sets _customName.
    item->SetName(name);
    item->_part = part;
    item->_logic.SetItems(std::move(changers));
    // A copy of the list is extended and then written back: pushing into the copy alone would not
    // change the category.
    auto items = description->PartsCustomizations->Items();
    items.push_back(item);
    description->PartsCustomizations->SetItems(std::move(items));
    return item;
  }

  static Platform::Ref<Platform::Material> DetailMaterial(const std::string& name) {
    // The shader carries "_DetailColor", the colour whose alpha shows the dirt. A new material is
    // made on each call, so a fade on one part cannot colour another.
    auto material = Platform::Material::Create(Platform::Shader::Find("Wordvale/Avatar"));
    material->SetName(name);
    return material;
  }

  // The avatar's controller: every parameter of the vocabulary, "SadnessVariant" only when asked,
  // and the teeth-cleaning state reached by the "Tap" trigger and left by "Swipe".
  static Platform::Ref<Platform::AnimatorController> Controller(bool sadness) {
    nlohmann::json parameters = nlohmann::json::array();
    // A trigger is used up by the transition it causes, while the flags below keep their value
    // until they are set again. As Bools, "Tap" and "Swipe" would send the animator back and forth
    // between its two states.
    for (const char* trigger : {"Tap", "Swipe", "Shake", "Sad", "Answer"})
      parameters.push_back({{"name", trigger}, {"type", "Trigger"}});
    for (const char* flag : {"Talk", "Listening", "Thinking", "Seating", "DirtyTooth",
                             "IdleVariantEnabled", "SleepStart", "SleepStop"})
      parameters.push_back({{"name", flag}, {"type", "Bool"}});
    for (const char* number : {"AnswerVariant", "EatState", "UnderWaterVariant"})
      parameters.push_back({{"name", number}, {"type", "Int"}});
    if (sadness) parameters.push_back({{"name", "SadnessVariant"}, {"type", "Int"}});
    // In these initialiser lists, a list made up wholly of pairs that begin with a string becomes
    // a JSON object, and any other list an array. The extra braces around layers, states,
    // transitions and conditions are what makes each an array, even with one element.
    const nlohmann::json document = {
        {"name", "Avatar"},
        {"parameters", parameters},
        {"layers",
         {{{"name", "Base Layer"},
           {"defaultState", "Idle"},
           {"states",
            {{{"name", "Idle"},
              {"transitions",
               {{{"to", "TeethCleaning"},
                 {"conditions", {{{"mode", "If"}, {"parameter", "Tap"}}}}}}}},
             {{"name", "TeethCleaning"},
              {"transitions",
               {{{"to", "Idle"},
                 {"conditions", {{{"mode", "If"}, {"parameter", "Swipe"}}}}}}}}}}}}}};
    return Platform::AnimatorController::FromJson(document, "Avatar");
  }

  // The avatar as the template builds it.
  Platform::Ref<Platform::GameObject> MakeAvatar(bool secondAnimator = true) {
    auto root = CreateObject("Avatar");
    // Kept inactive while it is put together, so its components start at SetActive(true) below,
    // when the hierarchy's fields are already filled.
    root->SetActive(false);
    auto hierarchy = root->AddComponent<AvatarHierarchy>();
    hierarchy->PointerEvent =
        root->AddComponent<Quarn::Components::Events::PointerEventProxyComponent>();
    auto model = CreateObject("RobotModel", root->Transform());
    model->AddComponent<Platform::SortingGroup>();
    auto animator = model->AddComponent<Platform::Animator>();
    animator->SetRuntimeAnimatorController(Controller(true));
    // The same animator is the emotion animator and the first in the list, so a trigger sent to
    // all animators also reaches the one with the watched state.
    hierarchy->EmotionAnimator = animator;
    hierarchy->Animators.push_back(animator);
    // The second animator lacks "SadnessVariant", which lets a test check that a parameter is
    // skipped where it is unknown.
    if (secondAnimator) {
      auto other = CreateObject("Face", model->Transform())->AddComponent<Platform::Animator>();
      other->SetRuntimeAnimatorController(Controller(false));
      hierarchy->Animators.push_back(other);
    }
    hierarchy->ModelRoot = model->Transform();
    // The category is shared, not copied, so an item added later through Item() is seen by the
    // avatar as well.
    hierarchy->PartsCustomizations = description->PartsCustomizations;
    for (const auto& [name, part] : std::vector<std::pair<std::string, AvatarPart>>{
             {"cat_body", AvatarPart::Body}, {"cat_head", AvatarPart::Head}}) {
      auto object = CreateObject(name, model->Transform());
      auto renderer = object->AddComponent<Platform::SpriteRenderer>();
      renderer->SetSharedMaterial(DetailMaterial(name));
      // The marker gives the mesh its part kind; the object's name is for lookups by the tests and
      // the controller.
      object->AddComponent<AvatarCustomPartMeshBehaviour>()->_part = part;
    }
    auto head = model->Transform()->Find("cat_head");
    // The slot hangs below the head, two levels under the model root. Changers look for it as
    // "Hat", GetBone() as "HatSlot".
    CreateObject("HatSlot", head)->AddComponent<AvatarCustomPartSlotBehaviour>()->_slotName = "Hat";
    root->SetActive(true);
    return root;
  }

  static float DetailAlpha(const Platform::Ref<Platform::GameObject>& part) {
    const auto renderer = part->GetComponent<Platform::SpriteRenderer>();
    // Materials() gives the renderer's own instances, where a fade on this part shows. An alpha of
    // 0 is clean and 1 is fully dirty.
    return renderer->Materials().at(0)->GetColor("_DetailColor").a;
  }

  std::shared_ptr<PathAssetProvider> assets;
  std::shared_ptr<Code::Lib::Quarn::Storage::FileStorageService> storage;
  std::shared_ptr<CustomizationModel> model;
  Platform::Ref<AvatarDescription> description;
  std::shared_ptr<Rarerar::Account::UserProperties> properties;
  // Stands for a change of the player. Setting level alone does not tell the model anything;
  // raising this makes it look again.
  Base::Event<> playerChanged;
  std::int32_t level = 1;
  int playerResets = 0;
  int scheduledSends = 0;
  bool layerMade = false;
};

}  // namespace Velmoor::App::Wordvale::Testing
