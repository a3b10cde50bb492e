# The banner and usage text of a run without arguments.
. "$(dirname "$0")/lib.sh"

# banner LINE2: the whole text with LINE2 as its second line.
banner() {
  echo
  echo "$1"
  cat <<'END'
based on Pardune by Software Wendrik OEG
continued by Tamberlin and others

  command = "brenz" options {file options}.
  options = ["-" {option} ].
  option  = "m" | "M" | "s" | "e" | "i" | "l" | "k" | "r" | "x" | "a" | "p" | "t" | "P" | "S" | "c" | "f" | "F" | "V" .

 m      - generate code for main module
 M      - generate code for main module and link object statically
 s      - generate new symbol file
 e      - allow extending the module interface
 i      - include header and body prefix files (c0)
 l      - use line numbers
 r      - check value ranges
 x      - turn off array indices check
 a      - don't check ASSERTs at runtime, use this option in tested production code
 p      - turn off automatic pointer initialization
 t      - don't check type guards (use in rare cases such as low-level modules where every cycle counts)
 P      - use .par file
 S      - don't call external assembler/compiler, only generate the asm/C code
 c      - don't call linker
 f      - don't use color output
 F      - force writing new symbol file
 V      - verbose output

END
}

begin "banner of this build"
banner "$BUILD_BANNER" > "$root/banner"
expect 0 "$BRENZ" < "$root/banner"

begin "banner of the armv6j_hardfp build"
banner "brenz - Melvask Oberon-2 compiler 1.1  [2015/02/02] for armv6j_hardfp" > "$root/banner"
expect 0 "$BRENZ_ARMV6J" < "$root/banner"

begin "banner of the powerpc build"
banner "brenz - Melvask Oberon-2 compiler 1.1  [2015/02/02] for powerpc" > "$root/banner"
expect 0 "$BRENZ_POWERPC" < "$root/banner"
files ""

finish
