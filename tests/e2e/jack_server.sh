# A private dummy JACK server for a script: source it, then
#   start_jack_server NAME RATE PERIOD LOG   (exports JACK_DEFAULT_SERVER)
#   stop_jack_server                         (also safe when none was started)
# The server is ended by its process id, by force when it does not heed the
# first word (it does not always, with clients going away beside it).
jack_server_pid=""

start_jack_server() {  # name rate period log
  export JACK_DEFAULT_SERVER=$1
  jackd --no-realtime -n "$JACK_DEFAULT_SERVER" -d dummy -r "$2" -p "$3" > "$4" 2>&1 &
  jack_server_pid=$!
  for _ in $(seq 200); do jack_lsp > /dev/null 2>&1 && return 0; sleep 0.05; done
  echo "the dummy JACK server did not start:"
  cat "$4"
  return 1
}

stop_jack_server() {
  [ -n "$jack_server_pid" ] || return 0
  kill "$jack_server_pid" 2>/dev/null || true
  for _ in $(seq 100); do kill -0 "$jack_server_pid" 2>/dev/null || break; sleep 0.05; done
  kill -9 "$jack_server_pid" 2>/dev/null || true
  jack_server_pid=""
}
