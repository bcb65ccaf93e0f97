/*
 * Wraps pugixml. XmlDocument owns the parsed tree, and XmlElement holds a raw node handle into it,
 * so an element is usable only while its document lives. A null element answers every query with
 * an empty result, so lookups can be chained through missing children.
 */
#include "xml/xml_reader.h"

#include <pugixml.hpp>

namespace corvane {

std::string XmlElement::Name() const { return node_ ? pugi::xml_node(node_).name() : ""; }

bool XmlElement::HasChildNodes() const { return node_ && pugi::xml_node(node_).first_child(); }

// Keeps only element children whose name matches exactly, in document order.
std::vector<XmlElement> XmlElement::Children(std::string_view name) const {
  std::vector<XmlElement> found;
  if (!node_) return found;
  for (pugi::xml_node child : pugi::xml_node(node_).children())
    if (child.type() == pugi::node_element && name == child.name()) found.push_back(XmlElement(child.internal_object()));
  return found;
}

XmlElement XmlElement::FirstChild(std::string_view name) const {
  if (!node_) return {};
  for (pugi::xml_node child : pugi::xml_node(node_).children())
    if (child.type() == pugi::node_element && name == child.name()) return XmlElement(child.internal_object());
  return {};
}

// Returns only the first text or CDATA child, so text broken by a comment or child element yields
// just its first run.
std::string XmlElement::Text() const {
  if (!node_) return {};
  for (pugi::xml_node child : pugi::xml_node(node_).children())
    if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) return child.value();
  return {};
}

XmlDocument::XmlDocument() : doc_(std::make_unique<pugi::xml_document>()) {}
XmlDocument::~XmlDocument() = default;

bool XmlDocument::Parse(std::string_view text, std::string* error) {
  // Whitespace-only text that is an element's only child is its value.
  const unsigned options = pugi::parse_default | pugi::parse_ws_pcdata_single;
  // load_buffer copies the text, and encoding_auto detects the encoding from the bytes.
  const pugi::xml_parse_result result = doc_->load_buffer(text.data(), text.size(), options, pugi::encoding_auto);
  if (!result) {
    if (error) *error = std::string(result.description()) + " at byte " + std::to_string(result.offset);
    return false;
  }
  // A parse that succeeds but leaves no element is refused too, so a parsed document always has an
  // element for Root.
  if (!doc_->document_element()) {
    if (error) *error = "No root element";
    return false;
  }
  return true;
}

XmlElement XmlDocument::Root() const { return XmlElement(doc_->document_element().internal_object()); }

}  // namespace corvane
