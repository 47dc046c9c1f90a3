#pragma once

#include <functional>

#include "common/async/Cancellation.h"
#include "network/web/WebRequest.h"

namespace network {

// Called at most once, on the main thread, with the body or, after a failure, an empty text. May be empty.
using WebCompletion = std::function<void(bool ok, const std::string& text)>;

class IWebClient {
 public:
  virtual ~IWebClient() = default;

  virtual void Get(const WebRequest& request, WebCompletion completed) = 0;
  // Once the token is cancelled, the caller no longer counts on the completion.
  virtual void Post(const WebRequest& request, WebCompletion completed, CancellationToken cancellationToken) = 0;

  void Post(const WebRequest& request, WebCompletion completed) { Post(request, std::move(completed), {}); }
};

}  // namespace network
