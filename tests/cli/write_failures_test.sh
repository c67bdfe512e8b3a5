#!/usr/bin/env bash
# --screenshot onto targets that cannot be replaced: the run says why and ends with exit code 1,
# whatever was at the target stays as it was, and no temporary file is left beside it. Missing
# folder, read-only folder, full disk (a small tmpfs), a device node, a pipe, a link to a file on
# the full disk, a link to standard output on the full disk; --export of each format onto the full
# disk, told with the file and the reason; and the help and the version onto a full device. The tmpfs cases run in a private mount namespace (as root, or as a user where user
# namespaces are allowed), else are skipped.
# Usage: write_failures_test.sh PATH_TO_fraktalas
if [ -z "${FRAKTALAS_PRIVATE_MOUNTS:-}" ]; then
  for flags in --mount "--mount --map-root-user"; do
    # shellcheck disable=SC2086
    if unshare $flags true 2>/dev/null; then
      FRAKTALAS_PRIVATE_MOUNTS=1 exec unshare $flags bash "$0" "$@"
    fi
  done
fi
source "$(dirname "$0")/cli_session.sh" "$1"

printf 'move 1 1\n' >"$work/script.txt"
skipped=()

# shot CASE TARGET REASON [WATCHED_FILE OLD_CONTENTS]
shot() {
  local name=$1 target=$2 reason=$3 watched=${4:-} old=${5:-}
  run --headless --script "$work/script.txt" --screenshot "$target"
  expect_code 1 "$name"
  expect_message "cannot write $target: $reason" "$name"
  if [ -n "$watched" ]; then
    [ "$(cat "$watched")" = "$old" ] || fail "$name: $watched was changed"
    [ -z "$(find "$(dirname "$watched")" -name '.*.png.*' -o -name '.out.*')" ] || fail "$name: a temporary file was left"
  fi
  echo "ok: $name"
}

mkdir "$work/room"
shot "missing folder" "$work/missing/a.png" "No such file or directory"
[ ! -e "$work/missing" ] || fail "missing folder: it was made"

mkfifo "$work/room/pipe"
shot "a pipe" "$work/room/pipe" "it is not a regular file"
[ -p "$work/room/pipe" ] || fail "a pipe: it is gone"

if mknod "$work/room/full" c 1 7 2>/dev/null; then device=$work/room/full; else device=/dev/full; fi
shot "a device node" "$device" "it is not a regular file"
[ -c "$device" ] || fail "a device node: $device is gone"

tmpfs_ok=""
if [ -n "${FRAKTALAS_PRIVATE_MOUNTS:-}" ]; then
  mkdir "$work/disk" "$work/ro"
  cleanup_hooks+=("umount '$work/disk' '$work/ro' 2>/dev/null")
  if mount -t tmpfs -o size=64k tmpfs "$work/disk" 2>/dev/null &&
     mount -t tmpfs -o size=64k tmpfs "$work/ro" 2>/dev/null; then tmpfs_ok=1; fi
fi

if [ -n "$tmpfs_ok" ]; then
  echo "old picture" >"$work/ro/a.png"
  mount -o remount,bind,ro "$work/ro"
  shot "read-only folder" "$work/ro/a.png" "Read-only file system" "$work/ro/a.png" "old picture"
elif [ "$(id -u)" -ne 0 ]; then
  mkdir "$work/ro" && echo "old picture" >"$work/ro/a.png" && chmod a-w "$work/ro"
  shot "read-only folder" "$work/ro/a.png" "Permission denied" "$work/ro/a.png" "old picture"
  chmod u+w "$work/ro"
else
  skipped+=("read-only folder")
fi

if [ -n "$tmpfs_ok" ]; then
  echo "old picture" >"$work/disk/a.png"
  echo "old output" >"$work/disk/out"
  for format in svg pdf gif; do echo "old picture" >"$work/disk/b.$format"; done
  cp "$work/disk/a.png" "$work/disk/b.png"
  dd if=/dev/zero of="$work/disk/filler" bs=1k 2>/dev/null || true  # until the disk is full
  shot "full disk" "$work/disk/a.png" "No space left on device" "$work/disk/a.png" "old picture"

  cp "$here/../../demos/snowflake.json" "$work/snow.json"
  for format in svg pdf png gif; do
    run --export "$work/disk/b.$format" "$work/snow.json"
    expect_code 1 "--export .$format onto the full disk"
    expect_message "cannot write $work/disk/b.$format: No space left on device" "--export .$format onto the full disk"
    [ "$(cat "$work/disk/b.$format")" = "old picture" ] || fail "--export .$format: the old file was changed"
    [ -z "$(find "$work/disk" -name '.b.*')" ] || fail "--export .$format: a temporary file was left"
    echo "ok: --export .$format onto the full disk"
  done

  ln -s "$work/disk/a.png" "$work/room/link.png"
  shot "a link to a file on the full disk" "$work/room/link.png" "No space left on device" \
    "$work/disk/a.png" "old picture"
  [ -L "$work/room/link.png" ] || fail "a link: the link is gone"

  ln -s /proc/self/fd/1 "$work/room/stdout.png"
  code=0
  timeout 20 "$program" --headless --script "$work/script.txt" --screenshot "$work/room/stdout.png" \
    >>"$work/disk/out" 2>"$work/stderr" || code=$?
  expect_code 1 "a link to standard output on the full disk"
  expect_message "No space left on device" "a link to standard output on the full disk"
  [ "$(cat "$work/disk/out")" = "old output" ] || fail "a link to standard output: the output file was changed"
  [ -L "$work/room/stdout.png" ] || fail "a link to standard output: the link is gone"
  echo "ok: a link to standard output on the full disk"
else
  skipped+=("full disk" "links onto the full disk")
fi

# The help and the version onto a full device: the run says so and fails.
for option in --help --version; do
  code=0
  timeout 20 "$program" "$option" >/dev/full 2>"$work/stderr" || code=$?
  expect_code 1 "$option onto /dev/full"
  expect_message "cannot write to standard output: No space left on device" "$option onto /dev/full"
  echo "ok: $option onto /dev/full"
done

# And where there is room the picture replaces the old file, through a link too.
echo "old picture" >"$work/room/b.png"
ln -s b.png "$work/room/b-link.png"
run --headless --script "$work/script.txt" --screenshot "$work/room/b-link.png"
expect_code 0 "a link with room"
is_png "$work/room/b.png" || fail "a link with room: no PNG written"
[ -L "$work/room/b-link.png" ] || fail "a link with room: the link is gone"
echo "ok: a link with room"

[ ${#skipped[@]} -eq 0 ] || echo "skipped (no private tmpfs): ${skipped[*]}"
