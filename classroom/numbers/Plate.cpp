/*
 * Switches between one whole-plate picture and two half-plate pictures according to which halves
 * are visible. SetInfo joins the plate when the opposite half is already visible, PartBeginDrag
 * and SetPartUnvisible split it, and PartEndDrag joins it again by sending the half's stored info
 * back through SetInfo. No drag state is kept here: the visibility of the halves decides each
 * case.
 */
#include "classroom/numbers/Plate.h"

#include "framework/core/logging/LogUtil.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/text/RichTextWorld.h"

namespace Velmoor::App::Classroom {

const Platform::Ref<PlatePart>& Plate::Half(PlatePart::Side side) const {
  const auto& half = side == PlatePart::Side::Left ? _left : _right;
  if (!half) Quarn::LogUtil::LogError(*this, Name() + ": a plate half is missing");
  return half;
}

const Platform::Ref<PlatePart>& Plate::OtherHalf(PlatePart::Side side) const {
  return side == PlatePart::Side::Left ? _right : _left;
}

bool Plate::OtherVisible(PlatePart::Side side) const {
  const auto& other = OtherHalf(side);
  return other && other->Visible();
}

void Plate::SetWholePlateShown(bool shown) {
  if (_plate) _plate->SetEnabled(shown);
}

void Plate::SetInfo(const std::shared_ptr<PlatePart::Info>& info) {
  if (!info) {
    Quarn::LogUtil::LogError(*this, Name() + ": no plate info to show");
    return;
  }
  const auto& half = Half(info->Side);
  if (!half) return;
  half->SetVisible(true);
  // From PartEndDrag, info refers to this half's own stored pointer; the half takes its parameter
  // by value, so info->Side can still be read below.
  half->SetInfo(info);
  if (OtherVisible(info->Side)) {
    SetWholePlateShown(true);
    half->SetPlatePartVisible(false);
    // OtherVisible returned true, so the other half is known to exist and needs no check.
    OtherHalf(info->Side)->SetPlatePartVisible(false);
  } else {
    half->SetPlatePartVisible(true);
  }
}

void Plate::PartBeginDrag(PlatePart::Side side) {
  if (!OtherVisible(side)) return;
  SetWholePlateShown(false);
  if (const auto& half = Half(side)) half->SetPlatePartVisible(true);
  OtherHalf(side)->SetPlatePartVisible(true);
}

void Plate::PartEndDrag(PlatePart::Side side) {
  if (const auto& half = Half(side)) SetInfo(half->CurrentInfo());
}

void Plate::SetPartUnvisible(PlatePart::Side side) {
  if (const auto& half = Half(side)) half->SetVisible(false);
  if (!OtherVisible(side)) return;
  SetWholePlateShown(false);
  OtherHalf(side)->SetPlatePartVisible(true);
}

// The half-plate renderers keep their enabled state here; SetInfo sets it afresh when a half comes
// back.
void Plate::Reset() {
  SetWholePlateShown(false);
  if (_left) _left->SetVisible(false);
  if (_right) _right->SetVisible(false);
  SetPlus(false);
}

bool Plate::Plus() const { return _plus && _plus->Enabled(); }

void Plate::SetPlus(bool shown) {
  if (_plus) _plus->SetEnabled(shown);
}

}  // namespace Velmoor::App::Classroom
