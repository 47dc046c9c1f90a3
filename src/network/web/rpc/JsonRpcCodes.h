/*
 * Names the JSON-RPC error codes and maps each to a short English text, which the client and the
 * server use as the message of the errors they raise themselves.
 */
#pragma once

#include <cstdint>
#include <string>

namespace network::JsonRpcCodes {

inline constexpr int32_t InvalidRequest = -32600;
inline constexpr int32_t MethodNotFound = -32601;
inline constexpr int32_t InvalidParams = -32602;
inline constexpr int32_t InternalError = -32603;
inline constexpr int32_t ParseError = -32700;

// Empty for any other code.
inline std::string ToString(int32_t code) {
  switch (code) {
    case InvalidRequest:
      return "Invalid request";
    case MethodNotFound:
      return "Method not found";
    case InvalidParams:
      return "Invalid params";
    case InternalError:
      return "Internal error";
    case ParseError:
      return "Parse error";
    default:
      return {};
  }
}

}  // namespace network::JsonRpcCodes
