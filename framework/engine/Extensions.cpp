/*
 * Applies bulk changes and queries to engine objects, animators, renderers and strings, keeping no
 * state of its own between calls. The subtree operations share one pattern: fetch the components
 * of a kind from the object and its descendants, then read or change them in turn. The animator
 * setters that report success all pass through one gate before they touch the animator. The fade
 * and the delayed event differ from the rest in that they hand closures to the tween library,
 * which run after the call has returned, so what those closures capture must outlast it.
 */
#include "framework/engine/Extensions.h"

#include <climits>

#include "base/Text.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystemRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/tween/Tweens.h"

namespace Velmoor::Lib::Extensions {

using Platform::Animator;
using Platform::GameObject;
using Platform::Ref;
using Platform::Renderer;

namespace {

// Scans the parameter list linearly by hash. Without a kind, a parameter of whatever type matches;
// with one, both hash and type must agree.
bool HasParameter(const Ref<Animator>& animator, int hash,
                  std::optional<Platform::AnimatorControllerParameterType> kind = {}) {
  for (const auto& p : animator->Parameters()) {
    if (p.nameHash == hash && (!kind || p.type == *kind)) return true;
  }
  return false;
}

// The gate for the TrySet methods. The order of the tests matters: the null test guards the member
// call after it, and the parameter scan, the costliest part, runs last.
bool CanSet(const Ref<Animator>& animator, int hash,
            Platform::AnimatorControllerParameterType kind) {
  return animator && animator->IsActiveAndEnabled() && HasParameter(animator, hash, kind);
}

}  // namespace

std::vector<Platform::Scene> Extensions::GetLoadedScnes() {
  std::vector<Platform::Scene> scenes;
  const int count = Platform::SceneManager::SceneCount();
  scenes.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) scenes.push_back(Platform::SceneManager::GetSceneAt(i));
  return scenes;
}

// Builds the path from the object upwards, putting each parent's name in front. For Gun under Hand
// under Player it goes from "/Gun" to "/Hand/Gun" to "/Player/Hand/Gun", and the walk stops at the
// root, whose parent is null.
std::string Extensions::GetFullName(const Ref<GameObject>& object) {
  std::string path = "/" + object->Name();
  for (Ref<Platform::Transform> t = object->Transform()->Parent(); t; t = t->Parent()) {
    path.insert(0, "/" + t->Name());
  }
  return path;
}

void Extensions::SetLayerRecursively(const Ref<GameObject>& go, int layerIndex) {
  if (!go) return;
  // Layers belong to objects, not components, so transforms serve here only as a way to reach each
  // object in the subtree.
  for (const auto& t : go->GetComponentsInChildren<Platform::Transform>(true)) {
    t->GameObject()->SetLayer(layerIndex);
  }
}

// ---- animators ----------------------------------------------------------------------------------

bool Extensions::ContainsParam(const Ref<Animator>& animator, std::string_view paramName) {
  for (const auto& p : animator->Parameters()) {
    if (p.name == paramName) return true;
  }
  return false;
}

// Passes no kind, so true says only that the hash exists; it does not promise that a setter of a
// given type will succeed.
bool Extensions::ContainsParam(const Ref<Animator>& animator, int paramNameHash) {
  return HasParameter(animator, paramNameHash);
}

bool Extensions::TrySetFloat(const Ref<Animator>& animator, std::string_view paramName,
                             float value) {
  return TrySetFloat(animator, Animator::StringToHash(paramName), value);
}

// A parameter with this hash but another type gives false and leaves the animator unchanged.
bool Extensions::TrySetFloat(const Ref<Animator>& animator, int paramNameHash, float value) {
  if (!CanSet(animator, paramNameHash, Platform::AnimatorControllerParameterType::Float)) {
    return false;
  }
  animator->SetFloat(paramNameHash, value);
  return true;
}

bool Extensions::TrySetTrigger(const Ref<Animator>& animator, int paramNameHash) {
  if (!CanSet(animator, paramNameHash, Platform::AnimatorControllerParameterType::Trigger)) {
    return false;
  }
  animator->SetTrigger(paramNameHash);
  return true;
}

bool Extensions::TrySetBool(const Ref<Animator>& animator, int paramNameHash, bool value) {
  if (!CanSet(animator, paramNameHash, Platform::AnimatorControllerParameterType::Bool)) {
    return false;
  }
  animator->SetBool(paramNameHash, value);
  return true;
}

bool Extensions::IsPlayingStateLessThan(const Ref<Animator>& animator, std::string_view stateName,
                                        float maxNormalizedTime) {
  const Platform::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
  // The limit is inclusive: with a limit of 0.5, a time of exactly 0.5 still gives true.
  return state.IsName(stateName) && state.NormalizedTime() <= maxNormalizedTime;
}

void Extensions::SetAnimatorParameterInChildren(const Ref<GameObject>& go,
                                                std::string_view parameterName, bool value) {
  for (const auto& animator : go->GetComponentsInChildren<Animator>(true)) {
    if (ContainsParam(animator, parameterName)) animator->SetBool(parameterName, value);
  }
}

void Extensions::SetAnimatorTriggerInChildren(const Ref<GameObject>& go,
                                              std::string_view triggerName) {
  for (const auto& animator : go->GetComponentsInChildren<Animator>(true)) {
    if (ContainsParam(animator, triggerName)) animator->SetTrigger(triggerName);
  }
}

// ---- renderers ----------------------------------------------------------------------------------

void Extensions::SetSortingLayerRecursively(const Ref<GameObject>& go, int sortingLayerNumber) {
  if (!go) return;
  for (const auto& r : go->GetComponentsInChildren<Renderer>(true)) {
    r->SetSortingLayerID(sortingLayerNumber);
  }
}

// Gives all the renderers the same order, so their order relative to one another is lost. Use the
// WithOffset variant to keep it.
void Extensions::SetSortingOrderRecursively(const Ref<GameObject>& go, int sortingLayerNumber,
                                            int sortingOrder) {
  if (!go) return;
  for (const auto& r : go->GetComponentsInChildren<Renderer>(true)) {
    r->SetSortingLayerID(sortingLayerNumber);
    r->SetSortingOrder(sortingOrder);
  }
}

std::optional<std::unordered_map<Ref<Renderer>, int>>
Extensions::SetSortingOrderRecursivelyWithOffset(const Ref<GameObject>& go,
                                                 std::string_view sortingLayerName,
                                                 int baseSortingOrder) {
  if (!go) return std::nullopt;
  const auto renderers = go->GetComponentsInChildren<Renderer>(true);
  std::unordered_map<Ref<Renderer>, int> oldOrders;
  int lowest = INT_MAX;
  // The minimum needs its own pass, since it must be known before the first order is rewritten.
  // With no renderers, lowest stays INT_MAX but is never used, as the next loop does not run
  // either.
  for (const auto& r : renderers) lowest = std::min(lowest, r->SortingOrder());
  for (const auto& r : renderers) {
    // Must come before the setters below, or the map would hold the new order and could not
    // restore the old one.
    oldOrders.emplace(r, r->SortingOrder());
    r->SetSortingLayerName(std::string(sortingLayerName));
    // Keeps the gaps between renderers. Orders 3, 5 and 9 with a base of 100 have a lowest of 3
    // and become 100, 102 and 106.
    r->SetSortingOrder(baseSortingOrder + r->SortingOrder() - lowest);
  }
  return oldOrders;
}

Platform::Bounds Extensions::GetBounds(const Ref<GameObject>& go, bool includeInactive,
                                       bool includeParticleRenderers,
                                       std::optional<std::string_view> notIncludeWithTag) {
  if (!go) throw Base::ArgumentNullException("go");
  // Stays empty until a renderer passes the filters, and that one seeds the box. Starting from a
  // default box could pull in a point no renderer covers: spans 4 to 6 and 9 to 10 on an axis must
  // give 4 to 10, not 0 to 10.
  std::optional<Platform::Bounds> bounds;
  for (const auto& r : go->GetComponentsInChildren<Renderer>(includeInactive)) {
    if (!includeParticleRenderers && r.As<Platform::ParticleSystemRenderer>()) continue;
    if (notIncludeWithTag && r->CompareTag(*notIncludeWithTag)) continue;
    if (bounds) {
      bounds->Encapsulate(r->Bounds());
    } else {
      bounds = r->Bounds();
    }
  }
  if (!bounds) {
    throw Base::NotSupportedException("Невозможно определить размеры, т.к. нет ни одного Render'а");
  }
  return *bounds;
}

Platform::Sequence Extensions::DoFadeRenderer(const Ref<GameObject>& go, float from, float to,
                                              float time) {
  const auto renderers = go->GetComponentsInChildren<Renderer>();
  // Callers must be ready for a null sequence here.
  if (renderers.empty()) return nullptr;
  Platform::Sequence sequence = Platform::Tweens::Sequence();
  for (const Ref<Renderer>& r : renderers) {
    // Join starts each tween alongside the others instead of after them. The closure holds its own
    // copy of the handle because the renderer list is gone once this method returns.
    sequence.Join(Platform::Tweens::To(
        [r](float v) {
          // Tested on every step, since a renderer may be destroyed while the fade runs. Alpha
          // stays 1, so v changes brightness, from black at 0 to white at 1, not transparency.
          if (r) r->Material()->SetColor("_Color", Platform::Color(v, v, v, 1.0f));
        },
        from, to, time));
  }
  return sequence;
}

// ---- events, texts and values -------------------------------------------------------------------

void Extensions::DelayedInvoke(Platform::InspectorEvent<>* engineEvent, float delay,
                               Base::Action<> callBack, Ref<Platform::Object> owner) {
  if (engineEvent == nullptr) throw Base::ArgumentNullException("engineEvent");
  Platform::Tween call = Platform::Tweens::DelayedCall(
      delay,
      [engineEvent, callBack = std::move(callBack)] {
        engineEvent->Invoke();
        if (callBack) callBack();
      },
      true);
  // The closure holds a bare pointer to the event. Without an owner, nothing here cancels the
  // call, so the caller must keep the event alive until the delay has passed.
  if (owner) call.SetTarget(owner);
}

std::vector<int> Extensions::AllIndexesOf(std::string_view source, std::string_view value,
                                          StringComparison comparisonType) {
  if (value.empty()) {
    // An empty value has no meaningful positions to report, so it is refused before the search.
    throw Base::ArgumentException("The string to find should not be empty.", "value");
  }
  const bool ignoreCase = comparisonType == StringComparison::CurrentCultureIgnoreCase ||
                          comparisonType == StringComparison::InvariantCultureIgnoreCase ||
                          comparisonType == StringComparison::OrdinalIgnoreCase;
  std::vector<int> indexes;
  std::size_t start = 0;
  while (start < source.size()) {
    // The search sees only the rest of the text, so its result is relative to start, which is
    // added back below.
    const std::size_t found = Base::Text::IndexOf(source.substr(start), value, ignoreCase);
    if (found == std::string_view::npos) break;
    const std::size_t at = start + found;
    // Searching works on UTF-8 bytes but callers get UTF-16 indexes. In "éa" the "a" is at byte 2
    // and is reported as 1, because "é" takes two bytes but one unit.
    indexes.push_back(static_cast<int>(Base::Text::ByteOffsetToUtf16Index(source, at)));
    // The next search starts one character (one code point) later.
    std::size_t next = at + 1;
    // Bytes of the form 10xxxxxx continue a character, so they are skipped to keep the next
    // substring from starting inside one. Moving on by one character, not by the length of value,
    // is what finds overlaps: "aa" in "aaa" gives 0 and 1.
    while (next < source.size() && (static_cast<unsigned char>(source[next]) & 0xC0) == 0x80) {
      ++next;
    }
    start = next;
  }
  return indexes;
}

}  // namespace Velmoor::Lib::Extensions
