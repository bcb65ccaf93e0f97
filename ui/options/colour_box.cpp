/*
 * A combo box of named colours with a trailing "Custom..." entry, tracking the chosen colour as a
 * 0x00BBGGRR value. Each entry keeps its colour as item data, and the custom entry is marked with
 * kCustomRole; AddEntry inserts before it, so it stays last. SetColour selects a listed colour or
 * adds an entry named by hex for an unlisted one. User choices arrive through activated at Picked,
 * which opens a colour dialog for the custom entry and emits colourChanged; lastIndex_ lets a
 * cancelled dialog restore the previous selection.
 */
#include "ui/options/colour_box.h"

#include <QColorDialog>
#include <QPainter>
#include <QPixmap>
#include <QStylePainter>

namespace corvane {

namespace {
// A role separate from the item data that holds the colour, so the custom mark never mixes with a
// colour value.
constexpr int kCustomRole = Qt::UserRole + 1;

struct Named {
  const char* name;
  uint32_t colour;  // 0x00BBGGRR
};
// The names as the windows show them, translated.
constexpr Named kColours[] = {
    {QT_TRANSLATE_NOOP("corvane::ColourBox", "Black"), 0x000000},
    {QT_TRANSLATE_NOOP("corvane::ColourBox", "Maroon"), 0x000080},
    {QT_TRANSLATE_NOOP("corvane::ColourBox", "Green"), 0x008000},
    {QT_TRANSLATE_NOOP("corvane::ColourBox", "Olive"), 0x008080},
    {QT_TRANSLATE_NOOP("corvane::ColourBox", "Navy"), 0x800000},
    {QT_TRANSLATE_NOOP("corvane::ColourBox", "Purple"), 0x800080},
    {QT_TRANSLATE_NOOP("corvane::ColourBox", "Teal"), 0x808000},
    {QT_TRANSLATE_NOOP("corvane::ColourBox", "Gray"), 0x808080},
    {QT_TRANSLATE_NOOP("corvane::ColourBox", "Silver"), 0xC0C0C0},
    {QT_TRANSLATE_NOOP("corvane::ColourBox", "Red"), 0x0000FF},
    {QT_TRANSLATE_NOOP("corvane::ColourBox", "Lime"), 0x00FF00},
    {QT_TRANSLATE_NOOP("corvane::ColourBox", "Yellow"), 0x00FFFF},
    {QT_TRANSLATE_NOOP("corvane::ColourBox", "Blue"), 0xFF0000},
    {QT_TRANSLATE_NOOP("corvane::ColourBox", "Fuchsia"), 0xFF00FF},
    {QT_TRANSLATE_NOOP("corvane::ColourBox", "Aqua"), 0xFFFF00},
    {QT_TRANSLATE_NOOP("corvane::ColourBox", "White"), 0xFFFFFF},
    {QT_TRANSLATE_NOOP("corvane::ColourBox", "Money Green"), 0xC0DCC0},
    {QT_TRANSLATE_NOOP("corvane::ColourBox", "Sky Blue"), 0xF0CAA6},
    {QT_TRANSLATE_NOOP("corvane::ColourBox", "Cream"), 0xF0FBFF},
    {QT_TRANSLATE_NOOP("corvane::ColourBox", "Medium Gray"), 0xA4A0A0},
};

// A 14×14 square of the colour, outlined with the painter's default pen.
QIcon Swatch(uint32_t colour) {
  QPixmap pix(14, 14);
  pix.fill(ToQColor(colour));
  // The temporary painter ends with this statement, so painting is finished before the pixmap
  // becomes an icon.
  QPainter(&pix).drawRect(0, 0, 13, 13);
  return QIcon(pix);
}
}  // namespace

// The low byte is red, then green, then blue: 0x123456 gives red 0x56, green 0x34, blue 0x12.
QColor ToQColor(uint32_t c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

uint32_t ToPlatformColour(const QColor& c) {
  // The inverse of ToQColor; alpha is dropped.
  return uint32_t(c.red()) | (uint32_t(c.green()) << 8) | (uint32_t(c.blue()) << 16);
}

ColourBox::ColourBox(QWidget* parent) : QComboBox(parent) {
  // QT_TRANSLATE_NOOP only marks the names; tr looks them up here, in the same context.
  for (const Named& n : kColours) AddEntry(tr(n.name), n.colour);
  addItem(tr("Custom..."));
  // This mark is what AddEntry, IndexOf and Picked test.
  setItemData(count() - 1, true, kCustomRole);
  // activated fires only on a user's choice, not on setCurrentIndex, so SetColour never reaches
  // Picked.
  connect(this, &QComboBox::activated, this, &ColourBox::Picked);
}

// As a combo box paints itself, but a name longer than the box is shortened
// with an ellipsis rather than cut (the list shows it whole).
void ColourBox::paintEvent(QPaintEvent* /*event*/) {
  QStylePainter painter(this);
  QStyleOptionComboBox option;
  initStyleOption(&option);
  painter.drawComplexControl(QStyle::CC_ComboBox, option);
  const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
  // The icon and a 4-pixel gap take room from the edit field when the current entry has an icon.
  const int room = field.width() - (option.currentIcon.isNull() ? 0 : option.iconSize.width() + 4);
  option.currentText = fontMetrics().elidedText(option.currentText, Qt::ElideRight, room);
  painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

int ColourBox::AddEntry(const QString& name, uint32_t colour) {
  // While the custom entry does not yet exist (during construction) entries are appended.
  const int at = findData(true, kCustomRole) >= 0 ? count() - 1 : count();
  insertItem(at, Swatch(colour), name, QVariant::fromValue(colour));
  return at;
}

int ColourBox::IndexOf(uint32_t colour) const {
  for (int i = 0; i < count(); ++i)
    if (!itemData(i, kCustomRole).toBool() && itemData(i).toUInt() == colour) return i;
  return -1;
}

void ColourBox::SetColour(uint32_t colour) {
  // The top byte is cleared so values carrying extra high bits still match listed entries.
  colour &= 0xFFFFFF;
  int index = IndexOf(colour);
  // An unlisted colour gets an entry named "#" plus its uppercase hex in red-green-blue order:
  // 0x123456 becomes "#563412". A later SetColour with the same colour finds this entry.
  if (index < 0) index = AddEntry(QStringLiteral("#%1").arg(ToQColor(colour).name().mid(1).toUpper()), colour);
  colour_ = colour;
  lastIndex_ = index;
  setCurrentIndex(index);
}

void ColourBox::Picked(int index) {
  // The dialog opens on the current colour.
  if (itemData(index, kCustomRole).toBool()) {
    const QColor chosen = QColorDialog::getColor(ToQColor(colour_), this);
    if (!chosen.isValid()) {
      // Cancel: the previous entry is shown again instead of "Custom...".
      setCurrentIndex(lastIndex_);
      return;
    }
    // Finds or adds the entry for the colour and selects it, leaving the custom entry.
    SetColour(ToPlatformColour(chosen));
  } else {
    colour_ = itemData(index).toUInt();
    lastIndex_ = index;
  }
  // Emitted on every choice, even when the colour is unchanged.
  emit colourChanged(colour_);
}

}  // namespace corvane
