#include "english/speech/auth/RSAKeyUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Base64.h"
#include "base/Errors.h"
#include "english/speech/auth/JwtRs256.h"
#include "tests/english/speech/auth/TestKeys.h"

namespace Velmoor::App::Wordvale::Testing {
namespace {

std::string WithCrLf(std::string text) {
  std::string out;
  for (const char c : text) {
    if (c == '\n')
      out += "\r\n\r\n";  // blank lines between them too
    else
      out += c;
  }
  return out;
}

TEST(RSAKeyUtilsTest, PkcsOneAndEightKeysInAnyLineEndingSignWithRs256) {
  const TestKeys& keys = TestKeys::Get();
  const std::string oneLine =
      "-----BEGIN PRIVATE KEY-----\n" + PemBody(keys.rsaPkcs8) + "\n-----END PRIVATE KEY-----";
  const struct {
    const char* name;
    std::string pem;
  } cases[] = {{"PKCS#1", keys.rsaPkcs1},
               {"PKCS#8", keys.rsaPkcs8},
               {"PKCS#1, CRLF and blank lines", WithCrLf(keys.rsaPkcs1)},
               {"PKCS#8 on one line", oneLine}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const RsaPrivateKey key = RSAKeyUtils::GetRsaPrivateKeyFromPem(c.pem);
    ASSERT_FALSE(key.IsEmpty());
    const std::vector<std::uint8_t> signature = key.SignSha256("header.claims");
    EXPECT_EQ(signature.size(), 256u);
    EXPECT_TRUE(keys.VerifyRs256("header.claims", signature));
    EXPECT_FALSE(keys.VerifyRs256("header.claimz", signature));
  }
}

TEST(RSAKeyUtilsTest, OtherTextIsRefusedWithoutQuotingIt) {
  const TestKeys& keys = TestKeys::Get();
  const std::string body = PemBody(keys.rsaPkcs8);
  const struct {
    const char* name;
    std::string pem;
    const char* reason;
  } cases[] = {
      {"empty", "", "not PEM text"},
      {"markers only", "-----BEGIN PRIVATE KEY-----\n-----END PRIVATE KEY-----\n", "not PEM text"},
      {"no markers", body, "not PEM text"},
      {"not Base64", "-----BEGIN PRIVATE KEY-----\n" + body + "!\n-----END PRIVATE KEY-----",
       "not Base64"},
      {"cut short",
       "-----BEGIN PRIVATE KEY-----\n" + body.substr(0, 400) + "\n-----END PRIVATE KEY-----",
       "neither a PKCS#1 nor a PKCS#8 key"},
      {"encrypted", keys.rsaEncryptedPkcs8, "neither a PKCS#1 nor a PKCS#8 key"},
      {"elliptic curve", keys.ecPkcs8, "not an RSA key"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      RSAKeyUtils::GetRsaPrivateKeyFromPem(c.pem);
      ADD_FAILURE() << "accepted";
    } catch (const Base::CryptographicException& error) {
      const std::string message = error.what();
      EXPECT_NE(message.find(c.reason), std::string::npos) << message;
      EXPECT_EQ(message.find(body.substr(64, 32)), std::string::npos) << message;
    }
  }
}

TEST(RSAKeyUtilsTest, AnEmptyKeySignsNothing) {
  EXPECT_THROW(RsaPrivateKey().SignSha256("x"), Base::InvalidOperationException);
}

TEST(JwtRs256Test, HeaderAndClaimsInTheirOrderThenTheSignatureOverBoth) {
  const TestKeys& keys = TestKeys::Get();
  nlohmann::ordered_json claims;
  claims["iss"] = "a@b.example";
  claims["aud"] = "https://token.example/x?y=1";
  claims["exp"] = 20;
  const std::string token =
      JwtRs256::Sign(claims, RSAKeyUtils::GetRsaPrivateKeyFromPem(keys.rsaPkcs1));
  const std::size_t first = token.find('.');
  const std::size_t second = token.find('.', first + 1);
  ASSERT_NE(second, std::string::npos);
  EXPECT_EQ(token.find_first_of("+/=", 0), std::string::npos) << "Base64url without padding";
  auto text = [](std::string_view part) {
    const std::vector<std::uint8_t> bytes = Base::Base64::DecodeUrl(part);
    return std::string(bytes.begin(), bytes.end());
  };
  EXPECT_EQ(text(token.substr(0, first)), R"({"alg":"RS256","typ":"JWT"})");
  EXPECT_EQ(text(token.substr(first + 1, second - first - 1)),
            R"({"iss":"a@b.example","aud":"https://token.example/x?y=1","exp":20})");
  EXPECT_TRUE(
      keys.VerifyRs256(token.substr(0, second), Base::Base64::DecodeUrl(token.substr(second + 1))));
}

}  // namespace
}  // namespace Velmoor::App::Wordvale::Testing
