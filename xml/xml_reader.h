#pragma once
// Reading XML documents: a small view over pugixml, so that the rest of the
// program neither includes it nor depends on how it is built. Text that is
// only white space inside an element is kept as the element's text.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
struct xml_node_struct;
class xml_document;
}  // namespace pugi

namespace corvane {

class XmlElement {
 public:
  XmlElement() = default;
  explicit operator bool() const { return node_ != nullptr; }
  std::string Name() const;
  // Whether the element has any child node (elements, text, comments).
  bool HasChildNodes() const;
  // Its child elements of this name, in document order.
  std::vector<XmlElement> Children(std::string_view name) const;
  // Its first child element of this name; an empty element when none.
  XmlElement FirstChild(std::string_view name) const;
  // The value of its first text child; empty when it has none.
  std::string Text() const;

 private:
  friend class XmlDocument;
  explicit XmlElement(pugi::xml_node_struct* node) : node_(node) {}
  pugi::xml_node_struct* node_ = nullptr;
};

class XmlDocument {
 public:
  XmlDocument();
  ~XmlDocument();
  XmlDocument(const XmlDocument&) = delete;
  XmlDocument& operator=(const XmlDocument&) = delete;

  // Parses a whole document (UTF-8, UTF-16 or UTF-32, by its byte-order mark
  // or declaration). False with the reason and its byte offset when it is not
  // well-formed or has no root element.
  bool Parse(std::string_view text, std::string* error);
  XmlElement Root() const;

 private:
  std::unique_ptr<pugi::xml_document> doc_;
};

}  // namespace corvane
