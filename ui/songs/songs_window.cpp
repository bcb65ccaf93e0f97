/*
 * Edits the song book kept in the songs file: songs, each with a name, count-in bars and a list of
 * sections, and set lists that name songs in order. The left side picks a set list, where entry 0
 * is every song, and a song; the right side shows the chosen song's sections in a table with one
 * ramp combo box per row. Each edit is read back by Edited, checked, and written at once through
 * Save, which keeps the store's new book only on success. filling_ is set while widgets are filled
 * from book_, so the change signals that filling raises are not taken as edits. Play hands the
 * shown songs to the Metronome.
 */
#include "ui/songs/songs_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "base/app_paths.h"
#include "engine/meter.h"
#include "metronome/metronome.h"
#include "songs/song_source.h"
#include "ui/common/user_prompts.h"

namespace corvane {

namespace {

// kColumns comes after the last column, so it is the column count used for the table and the texts
// array.
enum Column { kLabel, kBars, kTempo, kEndTempo, kRamp, kMeter, kDivisor, kSubbeats, kVolume, kColumns };

// Uses up to 15 significant digits, so a tempo such as 120.25 shows in full, with no trailing
// zeros.
QString Number(double v) { return QLocale().toString(v, 'g', 15); }

// A number as the user's language writes it, or with a point.
std::optional<double> ReadNumber(const QString& text) {
  bool ok = false;
  double v = QLocale().toDouble(text.trimmed(), &ok);
  // The C locale fallback lets a point work where the user's language writes a comma.
  if (!ok) v = QLocale::c().toDouble(text.trimmed(), &ok);
  return ok ? std::optional<double>(v) : std::nullopt;
}

QPushButton* Button(QWidget* parent, const char* name, const QString& text) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(QString::fromLatin1(name));
  // With autoDefault off, Enter in a field does not press whichever button last had focus.
  b->setAutoDefault(false);
  return b;
}

}  // namespace

TfrmSongs::TfrmSongs(Metronome& metronome, QWidget* parent) : QDialog(parent), metronome_(metronome) {
  setObjectName(QStringLiteral("frmSongs"));
  setWindowTitle(tr("Songs"));
  CreateControls();
  // Load runs before ShowLists because the lists are filled from book_.
  Load();
  ShowLists();
}

TfrmSongs::~TfrmSongs() = default;

void TfrmSongs::reject() { hide(); }

void TfrmSongs::CreateControls() {
  cmbSetList = new QComboBox(this);
  cmbSetList->setObjectName(QStringLiteral("cmbSetList"));
  cmbSetList->setAccessibleName(tr("Set list"));
  lstSongs = new QListWidget(this);
  lstSongs->setObjectName(QStringLiteral("lstSongs"));
  lstSongs->setAccessibleName(tr("Songs"));
  btnNewSong = Button(this, "btnNewSong", tr("New song"));
  btnImport = Button(this, "btnImport", tr("Import tempo map..."));
  btnRemoveSong = Button(this, "btnRemoveSong", tr("Remove"));
  btnNewSetList = Button(this, "btnNewSetList", tr("New set list..."));
  btnDeleteSetList = Button(this, "btnDeleteSetList", tr("Delete set list"));
  cmbAddSong = new QComboBox(this);
  cmbAddSong->setObjectName(QStringLiteral("cmbAddSong"));
  cmbAddSong->setAccessibleName(tr("Song to add"));
  btnAddToSetList = Button(this, "btnAddToSetList", tr("Add"));
  btnSongUp = Button(this, "btnSongUp", tr("Up"));
  btnSongDown = Button(this, "btnSongDown", tr("Down"));

  edtSongName = new QLineEdit(this);
  edtSongName->setObjectName(QStringLiteral("edtSongName"));
  edtSongName->setAccessibleName(tr("Name"));
  spnCountIn = new QSpinBox(this);
  spnCountIn->setObjectName(QStringLiteral("spnCountIn"));
  // The count-in is limited to 0, 1 or 2 bars.
  spnCountIn->setRange(0, 2);
  spnCountIn->setAccessibleName(tr("Count-in bars"));
  tblSections = new QTableWidget(0, kColumns, this);
  tblSections->setObjectName(QStringLiteral("tblSections"));
  tblSections->setAccessibleName(tr("Sections"));
  tblSections->setHorizontalHeaderLabels({tr("Section"), tr("Bars"), tr("Tempo"), tr("End tempo"), tr("Ramp"),
                                          tr("Meter"), tr("Beat cells"), tr("Subbeats"), tr("Volume %")});
  tblSections->setSelectionBehavior(QAbstractItemView::SelectRows);
  tblSections->setSelectionMode(QAbstractItemView::SingleSelection);
  tblSections->verticalHeader()->setVisible(false);
  tblSections->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  tblSections->horizontalHeader()->setStretchLastSection(true);
  btnAddSection = Button(this, "btnAddSection", tr("Add section"));
  btnDuplicateSection = Button(this, "btnDuplicateSection", tr("Duplicate"));
  btnRemoveSection = Button(this, "btnRemoveSection", tr("Remove section"));
  btnSectionUp = Button(this, "btnSectionUp", tr("Move up"));
  btnSectionDown = Button(this, "btnSectionDown", tr("Move down"));
  lblProblem = new QLabel(this);
  lblProblem->setObjectName(QStringLiteral("lblProblem"));
  lblProblem->setStyleSheet(QStringLiteral("color: #b02020"));
  lblProblem->setWordWrap(true);
  btnPlay = Button(this, "btnPlay", tr("Play"));
  btnPlayFromSection = Button(this, "btnPlayFromSection", tr("Play from section"));
  btnNoSong = Button(this, "btnNoSong", tr("No song"));
  chkGoOn = new QCheckBox(tr("Go on to the next song"), this);
  chkGoOn->setObjectName(QStringLiteral("chkGoOn"));
  chkGoOn->setChecked(metronome_.Ui().songGoOn);
  btnClose = Button(this, "btnClose", tr("Close"));

  auto* left = new QVBoxLayout;
  left->addWidget(cmbSetList);
  left->addWidget(lstSongs, 1);
  auto* songButtons = new QGridLayout;
  songButtons->addWidget(btnNewSong, 0, 0);
  songButtons->addWidget(btnImport, 0, 1);
  songButtons->addWidget(btnSongUp, 1, 0);
  songButtons->addWidget(btnSongDown, 1, 1);
  songButtons->addWidget(cmbAddSong, 2, 0);
  songButtons->addWidget(btnAddToSetList, 2, 1);
  songButtons->addWidget(btnRemoveSong, 3, 0);
  songButtons->addWidget(btnNewSetList, 4, 0);
  songButtons->addWidget(btnDeleteSetList, 4, 1);
  left->addLayout(songButtons);

  auto* right = new QVBoxLayout;
  auto* head = new QHBoxLayout;
  auto* nameLabel = new QLabel(tr("&Name:"), this);
  nameLabel->setBuddy(edtSongName);
  auto* countLabel = new QLabel(tr("&Count-in bars:"), this);
  countLabel->setBuddy(spnCountIn);
  head->addWidget(nameLabel);
  head->addWidget(edtSongName, 1);
  head->addWidget(countLabel);
  head->addWidget(spnCountIn);
  right->addLayout(head);
  right->addWidget(tblSections, 1);
  auto* sectionButtons = new QHBoxLayout;
  for (QPushButton* b : {btnAddSection, btnDuplicateSection, btnRemoveSection, btnSectionUp, btnSectionDown})
    sectionButtons->addWidget(b);
  sectionButtons->addStretch();
  right->addLayout(sectionButtons);
  right->addWidget(lblProblem);
  auto* playRow = new QHBoxLayout;
  playRow->addWidget(btnPlay);
  playRow->addWidget(btnPlayFromSection);
  playRow->addWidget(btnNoSong);
  playRow->addWidget(chkGoOn);
  playRow->addStretch();
  playRow->addWidget(btnClose);
  right->addLayout(playRow);

  auto* all = new QHBoxLayout(this);
  all->addLayout(left);
  all->addLayout(right, 1);
  resize(900, 440);

  connect(cmbSetList, &QComboBox::currentIndexChanged, this, [this] { ShowLists(); });
  connect(lstSongs, &QListWidget::currentRowChanged, this, [this] { ShowSong(); });
  connect(btnNewSong, &QPushButton::clicked, this, [this] { NewSong(); });
  connect(btnImport, &QPushButton::clicked, this, [this] { ImportTempoMap(); });
  connect(btnRemoveSong, &QPushButton::clicked, this, [this] { RemoveSong(); });
  connect(btnNewSetList, &QPushButton::clicked, this, [this] { NewSetList(); });
  connect(btnDeleteSetList, &QPushButton::clicked, this, [this] { DeleteSetList(); });
  connect(btnAddToSetList, &QPushButton::clicked, this, [this] { AddToSetList(); });
  connect(btnSongUp, &QPushButton::clicked, this, [this] { MoveInSetList(-1); });
  connect(btnSongDown, &QPushButton::clicked, this, [this] { MoveInSetList(1); });
  connect(edtSongName, &QLineEdit::editingFinished, this, [this] { EditorChanged(); });
  connect(spnCountIn, &QSpinBox::valueChanged, this, [this] { EditorChanged(); });
  connect(tblSections, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
    // setData in NameForReader changes the item again and raises itemChanged a second time;
    // filling_ makes that nested call return here.
    if (filling_) return;
    filling_ = true;
    NameForReader(item);
    filling_ = false;
    EditorChanged();
  });
  // The row is read on each click, so the handlers use whichever row is current then; -1 means no
  // row.
  const auto row = [this] { return tblSections->currentRow(); };
  connect(btnAddSection, &QPushButton::clicked, this, [this, row] {
    ChangeSections([](std::vector<SongSection>& s, int r) {
      // The new section copies the current row, or row 0 when no row is current, with its label
      // cleared; an empty song gets a default section.
      SongSection added = s.empty() ? SongSection{} : s[static_cast<size_t>(std::max(r, 0))];
      added.label.clear();
      // With 3 rows and row 1 current, the copy goes in at 2 and row()+1 selects 2. With no row
      // current, it goes at the end and rowCount names that new last row.
      s.insert(s.begin() + (r < 0 ? static_cast<long>(s.size()) : r + 1), added);
    }, row() < 0 ? tblSections->rowCount() : row() + 1);
  });
  connect(btnDuplicateSection, &QPushButton::clicked, this, [this, row] {
    if (row() < 0) return;
    ChangeSections([](std::vector<SongSection>& s, int r) { s.insert(s.begin() + r + 1, s[static_cast<size_t>(r)]); },
                   row() + 1);
  });
  connect(btnRemoveSection, &QPushButton::clicked, this, [this, row] {
    if (row() < 0 || tblSections->rowCount() < 2) return;  // a song keeps a section
    ChangeSections([](std::vector<SongSection>& s, int r) { s.erase(s.begin() + r); },
                   std::min(row(), tblSections->rowCount() - 2));
  });
  connect(btnSectionUp, &QPushButton::clicked, this, [this, row] {
    if (row() < 1) return;
    // The selection follows the moved section to its new row.
    ChangeSections([](std::vector<SongSection>& s, int r) { std::swap(s[static_cast<size_t>(r)], s[static_cast<size_t>(r - 1)]); },
                   row() - 1);
  });
  connect(btnSectionDown, &QPushButton::clicked, this, [this, row] {
    if (row() < 0 || row() + 1 >= tblSections->rowCount()) return;
    ChangeSections([](std::vector<SongSection>& s, int r) { std::swap(s[static_cast<size_t>(r)], s[static_cast<size_t>(r + 1)]); },
                   row() + 1);
  });
  connect(btnPlay, &QPushButton::clicked, this, [this] { Play(std::nullopt); });
  connect(btnPlayFromSection, &QPushButton::clicked, this, [this] {
    // With no row current, play starts at the first section.
    Play(static_cast<size_t>(std::max(tblSections->currentRow(), 0)));
  });
  connect(btnNoSong, &QPushButton::clicked, this, [this] { metronome_.ClearSong(); });
  connect(chkGoOn, &QCheckBox::toggled, this, [this](bool on) { metronome_.Ui().songGoOn = on; });
  connect(btnClose, &QPushButton::clicked, this, [this] { reject(); });
}

void TfrmSongs::Load() {
  try {
    file_ = std::filesystem::path(AppDataPath()) / kSongFileName;
  } catch (const std::exception& e) {
    ShowMessage({this, kAppTitle, QString::fromStdString(e.what()), MsgIcon::Error, MsgButtons::Ok});
    return;
  }
  store_ = std::make_unique<SongStore>(file_);
  SongFileLoad load = store_->Load();
  if (load.status == SongFileLoad::Status::Unreadable) {
    const QString kept = !load.keptAs.empty()
                             ? tr("It was kept as \"%1\", and the song list starts empty.").arg(QString::fromStdString(load.keptAs))
                             : tr("It could not be moved aside, so it will not be written over.");
    // Without a moved-aside copy the store is dropped, so Save refuses every change and the
    // unreadable file is not written over.
    if (load.keptAs.empty()) store_.reset();
    ShowMessage({this, kAppTitle,
                 tr("The songs file \"%1\" could not be read:\r%2\r\r%3")
                     .arg(QString::fromStdString(file_.string()), QString::fromStdString(load.error), kept),
                 MsgIcon::Warning, MsgButtons::Ok});
  }
  book_ = std::move(load.book);
}

std::optional<SetList> TfrmSongs::ChosenSetList() const {
  // Combo entry 0 is "All songs", so set list i sits at entry i+1; the set list is returned as a
  // copy.
  const int at = cmbSetList->currentIndex() - 1;  // the first entry: every song
  if (at < 0 || static_cast<size_t>(at) >= book_.setLists.size()) return std::nullopt;
  return book_.setLists[static_cast<size_t>(at)];
}

std::vector<std::string> TfrmSongs::Shown() const {
  // A set list may name songs the book lacks, and its names are returned as stored.
  if (const auto list = ChosenSetList()) return list->songs;
  std::vector<std::string> names;
  for (const Song& s : book_.songs) names.push_back(s.name);
  return names;
}

const Song* TfrmSongs::Chosen() const {
  const int row = lstSongs->currentRow();
  const std::vector<std::string> names = Shown();
  if (row < 0 || static_cast<size_t>(row) >= names.size()) return nullptr;
  // The first song with that name is returned; a set-list name with no matching song gives
  // nullptr.
  for (const Song& s : book_.songs)
    if (s.name == names[static_cast<size_t>(row)]) return &s;
  return nullptr;
}

void TfrmSongs::ShowLists() {
  // The set list is found again by its text and the song by its row, because both widgets are
  // cleared and refilled.
  const QString list = cmbSetList->currentIndex() > 0 ? cmbSetList->currentText() : QString();
  const int row = std::max(lstSongs->currentRow(), 0);
  filling_ = true;
  {
    // The signals are blocked so the clears below do not run ShowLists or ShowSong midway;
    // ShowSong runs once at the end.
    const QSignalBlocker blockSets(cmbSetList), blockSongs(lstSongs);
    cmbSetList->clear();
    cmbSetList->addItem(tr("All songs"));
    for (const SetList& l : book_.setLists) cmbSetList->addItem(QString::fromStdString(l.name));
    // findText gives -1 when the set list is gone, and max turns that into "All songs".
    cmbSetList->setCurrentIndex(std::max(cmbSetList->findText(list), 0));
    lstSongs->clear();
    for (const std::string& name : Shown()) {
      const bool known = std::any_of(book_.songs.begin(), book_.songs.end(), [&](const Song& s) { return s.name == name; });
      lstSongs->addItem(known ? QString::fromStdString(name) : tr("%1 (missing)").arg(QString::fromStdString(name)));
    }
    // On an empty list this gives -1, which leaves no current row.
    lstSongs->setCurrentRow(std::min(row, lstSongs->count() - 1));
    cmbAddSong->clear();
    for (const Song& s : book_.songs) cmbAddSong->addItem(QString::fromStdString(s.name));
  }
  const bool inList = ChosenSetList().has_value();
  for (QWidget* w : std::initializer_list<QWidget*>{btnDeleteSetList, cmbAddSong, btnAddToSetList, btnSongUp, btnSongDown})
    w->setEnabled(inList);
  // Inside a set list the button only takes the song out of that list; under All songs it deletes
  // the song.
  btnRemoveSong->setText(inList ? tr("Remove from set list") : tr("Delete song"));
  filling_ = false;
  ShowSong();
}

void TfrmSongs::ShowSong() {
  const Song* song = Chosen();
  filling_ = true;
  // songName_ records which stored song the editor shows. Empty means none, and then EditorChanged
  // ignores edits.
  songName_ = song ? song->name : std::string();
  edtSongName->setText(song ? QString::fromStdString(song->name) : QString());
  // setValue raises valueChanged, and filling_ keeps EditorChanged from treating that as an edit.
  spnCountIn->setValue(song ? song->countInBars : 0);
  const QSignalBlocker block(tblSections);
  tblSections->setRowCount(0);
  const std::vector<SongSection> none;
  const std::vector<SongSection>& sections = song ? song->sections : none;
  tblSections->setRowCount(static_cast<int>(sections.size()));
  for (int r = 0; r < static_cast<int>(sections.size()); ++r) {
    const SongSection& s = sections[static_cast<size_t>(r)];
    const QString texts[kColumns] = {QString::fromStdString(s.label), QString::number(s.bars), Number(s.bpm),
                                     s.Ramps() ? Number(s.endBpm) : QString(), QString(),
                                     QString::fromStdString(s.meter), QString::number(s.divisor),
                                     QString::fromStdString(s.subbeats), Number(s.volume * 100)};
    for (int c = 0; c < kColumns; ++c) {
      auto* item = new QTableWidgetItem(texts[c]);
      NameForReader(item);
      tblSections->setItem(r, c, item);
    }
    // The ramp is chosen in a box over its cell; the cell says the same.
    auto* ramp = new QComboBox(tblSections);
    ramp->addItems({tr("each beat"), tr("each bar")});
    ramp->setAccessibleName(tr("Ramp"));
    ramp->setCurrentIndex(s.ramp == SongSection::Ramp::PerBar ? 1 : 0);
    tblSections->item(r, kRamp)->setText(ramp->currentText());
    // The cell is not editable: its text mirrors the combo box and changes only through it.
    tblSections->item(r, kRamp)->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    NameForReader(tblSections->item(r, kRamp));
    // r is the row at build time. ShowSong rebuilds every row after sections move, so r still
    // names the right row.
    connect(ramp, &QComboBox::currentIndexChanged, this, [this, ramp, r] {
      filling_ = true;
      tblSections->item(r, kRamp)->setText(ramp->currentText());
      NameForReader(tblSections->item(r, kRamp));
      filling_ = false;
      EditorChanged();
    });
    tblSections->setCellWidget(r, kRamp, ramp);
  }
  // The whole editor is disabled when no song is chosen.
  for (QWidget* w : std::initializer_list<QWidget*>{edtSongName, spnCountIn, tblSections, btnAddSection, btnDuplicateSection,
                                                    btnRemoveSection, btnSectionUp, btnSectionDown, btnPlay,
                                                    btnPlayFromSection})
    w->setEnabled(song != nullptr);
  lblProblem->clear();
  filling_ = false;
}

void TfrmSongs::NameForReader(QTableWidgetItem* item) {
  // An empty cell still has a name for a screen reader.
  item->setData(Qt::AccessibleTextRole, item->text().isEmpty() ? tr("empty") : item->text());
}

std::optional<Song> TfrmSongs::Edited(std::string* problem) const {
  Song song;
  song.name = edtSongName->text().trimmed().toStdString();
  song.countInBars = spnCountIn->value();
  if (song.name.empty()) {
    *problem = tr("A song needs a name.").toStdString();
    return std::nullopt;
  }
  const auto text = [this](int r, int c) { return tblSections->item(r, c) ? tblSections->item(r, c)->text() : QString(); };
  for (int r = 0; r < tblSections->rowCount(); ++r) {
    const QString row = tr("Section %1: ").arg(r + 1);
    SongSection s;
    s.label = text(r, kLabel).trimmed().toStdString();
    bool ok = false;
    // Bars must be an integer, so text such as 4.5 fails.
    s.bars = text(r, kBars).trimmed().toInt(&ok);
    const auto tempo = ReadNumber(text(r, kTempo));
    const QString endText = text(r, kEndTempo).trimmed();
    // A blank end tempo takes the start tempo.
    const auto end = endText.isEmpty() ? tempo : ReadNumber(endText);
    const auto volume = ReadNumber(text(r, kVolume));
    if (!ok || !tempo || !end || !volume) {
      *problem = (row + tr("the bars, tempos and volume are numbers.")).toStdString();
      return std::nullopt;
    }
    s.bpm = *tempo;
    s.endBpm = *end;
    // The column shows a percentage, so 80 is stored as 0.8.
    s.volume = *volume / 100;
    const auto* ramp = qobject_cast<const QComboBox*>(tblSections->cellWidget(r, kRamp));
    s.ramp = ramp && ramp->currentIndex() == 1 ? SongSection::Ramp::PerBar : SongSection::Ramp::PerBeat;
    // Cells, or a formula that lays out its cells and brings its beat.
    const std::string meter = text(r, kMeter).trimmed().toStdString();
    s.divisor = text(r, kDivisor).trimmed().toInt(&ok);
    // An unreadable divisor becomes 0; a formula below replaces it.
    if (!ok) s.divisor = 0;
    // Cell patterns are tried first. Only text that is not a cell pattern is read as a formula,
    // whose layout sets both the meter and the divisor.
    if (IsMeterPattern(meter)) {
      s.meter = meter;
    } else if (const std::optional<MeterLayout> layout = LayoutFormula(meter)) {
      s.meter = layout->Meter;
      s.divisor = layout->BeatDivisor;
    } else {
      *problem = (row + tr("the meter \"%1\" is neither cells (X, x, _) nor a formula such as 3+2.")
                            .arg(QString::fromStdString(meter)))
                     .toStdString();
      return std::nullopt;
    }
    s.subbeats = text(r, kSubbeats).trimmed().toStdString();
    // This last check covers the section as a whole; its text is prefixed with the section number.
    if (const auto why = SectionProblem(s)) {
      *problem = (row + QString::fromStdString(*why) + QLatin1Char('.')).toStdString();
      return std::nullopt;
    }
    song.sections.push_back(std::move(s));
  }
  return song;
}

void TfrmSongs::EditorChanged() {
  if (filling_ || songName_.empty()) return;
  std::string problem;
  const std::optional<Song> song = Edited(&problem);
  // The label is cleared on success, since problem then stays empty.
  lblProblem->setText(QString::fromStdString(problem));
  if (!song) return;
  const std::string old = songName_;
  // A rename onto another song's name is refused before anything is saved.
  if (song->name != old && std::any_of(book_.songs.begin(), book_.songs.end(), [&](const Song& s) { return s.name == song->name; })) {
    lblProblem->setText(tr("There is a song named \"%1\" already.").arg(QString::fromStdString(song->name)));
    return;
  }
  Save([&](SongStore& store, SongBook* now, std::string* error) {
    if (song->name != old) {
      // A new name: the set lists name the song by it too.
      if (!store.RemoveSong(old, now, error)) return false;
      for (SetList list : now->setLists) {
        std::replace(list.songs.begin(), list.songs.end(), old, song->name);
        if (!store.PutSetList(list, now, error)) return false;
      }
    }
    return store.PutSong(*song, now, error);
  });
  songName_ = song->name;
  // The list shows the new name; the editor keeps what the user typed.
  if (QListWidgetItem* item = lstSongs->currentItem()) item->setText(QString::fromStdString(song->name));
  const QSignalBlocker block(cmbAddSong);
  cmbAddSong->clear();
  for (const Song& s : book_.songs) cmbAddSong->addItem(QString::fromStdString(s.name));
}

void TfrmSongs::Save(const std::function<bool(SongStore&, SongBook*, std::string*)>& change) {
  // A null store_, from a missing data folder or an unreadable file left in place, fails at once
  // with this error.
  std::string error = store_ ? std::string() : std::string("the unreadable songs file is still in its place");
  SongBook now;
  // now is filled by the store calls, and book_ takes it only on success; after a failure, book_
  // still holds the last saved book.
  if (store_ && change(*store_, &now, &error)) {
    book_ = std::move(now);
    return;
  }
  ShowMessage({this, kAppTitle,
               tr("The songs could not be saved:\r%1\r\rThe songs file keeps its previous content.")
                   .arg(QString::fromStdString(error)),
               MsgIcon::Warning, MsgButtons::Ok});
}

void TfrmSongs::NewSong() {
  // A section in the rhythm and tempo the metronome plays now.
  const Rhythm& rhythm = metronome_.Settings().rhythm.Get();
  SongSection first;
  first.label = tr("Verse").toStdString();
  // The start and end tempo both take the metronome's current BPM.
  first.bpm = first.endBpm = metronome_.Settings().BPM.load();
  first.meter = rhythm.meter;
  first.divisor = rhythm.divisor;
  first.subbeats = rhythm.subbeats;
  Song song{tr("Song %1").arg(book_.songs.size() + 1).toStdString(), 0, {first}};
  // With 3 songs the name starts as "Song 4". If that is taken, n=2 gives "Song 5", then "Song 6".
  for (int n = 2; std::any_of(book_.songs.begin(), book_.songs.end(), [&](const Song& s) { return s.name == song.name; }); ++n)
    song.name = tr("Song %1").arg(book_.songs.size() + static_cast<size_t>(n)).toStdString();
  // Switching to All songs makes the new song part of the shown list; the combo box signal runs
  // ShowLists here as well.
  cmbSetList->setCurrentIndex(0);
  Save([&](SongStore& store, SongBook* now, std::string* error) { return store.PutSong(song, now, error); });
  ShowLists();
  lstSongs->setCurrentRow(lstSongs->count() - 1);
}

void TfrmSongs::ImportTempoMap() {
  const QString path = ChooseFile({this, FileDialogKind::Open, QString(), tr("Tempo maps (*.txt *.map);;All files (*)"),
                                   tr("Import a tempo map")});
  if (path.isEmpty()) return;
  SongFromFile read = ReadSongFrom(path.toStdString(), {});
  if (!read.ok) {
    ShowMessage({this, kAppTitle,
                 tr("\"%1\" could not be read: %2").arg(path, QString::fromStdString(read.error)), MsgIcon::Warning,
                 MsgButtons::Ok});
    return;
  }
  Song song = std::move(read.song);
  const std::string base = song.name.empty() ? tr("Imported").toStdString() : song.name;
  // A taken name gets a counter starting at 2: "Intro" becomes "Intro (2)", then "Intro (3)".
  for (int n = 2; std::any_of(book_.songs.begin(), book_.songs.end(), [&](const Song& s) { return s.name == song.name; }); ++n)
    song.name = base + " (" + std::to_string(n) + ")";
  cmbSetList->setCurrentIndex(0);
  Save([&](SongStore& store, SongBook* now, std::string* error) { return store.PutSong(song, now, error); });
  ShowLists();
  lstSongs->setCurrentRow(lstSongs->count() - 1);
}

void TfrmSongs::RemoveSong() {
  const int row = lstSongs->currentRow();
  if (row < 0) return;
  if (std::optional<SetList> list = ChosenSetList()) {
    // Inside a set list, row is the entry's position in list->songs, because the list widget shows
    // those names in order.
    list->songs.erase(list->songs.begin() + row);
    Save([&](SongStore& store, SongBook* now, std::string* error) { return store.PutSetList(*list, now, error); });
  } else if (const Song* song = Chosen()) {
    const std::string name = song->name;
    // Deleting a song asks for confirmation first; taking it out of a set list does not.
    if (ShowMessage({this, kAppTitle, tr("Delete the song \"%1\"?").arg(QString::fromStdString(name)), MsgIcon::None,
                     MsgButtons::YesNo}) != MsgAnswer::Yes)
      return;
    Save([&](SongStore& store, SongBook* now, std::string* error) { return store.RemoveSong(name, now, error); });
  }
  ShowLists();
}

void TfrmSongs::NewSetList() {
  bool ok = false;
  // The field is prefilled with "Gig"; the name is trimmed, and an empty name is ignored.
  const QString name = QInputDialog::getText(this, tr("New set list"), tr("Name:"), QLineEdit::Normal, tr("Gig"), &ok).trimmed();
  if (!ok || name.isEmpty()) return;
  Save([&](SongStore& store, SongBook* now, std::string* error) {
    return store.PutSetList(SetList{name.toStdString(), {}}, now, error);
  });
  ShowLists();
  // ShowLists keeps the old set list selected, so the new one is chosen by name afterwards.
  cmbSetList->setCurrentIndex(std::max(cmbSetList->findText(name), 0));
}

void TfrmSongs::DeleteSetList() {
  const std::optional<SetList> list = ChosenSetList();
  if (!list) return;
  Save([&](SongStore& store, SongBook* now, std::string* error) { return store.RemoveSetList(list->name, now, error); });
  // The view goes back to All songs, since the chosen set list is gone.
  cmbSetList->setCurrentIndex(0);
  ShowLists();
}

void TfrmSongs::AddToSetList() {
  std::optional<SetList> list = ChosenSetList();
  if (!list || cmbAddSong->currentIndex() < 0) return;
  // The song is added by name at the end, so the same name can appear more than once.
  list->songs.push_back(cmbAddSong->currentText().toStdString());
  Save([&](SongStore& store, SongBook* now, std::string* error) { return store.PutSetList(*list, now, error); });
  ShowLists();
  lstSongs->setCurrentRow(lstSongs->count() - 1);
}

void TfrmSongs::MoveInSetList(int direction) {
  std::optional<SetList> list = ChosenSetList();
  const int row = lstSongs->currentRow(), to = row + direction;
  if (!list || row < 0 || to < 0 || to >= static_cast<int>(list->songs.size())) return;
  std::swap(list->songs[static_cast<size_t>(row)], list->songs[static_cast<size_t>(to)]);
  Save([&](SongStore& store, SongBook* now, std::string* error) { return store.PutSetList(*list, now, error); });
  ShowLists();
  lstSongs->setCurrentRow(to);
}

void TfrmSongs::ChangeSections(const std::function<void(std::vector<SongSection>&, int row)>& change, int selectRow) {
  std::string problem;
  // The song is read from the editor, so pending valid edits are saved along with the change; an
  // invalid editor blocks the change and shows why.
  std::optional<Song> song = Edited(&problem);
  if (!song) {
    lblProblem->setText(QString::fromStdString(problem));
    return;
  }
  // change gets the current row, or -1 if there is none.
  change(song->sections, tblSections->currentRow());
  // Above kMaxSections nothing is saved, and no message is shown.
  if (song->sections.size() > static_cast<size_t>(kMaxSections)) return;
  Save([&](SongStore& store, SongBook* now, std::string* error) { return store.PutSong(*song, now, error); });
  ShowSong();
  // selectRow is clamped to the rebuilt table, so selectRow 3 on three rows selects row 2.
  tblSections->selectRow(std::clamp(selectRow, 0, tblSections->rowCount() - 1));
}

void TfrmSongs::Play(std::optional<size_t> fromSection) {
  std::string problem;
  // Play refuses while the editor shows a problem, and the label says why.
  if (!Edited(&problem)) {
    lblProblem->setText(QString::fromStdString(problem));
    return;
  }
  // The songs the list shows, in order: the keys step through them.
  std::vector<Song> songs;
  size_t index = 0;
  const std::vector<std::string> names = Shown();
  for (size_t i = 0; i < names.size(); ++i)
    for (const Song& s : book_.songs)
      if (s.name == names[i] && !s.sections.empty()) {
        // index is the chosen song's place among the playable songs. If the chosen row is missing
        // or has no sections, index stays 0, which is the first playable song.
        if (static_cast<int>(i) == lstSongs->currentRow()) index = songs.size();
        songs.push_back(s);
      }
  if (songs.empty()) return;
  metronome_.ChooseSongs(std::move(songs), index);
  // With a section given, play starts there; otherwise the metronome is started only if stopped,
  // so Play never stops a running song.
  if (fromSection)
    metronome_.PlayFromSection(*fromSection);
  else if (!metronome_.IsPlaying())
    metronome_.StartStop();
}

}  // namespace corvane
