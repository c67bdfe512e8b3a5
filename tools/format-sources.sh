#!/usr/bin/env bash
# The C++ sources in .clang-format's layout (files that keep JavaScript inside EM_JS say
# "clang-format off" and are left as they are).
# Usage: tools/format-sources.sh check SOURCE_DIR   fails, naming each source that clang-format
#                                                   would change
#        tools/format-sources.sh changed SOURCE_DIR formats the sources changed since the last
#                                                   commit, new ones too
set -euo pipefail
mode=$1
cd "$2"
patterns=('*.cpp' '*.hpp')
sources() {
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    case $mode in
      check) git ls-files -- "${patterns[@]}" ;;
      changed) { git diff --name-only --diff-filter=d HEAD -- "${patterns[@]}"
                 git ls-files --others --exclude-standard -- "${patterns[@]}"; } | sort -u ;;
    esac
  else
    find src tests fuzz bench tools -name '*.cpp' -o -name '*.hpp'
  fi
}
case $mode in
  check)
    command -v clang-format >/dev/null || { echo "format: no clang-format (tools/ensure-deps.sh test)" >&2; exit 1; }
    if ! report=$(sources | xargs -r clang-format --dry-run --Werror 2>&1); then
      grep -E '^[^ ]+: error:' <<<"$report" | sed -E 's/(:[0-9]+)*: error:.*//' | sort -u >&2 || echo "$report" >&2
      echo "format: the sources above are not in .clang-format's layout; make format formats them" >&2
      exit 1
    fi ;;
  changed) sources | xargs -r clang-format -i ;;
  *) echo "tools/format-sources.sh: check or changed, not '$mode'" >&2; exit 2 ;;
esac
