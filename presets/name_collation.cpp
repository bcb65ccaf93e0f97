/*
 * Wraps ICU so that preset names can be ordered, upper-cased and compared regardless of case in a
 * chosen or the default locale. Impl holds the locale and a tertiary-strength collator; SortKey
 * goes through the collator, while Upper and EqualIgnoringCase convert the UTF-8 text to ICU
 * strings and use the locale or case folding.
 */
#include "presets/name_collation.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <vector>

namespace corvane {

struct NameCollation::Impl {
  icu::Locale locale;
  std::unique_ptr<icu::Collator> collator;
};

NameCollation::NameCollation(const char* locale) : impl_(std::make_unique<Impl>()) {
  impl_->locale = locale ? icu::Locale(locale) : icu::Locale::getDefault();
  UErrorCode status = U_ZERO_ERROR;
  impl_->collator.reset(icu::Collator::createInstance(impl_->locale, status));
  // Without a collator SortKey returns the raw UTF-8 bytes, so names then sort in plain byte
  // order.
  if (U_FAILURE(status)) impl_->collator.reset();
  if (impl_->collator) impl_->collator->setStrength(icu::Collator::TERTIARY);  // letter case counts
}

NameCollation::~NameCollation() = default;

std::string NameCollation::SortKey(std::string_view utf8) const {
  if (!impl_->collator) return std::string(utf8);
  const icu::UnicodeString text = icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
  // A first buffer of 64 bytes fits most names; getSortKey returns the full length when the buffer
  // is short, and the second call fills one resized to exactly that.
  std::vector<uint8_t> key(64);
  int32_t length = impl_->collator->getSortKey(text, key.data(), static_cast<int32_t>(key.size()));
  if (length > static_cast<int32_t>(key.size())) {
    key.resize(static_cast<size_t>(length));
    length = impl_->collator->getSortKey(text, key.data(), length);
  }
  // The key ends with a zero byte, which plain byte comparison needs not.
  return std::string(reinterpret_cast<const char*>(key.data()), static_cast<size_t>(length > 0 ? length - 1 : 0));
}

std::string NameCollation::Upper(std::string_view utf8) const {
  icu::UnicodeString text = icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
  text.toUpper(impl_->locale);
  std::string out;
  text.toUTF8String(out);
  return out;
}

bool NameCollation::EqualIgnoringCase(std::string_view a, std::string_view b) const {
  const auto fold = [](std::string_view s) {
    icu::UnicodeString text = icu::UnicodeString::fromUTF8(icu::StringPiece(s.data(), static_cast<int32_t>(s.size())));
    // Full case folding does not depend on the locale, so "Straße" and "STRASSE" fold alike
    // whatever locale the collator uses.
    return text.foldCase();
  };
  return fold(a) == fold(b);
}

}  // namespace corvane
