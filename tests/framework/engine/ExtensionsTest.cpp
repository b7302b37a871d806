#include "framework/engine/Extensions.h"

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "base/Errors.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/engine/Time.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ParticleSystemRenderer.h"
#include "platform/render/SortingLayer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/events/PointerEventData.h"
#include "tests/framework/engine/EngineKitTest.h"

namespace Velmoor::Lib::Extensions {
namespace {

using Platform::GameObject;
using Platform::Ref;
using Item = std::pair<std::string, int>;

int Key(const Item& item) { return item.second; }

TEST(ExtensionsSequences, MinByAndMaxByKeepTheFirstOfEqualKeys) {
  const std::vector<Item> lows{{"a", 3}, {"b", 1}, {"c", 1}};
  EXPECT_EQ(Extensions::MinBy(lows, Key).first, "b");
  const std::vector<Item> highs{{"a", 1}, {"b", 3}, {"c", 3}};
  EXPECT_EQ(Extensions::MaxBy(highs, Key).first, "b");
  // A comparer that reverses the order turns MinBy into a maximum.
  EXPECT_EQ(Extensions::MinBy(highs, Key, [](int x, int y) { return y - x; }).first, "b");
  const std::vector<Item> empty;
  for (auto call : {+[](const std::vector<Item>& s) { Extensions::MinBy(s, Key); },
                    +[](const std::vector<Item>& s) { Extensions::MaxBy(s, Key); }}) {
    try {
      call(empty);
      ADD_FAILURE() << "no error";
    } catch (const Base::InvalidOperationException& e) {
      EXPECT_STREQ(e.what(), "Sequence contains no elements");
    }
  }
  EXPECT_THROW(Extensions::MinBy(lows, static_cast<int (*)(const Item&)>(nullptr)),
               Base::ArgumentNullException);
}

TEST(ExtensionsSequences, UniquenessAndRepeatedKeys) {
  const auto key = [](int v) { return v; };
  EXPECT_TRUE(Extensions::Unique(std::vector<int>{}, key));
  EXPECT_TRUE(Extensions::Unique(std::vector<int>{1, 2, 3}, key));
  EXPECT_FALSE(Extensions::Unique(std::vector<int>{1, 2, 1}, key));

  std::vector<int> repeated;
  Extensions::ForEachNonUnique(std::vector<int>{2, 1, 2, 1, 3}, key,
                               [&](int k) { repeated.push_back(k); });
  EXPECT_EQ(repeated, (std::vector<int>{2, 1}));
  EXPECT_THROW(Extensions::ForEachNonUnique(std::vector<int>{1}, key, Base::Action<int>()),
               Base::ArgumentNullException);

  std::vector<std::shared_ptr<int>> list;
  Extensions::AddIfNotNull(list, std::shared_ptr<int>());
  EXPECT_TRUE(list.empty());
  Extensions::AddIfNotNull(list, std::make_shared<int>(1));
  EXPECT_EQ(list.size(), 1u);
  std::vector<int> values;
  Extensions::AddIfNotNull(values, 0);  // a value is always added
  EXPECT_EQ(values.size(), 1u);
}

TEST(ExtensionsTexts, AllIndexesOfCountsOverlaps) {
  EXPECT_EQ(Extensions::AllIndexesOf("abcabc", "bc", StringComparison::Ordinal),
            (std::vector<int>{1, 4}));
  EXPECT_EQ(Extensions::AllIndexesOf("aaa", "aa", StringComparison::Ordinal),
            (std::vector<int>{0, 1}));
  EXPECT_EQ(Extensions::AllIndexesOf("xAbab", "ab", StringComparison::OrdinalIgnoreCase),
            (std::vector<int>{1, 3}));
  EXPECT_EQ(Extensions::AllIndexesOf("ёжёж", "ж", StringComparison::Ordinal),
            (std::vector<int>{1, 3}));  // in characters, not bytes
  try {
    Extensions::AllIndexesOf("abc", "", StringComparison::Ordinal);
    ADD_FAILURE() << "no error";
  } catch (const Base::ArgumentException& e) {
    EXPECT_EQ(e.ParamName(), "value");
    EXPECT_NE(std::string(e.what()).find("The string to find should not be empty."),
              std::string::npos);
  }
  EXPECT_EQ(Extensions::ToVector3(2), Platform::Vector3(2, 2, 2));
}

class ExtensionsTest : public Quarn::EngineTests::EngineKitTest {};

TEST_F(ExtensionsTest, SortingOrdersAreRebasedAndReturned) {
  Platform::SortingLayer::Define({"Default", "Front"});
  auto root = CreateObject("root");
  std::vector<Ref<Platform::SpriteRenderer>> renderers;
  for (int order : {5, 7, 10}) {
    auto child = CreateObject("r" + std::to_string(order), root->Transform());
    auto renderer = child->AddComponent<Platform::SpriteRenderer>();
    renderer->SetSortingOrder(order);
    renderers.push_back(renderer);
  }
  renderers[1]->GameObject()->SetActive(false);  // inactive ones count too
  const auto old = Extensions::SetSortingOrderRecursivelyWithOffset(root, "Front", 100);
  ASSERT_TRUE(old.has_value());
  EXPECT_EQ(renderers[0]->SortingOrder(), 100);
  EXPECT_EQ(renderers[1]->SortingOrder(), 102);
  EXPECT_EQ(renderers[2]->SortingOrder(), 105);
  EXPECT_EQ(old->size(), 3u);
  EXPECT_EQ(old->at(Ref<Platform::Renderer>(renderers[0])), 5);
  EXPECT_EQ(old->at(Ref<Platform::Renderer>(renderers[1])), 7);
  EXPECT_EQ(old->at(Ref<Platform::Renderer>(renderers[2])), 10);
  EXPECT_EQ(renderers[2]->SortingLayerName(), "Front");
  EXPECT_FALSE(Extensions::SetSortingOrderRecursivelyWithOffset(nullptr, "Front", 1));
  EXPECT_TRUE(
      Extensions::SetSortingOrderRecursivelyWithOffset(CreateObject("bare"), "X", 1)->empty());

  Extensions::SetLayerRecursively(root, 5);
  EXPECT_EQ(renderers[1]->GameObject()->Layer(), 5);
  Extensions::SetLayerRecursively(nullptr, 5);
}

TEST_F(ExtensionsTest, BoundsNeedARendererLeft) {
  auto root = CreateObject("root");
  root->AddComponent<Platform::ParticleSystem>();
  root->AddComponent<Platform::ParticleSystemRenderer>();
  EXPECT_NO_THROW(Extensions::GetBounds(root, true));
  try {
    Extensions::GetBounds(root, true, false);
    ADD_FAILURE() << "no error";
  } catch (const Base::NotSupportedException& e) {
    EXPECT_STREQ(e.what(), "Невозможно определить размеры, т.к. нет ни одного Render'а");
  }
  root->SetTag("Ignore");
  EXPECT_THROW(Extensions::GetBounds(root, true, true, "Ignore"), Base::NotSupportedException);
  EXPECT_THROW(Extensions::GetBounds(nullptr, true), Base::ArgumentNullException);
}

TEST_F(ExtensionsTest, FullNamesScenesAndSearches) {
  auto root = CreateObject("Root");
  auto child = CreateObject("Child", root->Transform());
  auto grandchild = CreateObject("Leaf", child->Transform());
  EXPECT_EQ(Extensions::GetFullName(root), "/Root");
  EXPECT_EQ(Extensions::GetFullName(grandchild), "/Root/Child/Leaf");
  child->SetActive(false);
  const auto marker = grandchild->AddComponent<Quarn::EngineTests::Marker>();
  EXPECT_EQ(Extensions::TryFindInScene<Quarn::EngineTests::Marker>(root->Scene()), marker);
  EXPECT_FALSE(Extensions::TryFindInScene<Quarn::EngineTests::Other>(root->Scene()));
  EXPECT_FALSE(Extensions::GetLoadedScnes().empty());
}

TEST_F(ExtensionsTest, GuardedAnimatorSettersNeedAnActiveEnabledAnimator) {
  const auto controller = Platform::AnimatorController::FromJson(
      nlohmann::json::parse(R"({"parameters": [{"name": "Happy", "type": "Bool"},
                                               {"name": "Speed", "type": "Float"}],
                               "layers": [{"name": "Base Layer",
                                           "states": [{"name": "Idle"}]}]})"),
      "Cat");
  auto root = CreateObject("root");
  auto child = CreateObject("child", root->Transform());
  auto animator = child->AddComponent<Platform::Animator>();
  animator->SetRuntimeAnimatorController(controller);
  animator->SetKeepAnimatorStateOnDisable(true);
  const int happy = Platform::Animator::StringToHash("Happy");

  EXPECT_TRUE(Extensions::ContainsParam(animator, "Happy"));
  EXPECT_FALSE(Extensions::ContainsParam(animator, "Sad"));
  EXPECT_TRUE(Extensions::TrySetBool(animator, happy, true));
  EXPECT_TRUE(animator->GetBool("Happy"));
  EXPECT_FALSE(Extensions::TrySetBool(animator, Platform::Animator::StringToHash("Sad"), true));
  EXPECT_TRUE(Extensions::TrySetFloat(animator, "Speed", 2.0f));

  animator->SetEnabled(false);
  EXPECT_FALSE(Extensions::TrySetBool(animator, happy, false));
  EXPECT_TRUE(animator->GetBool("Happy"));
  animator->SetEnabled(true);
  root->SetActive(false);
  EXPECT_FALSE(Extensions::TrySetBool(animator, happy, false));
  // The children's setter does not ask whether the animator is active.
  Extensions::SetAnimatorParameterInChildren(root, "Happy", false);
  EXPECT_FALSE(animator->GetBool("Happy"));
}

TEST_F(ExtensionsTest, EventTriggerHandlersAssignNewEntriesOrJoinTheFirst) {
  auto trigger = CreateObject("t")->AddComponent<Platform::EventTrigger>();
  int calls = 0;
  const auto handler = [&](std::shared_ptr<Platform::PointerEventData>) { ++calls; };
  Extensions::AssignEventHandler<Platform::PointerEventData>(
      trigger, Platform::EventTriggerType::PointerDown, handler);
  Extensions::AssignEventHandler<Platform::PointerEventData>(
      trigger, Platform::EventTriggerType::PointerDown, handler);
  EXPECT_EQ(trigger->Triggers().size(), 2u);

  auto joined = CreateObject("j")->AddComponent<Platform::EventTrigger>();
  Extensions::JoinEventHandler<Platform::PointerEventData>(
      joined, Platform::EventTriggerType::PointerUp, handler);
  Extensions::JoinEventHandler<Platform::PointerEventData>(
      joined, Platform::EventTriggerType::PointerUp, handler);
  ASSERT_EQ(joined->Triggers().size(), 1u);
  joined->Triggers()[0].callback.Invoke(std::make_shared<Platform::PointerEventData>(nullptr));
  EXPECT_EQ(calls, 2);
  EXPECT_THROW(
      joined->Triggers()[0].callback.Invoke(std::make_shared<Platform::BaseEventData>(nullptr)),
      Base::InvalidCastException);

  Platform::Object::DestroyImmediate(trigger);
  EXPECT_EQ(Extensions::AssignEventHandler<Platform::PointerEventData>(
                trigger, Platform::EventTriggerType::PointerDown, handler),
            nullptr);
}

TEST_F(ExtensionsTest, DelayedInvokeRunsInRealTimeAndNotForADestroyedOwner) {
  Platform::InspectorEvent<> event;
  int invoked = 0, after = 0;
  event.AddListener([&] { ++invoked; });
  Platform::Time::SetTimeScale(0);
  Extensions::DelayedInvoke(&event, 0.5f, [&] { ++after; });
  StepSeconds(0.6f);
  EXPECT_EQ(invoked, 1);
  EXPECT_EQ(after, 1);

  auto owner = CreateObject("owner");
  Extensions::DelayedInvoke(&event, 0.5f, {}, owner);
  Platform::Object::Destroy(owner);
  StepSeconds(0.6f);
  EXPECT_EQ(invoked, 1);
  EXPECT_THROW(Extensions::DelayedInvoke(nullptr, 1.0f), Base::ArgumentNullException);
}

}  // namespace
}  // namespace Velmoor::Lib::Extensions
