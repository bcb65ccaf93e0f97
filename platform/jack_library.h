#pragma once
// libjack, opened at run time, and only when a JACK server may be there: a
// program that never meets JACK neither maps it (with the database library
// it brings, some 2 MB) nor needs it installed.
#include <jack/jack.h>
#include <jack/midiport.h>
#include <jack/transport.h>

namespace corvane {

#define CORVANE_JACK_FUNCTIONS(X)                                                                                    \
  X(jack_activate) X(jack_client_close) X(jack_client_open) X(jack_connect) X(jack_deactivate) X(jack_free)         \
  X(jack_get_buffer_size) X(jack_get_cycle_times) X(jack_get_ports) X(jack_get_sample_rate) X(jack_get_time)         \
  X(jack_midi_clear_buffer) X(jack_midi_event_write) X(jack_midi_get_event_count) X(jack_midi_event_get)                                                                 \
  X(jack_on_info_shutdown) X(jack_port_get_buffer) X(jack_port_get_latency_range) X(jack_port_name)                  \
  X(jack_port_register) X(jack_port_unregister) X(jack_release_timebase) X(jack_set_buffer_size_callback)            \
  X(jack_set_error_function) X(jack_set_info_function) X(jack_set_process_callback) X(jack_set_sample_rate_callback) \
  X(jack_set_timebase_callback) X(jack_set_xrun_callback) X(jack_transport_query) X(jack_transport_start)            \
  X(jack_transport_stop)

// The functions we call, by their own names.
struct JackLibrary {
#define CORVANE_JACK_POINTER(name) decltype(&::name) name = nullptr;
  CORVANE_JACK_FUNCTIONS(CORVANE_JACK_POINTER)
#undef CORVANE_JACK_POINTER
};

// Whether a JACK server may run for this user: jackd's socket for the server
// named by JACK_DEFAULT_SERVER (default "default"), or PipeWire's JACK
// library in place of libjack (pw-jack, or installed system-wide).
bool JackServerMayRun();

// The library, opened once; null when it is not installed or lacks a
// function we call.
const JackLibrary* OpenJackLibrary();

}  // namespace corvane
