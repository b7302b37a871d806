/*
 * Holds the parts of the helper that are not templates: stopping a rival task, attaching a
 * canceller, and the curve maths. The curves are pure functions of time, so the same arguments
 * give the same value. The zig-zag curves share SegmentOf, which splits the overall time into
 * count equal parts, while the Fluct pair is built on a cosine.
 */
#include "framework/core/tasks/TaskHelper.h"

#include <cmath>
#include <typeinfo>

#include "framework/core/tasks/ConditionalTaskCancellerTask.h"
#include "platform/engine/Random.h"
#include "platform/engine/math/Mathf.h"

namespace Reo {

namespace {

using Platform::Mathf;

struct Segment {
  float s;  // segment start time
  float e;  // segment end time
  float t;  // position inside the segment
  std::int64_t index;
};

// With count 4, time 0.75 and overallTime 2, p is 0.375 and b is 1.5, so index is 1, the segment
// runs from 0.5 to 1.0 and t is 0.5.
Segment SegmentOf(float count, float time, float overallTime) {
  const float p = Mathf::Clamp01(time / overallTime);
  const float b = p * count;
  Segment segment;
  segment.index = static_cast<std::int64_t>(std::floor(b));
  segment.s = std::floor(b) / count * overallTime;
  segment.e = std::ceil(b) / count * overallTime;
  segment.t = (time - segment.s) / (segment.e - segment.s);
  return segment;
}

}  // namespace

void TaskHelper::StopFirstOfKindWithTarget(TaskHost& host, const TaskRef& task) {
  const auto* targetable = task.As<ITargetableTask>();
  if (targetable == nullptr) return;
  const Base::Any target = targetable->TaskTarget();
  for (std::size_t i = 0; i < host.Tasks().size(); ++i) {
    TaskRef listed = host.Tasks()[i];
    ITask* other = listed.Get();
    // The dynamic types must be identical; a subclass of the task's kind does not match.
    if (other == nullptr || typeid(*other) != typeid(*task.Get())) continue;
    const auto* otherTargetable = dynamic_cast<ITargetableTask*>(other);
    if (otherTargetable == nullptr || !SameContext(otherTargetable->TaskTarget(), target)) continue;
    other->Stop(true);
    // The stopped task keeps its slot until the host's update pass removes it.
    return;
  }
}

TaskRef TaskHelper::CancelIf(
    const TaskRef& task,
    Base::Func<bool, ConditionalTaskCancellerTask&, const Base::Any&> condition,
    const Base::Any& context, TaskEndEvent::Handler onEnd) {
  Platform::Ref<ConditionalTaskCancellerTask> canceller =
      Task::New<ConditionalTaskCancellerTask>(true);
  // The canceller is configured before StartTask, because its _onStart can run inside that call.
  canceller->SetContext(context);
  canceller->SetCondition(std::move(condition));
  canceller->SetTask(task);
  TaskHost::Main().StartTask(canceller);
  if (onEnd) canceller->End().Subscribe(std::move(onEnd));
  return task;
}

std::int32_t TaskHelper::GetLinearValue(std::int32_t min, std::int32_t max, float current) {
  // For min 10, max 15 and current 0.5 the product is 2.5, which rounds to 2 and gives 12.
  const float product = static_cast<float>(max - min) * current;
  return min + static_cast<std::int32_t>(std::nearbyint(product));
}

float TaskHelper::GetLinearValue(float min, float max, float current) {
  return (max - min) * current + min;
}

Platform::Vector3 TaskHelper::GetRandomAplitude(float amp) {
  const float r = Platform::Random::Range(-amp, amp);
  return Platform::Vector3(r, 0.0f, r > 0.0f ? amp - r : r - amp);
}

float TaskHelper::GetNormalizedValue(float value, float overall) {
  return Mathf::Clamp01(value / overall);
}

float TaskHelper::GetJumpAmpInSegmentTime(float count, float time, float overallTime) {
  const Segment segment = SegmentOf(count, time, overallTime);
  return (Mathf::Clamp01(segment.t) - 0.5f) * 2.0f;
}

float TaskHelper::Linear(float a, float count, float time, float overallTime) {
  const float p = Mathf::Clamp01(time / overallTime);
  if (p <= 0.0f) return 0.0f;
  const Segment segment = SegmentOf(count, time, overallTime);
  const float c = Mathf::Clamp01(segment.t);
  // Even segments rise from -a0 to a1 and odd ones fall from a0 to -a1, so neighbours meet at the
  // same value. With a 8, count 4, time 0.75 and overallTime 2, segment 1 has a0 6, a1 4 and c
  // 0.5, giving 6 - 10 * 0.5 = 1.
  const float a0 = a * (1.0f - Mathf::Clamp01(segment.s / overallTime));
  const float a1 = a * (1.0f - Mathf::Clamp01(segment.e / overallTime));
  if (segment.index % 2 == 0) return -a0 + (a0 + a1) * c;
  return a0 + (-a1 - a0) * c;
}

// f counts half swings per unit of time. With a 10, att 4.605, f 2 and time 0.5 the envelope is
// about 0.1 and the cosine is -1, giving about -1.
float TaskHelper::Fluct(float a, float att, float time, float f) {
  return std::exp(-att * time) * a * std::cos(time * f * Pi);
}

float TaskHelper::FluctSignedMagnitudeNormalized(float time, float f) {
  return std::cos(time * f * Pi);
}

}  // namespace Reo
