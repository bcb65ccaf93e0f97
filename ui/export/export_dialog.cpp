/*
 * A dialog to export the click as a WAV or MP3 file. Its length is one looping bar, a number of
 * bars, a mm:ss time, or the current song. The bars and time fields convert into each other at the
 * tempo and meter current at that moment, under signal blockers so the conversion does not bounce
 * back. A user edit selects the matching length button only while the dialog is visible. Export
 * checks the request, asks for a file name, and then renders and encodes inside a modal progress
 * window.
 */
#include "ui/export/export_dialog.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStandardPaths>
#include <QToolButton>
#include <QVBoxLayout>

#include "engine/audio_engine.h"
#include "engine/offline_render.h"
#include "engine/random.h"
#include "export/export_job.h"
#include "export/export_length.h"
#include "ui/export/export_progress.h"
#include "export/lame_encoder.h"
#include "ui/export/time_field.h"
#include "export/wav_writer.h"
#include "ui/common/named_widget.h"
#include "metronome/metronome.h"
#include "ui/common/placement.h"
#include "ui/common/user_prompts.h"

namespace corvane {

namespace {

// Read fresh on each call, so a tempo or meter changed while the dialog is open is used. cells is
// the number of meter entries.
BarShape CurrentBar(const EngineSettings& s) {
  return {static_cast<int>(s.rhythm.Get().meter.size()), s.BPM, s.rhythm.Get().divisor};
}

}  // namespace

TfrmExport::TfrmExport(Metronome& metronome, QWidget* parent) : QDialog(parent), metronome_(metronome) {
  setObjectName(QStringLiteral("frmExport"));
  setWindowTitle(tr("Export"));
  QFont tahoma(QStringLiteral("Tahoma"));
  tahoma.setPixelSize(11);
  setFont(tahoma);
  CreateControls();
  // At least 370 × 167, or more when the layout needs it; the size is fixed, so the user cannot
  // resize the dialog.
  setFixedSize(std::max(370, sizeHint().width()), std::max(167, sizeHint().height()));
  // The user's music folder, or the home folder when there is none or it does not exist.
  lastFolder_ = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
  if (lastFolder_.isEmpty() || !QDir(lastFolder_).exists()) lastFolder_ = QDir::homePath();
}

void TfrmExport::CreateControls() {
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(8, 6, 8, 6);
  QFont large = font();
  large.setPixelSize(13);

  auto* format = Named(new QGroupBox(tr("File Format")), "rgrpFormat");
  format->setFont(large);
  auto* formatLayout = new QVBoxLayout(format);
  rbWav = Named(new QRadioButton(tr("Windows PCM Wave")), "rbWav");
  rbMp3 = Named(new QRadioButton(tr("MP3 (LAME, 128kb/s)")), "rbMp3");
  rbWav->setChecked(true);
  formatLayout->addWidget(rbWav);
  formatLayout->addWidget(rbMp3);
  formatLayout->addStretch();
  layout->addWidget(format, 0, 0);

  auto* duration = Named(new QGroupBox(tr("Duration")), "rgrpDurationKind");
  duration->setFont(large);
  auto* durationLayout = new QGridLayout(duration);
  rbOneBar = Named(new QRadioButton(tr("One bar (loop-enabled)")), "rbOneBar");
  rbBars = Named(new QRadioButton(tr("Bars")), "rbBars");
  rbTime = Named(new QRadioButton(tr("Time (mm:ss)")), "rbTime");
  rbOneBar->setChecked(true);
  durationLayout->addWidget(rbOneBar, 0, 0, 1, 3);
  durationLayout->addWidget(rbBars, 1, 0);
  updnBars = Named(new QSpinBox, "updnBars");
  // Qt's spin box clamps any value it is given to 1 through kMaxExportBars.
  updnBars->setRange(1, kMaxExportBars);
  // Without this, the field would take the group's 13 px face; it keeps the dialog's 11 px.
  updnBars->setFont(font());
  updnBars->setAccessibleName(tr("Bars"));
  // The spin box's inner line edit gets its own object name and accessible name.
  if (auto* field = updnBars->findChild<QLineEdit*>()) {
    field->setObjectName(QStringLiteral("edtBars"));
    field->setAccessibleName(tr("Bars"));
  }
  durationLayout->addWidget(updnBars, 1, 1, 1, 2);
  durationLayout->addWidget(rbTime, 2, 0);
  edtTime = Named(new TimeField(QStringLiteral("  :  ")), "edtTime");
  edtTime->setAccessibleName(tr("Time in minutes and seconds"));
  edtTime->setFont(font());
  edtTime->setMaximumWidth(60);
  durationLayout->addWidget(edtTime, 2, 1);
  auto* arrows = new QVBoxLayout;
  arrows->setSpacing(0);
  updnTimeUp = Named(new QToolButton, "updnTimeUp");
  updnTimeDown = Named(new QToolButton, "updnTimeDown");
  for (QToolButton* b : {updnTimeUp, updnTimeDown}) {
    b->setArrowType(b == updnTimeUp ? Qt::UpArrow : Qt::DownArrow);
    b->setAccessibleName(b == updnTimeUp ? tr("Longer") : tr("Shorter"));
    b->setFixedSize(16, 11);
    // Holding an arrow keeps stepping the time.
    b->setAutoRepeat(true);
    arrows->addWidget(b);
  }
  durationLayout->addLayout(arrows, 2, 2, Qt::AlignLeft);
  rbSong = Named(new QRadioButton(tr("Song")), "rbSong");
  durationLayout->addWidget(rbSong, 3, 0, 1, 3);
  layout->addWidget(duration, 0, 1);

  Label2 = Named(new QLabel(tr("Audio info: 44100 Hz, 16 bit")), "Label2");
  QFont small = font();
  small.setPixelSize(9);
  Label2->setFont(small);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Label2);
  buttons->addStretch();
  btnExport = Named(new QPushButton(tr("Export")), "btnExport");
  btnExport->setDefault(true);
  BitBtn1 = Named(new QPushButton(tr("Close")), "BitBtn1");
  buttons->addWidget(btnExport);
  buttons->addWidget(BitBtn1);
  layout->addLayout(buttons, 1, 0, 1, 2);

  // Each edit converts into the other field; the handlers block the echo.
  connect(updnBars, &QSpinBox::valueChanged, this, [this] { edtBarsChange(); });
  connect(edtTime, &QLineEdit::textChanged, this, [this] { edtTimeChange(); });
  connect(updnTimeUp, &QToolButton::clicked, this, [this] { updnTimeChangingEx(true); });
  connect(updnTimeDown, &QToolButton::clicked, this, [this] { updnTimeChangingEx(false); });
  // toggled fires on both check and uncheck, and there are only two format buttons, so this runs
  // on every format change.
  connect(rbWav, &QRadioButton::toggled, this, [this] { rgrpFormatClick(); });
  connect(btnExport, &QPushButton::clicked, this, [this] { btnExportClick(); });
  connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmExport::showEvent(QShowEvent* event) {
  CentreOverParent(this);
  // The song a start would play, by name.
  const Song* song = metronome_.Songs().Current();
  rbSong->setEnabled(song != nullptr);
  rbSong->setText(song ? tr("Song: %1").arg(QString::fromStdString(song->name)) : tr("Song"));
  // When there is no current song any more, a saved Song choice falls back to Bars.
  if (!song && rbSong->isChecked()) rbBars->setChecked(true);
  // Runs before shown_ is set, so refreshing the time here does not select Bars.
  edtBarsChange();  // the duration of the bars at today's tempo and meter
  shown_ = true;
  QDialog::showEvent(event);
}

void TfrmExport::hideEvent(QHideEvent* event) {
  shown_ = false;
  QDialog::hideEvent(event);
}

void TfrmExport::edtBarsChange() {
  {
    const QSignalBlocker quiet(edtTime);
    // Blocked, so setting the time does not run edtTimeChange and convert back into bars.
    edtTime->setText(QString::fromStdString(DurationText(BarsToSeconds(CurrentBar(metronome_.Settings()), updnBars->value()))));
  }
  // Only a user edit while the dialog is visible selects Bars.
  if (shown_) rbBars->setChecked(true);
}

void TfrmExport::edtTimeChange() {
  {
    const QSignalBlocker quiet(updnBars);
    // The bar count is clamped by the spin box range; the blocker keeps it from rewriting the
    // time.
    updnBars->setValue(SecondsToBars(CurrentBar(metronome_.Settings()), ParseDurationText(edtTime->text().toStdString())));
  }
  if (shown_) rbTime->setChecked(true);
}

void TfrmExport::updnTimeChangingEx(bool up) {
  // setText emits textChanged, so edtTimeChange then updates the bars and selects Time.
  edtTime->setText(QString::fromStdString(StepDurationText(edtTime->text().toStdString(), up)));
}

void TfrmExport::rgrpFormatClick() {
  // A loop chunk exists only in WAV files.
  const bool wav = rbWav->isChecked();
  // Moves the choice off One bar before the button is disabled, so an MP3 export is never looped.
  if (!wav && rbOneBar->isChecked()) rbBars->setChecked(true);
  rbOneBar->setEnabled(wav);
}

void TfrmExport::btnExportClick() {
  const BarShape bar = CurrentBar(metronome_.Settings());
  // With Song selected, the kind comes out as Time, but the song path below sets the byte count
  // and the loop flag.
  const ExportLength kind = rbOneBar->isChecked() ? ExportLength::OneBar
                            : rbBars->isChecked() ? ExportLength::Bars
                                                  : ExportLength::Time;
  // The song from its start, count-in included, whatever section a start would begin at.
  const Song* chosen = rbSong->isChecked() ? metronome_.Songs().Current() : nullptr;
  const auto song = chosen ? std::make_shared<const SongPlay>(SongPlay{*chosen, 0, true}) : nullptr;
  ExportRequest request;
  request.format = rbMp3->isChecked() ? ExportFormat::Mp3 : ExportFormat::Wav;
  // A song's length is known only once it is rendered, so it starts at 0 and is counted in the
  // worker.
  request.bytes = song ? 0
                       : ExportBytes(kind, bar, updnBars->value(), ParseDurationText(edtTime->text().toStdString()),
                                     metronome_.Settings().Practice.Load().get());
  request.looped = kind == ExportLength::OneBar;
  // The loop length in beats is the number of meter entries.
  request.loopBeats = static_cast<uint32_t>(bar.cells);
  // A non-empty reason refuses the export; the message is shown and the dialog stays open.
  if (const std::string why = RefusalOf(request); !why.empty()) {
    ShowSimpleMessage(QString::fromStdString(why), this);
    return;
  }

  const bool mp3 = request.format == ExportFormat::Mp3;
  // A slash in a song name would make it a folder path. Without a song, the name is "click" and
  // the tempo in the user's locale, for example "click120.5" (or "click120,5" with a decimal
  // comma).
  const QString stem = song ? QString::fromStdString(song->song.name).replace(QLatin1Char('/'), QLatin1Char('-'))
                            : QStringLiteral("click") + QLocale().toString(bar.bpm, 'g', 15);
  const QString proposed = QDir(lastFolder_).filePath(stem + (mp3 ? QStringLiteral(".mp3") : QStringLiteral(".wav")));
  // The chosen format is listed first, so the dialog opens on it.
  const QString filter = mp3 ? tr("MP3 (*.mp3);;Windows PCM Wave (*.wav)")
                             : tr("Windows PCM Wave (*.wav);;MP3 (*.mp3)");
  const QString suffix = mp3 ? QStringLiteral("mp3") : QStringLiteral("wav");
  QString file = ChooseFile({this, FileDialogKind::Save, proposed, filter, {}, suffix});
  if (file.isEmpty()) return;  // the dialog stays open
  if (QFileInfo(file).suffix().isEmpty()) {
    // A name typed without its ending: the file dialog asked about the name
    // as typed, so ask again about the one that is written.
    file += QLatin1Char('.') + suffix;
    // For example, typing "take" writes "take.wav", so it is that name that is checked for
    // replacement.
    if (QFileInfo::exists(file) &&
        ShowMessage({this, kAppTitle, tr("%1 already exists.\rDo you want to replace it?").arg(file),
                     MsgIcon::Warning, MsgButtons::YesNo}) != MsgAnswer::Yes)
      return;
  }
  // The next export proposes the same folder.
  lastFolder_ = QFileInfo(file).absolutePath();
  request.file = file.toStdString();

  // Disabled so that a second export cannot start while the progress window runs.
  setEnabled(false);
  ExportOutcome outcome;
  {
    // The progress window lives only in this scope, so it is gone before the dialog is enabled
    // again.
    TfrmExportProcess progress(this);
    // mutable because the song branch sets request.bytes on the lambda's own copy.
    outcome = progress.Run([this, request, song](const ExportProgress& report) mutable {
      // Its own position: live playback goes on. A song only when it is asked for.
      const auto inputs = [this, song] {
        // Both the length count and the render get their inputs from this function, built from the
        // current settings and sounds on each call.
        RenderInputs in = RenderInputs::Take(metronome_.Settings(), metronome_.Engine().Sounds());
        in.Song = song;
        return in;
      };
      OfflineRender render(inputs);
      if (song) {
        // Its length first, on the same dither: a WAV file's header comes first.
        const uint32_t dither = TakeRandomSequence();
        // Sixteen-bit samples take two bytes each, so the byte count is twice the sample count.
        request.bytes = 2 * SongSamples(inputs, dither, kMaxWavDataBytes / 2 + 1);
        // The render starts on the same dither sequence as the count, so the audio written has the
        // counted length.
        render.SetDitherStart(dither);
      }
      LameEncoder encoder;
      return RunExport(request, render, &encoder, report);
    });
  }
  setEnabled(true);
  // Only a failure is reported; any other outcome closes the dialog with accept.
  if (outcome.status == ExportOutcome::Status::Failed) {
    ShowMessage({this, kAppTitle, tr("The export to \"%1\" failed.\r%2").arg(file, QString::fromStdString(outcome.error)),
                 MsgIcon::Error, MsgButtons::Ok});
    return;  // the dialog stays open for another try
  }
  accept();
}

}  // namespace corvane
