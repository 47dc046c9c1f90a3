/*
 * Builds a P-256 key and a certificate signed with that same key, and returns both as PEM text.
 * OpenSSL handles are owned as soon as they are made and failures are thrown, so a step that fails
 * frees what came before it. Signing comes last because the signature covers the fields and
 * extensions set earlier.
 */
#include "network/web/server/TlsCertificate.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <memory>

#include "common/bytes/FastBinary.h"
#include "common/bytes/TextCodes.h"
#include "common/core/FunctionRef.h"
#include "common/crypto/SecureRandom.h"

namespace network {
namespace {

void Require(bool succeeded) {
  if (!succeeded) throw std::runtime_error("The certificate could not be made");
}

template <class T, class Free>
auto Own(T* handle, Free free) {
  Require(handle != nullptr);
  return std::unique_ptr<T, Free>(handle, free);
}

void SetIdentity(X509* certificate) {
  // Serial and name differ each time, so that a client can trust several such certificates at once.
  const Bytes serial = SecureRandomBytes(sizeof(uint64_t));
  const std::string title = "Twinpath local server " + HexConvert::ToString(serial);
  X509_NAME* name = X509_get_subject_name(certificate);
  // The low bit keeps the serial above zero, as X.509 asks: eight zero bytes give 1, and 6 becomes
  // 7.
  Require(ASN1_INTEGER_set_uint64(X509_get_serialNumber(certificate), FastBinaryConverter::To<uint64_t>(serial) | 1) ==
          1);
  Require(X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, AsBytes(title).data(), -1, -1, 0) == 1);
  // An issuer equal to the subject is what marks the certificate as self-signed.
  Require(X509_set_issuer_name(certificate, name) == 1);
}

// OpenSSL adds a copy of the extension, so the one made here is freed on return.
void AddExtension(X509* certificate, int kind, const char* value) {
  const auto extension = Own(X509V3_EXT_conf_nid(nullptr, nullptr, kind, value), &X509_EXTENSION_free);
  Require(X509_add_ext(certificate, extension.get(), -1) == 1);
}

std::string ToPem(FunctionRef<int(BIO*)> write) {
  const auto memory = Own(BIO_new(BIO_s_mem()), &BIO_free);
  Require(write(memory.get()) == 1);
  char* text = nullptr;
  const long size = BIO_get_mem_data(memory.get(), &text);
  // The text belongs to the memory BIO, so it is copied before that is freed.
  return {text, static_cast<size_t>(size)};
}

}  // namespace

TlsCertificate TlsCertificate::MakeForLoopback() {
  constexpr int ValidDays = 20 * 365;
  const auto key = Own(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), &EVP_PKEY_free);
  const auto owned = Own(X509_new(), &X509_free);
  X509* certificate = owned.get();

  Require(X509_set_version(certificate, X509_VERSION_3) == 1 && X509_set_pubkey(certificate, key.get()) == 1);
  // Starting a day back lets a client whose clock runs somewhat slow accept the certificate at
  // once.
  Require(X509_time_adj_ex(X509_getm_notBefore(certificate), -1, 0, nullptr) != nullptr);
  Require(X509_time_adj_ex(X509_getm_notAfter(certificate), ValidDays, 0, nullptr) != nullptr);
  SetIdentity(certificate);
  AddExtension(certificate, NID_basic_constraints, "critical,CA:FALSE");
  AddExtension(certificate, NID_ext_key_usage, "serverAuth");
  AddExtension(certificate, NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1,IP:::1");
  Require(X509_sign(certificate, key.get(), EVP_sha256()) > 0);

  return {ToPem([&](BIO* out) { return PEM_write_bio_X509(out, certificate); }), ToPem([&](BIO* out) {
            return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
          })};
}

}  // namespace network
