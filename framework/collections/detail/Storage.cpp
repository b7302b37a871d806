/*
 * Holds the throwing half of the index checks in Storage.h.
 */
#include "framework/collections/detail/Storage.h"

namespace Quarn::Collections::detail {

void ThrowIndexOutOfRange() { throw Base::IndexOutOfRangeException(); }

}  // namespace Quarn::Collections::detail
