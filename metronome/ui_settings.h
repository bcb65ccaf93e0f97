#pragma once
// The options' own values: what the options dialog edits beside the engine's
// settings. Read at start with the engine's, written at close, so that they
// take effect without the dialog being built, and nobody asks the dialog.
#include <cstdint>
#include <string>

#include "metronome/midi_settings.h"
#include "metronome/tap_tempo.h"

namespace corvane {

class SettingsStore;

struct UiSettings {
  // The flasher's colours (0x00BBGGRR).
  uint32_t colorAccented = 0x0000FF, colorNormal = 0x00FF00, colorTapped = 0x00FFFF;
  int fadeAmount = 1;     // stored, shown; the flasher's fade is fixed
  int flashSpeed = 20;    // the same
  TapPrecision tapPrecision = TapPrecision::Integer;
  bool gamepadOn = true;
  bool animatorMode = false;
  std::string framesPerSecond = "24";  // the animator's frames a second, as typed
  int hotKeyModifiers = 1;             // 1 Alt, 2 Ctrl, 3 both, 0 none
  std::string hotKeyDesktopKey;        // the key a desktop portal bound, in its words; empty: none
  int bufferSizeFactor = 4;            // the output buffer, in 8,192 bytes (2..7)
  int minBpm = 40, maxBpm = 208;       // the tempo slider's ends, as stored
  bool dontShowFlasherHint = false;    // the flasher's closing hint: "Don't show me again"
  bool songGoOn = false;  // a song that ends starts the set list's next
  bool jackConnect = true;             // JACK's port to the physical playback ports, from the next start
  int transportMode = 0;               // TransportMode: JACK's transport off, followed or led
  bool linkOn = false;                 // in the network session (Link); the network is used only then
  bool linkStartStopSync = true;       // start and stop with the session
  MidiSettings midi;
};

// Each value held to the range its control shows.
UiSettings LoadUiSettings(const SettingsStore& store);
void SaveUiSettings(const UiSettings& ui, SettingsStore& store);

}  // namespace corvane
