#pragma once

#include "network/SourceGroup.h"

namespace server {

// The server shares what strangers spend by the same groups as its transports do.
using network::SourceGroupOf;

}  // namespace server
