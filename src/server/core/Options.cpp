/*
 * Reads the command line into settings, and loads tables with a user's patches merged into them.
 * The arguments are gone through once, from left to right, so the last of a repeated option's
 * values stands. The loader takes just the overrides folder from those settings, and finds the
 * shipped tables from where the running program lies, whatever the working folder.
 */
#include "server/core/Options.h"

#include <nlohmann/json.hpp>

#include "common/core/Format.h"
#include "common/records/Json.h"

namespace server {
namespace {

std::filesystem::path DefaultDataDir() {
  const char *data = std::getenv("XDG_DATA_HOME"), *home = std::getenv("HOME");
  if (data && *data) return std::filesystem::path(data) / "twinpath/server";
  if (home) return std::filesystem::path(home) / ".local/share/twinpath/server";
  throw std::invalid_argument("there is no home folder; give --data-dir");
}

}  // namespace

const char* Options::Usage() {
  return R"(Usage: twinpath-server [--data-dir DIR] [--seed NUMBER] [--overrides DIR] [--new-store]

The local server of Twinpath. It listens on this machine only, and writes DIR/deployment.json for the client.

  --data-dir DIR    where accounts and players are kept
  --seed NUMBER     makes the deals and the robots repeatable
  --overrides DIR   JSON merge patches for the tables of the same names
  --new-store       begins anew when the store is empty or missing although DIR shows an earlier run, whose
                    accounts and players are then gone
)";
}

Options Options::Parse(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view option = argv[i];
    // Moves the loop's own index on, so that the value is not read as an option next.
    const auto value = [&] {
      if (++i == argc) throw std::invalid_argument(Format("{0} needs a value", option));
      return argv[i];
    };
    if (option == "--help") {
      options.Help = true;
    } else if (option == "--data-dir") {
      options.DataDir = value();
    } else if (option == "--overrides") {
      options.Overrides = value();
      if (!is_directory(options.Overrides)) throw std::invalid_argument(Format("{0} is no folder", options.Overrides));
    } else if (option == "--new-store") {
      options.NewStore = true;
    } else if (option == "--seed") {
      options.Seed = ParseInt32(value());
      // Tests that a number came out, not which, so a seed of 0 passes.
      if (!options.Seed) throw std::invalid_argument("--seed needs a whole number");
    } else {
      throw std::invalid_argument(Format("unknown option '{0}'; see --help", option));
    }
  }
  // Left to the end, as the default throws where no home folder is set: `--help` and a given
  // `--data-dir` work without one.
  if (options.DataDir.empty() && !options.Help) options.DataDir = DefaultDataDir();
  return options;
}

std::filesystem::path BuildFolder() {
  // If the link leads to /opt/tp/bin/server, the two steps up give /opt/tp.
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
}

TableLoader::TableLoader(const Options& options) : m_shipped(BuildFolder() / "tables") {
  if (!options.Overrides.empty()) m_overrides.emplace(options.Overrides);
}

std::optional<std::string> TableLoader::Load(const std::string& file) {
  const auto shipped = m_shipped.Load(file), patch = m_overrides ? m_overrides->Load(file) : std::nullopt;
  // With one of the two there, its text is returned as it stands, unparsed; with neither, nothing.
  if (!shipped || !patch) return patch ? patch : shipped;
  const Shared<Json> table = ParseJsonTree(*shipped);
  // A null in the patch removes a member: {"a":1,"b":2} patched with {"b":null,"c":3} gives
  // {"a":1,"c":3}. An array replaces the whole one.
  table->merge_patch(*ParseJsonTree(*patch));
  return table->dump();
}

}  // namespace server
