// Another member of a Link session, for the session's end-to-end test: it
// joins, changes the session when told to, and prints what it sees every
// 20 ms as "STEADY_NS BEAT TEMPO PLAYING PEERS" (its beat on a quantum of 4
// at that moment of the steady clock), so that the test can read the
// session's phase at any moment our program says it played a beat.
//
//   link_peer SECONDS [--tempo-at S BPM] [--stop-at S] [--start-at S]
#include <ableton/Link.hpp>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

namespace {

int64_t Ns(clockid_t clock) {
  timespec ts{};
  clock_gettime(clock, &ts);
  return int64_t{ts.tv_sec} * 1000000000 + ts.tv_nsec;
}

struct Change {
  double at;
  std::string what;
  double bpm;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: link_peer SECONDS [--tempo-at S BPM] [--stop-at S] [--start-at S]\n");
    return 2;
  }
  const double seconds = std::atof(argv[1]);
  std::vector<Change> changes;
  for (int i = 2; i < argc; ++i) {
    const std::string o = argv[i];
    if (o == "--tempo-at" && i + 2 < argc) {
      changes.push_back({std::atof(argv[i + 1]), "tempo", std::atof(argv[i + 2])});
      i += 2;
    } else if ((o == "--stop-at" || o == "--start-at") && i + 1 < argc) {
      changes.push_back({std::atof(argv[++i]), o == "--stop-at" ? "stop" : "start", 0});
    } else {
      std::fprintf(stderr, "link_peer: unknown option %s\n", o.c_str());
      return 2;
    }
  }
  ableton::Link link(90);
  link.enableStartStopSync(true);
  link.enable(true);
  const auto begin = std::chrono::steady_clock::now();
  size_t next = 0;
  for (;;) {
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    if (elapsed >= seconds) break;
    while (next < changes.size() && changes[next].at <= elapsed) {
      auto state = link.captureAppSessionState();
      const auto now = link.clock().micros();
      if (changes[next].what == "tempo") state.setTempo(changes[next].bpm, now);
      if (changes[next].what == "stop") state.setIsPlaying(false, now);
      if (changes[next].what == "start") state.setIsPlayingAndRequestBeatAtTime(true, now, 0, 4);
      link.commitAppSessionState(state);
      ++next;
    }
    // The two clocks read together: Link's and the steady clock ours prints.
    const int64_t steady = Ns(CLOCK_MONOTONIC);
    const auto micros = link.clock().micros();
    const auto state = link.captureAppSessionState();
    std::printf("%lld %.9f %.6f %d %zu\n", static_cast<long long>(steady), state.beatAtTime(micros, 4), state.tempo(),
                state.isPlaying() ? 1 : 0, link.numPeers());
    std::fflush(stdout);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  link.enable(false);
  return 0;
}
