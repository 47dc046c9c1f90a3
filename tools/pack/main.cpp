/*
 * Runs the packer from the command line and reports the outcome as exit code: 0 for success or
 * help, 1 for an exception, 2 for wrong usage.
 */
#include <iostream>

#include "pack/Packer.h"

int main(int argc, char** argv) {
  const bool help = argc == 2 && std::string_view(argv[1]) == "--help";
  if (argc != 3) {
    (help ? std::cout : std::cerr) << "Usage: twinpath-pack CONTENT_FOLDER OUTPUT_FOLDER\n";
    return help ? 0 : 2;
  }
  try {
    pack::Pack(argv[1], argv[2]);
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "content error: " << error.what() << '\n';
    return 1;
  }
}
