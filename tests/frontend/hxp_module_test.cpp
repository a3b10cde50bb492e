// The parser's top: the module heading and imports, blocks, type descriptors, and procedure
// declarations of every kind with their errors.
#include "hxp_harness.h"

namespace {

using namespace hxp;

// A row of Check: the source of a complete module and the numbers of the diagnostics it must give,
// in the order they are reported. An empty list means that the module has to parse without a
// diagnostic.
struct Case {
  const char *src;
  std::vector<int> errors;
};

class Modules : public Parser {
protected:
  // Each row is a parse of its own, which first closes the scope the row before left open. A
  // mismatch does not stop the loop, so the remaining rows still run.
  void Check(const std::vector<Case> &cases) {
    for (const Case &c : cases)
      EXPECT_EQ(Errors(c.src), c.errors) << c.src << "\n" << text;
  }
};

TEST_F(Modules, EmptyModule) {
  // Even a module without content gets a body node. Procedure bodies hang from its left and
  // statements from its right, so both are null here.
  const Node prog = Parse("MODULE M; END M.");
  ASSERT_NE(prog, nullptr);
  EXPECT_TRUE(diags.empty()) << text;
  EXPECT_EQ(prog->class_, HXT::NodeBody);
  EXPECT_EQ(prog->obj, nullptr);
  EXPECT_EQ(prog->left, nullptr);
  EXPECT_EQ(prog->right, nullptr);
  // "MODULE M;" is nine characters long, so the offset behind the semicolon is 9.
  EXPECT_EQ(prog->conval->intval, 9); // just behind the heading
  EXPECT_NE(text.find(" M"), std::string::npos);
  // Parse leaves the module scope open, which is what lets the tests look up objects after it
  // returns.
  EXPECT_EQ(HXT::topScope, HXT::GlbMod[0]);
  EXPECT_EQ(Name(HXT::SelfName), "M");
}

// Errors point just behind the construct they are about, where the next token begins.
TEST_F(Modules, ErrorPositions) {
  const struct {
    // The first match of after in src is used, so after must be long enough not to match earlier:
    // "a[4" works, while "4" alone would find the array length in the declaration.
    const char *src, *after; // the error is reported just behind after
    int n;
  } cases[] = {
      {"MODULE M; VAR i: INTEGER; BEGIN i := TRUE END M.", "i := TRUE", 113},
      {"MODULE M; BEGIN x := 1 END M.", "BEGIN x", 0},
      {"MODULE M; VAR i: INTEGER; BEGIN i := 1 i := 2 END M.", "i := 1", 39},
      {"MODULE M; END N.", "END", 4},
      {"MODULE M; TYPE T = T; END M.", "T = T", 58},
      {"MODULE M; VAR a: ARRAY 4 OF CHAR; BEGIN a[4] := 0X END M.", "a[4", 81},
      {"MODULE M; IMPORT SYSTEM; VAR i: INTEGER; BEGIN SYSTEM.GETREG(0, i) END M.",
       "SYSTEM.GETREG(0", 220},
  };
  for (const auto &c : cases) {
    Parse(c.src);
    const std::string src = c.src;
    // For "MODULE M; END N." the text "END" starts at offset 10 and is 3 long, so error 4 is
    // expected at 13, before the wrong name and not behind it.
    const long pos = static_cast<long>(src.find(c.after) + std::string(c.after).size());
    ASSERT_FALSE(diags.empty()) << c.src;
    // Just the first diagnostic is compared, so errors that follow from it would not fail the row.
    EXPECT_EQ(diags[0], (Diag{c.n, pos, ""})) << c.src << "\n" << text;
  }
}

TEST_F(Modules, HeadingErrors) {
  // Most rows leave out or misplace a single token, and the one number expected shows that the
  // parser recovers without follow-on errors.
  Check({
      {"M; END M.", {16}},
      {"MODULE ; END M.", {38}},
      {"MODULE M END M.", {39}},
      {"MODULE M; END N.", {4}},
      {"MODULE M; END M", {18}},
      {"MODULE M; END", {38}},
      {"MODULE M; IMPORT ; END M.", {38}},
      {"MODULE M; IMPORT SYSTEM END M.", {39}},
      {"MODULE M; IMPORT X := ; END M.", {38}},
      {"MODULE M; IMPORT Absent; END M.", {152}},
      {"MODULE M; IMPORT SYSTEM S := SYSTEM; END M.", {19}},
  });
  // A failed import leaves the tree null although a body follows, and a missing module name does
  // the same. Callers must therefore test the result before they walk it.
  EXPECT_EQ(Parse("MODULE M; IMPORT Absent; BEGIN i := 1 END M."), nullptr);
  EXPECT_FALSE(HXM::noerr);
  EXPECT_EQ(Parse("MODULE ; END M."), nullptr);
}

TEST_F(Modules, ImportUnderAnAlias) {
  // The symbol file of Y has to be registered before M is parsed, because the import reads it.
  Interface("MODULE Y; CONST c* = 7; END Y.");
  const Node prog = Parse("MODULE M; IMPORT X := Y; CONST d = X.c; END M.");
  ASSERT_NE(prog, nullptr) << text;
  EXPECT_TRUE(diags.empty()) << text;
  // The alias alone is entered in the scope: X is the module object, while the real name Y is not
  // found. The imported constant is folded, so d is 7 already after parsing.
  EXPECT_EQ(Obj("X")->mode, HXT::ModeModule);
  EXPECT_EQ(Obj("Y"), nullptr);
  EXPECT_EQ(Obj("d")->conval->intval, 7);
}

TEST_F(Modules, Declarations) {
  // The row with an empty list shows that CONST, VAR and TYPE sections may come in mixed order and
  // repeat, and that a later section sees the names of an earlier one.
  Check({
      {"MODULE M; CONST c = c + 1; END M.", {50}},
      {"MODULE M; CONST c := 5; END M.", {9}},
      {"MODULE M; CONST c 5; END M.", {9}},
      {"MODULE M; CONST c = 5 END M.", {39}},
      {"MODULE M; TYPE T : INTEGER; END M.", {9}},
      {"MODULE M; TYPE T INTEGER; END M.", {9}},
      {"MODULE M; VAR a b: INTEGER; END M.", {19}},
      {"MODULE M; VAR a, : INTEGER; END M.", {38}},
      {"MODULE M; VAR a INTEGER; END M.", {19}},
      {"MODULE M; VAR a: INTEGER END M.", {39}},
      {"MODULE M; VAR a: INTEGER; a: CHAR; END M.", {1}},
      {"MODULE M; CONST c = 1; VAR d: INTEGER; TYPE T = INTEGER; CONST e = c; END M.", {}},
      {"MODULE M; BEGIN END", {38}},
  });
  // A constant defined by itself gives error 50 but is still entered as a constant, with the value
  // 1, so later uses find an object of the expected kind.
  Parse("MODULE M; CONST c = c + 1; END M.");
  EXPECT_EQ(Obj("c")->mode, HXT::ModeConstant);
  EXPECT_EQ(Obj("c")->conval->intval, 1);
  Parse("MODULE M; VAR a*, b: INTEGER; c: CHAR; END M.");
  // The export mark makes the difference: a* is no leaf, the unmarked b of the same list is one.
  EXPECT_FALSE(Obj("a")->leaf);
  EXPECT_TRUE(Obj("b")->leaf);
  // The variables hang from the scope in declaration order, linked across separate lists: a and b
  // from the first, then c from the second.
  const Object first = HXT::topScope->scope;
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(Name(first->name), "a");
  EXPECT_EQ(Name(first->link->name), "b");
  EXPECT_EQ(Name(first->link->link->name), "c");
  EXPECT_EQ(first->link->link->typ, HXT::chartyp);
}

TEST_F(Modules, TypeDescriptorsComeFirst) {
  const Node prog = Parse("MODULE M; TYPE A = RECORD r: RECORD END END; VAR i: INTEGER; "
                          "PROCEDURE P; TYPE L = RECORD END; END P; "
                          "BEGIN i := 1 END M.");
  EXPECT_TRUE(diags.empty()) << text;
  // The statement chain of the module body should be three descriptors, for the inner record, A
  // and L, and then the assignment. BodyStatements in the harness relies on this order when it
  // skips them.
  Node s = prog->right;
  ASSERT_NE(s, nullptr);
  const Struct a = Obj("A")->typ;
  EXPECT_EQ(s->class_, HXT::NodeTypeDescriptor);
  // The first field of A is r, so a->link->typ is the anonymous inner record.
  EXPECT_EQ(s->typ, a->link->typ); // the inner record was completed first
  EXPECT_EQ(s->link->typ, a);
  // A descriptor node carries the text position of its record rather than that of a statement.
  EXPECT_EQ(s->link->conval->intval, a->txtpos);
  EXPECT_EQ(s->link->link->class_, HXT::NodeTypeDescriptor);
  // L is local to procedure P, yet its descriptor is in the module body.
  EXPECT_EQ(Name(s->link->link->typ->strobj->name), "L");
  EXPECT_EQ(Dump(s->link->link->link), "(:= i 1:INTEGER)");
  EXPECT_EQ(prog->left->right, nullptr); // no descriptors in the procedure body
}

TEST_F(Modules, ProcedureBodies) {
  const Node prog = Parse("MODULE M; PROCEDURE A; PROCEDURE B; END B; BEGIN B END A; "
                          "PROCEDURE C*; END C; END M.");
  EXPECT_TRUE(diags.empty()) << text;
  // Bodies form a tree: left leads to the first procedure declared inside, link to the next one at
  // the same level, and right to the statements. So B is below A, and C is beside A.
  const Node a = prog->left;
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->class_, HXT::NodeBody);
  EXPECT_EQ(Name(a->obj->name), "A");
  EXPECT_EQ(Name(a->left->obj->name), "B");
  EXPECT_EQ(Name(a->link->obj->name), "C");
  // The exported C is a global procedure, while the unmarked A stays local.
  EXPECT_EQ(a->link->obj->mode, HXT::ModeGlobalProcedure);
  EXPECT_EQ(a->obj->mode, HXT::ModeLocalProcedure);
  EXPECT_EQ(Dump(a->right), "(CALL B):VOID");
  // The level counts the nesting: 1 for the scope of A, 2 for that of B inside it.
  EXPECT_EQ(a->obj->scope->mnolev, 1);
  EXPECT_EQ(a->left->obj->scope->mnolev, 2);
}

TEST_F(Modules, ProcedureErrors) {
  // A + or - before the name gives 135 unless the module imports SYSTEM; with the import, + is
  // accepted at module level, but both signs give 73 inside another procedure.
  Check({
      {"MODULE M; PROCEDURE P; END P; PROCEDURE P; END P; END M.", {1}},
      {"MODULE M; PROCEDURE P; END Q; END M.", {4}},
      {"MODULE M; PROCEDURE P; END; END M.", {38}},
      {"MODULE M; PROCEDURE P END P; END M.", {39}},
      {"MODULE M; PROCEDURE ; END M.", {38}},
      {"MODULE M; PROCEDURE # P; END P; END M.", {38}},
      {"MODULE M; PROCEDURE P; PROCEDURE Q*; END Q; END P; END M.", {47}},
      {"MODULE M; IMPORT SYSTEM; PROCEDURE P; PROCEDURE + Q; END Q; END P; END M.", {73}},
      {"MODULE M; PROCEDURE + P; END P; END M.", {135}},
      {"MODULE M; PROCEDURE - P; END M.", {135}},
      {"MODULE M; IMPORT SYSTEM; PROCEDURE + P; END P; END M.", {}},
      {"MODULE M; IMPORT SYSTEM; PROCEDURE P; PROCEDURE - Q 1; END P; END M.", {73}},
      {"MODULE M; PROCEDURE P; END P END M.", {39}},
  });
}

TEST_F(Modules, ForwardDeclarations) {
  // The heading must repeat its forward declaration, parameter names included: y for x gives 115,
  // just as an added VAR does. A different number of parameters gives 116, another result type
  // 117, another export mark 118. Forward declarations may be repeated, but one that follows the
  // body is a duplicate and gives 1.
  Check({
      {"MODULE M; PROCEDURE ^ P(x: INTEGER); PROCEDURE P(x: INTEGER); END P; END M.", {}},
      {"MODULE M; PROCEDURE ^ P(x: INTEGER); PROCEDURE P(y: INTEGER); END P; END M.", {115}},
      {"MODULE M; PROCEDURE ^ P(x: INTEGER); PROCEDURE P(VAR x: INTEGER); END P; END M.", {115}},
      {"MODULE M; PROCEDURE ^ P(x: INTEGER); PROCEDURE P; END P; END M.", {116}},
      {"MODULE M; PROCEDURE ^ P(): INTEGER; PROCEDURE P; END P; END M.", {117}},
      {"MODULE M; PROCEDURE ^ P*; PROCEDURE P; END P; END M.", {118}},
      {"MODULE M; PROCEDURE ^ P; PROCEDURE ^ P; END M.", {}},
      {"MODULE M; PROCEDURE P; END P; PROCEDURE ^ P; END M.", {1}},
  });
  // Q calls P before the body of P has been seen, which the forward declaration makes possible.
  // Once the body is parsed, ProcHasBody is set on the same object.
  Parse("MODULE M; PROCEDURE ^ P(x: INTEGER); PROCEDURE Q; BEGIN P(1) END Q; "
        "PROCEDURE P(x: INTEGER); BEGIN Q END P; END M.");
  EXPECT_TRUE(diags.empty()) << text;
  const Object p = Obj("P");
  EXPECT_TRUE(HXM::In(p->conval->setval, HXT::ProcHasBody));
  HXT::Object x;
  // Find takes no name as an argument: it looks for HXS::name, starting from topScope. Both are
  // set by hand here, and the module scope is put back afterwards because later steps work on
  // topScope.
  HXS::Copy(HXS::name, "x");
  HXT::topScope = p->scope;
  HXT::Find(x);
  HXT::topScope = HXT::GlbMod[0];
  EXPECT_EQ(x, p->link); // the body is parsed in the forward's scope
  Parse("MODULE M; PROCEDURE ^ P; END M.");
  // With a forward declaration alone the flag stays clear, so it tells a declared procedure from a
  // completed one.
  EXPECT_FALSE(HXM::In(Obj("P")->conval->setval, HXT::ProcHasBody));
}

TEST_F(Modules, CodeProcedures) {
  Parse("MODULE M; IMPORT SYSTEM; PROCEDURE - Code 0E1H, 0A0H; PROCEDURE - Str \"xyz\"; "
        "PROCEDURE - Empty; END M.");
  EXPECT_TRUE(diags.empty()) << text;
  // The code bytes are stored with their count in front: 0E1H, 0A0H becomes 2, 0E1H, 0A0H.
  const HXT::ConstExt code = Obj("Code")->conval->ext;
  EXPECT_EQ((*code)[0], 2);
  EXPECT_EQ((*code)[1], 0xE1);
  EXPECT_EQ((*code)[2], 0xA0);
  EXPECT_EQ(Obj("Code")->mode, HXT::ModeCodeProcedure);
  EXPECT_TRUE(HXM::In(Obj("Code")->conval->setval, HXT::ProcHasBody));
  // A string supplies its characters as code, without the terminating zero in the count: "xyz"
  // gives 3 and then the three characters. A procedure without code has the count 0.
  const HXT::ConstExt str = Obj("Str")->conval->ext;
  EXPECT_EQ((*str)[0], 3);
  EXPECT_EQ(std::string(reinterpret_cast<const char *>(str->data() + 1), 3), "xyz");
  EXPECT_EQ((*Obj("Empty")->conval->ext)[0], 0);
  Check({
      {"MODULE M; IMPORT SYSTEM; PROCEDURE - C 1, 256, 2; END M.", {64}},
      {"MODULE M; IMPORT SYSTEM; PROCEDURE - C 1 2; END M.", {19}},
  });
  Parse("MODULE M; IMPORT SYSTEM; PROCEDURE - C 1, 256, 2; END M.");
  // The rejected 256 leaves no gap: the count is 2, and the value 2 directly follows the 1.
  const HXT::ConstExt reset = Obj("C")->conval->ext;
  EXPECT_EQ((*reset)[0], 2);
  EXPECT_EQ((*reset)[1], 1);
  EXPECT_EQ((*reset)[2], 2);
}

TEST_F(Modules, TypeBoundProcedures) {
  // Each row is appended to these declarations. T and T1 point to an exported record and its
  // exported extension, H to an extension that is not exported; M, L and F are bound to T for the
  // rows to redefine.
  const std::string types =
      "MODULE M; TYPE T* = POINTER TO TD; TD* = RECORD END; T1* = POINTER TO TD1; "
      "TD1* = RECORD (TD) END; H = POINTER TO HD; HD = RECORD (TD) END; VAR v: INTEGER; "
      "PROCEDURE (t: T) M*; END M; PROCEDURE (t: T) L; END L; "
      "PROCEDURE (t: T) F(x: INTEGER): INTEGER; BEGIN RETURN x END F; ";
  // An exported method redefined for the exported T1 needs its mark (109 without it), but for the
  // unexported H it does not. The receiver must be of the same kind, so VAR p: TD1 against a
  // pointer gives 115. Unlike in a forward declaration, parameter names may differ: F(y) redefines
  // F(x) without error.
  const Case cases[] = {
      {"PROCEDURE (p: T1) M*; END M;", {}},
      {"PROCEDURE (p: T1) M; END M;", {109}},
      {"PROCEDURE (p: H) M; END M;", {}},
      {"PROCEDURE (VAR p: TD1) M*; END M;", {115}},
      {"PROCEDURE (p: T1) F(y: INTEGER): INTEGER; BEGIN RETURN y END F;", {}},
      {"PROCEDURE (p: T1) F(VAR y: INTEGER): INTEGER; BEGIN RETURN y END F;", {115}},
      {"PROCEDURE (p: T1) F(y: INTEGER): LONGINT; BEGIN RETURN y END F;", {117}},
      {"PROCEDURE (p: T1) F(y, z: INTEGER): INTEGER; BEGIN RETURN y END F;", {116}},
      {"PROCEDURE (p: T) M*; END M;", {1}},
      {"PROCEDURE (VAR p: T) K; END K;", {70}},
      {"PROCEDURE (p: TD) K; END K;", {70}},
      {"PROCEDURE (p: INTEGER) K; END K;", {70}},
      {"PROCEDURE (p: Absent) K; END K;", {0}},
      {"PROCEDURE (p: v) K; END K;", {72}},
      {"PROCEDURE (p T) K; END K;", {20}},
      {"PROCEDURE (p: T K; END K;", {22}},
      {"PROCEDURE (p: T); END M;", {38}},
      {"PROCEDURE P; PROCEDURE (p: T) K; END K; END P;", {73}},
      {"PROCEDURE (p: T) ^ K; PROCEDURE (p: T) K; END K;", {38}},
  };
  for (const Case &c : cases)
    EXPECT_EQ(Errors(types + c.src + " END M."), c.errors) << c.src << "\n" << text;
  Parse(types + "PROCEDURE (p: T1) M*; END M; END M.");
  Object m;
  // Methods belong to the record, so M is looked up in TD1 and not in the pointer type T1. The
  // receiver is the first entry of the parameter list and keeps the pointer type.
  HXT::FindField(harness::N("M"), Obj("TD1")->typ, m);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->mode, HXT::ModeMethod);
  EXPECT_TRUE(HXM::In(m->conval->setval, HXT::ProcRedefinition));
  EXPECT_EQ(Name(m->link->name), "p");
  EXPECT_EQ(m->link->typ, Obj("T1")->typ);
}

TEST_F(Modules, ReceiverOfAnImportedRecord) {
  // Naming the imported record by a local type T does not make it local: a procedure bound to it
  // still gives 72.
  Interface("MODULE A; TYPE R* = RECORD END; END A.");
  EXPECT_EQ(Errors("MODULE M; IMPORT A; TYPE T = A.R; PROCEDURE (VAR r: T) K; END K; END M."),
            std::vector<int>{72});
}

TEST_F(Modules, WholeModule) {
  // Many constructs are combined in one module to catch a diagnostic that appears only when they
  // meet. The tree is not compared. Sq has no export mark, so its global mode comes from the
  // assignment f := Sq.
  Parse(R"(MODULE M;
IMPORT SYSTEM;
CONST c* = 10; s = "abc"; r = 1.5; big = 100000;
TYPE
  P* = POINTER TO R;
  R* = RECORD next*: P; x-: INTEGER; a: ARRAY 4 OF CHAR END;
  E = RECORD (R) y: REAL END;
  PE = POINTER TO E;
  A = ARRAY 2, 3 OF CHAR;
  F = PROCEDURE (x: INTEGER): INTEGER;
VAR i, j: INTEGER; ch: CHAR; p: P; q: PE; set: SET; b: BOOLEAN; a: A; f: F; l: LONGINT;
  str: ARRAY 10 OF CHAR;

PROCEDURE (p: P) M*(k: INTEGER): INTEGER;
BEGIN RETURN k + p.x
END M;

PROCEDURE (q: PE) M*(k: INTEGER): INTEGER;
BEGIN RETURN q.M^(k) * 2
END M;

PROCEDURE Sq(x: INTEGER): INTEGER;
  VAR t: INTEGER;
  PROCEDURE Inner(): INTEGER; BEGIN RETURN t END Inner;
BEGIN t := x * x; RETURN Inner()
END Sq;

PROCEDURE ^ Fwd(VAR s: ARRAY OF CHAR);
PROCEDURE Fwd(VAR s: ARRAY OF CHAR);
BEGIN COPY("xy", s); s[0] := CAP(s[1])
END Fwd;

BEGIN
  i := c; j := i * 8 + i DIV 4 - i MOD 8; l := ASH(i, 3);
  FOR i := 0 TO j BY 2 DO INC(j) END;
  FOR i := 10 TO 0 BY -1 DO DEC(j, 2) END;
  WHILE (i < 10) & ~b DO i := i + 1 END;
  REPEAT i := i - 1 UNTIL i = 0;
  LOOP IF i > 3 THEN EXIT END; INC(i) END;
  CASE ch OF "a".."z": i := 1 | "0".."9", "_": i := 2 ELSE i := 3 END;
  NEW(p); NEW(q); p := q; p.x := 3; q.y := 2.5;
  WITH p: PE DO p.y := 1.0 END;
  IF p IS PE THEN b := TRUE ELSIF i IN set THEN b := FALSE ELSE INCL(set, 3) END;
  set := {1, 3..5} + set; f := Sq; i := f(3); i := p.M(4);
  Fwd(str); str := ""; str := "abc"; ch := str[1];
  ASSERT(i > 0, 7); ASSERT(TRUE);
  i := SYSTEM.VAL(INTEGER, set); SYSTEM.GET(100, i); l := SYSTEM.ADR(str);
  i := SHORT(l); l := LONG(i); i := ORD(ch); ch := CHR(65); l := ENTIER(r);
  i := MAX(INTEGER); l := LEN(str); i := SIZE(R);
  HALT(3)
END M.
)");
  EXPECT_TRUE(diags.empty()) << text;
  EXPECT_EQ(Obj("Sq")->mode, HXT::ModeGlobalProcedure); // used as a value
}

} // namespace
