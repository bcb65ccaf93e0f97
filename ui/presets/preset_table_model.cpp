/*
 * Presents list_ to a view as a flat five-column table, reading each cell from the list when
 * asked. It holds no copy of the presets, so whoever replaces the list must call Reset afterwards.
 */
#include "ui/presets/preset_table_model.h"

namespace corvane {

int PresetTableModel::rowCount(const QModelIndex& parent) const {
  // A valid parent asks for a child level, and a flat table has none.
  return parent.isValid() ? 0 : static_cast<int>(list_.Size());
}

int PresetTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 5; }

QVariant PresetTableModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid() || static_cast<size_t>(index.row()) >= list_.Size()) return {};
  const Preset& p = list_.At(static_cast<size_t>(index.row()));
  const std::string* fields[] = {&p.name, &p.tempo, &p.meter, &p.submeter, &p.beatdiv};
  // The columns follow the order of fields, so the column index picks the text directly.
  return QString::fromStdString(*fields[index.column()]);
}

QVariant PresetTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
  static const char* kColumns[] = {QT_TR_NOOP("Name"), QT_TR_NOOP("Tempo"), QT_TR_NOOP("Meter"), QT_TR_NOOP("Subdivisions"),
                                   QT_TR_NOOP("Divisor")};
  return section >= 0 && section < 5 ? tr(kColumns[section]) : QVariant();
}

void PresetTableModel::Reset() {
  beginResetModel();
  // The empty begin and end pair makes attached views drop their state and reread every row.
  endResetModel();
}

}  // namespace corvane
