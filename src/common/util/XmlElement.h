#pragma once

#include <list>
#include <string>

#include "common/bytes/Charset.h"

namespace common {

enum class XmlFormatting { None, Indented };

// Enough of XML to write a document of elements and texts. Names are written as they stand.
struct XmlElement {
  std::string Name;
  std::string InnerText{};
  std::list<XmlElement> Children{};

  XmlElement& AppendChildElement(std::string name, std::string innerText = {});

  // The document with this element as its root, declaring `encoding`. The result itself is UTF-8, like every text.
  std::string ToXmlString(const std::string& encoding = Charset::Utf8,
                          XmlFormatting formatting = XmlFormatting::None) const;
};

}  // namespace common
