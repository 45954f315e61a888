#!/bin/bash
# lock_folder.sh lock|unlock FOLDER: an empty folder into which nothing can be written, and back.
# Root writes anywhere the permissions deny, so as root the folder is made immutable (chattr +i);
# otherwise its write permission is taken away.
set -euo pipefail
folder=$2
case $1 in
  lock)
    [ -d "$folder" ] && { chattr -i "$folder" 2>/dev/null || true; chmod u+w "$folder"; rm -rf "$folder"; }
    mkdir -p "$folder"
    if [ "$(id -u)" = 0 ]; then chattr +i "$folder"; else chmod a-w "$folder"; fi
    if touch "$folder/probe" 2>/dev/null; then rm -f "$folder/probe"; echo "lock_folder: $folder stays writable" >&2; exit 1; fi
    ;;
  unlock)
    [ -d "$folder" ] || exit 0
    chattr -i "$folder" 2>/dev/null || true
    chmod u+w "$folder"
    rm -rf "$folder"
    ;;
  *) echo "usage: lock_folder.sh lock|unlock FOLDER" >&2; exit 2 ;;
esac
