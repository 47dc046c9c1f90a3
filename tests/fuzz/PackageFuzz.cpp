// The input is read as a package, plain and encrypted. A body must lie inside its frame.

#include <cstdlib>

#include "network/service/NetMessageManager.h"
#include "network/service/NetPackage.h"

using namespace network;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  NetMessageManager::Instance().Start();
  NetPackage::SetKey(Bytes(NetPackage::KeySize, 7));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  for (const bool decrypt : {false, true}) {
    const auto package = NetPackage::FromBytes({data, size}, decrypt);
    if (package && NetPackage::HeaderSize + package->MessageBytes().size() > package->Frame().size()) std::abort();
  }
  return 0;
}
