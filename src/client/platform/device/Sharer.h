#pragma once

#include "common/core/Event.h"
#include "common/core/Singleton.h"

namespace client {

// Shares a picture with a text. A desktop has nowhere to share to, and reports success at once.
class Sharer : public Singleton<Sharer> {
 public:
  // (success, the context that `Share` was given)
  Event<Sharer&, bool, const std::string&> OnShare;

  Sharer();

  void Share(const std::string& path, const std::string& content, const std::string& context);
};

}  // namespace client
