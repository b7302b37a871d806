/*
 * Converts language codes to names and service tags, and names back to codes, through one table
 * indexed by the numeric value of the code.
 */
#include "english/speech/LanguageCode.h"

#include <algorithm>

namespace Velmoor::App::Wordvale {

namespace {

// Position carries the meaning: the entry at index i must name the enumerator whose value is i. A
// name inserted in the middle without the same change in the enum shifts every later code. Too few
// entries still compile and leave empty names at the end.
constexpr std::array<std::string_view, kLanguageCodeCount> kLanguageCodeNames = {
    "af_ZA",
    "am_ET",
    "hy_AM",
    "az_AZ",
    "id_ID",
    "ms_MY",
    "bn_BD",
    "bn_IN",
    "ca_ES",
    "cs_CZ",
    "da_DK",
    "de_DE",
    "en_AU",
    "en_CA",
    "en_GH",
    "en_GB",
    "en_IN",
    "en_IE",
    "en_KE",
    "en_NZ",
    "en_NG",
    "en_PH",
    "en_ZA",
    "en_TZ",
    "en_US",
    "es_AR",
    "es_BO",
    "es_CL",
    "es_CO",
    "es_CR",
    "es_EC",
    "es_SV",
    "es_ES",
    "es_US",
    "es_GT",
    "es_HN",
    "es_MX",
    "es_NI",
    "es_PA",
    "es_PY",
    "es_PE",
    "es_PR",
    "es_DO",
    "es_UY",
    "es_VE",
    "eu_ES",
    "fil_PH",
    "fr_CA",
    "fr_FR",
    "gl_ES",
    "ka_GE",
    "gu_IN",
    "hr_HR",
    "zu_ZA",
    "is_IS",
    "it_IT",
    "jv_ID",
    "kn_IN",
    "km_KH",
    "lo_LA",
    "lv_LV",
    "lt_LT",
    "hu_HU",
    "ml_IN",
    "mr_IN",
    "nl_NL",
    "ne_NP",
    "nb_NO",
    "pl_PL",
    "pt_BR",
    "pt_PT",
    "ro_RO",
    "si_LK",
    "sk_SK",
    "sl_SI",
    "su_ID",
    "sw_TZ",
    "sw_KE",
    "fi_FI",
    "sv_SE",
    "ta_IN",
    "ta_SG",
    "ta_LK",
    "ta_MY",
    "te_IN",
    "vi_VN",
    "tr_TR",
    "ur_PK",
    "ur_IN",
    "el_GR",
    "bg_BG",
    "ru_RU",
    "sr_RS",
    "he_IL",
    "ar_IL",
    "ar_JO",
    "ar_AE",
    "ar_BH",
    "ar_DZ",
    "ar_SA",
    "ar_IQ",
    "ar_KW",
    "ar_MA",
    "ar_TN",
    "ar_OM",
    "ar_PS",
    "ar_QA",
    "ar_LB",
    "ar_EG",
    "fa_IR",
    "hi_IN",
    "th_TH",
    "ko_KR",
    "cmn_Hant_TW",
    "yue_Hant_HK",
    "ja_JP",
    "cmn_Hans_HK",
    "cmn_Hans_CN",
};

}  // namespace

std::string_view ToString(LanguageCode code) {
  // A negative value turns into a huge unsigned index, so the one comparison below catches both
  // ends and gives an empty view.
  const auto index = static_cast<std::size_t>(code);
  return index < kLanguageCodeNames.size() ? kLanguageCodeNames[index] : std::string_view{};
}

std::string ToServiceTag(LanguageCode code) {
  std::string tag(ToString(code));
  std::replace(tag.begin(), tag.end(), '_', '-');
  return tag;
}

std::optional<LanguageCode> ParseLanguageCode(std::string_view name) {
  const auto found = std::find(kLanguageCodeNames.begin(), kLanguageCodeNames.end(), name);
  // Matching is exact: "en_US" is found, the tag form "en-US" is not. The empty check keeps an
  // unfilled table slot from matching an empty name.
  if (found == kLanguageCodeNames.end() || name.empty()) return std::nullopt;
  return static_cast<LanguageCode>(found - kLanguageCodeNames.begin());
}

}  // namespace Velmoor::App::Wordvale
