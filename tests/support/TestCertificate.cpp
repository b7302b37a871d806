/*
 * Makes a throwaway certificate authority and a server certificate signed by it, then writes both
 * certificates and the server's key as PEM files. Make drives the helpers in a fixed order, since
 * the authority's certificate and key must exist before the server's can be signed. OpenSSL
 * objects and files sit in owning pointers, so a failed Check, which throws, still releases them.
 */
#include "tests/support/TestCertificate.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>

namespace Platform::Testing {

namespace {

// One overload per handle type lets Owned serve them all; unique_ptr skips the deleter on null, so
// fclose never sees a null file.
struct Deleter {
  void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
  void operator()(X509* certificate) const { X509_free(certificate); }
  void operator()(std::FILE* file) const { std::fclose(file); }
};
template <class T>
using Owned = std::unique_ptr<T, Deleter>;

void Check(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(std::string("TestCertificate: ") + what);
}

Owned<EVP_PKEY> NewKey() {
  Owned<EVP_PKEY> key(EVP_EC_gen("P-256"));
  Check(key != nullptr, "no key");
  return key;
}

// X509_add_ext stores a copy, at the end of the list for -1, so the extension made here must still
// be freed.
void AddExtension(X509* certificate, X509* issuer, int nid, const char* value) {
  X509V3_CTX context;
  X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
  X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
  Check(extension != nullptr, "bad extension");
  X509_add_ext(certificate, extension, -1);
  X509_EXTENSION_free(extension);
}

// A null issuer makes a self-signed authority: the certificate is its own signer and `key` signs
// it.
Owned<X509> NewCertificate(EVP_PKEY* key, const char* commonName, long serial, X509* issuer,
                           EVP_PKEY* issuerKey) {
  Owned<X509> certificate(X509_new());
  Check(certificate != nullptr, "no certificate");
  // The field counts from zero, so 2 means X.509 v3, the version that allows extensions.
  X509_set_version(certificate.get(), 2);
  ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), serial);
  // Valid from an hour ago, which tolerates a slightly slow clock, until 24 hours from now.
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 24 * 3600);
  X509_set_pubkey(certificate.get(), key);
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
  X509* signer = issuer != nullptr ? issuer : certificate.get();
  // Must follow the subject entry above, because a self-signed certificate copies its own subject
  // here.
  X509_set_issuer_name(certificate.get(), X509_get_subject_name(signer));
  if (issuer == nullptr) {
    AddExtension(certificate.get(), signer, NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(certificate.get(), signer, NID_key_usage, "critical,keyCertSign,cRLSign");
  } else {
    AddExtension(certificate.get(), signer, NID_basic_constraints, "critical,CA:FALSE");
    AddExtension(certificate.get(), signer, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
    AddExtension(certificate.get(), signer, NID_ext_key_usage, "serverAuth");
  }
  // Signing comes last, as the signature covers every field set before it.
  Check(X509_sign(certificate.get(), issuerKey != nullptr ? issuerKey : key, EVP_sha256()) > 0,
        "cannot sign");
  return certificate;
}

Owned<std::FILE> Open(const std::filesystem::path& file) {
  Owned<std::FILE> out(std::fopen(file.c_str(), "wb"));
  Check(out != nullptr, "cannot write a file");
  return out;
}

}  // namespace

TestCertificate TestCertificate::Make(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  Owned<EVP_PKEY> authorityKey = NewKey();
  Owned<X509> authority =
      NewCertificate(authorityKey.get(), "Funvale Test CA", 1, nullptr, nullptr);
  Owned<EVP_PKEY> serverKey = NewKey();
  Owned<X509> server =
      NewCertificate(serverKey.get(), "127.0.0.1", 2, authority.get(), authorityKey.get());

  TestCertificate files{folder / "ca.pem", folder / "server.pem", folder / "server-key.pem"};
  // The temporary from Open closes the file at the end of each statement, so the data is flushed
  // before Make returns.
  Check(PEM_write_X509(Open(files.authority).get(), authority.get()) == 1, "cannot write");
  Check(PEM_write_X509(Open(files.certificate).get(), server.get()) == 1, "cannot write");
  // No cipher is given, so the key is written unencrypted; the authority's key is never written
  // and is freed when Make ends.
  Check(PEM_write_PrivateKey(Open(files.key).get(), serverKey.get(), nullptr, nullptr, 0, nullptr,
                             nullptr) == 1,
        "cannot write");
  return files;
}

}  // namespace Platform::Testing
