# Sourced by wine-session.sh and wine-run.sh, after wine-env.sh: ensure_wine_desktop starts the
# prefix's virtual desktop process (explorer.exe /desktop, as scripts/wine/desktop.reg names it)
# unless it is up on $DISPLAY already, with none of the caller's descriptors, and waits until it
# is up. A desktop process that a program starts inherits that program's standard error, and
# keeps the pipe of whoever reads it (CTest, a script) open for seconds after the program ended;
# one started here holds nothing of anyone's and stays up until the session ends.
wine_desktop_up() {
  xwininfo -root -children 2>/dev/null | grep -q '"Default - Wine desktop"'
}

ensure_wine_desktop() {
  [ -n "${DISPLAY:-}" ] || return 0
  wine_desktop_up && return 0
  (setsid "$WINE64" explorer.exe /desktop=Default,1280x1024 </dev/null >/dev/null 2>&1 &)
  local _
  for _ in $(seq 200); do
    wine_desktop_up && return 0
    sleep 0.05
  done
  echo "wine-desktop.sh: the Wine desktop did not come up on $DISPLAY" >&2
  return 1
}
