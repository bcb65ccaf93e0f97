#pragma once
// "Songs": the songs and set lists of the songs file. On the left the
// songs, all of them or a set list's in its order; on the right the chosen
// song's sections, edited in place. Every change that makes a playable song
// is saved at once into the file as it is on disk (SongStore); a cell that
// cannot be read is named below the table and nothing is saved until it
// reads. "Play" plays the song (and steps on through the list shown);
// "Play from section" starts at the section chosen.
#include <QDialog>
#include <filesystem>
#include <memory>
#include <optional>

#include "songs/song_store.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTableWidgetItem;

namespace corvane {

class Metronome;

class TfrmSongs : public QDialog {
  Q_OBJECT
 public:
  // Reads the songs file; an unreadable one is kept as ".bad" and reported.
  TfrmSongs(Metronome& metronome, QWidget* parent);
  ~TfrmSongs() override;

  void reject() override;  // Esc and "Close" hide the window

 private:
  void CreateControls();
  void Load();
  void ShowLists();                   // the set list chooser and the song list
  void ShowSong();                    // the chosen song's name, count-in and sections
  std::vector<std::string> Shown() const;  // the songs' names the list shows, in order
  const Song* Chosen() const;
  std::optional<SetList> ChosenSetList() const;
  // The song as the editor holds it, or why a cell cannot be read.
  std::optional<Song> Edited(std::string* problem) const;
  void EditorChanged();
  static void NameForReader(QTableWidgetItem* item);
  void Save(const std::function<bool(SongStore&, SongBook*, std::string*)>& change);
  void NewSong();
  void ImportTempoMap();
  void RemoveSong();
  void NewSetList();
  void DeleteSetList();
  void AddToSetList();
  void MoveInSetList(int direction);
  void ChangeSections(const std::function<void(std::vector<SongSection>&, int row)>& change, int selectRow);
  void Play(std::optional<size_t> fromSection);

  Metronome& metronome_;
  std::filesystem::path file_;
  std::unique_ptr<SongStore> store_;
  SongBook book_;
  std::string songName_;  // the song the editor shows, as saved
  bool filling_ = false;  // the editor is being filled: no change of the user's

  QComboBox* cmbSetList = nullptr;
  QListWidget* lstSongs = nullptr;
  QPushButton* btnNewSong = nullptr;
  QPushButton* btnImport = nullptr;
  QPushButton* btnRemoveSong = nullptr;
  QPushButton* btnNewSetList = nullptr;
  QPushButton* btnDeleteSetList = nullptr;
  QComboBox* cmbAddSong = nullptr;
  QPushButton* btnAddToSetList = nullptr;
  QPushButton* btnSongUp = nullptr;
  QPushButton* btnSongDown = nullptr;
  QLineEdit* edtSongName = nullptr;
  QSpinBox* spnCountIn = nullptr;
  QTableWidget* tblSections = nullptr;
  QPushButton* btnAddSection = nullptr;
  QPushButton* btnDuplicateSection = nullptr;
  QPushButton* btnRemoveSection = nullptr;
  QPushButton* btnSectionUp = nullptr;
  QPushButton* btnSectionDown = nullptr;
  QLabel* lblProblem = nullptr;
  QPushButton* btnPlay = nullptr;
  QPushButton* btnPlayFromSection = nullptr;
  QPushButton* btnNoSong = nullptr;  // back to the plain rhythm
  QCheckBox* chkGoOn = nullptr;
  QPushButton* btnClose = nullptr;
};

}  // namespace corvane
