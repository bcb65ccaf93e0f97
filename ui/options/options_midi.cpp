// The options dialog's MIDI page: what is sent, the incoming clock, and the
// notes and controllers that drive the metronome, each learned from the
// next one received. MIDI goes through the JACK device's own ports.
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

#include "engine/audio_engine.h"
#include "metronome/metronome.h"
#include "ui/common/dialog_style.h"
#include "ui/common/named_widget.h"
#include "ui/options/options_dialog.h"

namespace corvane {

namespace {

// Every note and velocity box takes 0 to 127, the range of a MIDI data byte; the value is set
// after the range, so it stays within it, and the spoken name is for screen readers.
QSpinBox* MidiBox(const char* name, int value, const QString& spoken) {
  auto* box = Named(new QSpinBox, name);
  box->setRange(0, 127);
  box->setValue(value);
  box->setAccessibleName(spoken);
  return box;
}

}  // namespace

// Each action's label; a value outside the listed actions gets an empty string.
QString TfrmOptions::MidiActionText(MidiAction action) {
  switch (action) {
    case MidiAction::StartStop: return tr("Start / stop");
    case MidiAction::Tap: return tr("Tap");
    case MidiAction::TempoUp: return tr("Tempo +1");
    case MidiAction::TempoDown: return tr("Tempo -1");
    case MidiAction::TempoUpFive: return tr("Tempo +5");
    case MidiAction::TempoDownFive: return tr("Tempo -5");
    case MidiAction::NextPreset: return tr("Next preset");
    case MidiAction::PreviousPreset: return tr("Previous preset");
    case MidiAction::Flasher: return tr("Flasher");
    case MidiAction::NextSong: return tr("Next song");
    case MidiAction::PreviousSong: return tr("Previous song");
  }
  return {};
}

QString TfrmOptions::MidiBindingText(const MidiBinding& b) {
  switch (b.kind) {
    // Channels are kept from 0 and shown from 1: channel 9 reads as channel 10.
    case MidiBinding::Kind::Note: return tr("Note %1, channel %2").arg(b.number).arg(b.channel + 1);
    case MidiBinding::Kind::Control: return tr("Controller %1, channel %2").arg(b.number).arg(b.channel + 1);
    case MidiBinding::Kind::None: break;
  }
  // Kind None, and any kind not listed above, reads None.
  return tr("None");
}

QWidget* TfrmOptions::CreateMidiPage() {
  auto* inner = new QWidget;
  auto* layout = new QVBoxLayout(inner);
  // Shown or hidden, by whether the engine has MIDI, when the page loads and after an output
  // device change.
  lblMidiJack = Named(new QLabel(tr("There is no MIDI here: choose JACK as the output sound card, or load the "
                                    "ALSA sequencer (snd-seq).")),
                      "lblMidiJack");
  lblMidiJack->setWordWrap(true);
  layout->addWidget(lblMidiJack);

  auto* send = new QGridLayout;
  chkMidiClock = Named(new QCheckBox(tr("Send MIDI clock")), "chkMidiClock");
  chkMidiClock->setToolTip(tr("24 clocks a beat, with Start, Stop and Song Position, on each click's frame."));
  chkMidiNotes = Named(new QCheckBox(tr("Send the clicks as notes")), "chkMidiNotes");
  send->addWidget(chkMidiClock, 0, 0, 1, 2);
  send->addWidget(chkMidiNotes, 1, 0, 1, 2);
  send->addWidget(new QLabel(tr("Later than the sound (ms)")), 2, 0);
  spnMidiDelay = Named(new QSpinBox, "spnMidiDelay");
  spnMidiDelay->setRange(0, 250);
  spnMidiDelay->setAccessibleName(tr("Later than the sound (ms)"));
  spnMidiDelay->setToolTip(tr("For a receiver that sounds sooner than the metronome's own sound."));
  spnMidiDelay->setMaximumWidth(80);
  send->addWidget(spnMidiDelay, 2, 1);
  // The delay is limited to 0 to 250 ms; column 2 stretches so the boxes stay at the left.
  send->setColumnStretch(2, 1);
  layout->addWidget(DialogGroup(tr("Send"), send));

  auto* notes = new QGridLayout;
  notes->addWidget(new QLabel(tr("Note")), 1, 0);
  notes->addWidget(new QLabel(tr("Velocity")), 2, 0);
  // kinds, kNoteNames and kVelocityNames are indexed together by k: accented, plain, subbeat,
  // bell.
  const QString kinds[MidiNotes::kKinds] = {tr("Accented"), tr("Plain"), tr("Subbeat"), tr("Bell")};
  static constexpr const char* kNoteNames[] = {"spnMidiNoteAccent", "spnMidiNoteBeat", "spnMidiNoteSubbeat",
                                               "spnMidiNoteBell"};
  static constexpr const char* kVelocityNames[] = {"spnMidiVelocityAccent", "spnMidiVelocityBeat",
                                                   "spnMidiVelocitySubbeat", "spnMidiVelocityBell"};
  for (int k = 0; k < MidiNotes::kKinds; ++k) {
    notes->addWidget(new QLabel(kinds[k]), 0, k + 1);
    // The boxes start at 0; LoadMidiPage puts the settings' values in.
    spnMidiNote[k] = MidiBox(kNoteNames[k], 0, tr("%1 note").arg(kinds[k]));
    spnMidiVelocity[k] = MidiBox(kVelocityNames[k], 0, tr("%1 velocity").arg(kinds[k]));
    notes->addWidget(spnMidiNote[k], 1, k + 1);
    notes->addWidget(spnMidiVelocity[k], 2, k + 1);
  }
  QGroupBox* notesGroup = DialogGroup(tr("Notes (channel 10)"), notes);
  notesGroup->setToolTip(tr("A velocity of 0 sends no note for that click."));
  layout->addWidget(notesGroup);

  auto* follow = new QVBoxLayout;
  chkMidiFollow = Named(new QCheckBox(tr("Follow an incoming MIDI clock")), "chkMidiFollow");
  chkMidiFollow->setToolTip(tr("Its tempo, Start, Stop and Song Position; leaves Link."));
  follow->addWidget(chkMidiFollow);
  layout->addWidget(DialogGroup(tr("Receive"), follow));

  auto* actions = new QGridLayout;
  // One row per action, in the order of its index; object names end with that index, so action 3's
  // Learn button is btnMidiLearn3.
  for (size_t a = 0; a < kMidiActions; ++a) {
    const auto action = static_cast<MidiAction>(a);
    const int row = static_cast<int>(a);
    actions->addWidget(new QLabel(MidiActionText(action)), row, 0);
    lblMidiBinding[a] = Named(new QLabel, ("lblMidiBinding" + std::to_string(a)).c_str());
    actions->addWidget(lblMidiBinding[a], row, 1);
    btnMidiLearn[a] = Named(new QPushButton(tr("Learn")), ("btnMidiLearn" + std::to_string(a)).c_str());
    // Checkable, so the button stays down while its action is learning; ShowMidiBinding keeps that
    // in step with the metronome.
    btnMidiLearn[a]->setCheckable(true);
    btnMidiLearn[a]->setAccessibleName(tr("Learn %1").arg(MidiActionText(action)));
    btnMidiLearn[a]->setToolTip(tr("The next note or controller received is bound to this action."));
    actions->addWidget(btnMidiLearn[a], row, 2);
    btnMidiClear[a] = Named(new QPushButton(tr("Clear")), ("btnMidiClear" + std::to_string(a)).c_str());
    btnMidiClear[a]->setAccessibleName(tr("Clear %1").arg(MidiActionText(action)));
    actions->addWidget(btnMidiClear[a], row, 3);
  }
  actions->setColumnStretch(1, 1);
  layout->addWidget(DialogGroup(tr("Pedals and controllers"), actions));

  // Named for screen readers, as the other pages are by their tabs.
  inner->setAccessibleName(tr("MIDI"));
  auto* scroll = Named(new QScrollArea, "scrMidi");
  scroll->setAccessibleName(tr("MIDI"));
  scroll->viewport()->setAccessibleName(tr("MIDI"));
  scroll->setFrameShape(QFrame::NoFrame);
  // The inner page follows the scroll area's width and scrolls only up and down.
  scroll->setWidgetResizable(true);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setWidget(inner);
  return scroll;
}

// Copies the saved MIDI settings and the follow state into the page without blocking signals, so
// if the handlers are already connected each change made here also runs them.
void TfrmOptions::LoadMidiPage() {
  const MidiSettings& m = metronome_.Ui().midi;
  chkMidiClock->setChecked(m.clockOut);
  chkMidiNotes->setChecked(m.notesOut);
  spnMidiDelay->setValue(m.delayMs);
  chkMidiFollow->setChecked(metronome_.MidiFollowing());
  for (int k = 0; k < MidiNotes::kKinds; ++k) {
    spnMidiNote[k]->setValue(m.notes.note[k]);
    spnMidiVelocity[k]->setValue(m.notes.velocity[k]);
  }
  for (size_t a = 0; a < kMidiActions; ++a) ShowMidiBinding(static_cast<MidiAction>(a));
  lblMidiJack->setVisible(!metronome_.Engine().HasMidi());
}

// Each send setting is written into the MIDI settings and then ApplyMidi is called, the comma
// operator doing both in one statement; following the clock goes through SetMidiFollow instead.
void TfrmOptions::ConnectMidiHandlers() {
  MidiSettings& m = metronome_.Ui().midi;
  const auto apply = [this] { metronome_.ApplyMidi(); };
  connect(chkMidiClock, &QCheckBox::toggled, this, [&m, apply](bool on) { m.clockOut = on, apply(); });
  connect(chkMidiNotes, &QCheckBox::toggled, this, [&m, apply](bool on) { m.notesOut = on, apply(); });
  connect(spnMidiDelay, &QSpinBox::valueChanged, this, [&m, apply](int ms) { m.delayMs = ms, apply(); });
  connect(chkMidiFollow, &QCheckBox::toggled, this, [this](bool on) { metronome_.SetMidiFollow(on); });
  for (int k = 0; k < MidiNotes::kKinds; ++k) {
    // The boxes' 0 to 127 range fits a uint8_t.
    connect(spnMidiNote[k], &QSpinBox::valueChanged, this,
            [&m, apply, k](int v) { m.notes.note[k] = static_cast<uint8_t>(v), apply(); });
    connect(spnMidiVelocity[k], &QSpinBox::valueChanged, this,
            [&m, apply, k](int v) { m.notes.velocity[k] = static_cast<uint8_t>(v), apply(); });
  }
  for (size_t a = 0; a < kMidiActions; ++a) {
    const auto action = static_cast<MidiAction>(a);
    // The other Learn buttons are unchecked with their signals blocked, so their toggled(false)
    // cannot call LearnMidi(nullopt) and end the learning just started; unchecking this button
    // sends nullopt and stops learning.
    connect(btnMidiLearn[a], &QPushButton::toggled, this, [this, action](bool on) {
      // One action learns at a time.
      for (QPushButton* other : btnMidiLearn)
        if (other != btnMidiLearn[static_cast<size_t>(action)]) {
          const QSignalBlocker quiet(other);
          other->setChecked(false);
        }
      metronome_.LearnMidi(on ? std::optional(action) : std::nullopt);
    });
    // Clearing resets the binding to its value-initialised default and shows it at once.
    connect(btnMidiClear[a], &QPushButton::clicked, this, [this, &m, a, action] {
      m.bindings[a] = {};
      ShowMidiBinding(action);
    });
  }
}

// The Learn button ends up checked exactly when the metronome is learning this action, set with
// its signals blocked so that showing it does not start or stop learning.
void TfrmOptions::ShowMidiBinding(MidiAction action) {
  const auto a = static_cast<size_t>(action);
  if (!lblMidiBinding[a]) return;  // the pages show it when built
  lblMidiBinding[a]->setText(MidiBindingText(metronome_.Ui().midi.bindings[a]));
  const QSignalBlocker quiet(btnMidiLearn[a]);
  btnMidiLearn[a]->setChecked(metronome_.MidiLearning() == action);
}

// Every row is refreshed, and each Learn button is checked again against MidiLearning().
void TfrmOptions::MidiLearned(MidiAction /*action*/) {
  // The message may have been taken from another action.
  for (size_t a = 0; a < kMidiActions; ++a) ShowMidiBinding(static_cast<MidiAction>(a));
}

// Does nothing before the page exists; with signals blocked, showing the metronome's state does
// not call SetMidiFollow back.
void TfrmOptions::ShowMidiFollow() {
  if (!chkMidiFollow) return;
  const QSignalBlocker quiet(chkMidiFollow);
  chkMidiFollow->setChecked(metronome_.MidiFollowing());
}

}  // namespace corvane
