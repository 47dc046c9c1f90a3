/*
 * Finds the service type whose NetSchemeAttribute lists the wanted scheme, and makes one.
 */
#include "network/service/INetClientService.h"

#include "common/config/AttributeHelper.h"

namespace network {

Shared<INetClientService> NetClientServiceFactory::Create(std::string_view scheme) {
  Shared<INetClientService> service;
  AttributeHelper::Foreach<NetSchemeAttribute>([&](const NetSchemeAttribute& marker, const MarkedClass& type) {
    // Only the requested scheme is lowered, so a marker must list its schemes in lower case to be
    // found.
    if (std::count(marker.Schemes.begin(), marker.Schemes.end(), ToLower(scheme)))
      service = type.Make().As<INetClientService>();
    return !service;
  });
  return service;
}

}  // namespace network
