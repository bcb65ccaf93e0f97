# Sourced at the top of a script: runs the script again inside a private
# network namespace of its own, with only loopback up, so that nothing it
# starts can reach another machine (root makes the namespace itself; anyone
# else in a user namespace of their own).
if [ -z "${CORVANE_PRIVATE_NETWORK:-}" ]; then
  ns=(unshare -n)
  [ "$(id -u)" -ne 0 ] && ns=(unshare -rn)
  exec "${ns[@]}" env CORVANE_PRIVATE_NETWORK=1 bash "$0" "$@"
fi
ip link set lo up
