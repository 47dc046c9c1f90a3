#pragma once

// Each layer has a namespace of its own, and sees the names of the layers that it stands on.
// clang-format off
namespace common {}
namespace engine { using namespace common; }
namespace models { using namespace common; }
namespace serialisation { using namespace models; }
namespace network { using namespace serialisation; }
namespace appcore { using namespace engine; using namespace network; }
namespace client { using namespace appcore; }
namespace server { using namespace network; }
// clang-format on
