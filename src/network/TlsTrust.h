#pragma once

#include <string>

// What every TLS client of the process trusts beside the system's authorities. Validation cannot be switched off.
namespace network::TlsTrust {

// A PEM file of further certificates; empty for none. It applies to the connections that are opened afterwards.
void SetCaFile(std::string file);
std::string CaFile();

}  // namespace network::TlsTrust
