#!/bin/sh
# Installs the Debian packages the build needs, when they are missing.
set -e
need="cmake make g++ libgtest-dev clang libclang-rt-14-dev gcc-i686-linux-gnu \
libasan8-i386-cross libubsan1-i386-cross \
gcc-arm-linux-gnueabihf g++-arm-linux-gnueabihf \
gcc-powerpc-linux-gnu g++-powerpc-linux-gnu qemu-user"
missing=""
for p in $need; do
  dpkg -s "$p" >/dev/null 2>&1 || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
echo "installing:$missing"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q $missing
