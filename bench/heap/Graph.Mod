MODULE Graph; (* loop finding, again and again, on a large graph of small records and growing pointer arrays *)
IMPORT Print;

CONST N = 200000; Passes = 8; Span = 40;

TYPE
  Node = POINTER TO NodeDesc;
  Nodes = POINTER TO ARRAY OF Node;
  Loop = POINTER TO LoopDesc;
  Loops = POINTER TO ARRAY OF Loop;
  NodeDesc = RECORD
    dfs, last, mark, nsucc, npred: LONGINT;
    succ, pred: Nodes;
    rep: Node; (* union-find: the header of the outermost loop found around this node *)
    loop: Loop (* the loop this node heads *)
  END;
  LoopDesc = RECORD
    header: Node; body: Nodes; n: LONGINT; parent: Loop
  END;

VAR nodes: Nodes; loops: Loops; nloops, seed: LONGINT;

(* Park and Miller's minimal standard generator, without overflow; 0 <= result < n *)
PROCEDURE Random(n: LONGINT): LONGINT;
  CONST m = 2147483647; q = 127773; r = 2836;
BEGIN
  seed := 16807 * (seed MOD q) - r * (seed DIV q);
  IF seed <= 0 THEN INC(seed, m) END;
  RETURN seed MOD n
END Random;

PROCEDURE Min(a, b: LONGINT): LONGINT;
BEGIN
  IF a < b THEN RETURN a ELSE RETURN b END
END Min;

PROCEDURE Append(VAR a: Nodes; VAR n: LONGINT; x: Node);
  VAR b: Nodes; i: LONGINT;
BEGIN
  IF n = LEN(a^) THEN
    NEW(b, 2 * n);
    FOR i := 0 TO n - 1 DO b[i] := a[i] END;
    a := b
  END;
  a[n] := x; INC(n)
END Append;

PROCEDURE AppendLoop(x: Loop);
  VAR b: Loops; i: LONGINT;
BEGIN
  IF nloops = LEN(loops^) THEN
    NEW(b, 2 * nloops);
    FOR i := 0 TO nloops - 1 DO b[i] := loops[i] END;
    loops := b
  END;
  loops[nloops] := x; INC(nloops)
END AppendLoop;

PROCEDURE AddEdge(from, to: Node);
BEGIN
  Append(from.succ, from.nsucc, to); Append(to.pred, to.npred, from)
END AddEdge;

(* a chain with back edges of up to Span nodes and some forward skips *)
PROCEDURE Build;
  VAR i: LONGINT; x: Node;
BEGIN
  NEW(nodes, N);
  FOR i := 0 TO N - 1 DO
    NEW(x); NEW(x.succ, 1); NEW(x.pred, 1); x.nsucc := 0; x.npred := 0; nodes[i] := x
  END;
  FOR i := 0 TO N - 2 DO AddEdge(nodes[i], nodes[i + 1]) END;
  FOR i := 1 TO N - 3 DO
    IF Random(4) = 0 THEN AddEdge(nodes[i], nodes[i - 1 - Random(Min(i, Span))]) END;
    IF Random(4) = 0 THEN AddEdge(nodes[i], nodes[i + 2]) END
  END
END Build;

(* more back edges: the pointer arrays of the graph grow *)
PROCEDURE More;
  VAR k, i: LONGINT;
BEGIN
  FOR k := 1 TO N DIV 20 DO
    i := 1 + Random(N - 1);
    AddEdge(nodes[i], nodes[i - 1 - Random(Min(i, Span))])
  END
END More;

(* depth-first numbering from the first node: order[dfs] = node; last = the highest number below *)
PROCEDURE Number(VAR order: Nodes): LONGINT;
  VAR sp, count, i: LONGINT; x, y: Node; stack: Nodes; next: POINTER TO ARRAY OF LONGINT;
BEGIN
  FOR i := 0 TO N - 1 DO nodes[i].dfs := 0 END;
  NEW(order, N + 1); NEW(stack, N); NEW(next, N);
  count := 1; nodes[0].dfs := 1; order[1] := nodes[0];
  stack[0] := nodes[0]; next[0] := 0; sp := 1;
  WHILE sp > 0 DO
    x := stack[sp - 1];
    IF next[sp - 1] < x.nsucc THEN
      y := x.succ[next[sp - 1]]; INC(next[sp - 1]);
      IF y.dfs = 0 THEN
        INC(count); y.dfs := count; order[count] := y;
        stack[sp] := y; next[sp] := 0; INC(sp)
      END
    ELSE
      x.last := count; DEC(sp)
    END
  END;
  RETURN count
END Number;

PROCEDURE Find(x: Node): Node;
BEGIN
  WHILE x.rep # x DO x.rep := x.rep.rep; x := x.rep END;
  RETURN x
END Find;

PROCEDURE Ancestor(w, v: Node): BOOLEAN;
BEGIN
  RETURN (w.dfs <= v.dfs) & (v.dfs <= w.last)
END Ancestor;

(* headers in reverse depth-first order; a loop's body holds the nodes and inner headers that
   reach a back edge into its header; returns the total of the bodies *)
PROCEDURE FindLoops(pass: LONGINT): LONGINT;
  VAR count, k, i, nwork, n, stamp, total: LONGINT; w, x, y: Node; loop: Loop; order, work: Nodes;
BEGIN
  count := Number(order); total := 0;
  FOR i := 0 TO N - 1 DO x := nodes[i]; x.rep := x; x.loop := NIL END;
  NEW(loops, 16); nloops := 0;
  NEW(work, 16);
  FOR k := count TO 1 BY -1 DO
    w := order[k]; stamp := pass * (N + 1) + k; nwork := 0;
    FOR i := 0 TO w.npred - 1 DO
      y := w.pred[i];
      IF (y.dfs > 0) & Ancestor(w, y) THEN
        y := Find(y);
        IF (y # w) & (y.mark # stamp) THEN y.mark := stamp; Append(work, nwork, y) END
      END
    END;
    IF nwork > 0 THEN
      NEW(loop); loop.header := w; NEW(loop.body, 4); n := 0;
      WHILE nwork > 0 DO
        DEC(nwork); x := work[nwork];
        Append(loop.body, n, x);
        FOR i := 0 TO x.npred - 1 DO
          y := x.pred[i];
          IF y.dfs > 0 THEN
            y := Find(y);
            IF (y # w) & (y.mark # stamp) & Ancestor(w, y) THEN y.mark := stamp; Append(work, nwork, y) END
          END
        END
      END;
      loop.n := n; INC(total, n);
      FOR i := 0 TO n - 1 DO
        x := loop.body[i]; x.rep := w;
        IF x.loop # NIL THEN x.loop.parent := loop END
      END;
      w.loop := loop; AppendLoop(loop)
    END
  END;
  RETURN total
END FindLoops;

PROCEDURE Main;
  VAR pass, check, outer, i: LONGINT;
BEGIN
  seed := 1; check := 0;
  Build;
  FOR pass := 1 TO Passes DO
    INC(check, FindLoops(pass) + nloops);
    More
  END;
  outer := 0;
  FOR i := 0 TO nloops - 1 DO
    IF loops[i].parent = NIL THEN INC(outer) END
  END;
  Print.String("graph "); Print.Int(check); Print.String(" "); Print.Int(outer); Print.Ln
END Main;

BEGIN
  Main
END Graph.
