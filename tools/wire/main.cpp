/*
 * Prints the protocol schema to standard output; errors go to standard error, so redirected output
 * stays pure JSON.
 */
#include <iostream>

#include "serialisation/codec/WireSchema.h"

int main(int argc, char** argv) {
  const std::string_view command = argc == 2 ? argv[1] : "";
  if (command == "schema") {
    std::cout << serialisation::WireSchemaJson();
  } else if (command == "--help") {
    std::cout
        << "Usage: twinpath-wire schema\n\nPrints every record of the protocol, with its id and its keys, as JSON.\n";
  } else {
    std::cerr << "twinpath-wire: expected the command 'schema'; see --help\n";
    return 2;
  }
  // Flushing first lets a failed write, such as to a full disk, show in the exit code.
  return std::cout.flush() ? 0 : 1;
}
