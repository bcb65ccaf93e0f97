/*
 * Reads the options' values from the settings store, with defaults for missing keys, and writes
 * them back under the same keys. Some values are clamped on reading; MinBPM and MaxBPM are not.
 * The gamepad flag is stored inverted in both directions, with 0 meaning on. The MIDI settings are
 * read and written last, by their own functions.
 */
#include "metronome/ui_settings.h"

#include <algorithm>

#include "settings/settings_store.h"

namespace corvane {

UiSettings LoadUiSettings(const SettingsStore& store) {
  UiSettings v;
  // Held to the ranges of the controls that show them.
  v.fadeAmount = std::clamp(store.ReadIntDef("FadeAmount", 100), 0, 1);
  // A missing key reads as 0, and the clamp raises it to 20, the struct's default. FadeAmount goes
  // the same way: its missing default of 100 is held to 1.
  v.flashSpeed = std::clamp(store.ReadIntDef("FlashSpeed", 0), 20, 200);
  v.bufferSizeFactor = std::clamp(store.ReadIntDef("BufferSizeFactor", 4), 2, 7);
  v.colorAccented = static_cast<uint32_t>(store.ReadIntDef("ColorAccented", 255));
  v.colorNormal = static_cast<uint32_t>(store.ReadIntDef("ColorNormal", 65280));
  v.colorTapped = static_cast<uint32_t>(store.ReadIntDef("ColorTapped", 65535));
  // Any stored value other than 1 means whole-number precision.
  v.tapPrecision = store.ReadIntDef("TapPrecision", 0) == 1 ? TapPrecision::Fractional : TapPrecision::Integer;
  // Stored 0 means on; SaveUiSettings writes the inverse to match.
  v.gamepadOn = store.ReadIntDef("Gamepad", 0) == 0;
  v.animatorMode = store.ReadBoolDef("Animatormode", false);
  // Masked to two bits, so any stored number maps into 0..3; for example, 5 becomes 1.
  v.hotKeyModifiers = store.ReadIntDef("GlobalHotKeyMods", 1) & 3;
  v.hotKeyDesktopKey = store.ReadStrDef("GlobalHotKeyDesktop", "");
  v.minBpm = store.ReadIntDef("MinBPM", 40);
  v.maxBpm = store.ReadIntDef("MaxBPM", 208);
  v.dontShowFlasherHint = store.ReadBoolDef("DontShowMesBox1Again", false);
  v.jackConnect = store.ReadBoolDef("JackConnect", true);
  v.songGoOn = store.ReadBoolDef("SongGoOn", false);
  // Held to 0..2, the three transport modes.
  v.transportMode = std::clamp(store.ReadIntDef("JackTransport", 0), 0, 2);
  v.linkOn = store.ReadBoolDef("LinkOn", false);
  v.linkStartStopSync = store.ReadBoolDef("LinkStartStopSync", true);
  v.midi = LoadMidiSettings(store);
  return v;
}

void SaveUiSettings(const UiSettings& v, SettingsStore& store) {
  // The writes below happen while this batch object lives; it ends when the function returns.
  SettingsStore::Batch batch(store);
  store.WriteInt("GlobalHotKeyMods", v.hotKeyModifiers);
  // An empty key is not written, so a key stored earlier stays in the store.
  if (!v.hotKeyDesktopKey.empty()) store.WriteStr("GlobalHotKeyDesktop", v.hotKeyDesktopKey);
  store.WriteInt("MinBPM", v.minBpm);
  store.WriteInt("MaxBPM", v.maxBpm);
  store.WriteInt("FadeAmount", v.fadeAmount);
  store.WriteInt("FlashSpeed", v.flashSpeed);
  store.WriteInt("BufferSizeFactor", v.bufferSizeFactor);
  // Cast back to the signed form that ReadIntDef returned on load.
  store.WriteInt("ColorAccented", static_cast<int32_t>(v.colorAccented));
  store.WriteInt("ColorNormal", static_cast<int32_t>(v.colorNormal));
  store.WriteInt("ColorTapped", static_cast<int32_t>(v.colorTapped));
  store.WriteInt("TapPrecision", v.tapPrecision == TapPrecision::Fractional ? 1 : 0);
  store.WriteInt("Gamepad", v.gamepadOn ? 0 : 1);
  store.WriteBool("Animatormode", v.animatorMode);
  store.WriteBool("DontShowMesBox1Again", v.dontShowFlasherHint);
  store.WriteBool("JackConnect", v.jackConnect);
  store.WriteBool("SongGoOn", v.songGoOn);
  store.WriteInt("JackTransport", v.transportMode);
  store.WriteBool("LinkOn", v.linkOn);
  store.WriteBool("LinkStartStopSync", v.linkStartStopSync);
  SaveMidiSettings(v.midi, store);
}

}  // namespace corvane
