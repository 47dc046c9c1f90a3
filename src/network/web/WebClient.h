#pragma once

#include "network/web/IWebClient.h"

// Sends one request per call, from any thread, and reports on the main thread. Only a request that cannot even be
// prepared is reported at once, to the caller. A failure is logged unless it is a time-out or `IgnoreException` is set.
namespace network::WebClient {

// An error status is a failure. The text is decoded by the charset that the answer declares.
void Get(const WebRequest& request, WebCompletion completed = {});
// The same, but the text is the bytes of the body as they came.
void GetByGetByteArray(const WebRequest& request, WebCompletion completed = {});
// Any answer is a success, whatever its status. Cancelling silences the completion; the request still runs.
void Post(const WebRequest& request, WebCompletion completed = {}, const CancellationToken& cancellationToken = {});

}  // namespace network::WebClient
