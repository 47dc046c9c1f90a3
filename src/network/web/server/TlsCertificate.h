#pragma once

#include <string>

namespace network {

// What a server needs to speak TLS. A client trusts a self-signed one by naming a file with `CertificatePem` as its CA
// file.
struct TlsCertificate {
  std::string CertificatePem;
  std::string PrivateKeyPem;

  // A new key and a self-signed certificate for localhost, 127.0.0.1 and ::1, good for twenty years. It is no
  // authority: trusting it vouches for no other name.
  static TlsCertificate MakeForLoopback();
};

}  // namespace network
