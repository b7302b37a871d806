#pragma once
// GCC 12 at -O2 reports out-of-bounds copies inside std::string concatenations that cannot
// happen (its known false positive, GCC bug 105651). These bracket the statements it flags, so
// the warnings stay on everywhere else.

#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#define FUNVALE_GCC12_STRING_BOUNDS_BEGIN                          \
  _Pragma("GCC diagnostic push")                                   \
  _Pragma("GCC diagnostic ignored \"-Warray-bounds\"")             \
  _Pragma("GCC diagnostic ignored \"-Wstringop-overflow\"")
#define FUNVALE_GCC12_STRING_BOUNDS_END _Pragma("GCC diagnostic pop")
#else
#define FUNVALE_GCC12_STRING_BOUNDS_BEGIN
#define FUNVALE_GCC12_STRING_BOUNDS_END
#endif
