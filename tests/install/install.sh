#!/bin/sh
# install.sh BUILD PREFIX INCDIR: cmake --install of BUILD into a scratch DESTDIR lays out
# exactly the staged installation at PREFIX: the translator, the runtime library, the runtime
# header in INCDIR (the compiler word and the architecture name), and a symbol file and a C
# header for every library module. With --prefix, the installation root (the directory above
# PREFIX) or PREFIX itself gives the same; any other prefix is refused, installing nothing.
build=$1
prefix=$2
incdir=$3
dest=$(mktemp -d "${TMPDIR:-/tmp}/brenz-install.XXXXXX") || exit 1
trap 'rm -rf "$dest"' EXIT
status=0
fail() {
  echo "FAIL: $1"
  status=1
}

DESTDIR=$dest cmake --install "$build" > "$dest/install.log" || {
  cat "$dest/install.log"
  exit 1
}
cd "$dest$prefix" || exit 1
for f in bin/brenz lib/libMelvaskOberon.a "$incdir/SYSTEM.h" lib/brenz/sym/Texts0.sym; do
  [ -f "$f" ] || fail "$f is not installed"
done
for sym in lib/brenz/sym/*.sym; do
  m=$(basename "$sym" .sym)
  [ -f "lib/brenz/obj/$m.h" ] || fail "lib/brenz/obj/$m.h is not installed"
done
find . | sort > "$dest/installed"
(cd "$prefix" && find . | sort) > "$dest/staged"
diff -u "$dest/staged" "$dest/installed" || fail "the installation differs from the staged one"

for p in "${prefix%/*}" "$prefix"; do
  rm -rf "$dest/again"
  if DESTDIR=$dest/again cmake --install "$build" --prefix "$p" > "$dest/install.log" 2>&1; then
    (cd "$dest/again$prefix" && find . | sort) > "$dest/installed"
    diff -u "$dest/staged" "$dest/installed" || fail "--prefix $p: the installation differs"
  else
    cat "$dest/install.log"
    fail "--prefix $p is refused"
  fi
done

other=${prefix%/*}/other
if DESTDIR=$dest/refused cmake --install "$build" --prefix "$other" > "$dest/install.log" 2>&1; then
  fail "--prefix $other is accepted"
fi
# CMake wraps the lines of its messages
tr -s ' \n' '  ' < "$dest/install.log" | grep -qF "configure a build with -Dversion_prefix0=$other " ||
  fail "--prefix $other: no message that says how to configure"
[ ! -e "$dest/refused" ] || fail "--prefix $other installed files"
exit $status
