/*
 * Turns a service-account file into ready credentials: Read fetches the text and Parse checks it
 * and fills the fields. Both either return a complete object or throw, so no half-filled one
 * reaches the caller. The key is decoded here as well, so a malformed one fails at loading and not
 * at the first signature.
 */
#include "english/speech/auth/ServiceAccountCredentials.h"

#include <nlohmann/json.hpp>

#include "base/Errors.h"
#include "base/File.h"
#include "english/speech/auth/RSAKeyUtils.h"

namespace Velmoor::App::Wordvale {

namespace {

std::string RequiredCredentialText(const nlohmann::json& document, const char* name) {
  const auto member = document.find(name);
  // The order matters: the iterator must be valid before its type is tested, and get_ref throws on
  // anything but a string.
  if (member == document.end() || !member->is_string() ||
      member->get_ref<const std::string&>().empty())
    throw Base::FormatException(std::string("The credentials have no \"") + name + "\" text.");
  return member->get<std::string>();
}

}  // namespace

ServiceAccountCredentials ServiceAccountCredentials::Parse(std::string_view json) {
  // Without exceptions: the parser's own messages quote the text around the fault.
  const nlohmann::json document = nlohmann::json::parse(json, nullptr, false);
  // Bad syntax yields a discarded value. Valid JSON such as [1] parses well and needs the second
  // test.
  if (document.is_discarded() || !document.is_object())
    throw Base::FormatException("The credentials are not a JSON object.");
  ServiceAccountCredentials credentials;
  credentials.clientEmail = RequiredCredentialText(document, "client_email");
  credentials.privateKey =
      RSAKeyUtils::GetRsaPrivateKeyFromPem(RequiredCredentialText(document, "private_key"));
  const auto project = document.find("project_id");
  // An optional member that is absent or not a string leaves its field empty without an error.
  if (project != document.end() && project->is_string())
    credentials.projectId = project->get<std::string>();
  const auto tokenUri = document.find("token_uri");
  if (tokenUri != document.end() && tokenUri->is_string())
    credentials.tokenUri = tokenUri->get<std::string>();
  return credentials;
}

ServiceAccountCredentials ServiceAccountCredentials::Read(const std::filesystem::path& file) {
  const std::optional<std::string> text = Base::File::ReadAllText(file);
  // Missing text is an error, but an empty file gets past this test and is refused by Parse.
  if (!text) throw Base::IOException("The credentials file " + file.string() + " cannot be read.");
  return Parse(*text);
}

}  // namespace Velmoor::App::Wordvale
