/*
 * Writes the number as decimal text; when the text is missing it logs an error but still stores
 * the number, so CurrentNumber() agrees with the Changed event.
 */
#include "classroom/numbers/TextNumber.h"

#include <limits>
#include <string>

#include "framework/core/logging/LogUtil.h"
#include "platform/ui/text/RichTextWorld.h"

namespace Velmoor::App::Classroom {

std::int32_t TextNumber::_minValue() const { return std::numeric_limits<std::int32_t>::min(); }

void TextNumber::SetNumber(std::int32_t value) {
  if (_text)
    _text->SetText(std::to_string(value));
  else
    Quarn::LogUtil::LogError(*this, Name() + ": the number's text is missing");
  NumberBase::SetNumber(value);
}

}  // namespace Velmoor::App::Classroom
