#!/usr/bin/env bash
# An installed copy runs for an ordinary user. `cmake --install` into a temporary prefix; the
# installed program, run as nobody with a home of its own, marks lines along the sample road from
# the example script and saves the plan, which matches what the build tree's program makes of the
# same script; nothing in the installation changes. Then a "Path" in the user's own registry file
# is what the plug-in reads, and it stays as the user wrote it.
# Usage: installed_copy_test.sh CMAKE BUILD_DIR SOURCE_DIR BUILT_PROGRAM
set -euo pipefail
cmake=$1 build=$2 source=$3 built=$4
if [ "$(id -u)" -ne 0 ]; then
  echo "skipped: running the installed copy as another user (setpriv) needs root"
  exit 77
fi

work=$(mktemp -d /tmp/marvo-installed-copy.XXXXXX)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
prefix=$work/prefix home=$work/home
"$cmake" --install "$build" --prefix "$prefix" >/dev/null
mkdir -p "$home" "$work/reference"
cp "$source/examples/marking_lines.txt" "$source/examples/sample_road.dxf" "$home/"
chown -R nobody:nogroup "$home"

fail() { echo "FAIL: $*"; exit 1; }
# Every file of the installation with its type, mode, size and modification time.
snapshot() { (cd "$prefix" && find . -printf '%p %y %m %s %T@\n' | sort); }
# The installed program as nobody, in its home, with nothing of ours in the environment.
as_user() {
  (cd "$home" && setpriv --reuid=nobody --regid=nogroup --clear-groups \
    env -i PATH=/usr/bin:/bin HOME="$home" XDG_CONFIG_HOME="$home/.config" \
    ${ASAN_OPTIONS:+ASAN_OPTIONS="$ASAN_OPTIONS"} "$prefix/bin/marvo" "$@")
}

[ -x "$prefix/bin/marvo" ] || fail "the program is not in $prefix/bin"
installed=$(snapshot)

output=$(as_user run marking_lines.txt -d sample_road.dxf -o marked.dxf 2>&1) ||
  fail "the installed program failed:"$'\n'"$output"
env -i PATH=/usr/bin:/bin HOME="$work/reference" ${ASAN_OPTIONS:+ASAN_OPTIONS="$ASAN_OPTIONS"} \
  "$built" run "$home/marking_lines.txt" -d "$home/sample_road.dxf" \
  -o "$work/reference/marked.dxf" >/dev/null
cmp "$home/marked.dxf" "$work/reference/marked.dxf" || fail "the installed copy drew another plan"
[ "$(snapshot)" = "$installed" ] || fail "the installation changed:"$'\n'"$(diff <(echo "$installed") <(snapshot))"

# The user's own installation folder, an empty one, read over the installation's.
mkdir -p "$home/.config/marvo" "$home/mine"
user_registry='[SOFTWARE\VESKOR\Marvo]
"Path"="'$home/mine'"'
echo "$user_registry" > "$home/.config/marvo/registry.txt"
chown -R nobody:nogroup "$home"
output=$(as_user run marking_lines.txt -d sample_road.dxf -o mine.dxf 2>&1 || true)
[[ $output == *"$home/mine/Marvo.lin"* ]] || fail "the user's Path was not read:"$'\n'"$output"
[ "$(cat "$home/.config/marvo/registry.txt")" = "$user_registry" ] || fail "the user's registry file changed"
[ "$(snapshot)" = "$installed" ] || fail "the installation changed"
echo "installed copy ran as nobody; installation unchanged"
