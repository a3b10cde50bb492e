(* brenz Vt100Sequences.Mod -m *)
MODULE Vt100Sequences; (* vt100: every sequence, the decimal text of its numbers, its commands *)

IMPORT Console, Modules, vt100;

VAR s12: ARRAY 12 OF CHAR; s4: ARRAY 4 OF CHAR; s1: ARRAY 1 OF CHAR;
  m: Modules.Module; c: Modules.Cmd;

PROCEDURE Int(i: LONGINT; VAR s: ARRAY OF CHAR);
BEGIN
  vt100.IntToStr(i, s); Console.String(s); Console.Char("|")
END Int;

BEGIN
  vt100.CUU(12); vt100.CUU(0); vt100.CUD(1); vt100.CUF(32767); vt100.CUB(-3); vt100.CNL(2);
  vt100.CPL(-32768); vt100.CHA(80); Console.Ln;
  vt100.CUP(5, 10); vt100.CUP(-32768, -32768); vt100.ED(2); vt100.EL(0); vt100.SU(3); vt100.SD(4);
  vt100.HVP(1, 1); Console.Ln;
  vt100.SGR(31); vt100.SGR2(1, 32); vt100.DSR(0); vt100.DSR(99); Console.Ln;
  vt100.SCP; vt100.RCP; vt100.DECTCEMl; vt100.DECTCEMh; Console.Ln;
  vt100.SetAttr("0m"); vt100.SetAttr(""); vt100.SetAttr("38;5;196;1;4m"); vt100.SetAttr("38;5;196;48;5m"); Console.Ln;
  Console.Int(ORD(vt100.CSI[0]), 0); Console.Char(vt100.CSI[1]); Console.Int(ORD(vt100.CSI[2]), 2); Console.Ln;
  Int(0, s12); Int(7, s12); Int(-1, s12); Int(1234567890, s12); Int(MAX(LONGINT), s12);
  Int(MIN(LONGINT), s12); Int(MIN(LONGINT), s4); Int(-12345, s4); Int(99, s4); Int(5, s1); Console.Ln;
  m := Modules.ThisMod("vt100"); c := m.cmds;
  WHILE c # NIL DO Console.String(c.name); Console.Char(" "); c.cmd; Console.Ln; c := c.next END
END Vt100Sequences.
