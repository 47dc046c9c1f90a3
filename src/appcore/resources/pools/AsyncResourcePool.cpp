/*
 * Queues the callers of each path on one entry and runs a single deferred load for them.
 */
#include "appcore/resources/pools/AsyncResourcePool.h"

#include "common/core/log/Logger.h"
#include "engine/scene/Routine.h"

namespace appcore {

void AsyncResourcePool::Clear() {
  // Comes before the clearing, because a pending load holds a reference to its entry.
  Instance().EndLife();
  Instance().m_contexts.clear();
}

void AsyncResourcePool::Request(const std::string& path, std::function<std::any()> load, Delivery deliver) {
  if (path.empty()) return deliver({});
  const auto [entry, isNew] = m_contexts.try_emplace(path);
  Context& context = entry->second;
  if (context.IsCompleted) return deliver(context.Resource);
  context.OnCompleted.push_back(std::move(deliver));
  if (!isNew) return;

  CallAfter(*this, 0, [&context, load = std::move(load)] {
    TryAndLog([&] { context.Resource = load(); });
    // Set even when the load threw, so a failure is remembered as an empty resource and not tried
    // again. It also precedes the callbacks, so one that asks for the same path is answered at
    // once.
    context.IsCompleted = true;
    for (const Delivery& waiting : std::exchange(context.OnCompleted, {}))
      TryAndLog([&] { waiting(context.Resource); });
  });
}

}  // namespace appcore
