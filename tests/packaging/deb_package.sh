#!/usr/bin/env bash
# The package is built the way the README tells users and packagers to build it: from a Release
# build (-O3, where GCC finds warnings other builds do not; warnings are errors). Either the
# Release build the test belongs to, already built, or one the test makes of the program only,
# kept in a folder of the test's build directory so that a rerun is incremental.
# cpack builds the Debian package from it: package velox at the project's version, depending
# on what dpkg-shlibdeps found the program to link and recommending Qt's Wayland plugin,
# holding exactly the installed tree under /usr, which lintian finds clean.
# Unpacked into a scratch root, the program started through the command a user types starts
# under its own X server, shows its window, opens Help > About with the access keys (the caption
# comes from the program file's name), and ends with status 0 on Esc.
#   deb_package.sh <source directory> <Release build directory> <yes: build it here | no>
#                  <project version> [launcher]
source "$(dirname "$0")/x_session.sh"
source_dir=$1
build=$2
build_here=$3
version=$4
launcher=${5:-}
here=$(cd "$(dirname "$0")" && pwd)

if [ "$build_here" = yes ]; then
    cmake -S "$source_dir" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
        -DVELOX_BUILD_BENCH=OFF ${launcher:+-DCMAKE_CXX_COMPILER_LAUNCHER="$launcher"} \
        >"$scratch/configure.log" 2>&1 || fail "Release configure failed: $(cat "$scratch/configure.log")"
    cmake --build "$build" >"$scratch/build.log" 2>&1 ||
        fail "Release build failed: $(grep -E -m 20 "error|warning" "$scratch/build.log")"
    ! grep -q "warning:" "$scratch/build.log" ||
        fail "Release build warns: $(grep -m 20 "warning:" "$scratch/build.log")"
else
    grep -q '^CMAKE_BUILD_TYPE:STRING=Release$' "$build/CMakeCache.txt" ||
        fail "$build is not a Release build"
    [ -x "$build/Velox" ] || fail "$build holds no built program"
fi

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/cpack" >"$scratch/cpack.log" 2>&1 ||
    fail "cpack failed: $(cat "$scratch/cpack.log")"
debs=("$scratch"/cpack/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single .deb: ${debs[*]}"
deb=${debs[0]}
arch=$(dpkg --print-architecture)
[ "$(basename "$deb")" = "velox_${version}_${arch}.deb" ] || fail "package file is $(basename "$deb")"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = velox ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version), expected $version"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture: $(field Architecture)"
grep -Eq "(^|, )qt6-wayland(,|$| )" <<<"$(field Recommends)" || fail "Recommends lacks qt6-wayland: $(field Recommends)"
depends=$(field Depends)
# dpkg-shlibdeps names each library's package with the lowest version that provides the symbols
# the program uses.
for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
    pattern=$(sed 's/[+.]/\\&/g' <<<"$package")
    grep -Eq "(^|, )$pattern \(>= [^)]+\)" <<<"$depends" ||
        fail "Depends lacks a versioned $package: $depends"
done

# Qt's standard texts in the user's language come from Debian's Qt translations.
grep -Eq "(^|, )qt6-translations-l10n(,|$| )" <<<"$(field Recommends)" ||
    fail "Recommends lacks qt6-translations-l10n: $(field Recommends)"

dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | LC_ALL=C sort >"$scratch/contents"
sed 's|^|./usr/|' "$here/installed_files.txt" | LC_ALL=C sort >"$scratch/expected"
diff -u "$scratch/expected" "$scratch/contents" || fail "the package holds other files than listed"

# Debian's own checks: no error, no warning.
lintian --fail-on error,warning "$deb" >"$scratch/lintian.log" 2>&1 ||
    fail "lintian: $(cat "$scratch/lintian.log")"

root="$scratch/root"
dpkg -x "$deb" "$root"
start_xvfb "$scratch" 1024x768x24
start_program "$root/usr/bin/velox"
main=$(wait_window Velox)
press "$main" alt+h a
about=$(wait_window "About Velox")
press "$about" Escape
wait_window_gone "$about"
press "$main" Escape
wait_program_exit "of Esc in the main window, after Help > About opened with Alt+H, A"
echo "$(basename "$deb"): Depends: $depends"
