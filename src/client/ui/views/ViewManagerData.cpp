/*
 * Reads the view configuration from JSON into the records whose fields are listed here, and
 * refuses a table that names two views alike.
 */
#include "client/ui/views/ViewManagerData.h"

#include <set>

#include "appcore/resources/pools/ResourcePool.h"
#include "common/core/log/Logger.h"
#include "common/records/Describe.h"
#include "common/records/Json.h"

namespace client {

JSON_RECORD(ViewManagerReferenceResolutionData, ReferenceResolution);
JSON_RECORD(ViewManagerCanvasData, Vertical, Horizontal);
JSON_RECORD(ViewManagerTemplatesData, EditorInfo, Name, IsCached, Order, Vertical, Horizontal);
JSON_RECORD(ViewManagerData, Canvas, Templates);

ViewManagerData ViewManagerData::Load() {
  const auto file = ResourcePool::LoadResource<TextAsset>("Config/UIMangerConfig");
  if (!file) {
    Logger::LogError("The table Config/UIMangerConfig.json is missing");
    return {};
  }
  auto data = ParseJson<ViewManagerData>(file->Text);
  // insert reports false for a name already in the set. LoadUIForm takes the first template of a
  // name, so a second one would never be used.
  std::set<std::string> names;
  for (const auto& view : data.Templates)
    if (!names.insert(view.Name).second) throw FormatError("Two views are named " + view.Name);
  return data;
}

}  // namespace client
