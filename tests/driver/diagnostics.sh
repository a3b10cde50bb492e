# Errors shown with their source line and caret through the driver, in both
# position forms, with colours on and off; the outcome texts in colour; and the
# stop after the first module with errors.
. "$(dirname "$0")/lib.sh"
B=$BRENZ_X86

bad() {
  printf 'MODULE A;\nVAR x: INTEGR;\nBEGIN y := 1\nEND A.\n'
}

begin "offset form in colour; f after a file name has no effect"
bad | put A.Mod
expect 1 "$B" -S A.Mod -f <<'EOF'
GNU x86 target
A.Mod  translating A

  VAR x: INTEGR;
              ~[32m^~[0m
    pos    23~[31m  err ~[0m0  undeclared identifier
EOF
files "A.Mod "

begin "line form in colour: the reset stands at the start of the next line"
bad | put A.Mod
expect 1 "$B" -S A.Mod -l <<'EOF'
GNU x86 target
A.Mod  translating A
  
  VAR x: INTEGR;
              ~[32m^
~[0m  line 2  pos 13~[31m  err ~[0m0  undeclared identifier
  
  BEGIN y := 1
        ~[32m^
~[0m  line 3  pos 7~[31m  err ~[0m0  undeclared identifier
EOF

begin "line form without colours"
bad | put A.Mod
expect 1 "$B" -Sf A.Mod -l <<'EOF'
GNU x86 target
A.Mod  translating A
  
  VAR x: INTEGR;
              ^
  line 2  pos 13  err 0  undeclared identifier
  
  BEGIN y := 1
        ^
  line 3  pos 7  err 0  undeclared identifier
EOF

begin "outcome texts: new and main program in green, extended without colour"
echo "MODULE A; END A." | put A.Mod
expect_sized 0 "$B" -S A.Mod <<'EOF'
GNU x86 target
A.Mod  translating A~[32m  new symbol file~[0m    N
EOF
echo "MODULE A; VAR x*: INTEGER; END A." | put A.Mod
expect_sized 0 "$B" -S A.Mod -e A.Mod -m <<'EOF'
GNU x86 target
A.Mod  translating A  extended symbol file    N
A.Mod  translating A~[32m  main program~[0m    N
EOF
files "A.Mod A.c "

begin "a module with errors stops the run and leaves the old outputs as they were"
echo "MODULE B; END B." | put B.Mod
echo "MODULE C; END C." | put C.Mod
(cd "$work" && "$B" -S B.Mod > /dev/null)
for f in B.c B.h B.sym; do cp "$work/$f" "$root/$cases.$f"; done
echo "MODULE B; VAR x: INTEGR; END B." | put B.Mod
expect 1 "$B" -Sf B.Mod C.Mod <<'EOF'
GNU x86 target
B.Mod  translating B

  MODULE B; VAR x: INTEGR; END B.
                        ^
    pos    23  err 0  undeclared identifier
EOF
files "B.Mod B.c B.h B.sym C.Mod "
for f in B.c B.h B.sym; do
  cmp -s "$work/$f" "$root/$cases.$f" || fail "$f changed"
done

finish
