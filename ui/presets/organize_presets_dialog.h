#pragma once
// "User Presets": the list of the user's presets, kept in the presets file.
// A click on a preset applies it to the running metronome; "Save As..."
// stores the current rhythm; "Edit..." and "Delete" change the list; the
// search box finds a preset by part of its name. Every change is saved at
// once, into the file as it is on disk (see PresetStore); nothing else
// writes it.
#include <QDialog>
#include <filesystem>
#include <memory>
#include <optional>

#include "presets/name_collation.h"
#include "presets/preset_list.h"
#include "presets/preset_store.h"

class QAction;
class QLineEdit;
class QMenu;
class QPushButton;
class QTreeView;

namespace corvane {

class PresetTableModel;
class TfrmAskPresetName;
class Metronome;

class TfrmOrganizePresets : public QDialog {
  Q_OBJECT
 public:
  // FormCreate: reads the presets file. An unreadable file is kept as
  // "zkpresets.xml.bad" and reported once; the list then starts empty.
  // Opens centred over parent, the main window.
  TfrmOrganizePresets(Metronome& metronome, QWidget* parent);
  ~TfrmOrganizePresets() override;


  const PresetList& List() const { return list_; }
  std::optional<size_t> Selected() const;
  // The next (+1) or previous (-1) preset in the list, round its ends,
  // selected and applied as a click would (a pedal's way through a set).
  void Step(int direction);

  void reject() override;  // Esc and "Close" hide the window

 protected:
  void showEvent(QShowEvent* event) override;  // typing searches at once

 private:
  void CreateControls();
  void Load();
  void Select(std::optional<size_t> row);
  void ListView1Click();
  void ListView1DblClick();
  void Delete1Click();
  void btnSaveAsClick();
  void edtSearchChange(const QString& text);
  void ApplySelected();
  // One change of the user's: saved into the file, shown and selected. A
  // failed save is reported (once until a save succeeds again); the list
  // shows the change all the same, and the file stays as it was.
  void Changed(const PresetChange& change);
  void ReloadIfChangedOnDisk();

  Metronome& metronome_;
  NameCollation collation_;
  PresetList list_{collation_};
  std::unique_ptr<PresetTableModel> model_;
  std::filesystem::path file_;      // empty: the data folder could not be had
  std::unique_ptr<PresetStore> store_;
  bool saveFailureShown_ = false;
  bool saving_ = true;              // off when an unreadable file could not be moved aside
  TfrmAskPresetName* namePrompt_ = nullptr;

  QTreeView* ListView1 = nullptr;
  QPushButton* btnSaveAs = nullptr;
  QPushButton* BitBtn1 = nullptr;  // "Edit..."
  QPushButton* BitBtn2 = nullptr;  // "Delete"
  QLineEdit* edtSearch = nullptr;
  QAction* searchButton_ = nullptr;
  QPushButton* bbtnOK = nullptr;   // "Close"
  QMenu* PopupMenu1 = nullptr;
};

}  // namespace corvane
