#pragma once

#include "network/web/HttpClient.h"

namespace network {

// The libcurl side of HttpClient::SendAsync.
Task<HttpResponse> StartHttpTransfer(HttpRequest request, const CancellationToken& cancellationToken);

}  // namespace network
