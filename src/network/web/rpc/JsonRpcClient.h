#pragma once

#include "common/records/Json.h"
#include "network/web/WebRequest.h"

namespace network {

// Sends each call as one HTTP POST. Exactly one of the two callbacks runs, on the main thread; either may be empty.
class JsonRpcClient {
 public:
  using Succeeded = std::function<void(const Json& result)>;
  using Failed = std::function<void(int32_t code, const std::string& message)>;

  explicit JsonRpcClient(std::string url, std::string version = "2.0")
      : Url(std::move(url)), Version(std::move(version)) {}

  const std::string Url;
  const std::string Version;

  // `args` is an array for positional arguments, or any single value. Throws when it or the id is null.
  void Call(const Json& id, const std::string& method, const Json& args, Succeeded successed = {},
            Failed failed = {}) const;
  static void SendRequest(const WebRequest& webRequest, Succeeded successed, Failed failed);
};

}  // namespace network
