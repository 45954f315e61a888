# Sourced by wine-session.sh and wine-run.sh, after wine-env.sh: ensure_wine_desktop starts the
# prefix's virtual desktop process (explorer.exe /desktop=..., as scripts/wine/desktop.reg names
# it) unless it runs already, with none of the caller's descriptors, and waits until it is up.
# A desktop process that a program starts inherits that program's standard error, keeps the pipe
# of whoever reads it (CTest, a script) open for seconds after the program ended, and ends once
# its programs have gone; the one started here holds nothing of anyone's and stays up until the
# session ends. In a fresh server the launcher's own start may bring up a desktop of the first
# kind first, which the explicit one then leaves alone: it is started again once that has gone.
wine_desktop_held() {
  local p
  for p in $(pgrep -f '^C:.windows.system32.explorer\.exe /desktop=Default'); do
    tr '\0' '\n' < "/proc/$p/environ" 2>/dev/null | grep -qx "WINEPREFIX=$WINEPREFIX" && return 0
  done
  return 1
}

wine_desktop_shown() {
  xwininfo -root -children 2>/dev/null | grep -q '"Default - Wine desktop"'
}

wine_desktop_up() {
  wine_desktop_held && wine_desktop_shown
}

ensure_wine_desktop() {
  [ -n "${DISPLAY:-}" ] || return 0
  local attempt launcher _
  for attempt in 1 2 3 4; do
    wine_desktop_up && return 0
    # A desktop of the first kind ends once its programs have gone; ours waits for that.
    for _ in $(seq 100); do wine_desktop_shown || break; sleep 0.05; done
    setsid "$WINE64" explorer.exe /desktop=Default,1280x1024 </dev/null >/dev/null 2>&1 &
    launcher=$!   # lives as long as the desktop process it started
    for _ in $(seq 200); do
      sleep 0.05
      # Still there a moment after the desktop came up: it is the one that holds it.
      wine_desktop_up && sleep 0.3 && wine_desktop_up && return 0
      kill -0 "$launcher" 2>/dev/null || break   # it left the desktop to another one
    done
  done
  echo "wine-desktop.sh: the Wine desktop did not come up on $DISPLAY" >&2
  return 1
}
