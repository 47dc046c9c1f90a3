#include "server/core/Requests.h"

#include <stdexcept>

#include "common/core/Format.h"
#include "common/core/Strings.h"
#include "common/core/log/Logger.h"
#include "common/records/RecordTable.h"
#include "network/service/NetMessageManager.h"

namespace server {
namespace {

const RecordTable* ResponseTo(const RecordTable& request) {
  if (!request.Name.ends_with("ReqMsg")) return nullptr;
  // The requests that aim a skill share the response of the plain one.
  const std::string name =
      request.Name.starts_with("FireSkill") ? "FireSkillRspMsg" : ReplaceAll(request.Name, "ReqMsg", "RspMsg");
  const NetMessageManager& catalogue = NetMessageManager::Instance();
  return catalogue.GetTypeById(catalogue.GetIdByName(name));
}

// Queues the response, with the request's members of the same names unless `echo` is false. Throws
// `TooLargeForConnection` as `Session::Answer` does.
void QueueEcho(Session& session, const RecordTable& type, int32_t errorCode, const RecordTable& requestType,
               const void* request, bool echo) {
  type.WithNew([&](void* response) {
    for (const Member& member : type.Keys()) {
      const Type* valueType = member.ValueType;
      const Member* source = echo ? requestType.Find(member.Name) : nullptr;
      if (member.Name == "ErrorCode") {
        valueType->FromValue(member.In(response), errorCode);
      } else if (source && source->ValueType == valueType && valueType->ToValue) {
        valueType->FromValue(member.In(response), valueType->ToValue(source->In(request)));
      } else if (valueType && valueType->Foreach && valueType->Renew) {
        valueType->Renew(member.In(response));  // collections are never nil
      }
    }
    session.Answer(type, response);
  });
}

// A request whose echo its connection cannot carry still gets its error code, without the members: the client waits
// for an answer. The echo is the peer's own doing, so it is a warning.
void SendEcho(Session& session, const RecordTable& type, int32_t errorCode, const RecordTable& requestType,
              const void* request) {
  try {
    QueueEcho(session, type, errorCode, requestType, request, true);
  } catch (const TooLargeForConnection& refused) {
    const int32_t answered = errorCode == EC::Success ? EC::Internal : errorCode;
    Logger::LogWarning("The echo of {0} to {1} is {2}; it goes without the request's members, with error {3}",
                       requestType.Name, session.Peer(), refused.what(), answered);
    QueueEcho(session, type, answered, requestType, request, false);
  }
}

}  // namespace

void Requests::Dispatch(Session& session, const NetPackage& package) {
  const RecordTable* type = package.MessageType();
  if (!type || session.IsDropped()) return;
  // Of a connection that has ended, only what its player sent in the game is served (`Gateway`); the work that a
  // request would start for a connection, a sign-in, a hash or a text, refuses one that has ended where it starts.
  if (session.HasEnded() && !session.Player) return;
  type->WithNew([&](void* request) {
    try {
      package.ReadMessage(*type, request, MaxRequestSize);
    } catch (const std::exception& failure) {
      return session.Drop(Format("{0} is malformed: {1}", type->Name, failure.what()));
    }
    Serve(session, *type, request);
  });
}

std::vector<std::string> Requests::Cost(const RequestCosts& costs) {
  std::vector<std::string> uncosted;
  for (auto& [type, route] : m_routes) {
    const int32_t* cost = costs.Costs.Find(std::string(type->Name));
    route.Cost = cost ? std::max<int64_t>(*cost, 1) : 0;
    if (!cost) uncosted.emplace_back(type->Name);
  }
  return uncosted;
}

void Requests::RequireCosts(const RequestCosts& costs) {
  const std::vector<std::string> uncosted = Cost(costs);
  if (uncosted.empty()) return;
  throw std::runtime_error(
      Format("Server/RequestCosts.json names no cost for {0}, which the server serves; give each "
             "its microseconds of the main thread",
             Join(uncosted, ", ")));
}

std::optional<int64_t> Requests::CostOf(const RecordTable& type) const {
  const Route* route = m_routes.Find(&type);
  return route && route->Cost > 0 ? std::optional(route->Cost) : std::nullopt;
}

int32_t Requests::Run(const Session& session, const RecordTable& type, FunctionRef<void()> part) {
  try {
    part();
    return EC::Success;
  } catch (const Refusal& refusal) {
    return refusal.ErrorCode;
  } catch (const TooLargeForConnection& refused) {
    // Ours, not the peer's: the answer was built here.
    Logger::LogError("The answer to {0} for {1} is {2}; it gets error {3} instead", type.Name, session.Peer(),
                     refused.what(), EC::Internal);
    return EC::Internal;
  } catch (const std::exception& failure) {
    Logger::LogError("{0} failed: {1}", type.Name, failure.what());
    return EC::Internal;
  }
}

void Requests::Serve(Session& session, const RecordTable& type, const void* request) {
  const Route* route = m_routes.Find(&type);
  m_afterAnswer.clear();
  const int32_t errorCode = Run(session, type, [&] {
    Require(route && (session.Player || !route->NeedsPlayer));
    route->Handler(session, request);
  });
  if (session.IsHeld && errorCode == EC::Success) return;  // answered by `Resume`
  session.IsHeld = false;
  const RecordTable* returned = route ? route->Response : nullptr;
  Finish(session, type, request, returned ? returned : ResponseTo(type), returned != nullptr, errorCode);
}

void Requests::Resume(Session& session, const RecordTable& type, const void* request, FunctionRef<void()> rest) {
  session.IsHeld = false;
  m_afterAnswer.clear();
  const int32_t errorCode = Run(session, type, rest);
  const Route* route = m_routes.Find(&type);
  const RecordTable* returned = route ? route->Response : nullptr;
  Finish(session, type, request, returned ? returned : ResponseTo(type), true, errorCode);
  if (session.OnResumed) session.OnResumed();
}

void Requests::Finish(Session& session, const RecordTable& type, const void* request, const RecordTable* response,
                      bool answered, int32_t errorCode) {
  if (response && (!answered || errorCode != EC::Success)) SendEcho(session, *response, errorCode, type, request);
  if (errorCode != EC::Success) return;
  for (const Action& step : std::exchange(m_afterAnswer, {})) step();
}

}  // namespace server
