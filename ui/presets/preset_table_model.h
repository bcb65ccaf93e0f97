#pragma once
// The organiser's list as a table for the view: Name, Tempo, Meter,
// Subdivisions, Divisor, one row per preset in the list's sorted order.
#include <QAbstractTableModel>

#include "presets/preset_list.h"

namespace corvane {

class PresetTableModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  explicit PresetTableModel(PresetList& list, QObject* parent = nullptr) : QAbstractTableModel(parent), list_(list) {}

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  // The list was changed as a whole; the view shows it anew.
  void Reset();

 private:
  PresetList& list_;
};

}  // namespace corvane
