#include "common/util/XmlElement.h"

#include "common/core/Strings.h"

namespace common {
namespace {

// `lineStart` goes before each tag on the element's own level; it is empty without indentation.
std::string Write(const XmlElement& element, const std::string& lineStart) {
  std::string content = ReplaceAll(ReplaceAll(ReplaceAll(element.InnerText, "&", "&amp;"), "<", "&lt;"), ">", "&gt;");
  // White space beside a text would become part of it.
  const bool indent = !lineStart.empty() && content.empty() && !element.Children.empty();
  for (const XmlElement& child : element.Children) content += Write(child, indent ? lineStart + "  " : "");
  return lineStart + '<' + element.Name + '>' + content + (indent ? lineStart : "") + "</" + element.Name + '>';
}

}  // namespace

XmlElement& XmlElement::AppendChildElement(std::string name, std::string innerText) {
  Children.push_back({std::move(name), std::move(innerText)});
  return Children.back();
}

std::string XmlElement::ToXmlString(const std::string& encoding, XmlFormatting formatting) const {
  return R"(<?xml version="1.0" encoding=")" + encoding + R"("?>)" +
         Write(*this, formatting == XmlFormatting::Indented ? "\n" : "");
}

}  // namespace common
