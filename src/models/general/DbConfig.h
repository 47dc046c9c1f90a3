#pragma once

#include <string>

namespace models::DbConfig {

// The names of the databases of a server that keeps several. A client leaves them empty.
inline std::string DefaultDatabase;
inline std::string LogDatabase;
inline std::string ImageDatabase;
inline std::string AccountDatabase;
inline std::string GMDatabase;

}  // namespace models::DbConfig
