(* brenz Out.Mod SysNew.Mod -m *)
(* present SysNew.c __SYSNEW(SysNew_block, 4000); *)
(* present SysNew.c __SYSNEW(SysNew_holder.data, SysNew_holder.size); *)
(* clang SysNew.c *)
MODULE SysNew; (* blocks of SYSTEM.NEW stay intact while the collector runs *)

IMPORT SYSTEM, Out;

TYPE
  Holder = RECORD size: LONGINT; data: SYSTEM.PTR END;
  Junk = POINTER TO RECORD a: ARRAY 50 OF LONGINT END;

VAR block: SYSTEM.PTR; holder: Holder; blocks: ARRAY 3 OF SYSTEM.PTR; k: LONGINT;

PROCEDURE -heapsize(): LONGINT "SYSTEM_heapsize";

PROCEDURE Fill(p: SYSTEM.PTR; n, seed: LONGINT);
  VAR i: LONGINT;
BEGIN
  FOR i := 0 TO n - 1 DO SYSTEM.PUT(SYSTEM.VAL(LONGINT, p) + i, CHR((i + seed) MOD 256)) END
END Fill;

PROCEDURE Check(p: SYSTEM.PTR; n, seed: LONGINT): BOOLEAN;
  VAR i: LONGINT; ch: CHAR;
BEGIN
  i := 0;
  REPEAT SYSTEM.GET(SYSTEM.VAL(LONGINT, p) + i, ch); INC(i)
  UNTIL (i = n) OR (ch # CHR((i - 1 + seed) MOD 256));
  RETURN ch = CHR((n - 1 + seed) MOD 256)
END Check;

PROCEDURE Churn(rounds: LONGINT);
  VAR j: Junk; tmp: SYSTEM.PTR; k: LONGINT;
BEGIN
  FOR k := 1 TO rounds DO NEW(j); j.a[0] := k; SYSTEM.NEW(tmp, 300); Fill(tmp, 300, k) END
END Churn;

PROCEDURE Local(n: LONGINT): BOOLEAN; (* a block held only by a local variable *)
  VAR mine: SYSTEM.PTR;
BEGIN
  SYSTEM.NEW(mine, n); Fill(mine, n, 5); Churn(20000);
  RETURN Check(mine, n, 5)
END Local;

BEGIN
  SYSTEM.NEW(block, 4000); Fill(block, 4000, 1);
  holder.size := 1000; SYSTEM.NEW(holder.data, holder.size); Fill(holder.data, holder.size, 2);
  FOR k := 0 TO 2 DO SYSTEM.NEW(blocks[k], 100 + k); Fill(blocks[k], 100 + k, 3 + k) END;
  Churn(100000);
  IF Local(2000) THEN Out.String("local ") END;
  Churn(100000);
  IF Check(block, 4000, 1) THEN Out.String("global ") END;
  IF Check(holder.data, holder.size, 2) THEN Out.String("field ") END;
  FOR k := 0 TO 2 DO IF Check(blocks[k], 100 + k, 3 + k) THEN Out.Int(k) END END;
  Out.Ln;
  IF heapsize() < 4000000 THEN Out.String("collected") END; Out.Ln
END SysNew.
