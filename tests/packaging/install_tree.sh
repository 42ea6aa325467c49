#!/usr/bin/env bash
# cmake --install into a scratch prefix lays out the standard tree, exactly the files listed in
# installed_files.txt, and the installed pieces refer to each other by the right names.
#   install_tree.sh <build directory>
set -euo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d "${TMPDIR:-/tmp}/velox-install.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

prefix="$scratch/prefix"
cmake --install "$build" --prefix "$prefix" >"$scratch/install.log" ||
    fail "cmake --install failed: $(cat "$scratch/install.log")"

(cd "$prefix" && find . \( -type f -o -type l \) | sed 's|^\./||' | LC_ALL=C sort) >"$scratch/tree"
LC_ALL=C sort "$here/installed_files.txt" >"$scratch/expected"
diff -u "$scratch/expected" "$scratch/tree" || fail "the installed tree differs from the list"

program="$prefix/bin/Velox"
[ -x "$program" ] && file -b "$program" | grep -q '^ELF .* executable' ||
    fail "bin/Velox is not an executable program"
[ -L "$prefix/bin/velox" ] && [ "$(readlink "$prefix/bin/velox")" = Velox ] ||
    fail "bin/velox is not a relative link to Velox"

desktop=$(echo "$prefix"/share/applications/*.desktop)
app_id=$(basename "$desktop" .desktop)
# Keys of the main group only; the Projector action has an Exec of its own.
entry() { sed -n "/^\[Desktop Entry\]/,/^\[Desktop Action/s/^$1=//p" "$desktop"; }
exec_line=$(entry Exec)
[ -x "$prefix/bin/${exec_line%% *}" ] || fail "Exec=$exec_line names no installed program"
icon=$(entry Icon)
for dir in 32x32 64x64 128x128 256x256 scalable; do
    compgen -G "$prefix/share/icons/hicolor/$dir/apps/$icon.*" >/dev/null ||
        fail "Icon=$icon has no picture in hicolor/$dir"
done

# The Projector action starts the installed program with options it accepts: with a picture to
# write after no steps they run without a display and end with status 0.
projector=$(sed -n '/^\[Desktop Action Projector\]/,/^\[/s/^Exec=//p' "$desktop")
[ -n "$projector" ] || fail "the desktop entry has no Projector action"
read -r -a projector_argv <<<"$projector"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/${projector_argv[0]}" \
    "${projector_argv[@]:1}" --frames 0 --save-picture "$scratch/projector.png" ||
    fail "the Projector action's options are not accepted: $projector"

# The manual page renders without a single formatter warning.
man_page="$prefix/share/man/man1/velox.1.gz"
warnings=$(zcat "$man_page" | groff -man -ww -z -Tutf8 2>&1)
[ -z "$warnings" ] || fail "velox.1 has formatter warnings: $warnings"
zcat "$man_page" | grep -qF 'save\-readings' || fail "velox.1 does not describe the options"

metainfo="$prefix/share/metainfo/$app_id.metainfo.xml"
[ -f "$metainfo" ] || fail "no metadata named after the desktop entry's id $app_id"
grep -q "<id>$app_id</id>" "$metainfo" || fail "the metadata's id is not $app_id"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
    fail "the metadata does not launch $app_id.desktop"
grep -q "<icon type=\"stock\">$icon</icon>" "$metainfo" || fail "the metadata's icon is not $icon"
grep -q "<binary>${exec_line%% *}</binary>" "$metainfo" ||
    fail "the metadata does not provide the program ${exec_line%% *}"
echo "installed $(wc -l <"$scratch/tree") files under the prefix as listed; id $app_id"
