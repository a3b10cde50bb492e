# The compile and link commands of a run, in their order, as a stand-in gcc
# first on PATH receives them; the build is configured like a deliverable.
. "$(dirname "$0")/lib.sh"
B=$BRENZ_ARMV6J

stand_in=$root/cc
mkdir "$stand_in"
for cc in gcc clang; do
  printf '#!/bin/sh\necho "$*" >> "$CALLS"\n' > "$stand_in/$cc"
  chmod +x "$stand_in/$cc"
done
PATH=$stand_in:$PATH
unset CFLAGS

opts="-fPIC -g -fwrapv -fno-strict-aliasing -ffp-contract=off -I /opt/brenz-1.1/src/lib/system/linux/gcc/armv6j_hardfp -I /opt/brenz-1.1/lib/brenz/obj"
libs="-lMelvaskOberon -L. -L/opt/brenz-1.1/lib"
link_opts=" -fPIC -g -fwrapv -fno-strict-aliasing -ffp-contract=off -I /opt/brenz-1.1/src/lib/system/linux/gcc/armv6j_hardfp -I /opt/brenz-1.1/lib/brenz/obj   $libs "

# module NAME...: a source NAME.Mod of an empty module for each NAME.
module() {
  for m in "$@"; do
    echo "MODULE $m; END $m." | put "$m.Mod"
  done
}

# record: the stand-in records the commands of this case into $calls.
record() {
  calls=$root/$cases.calls
  export CALLS="$calls"
}

# calls: standard input lists the commands the stand-in received.
calls() {
  cat > "$root/$cases.calls.expected"
  touch "$calls"
  cmp -s "$root/$cases.calls.expected" "$calls" || {
    fail "commands differ"
    diff -u "$root/$cases.calls.expected" "$calls"
  }
}

begin "modules A and B, then main module M: M is linked with A.o and B.o"
module A B M
record
expect_sized 0 "$B" -f A.Mod B.Mod M.Mod -m <<EOF
 GNU armv6j_hardfp target
A.Mod  translating A  new symbol file    N
B.Mod  translating B  new symbol file    N
M.Mod  translating M  main program    N

gcc  M.c A.o  B.o  -o M $link_opts
EOF
calls <<EOF
-c $opts A.c
-c $opts B.c
-c $opts M.c
M.c A.o B.o -o M $opts $libs
EOF

begin "per-file S, M, m and c; the object list carries over to later links"
module A B M C N D
record
expect_sized 0 "$B" -f A.Mod -S B.Mod M.Mod -M C.Mod N.Mod -m D.Mod -mc <<EOF
 GNU armv6j_hardfp target
A.Mod  translating A  new symbol file    N
B.Mod  translating B  new symbol file    N
M.Mod  translating M  main program    N

gcc  M.c B.o  -static  -o M $link_opts
C.Mod  translating C  new symbol file    N
N.Mod  translating N  main program    N

gcc  N.c B.o  C.o  -o N $link_opts
D.Mod  translating D  main program    N
EOF
calls <<EOF
-c $opts B.c
-c $opts M.c
M.c B.o -static -o M $opts $libs
-c $opts C.c
-c $opts N.c
N.c B.o C.o -o N $opts $libs
-c $opts D.c
EOF

begin "global S: nothing is compiled or linked"
module A M
record
expect_sized 0 "$B" -fS A.Mod M.Mod -m <<EOF
 GNU armv6j_hardfp target
A.Mod  translating A  new symbol file    N
M.Mod  translating M  main program    N
EOF
calls < /dev/null

begin "the powerpc build made with clang: its compiler word, target flag and header path"
module A M
record
clang_opts=$(echo "$opts" | sed 's|-ffp-contract=off|& -mno-crbits|; s|/gcc/armv6j_hardfp|/clang/powerpc|')
expect_sized 0 "$BRENZ_POWERPC_CLANG" -f A.Mod M.Mod -m <<EOF
 GNU powerpc target
not using brenz.par file
A.Mod  translating A  new symbol file    N
M.Mod  translating M  main program    N

clang  M.c A.o  -o M  $clang_opts   $libs 
EOF
calls <<EOF
-c $clang_opts A.c
-c $clang_opts M.c
M.c A.o -o M $clang_opts $libs
EOF

finish
