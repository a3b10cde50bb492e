// Calls, parameters, returns and bodies, and the designators and type tests they work on.
#include "hxp_harness.h"

namespace {

using namespace hxp;

struct Case {
  // Statements placed in the module body, and the diagnostics they must give, in order; a negative
  // number is a warning.
  const char *text;
  std::vector<int> errors;
};

// The text ends in BEGIN, so a case only adds statements. R1 extends R and TD1 extends TD, and the
// pointer types P1 and T1 extend P and T accordingly. A diagnostic caused here would show up in
// every case, so a new declaration must itself be free of errors.
const char *const prefix = R"(MODULE M; IMPORT SYSTEM;
TYPE R = RECORD f: INTEGER END; P = POINTER TO R; R1 = RECORD (R) END; P1 = POINTER TO R1;
  T = POINTER TO TD; TD = RECORD END; T1 = POINTER TO TD1; TD1 = RECORD (TD) END;
  PA = POINTER TO ARRAY 4 OF CHAR;
CONST c = 5;
VAR i: INTEGER; s: SHORTINT; r: R; r1: R1; p: P; p1: P1; ca: ARRAY 4 OF CHAR;
  ia: ARRAY 4 OF INTEGER; c5: ARRAY 5 OF CHAR; pa: ARRAY 3 OF P; p1a: ARRAY 3 OF P1;
  t: T; t1: T1; td: TD; pr: SYSTEM.PTR; parr: PA; b: BOOLEAN;
PROCEDURE (t: T) M(x: INTEGER); END M;
PROCEDURE (VAR td: TD) N; END N;
PROCEDURE (t: T1) M(x: INTEGER); BEGIN t.M^(x) END M;
PROCEDURE Bytes(VAR b: ARRAY OF SYSTEM.BYTE); END Bytes;
PROCEDURE Chars(s: ARRAY OF CHAR); END Chars;
PROCEDURE Ints(a: ARRAY OF INTEGER); END Ints;
PROCEDURE Ptrs(a: ARRAY OF P); END Ptrs;
PROCEDURE VarPtrs(VAR a: ARRAY OF P); END VarPtrs;
PROCEDURE VarInt(VAR x: INTEGER); END VarInt;
PROCEDURE VarRec(VAR x: R); BEGIN IF x IS R1 THEN END END VarRec;
PROCEDURE VarP(VAR x: P); END VarP;
PROCEDURE VarP1(VAR x: P1); END VarP1;
PROCEDURE VarPtr(VAR x: SYSTEM.PTR); END VarPtr;
PROCEDURE VarByte(VAR x: SYSTEM.BYTE); END VarByte;
PROCEDURE Val(x: LONGINT); END Val;
PROCEDURE + Int; END Int;
PROCEDURE F(): INTEGER; BEGIN RETURN 1 END F;
PROCEDURE Proper; BEGIN RETURN END Proper;
BEGIN
)";

class Calls : public Parser {
protected:
  // Each case is parsed as a complete module of its own, and the whole list of diagnostics must
  // match, so an extra follow-up error fails the case too.
  void Check(const std::vector<Case> &cases) {
    for (const Case &c : cases)
      EXPECT_EQ(Errors(std::string(prefix) + c.text + "\nEND M."), c.errors) << c.text << text;
  }

  // The statements of the module body.
  Node Body(const char *stats) {
    const Node prog = Parse(std::string(prefix) + stats + "\nEND M.");
    EXPECT_TRUE(HXM::noerr) << text;
    return BodyStatements(prog);
  }
};

// With no statements added, this shows that the numbers found in the other cases come from their
// own text.
TEST_F(Calls, PrefixIsAccepted) { Check({{"", {}}}); }

TEST_F(Calls, ProceduresAndMethods) {
  // N has a record receiver and can be called through the record or the pointer, but M has a
  // pointer receiver, so td.M gives 71. A function used as a statement gives 55, and a proper
  // procedure used as a value 113. Int, declared with a plus sign, is refused in a call just like
  // a variable.
  Check({
      {"t.M(1); td.N; t.N; t^.N; t1.M(i); Val(i); Val(3)", {}},
      {"td.M(1)", {71}},
      {"Int", {121}},
      {"i", {121}},
      {"F", {55}},
      {"i := Proper()", {113}},
      {"Val(1, 2)", {64}},
      {"Val()", {65}},
      {"Val", {65}},
      {"Val(r)", {113}},
  });
}

TEST_F(Calls, VarParameters) {
  // A variable parameter needs the very type for numbers and pointers: s would fit an INTEGER by
  // value but gives 123 here, and so does p1 for a P. Records are looser, as r1 is accepted for an
  // R, while the unrelated td gives 111. Constants have no address to pass and give 122.
  Check({
      {"VarInt(i); VarRec(r1); VarRec(p^); VarRec(p1^); VarP(p); VarPtr(p1); VarByte(s)", {}},
      {"VarInt(3)", {122}},
      {"VarInt(c)", {122}},
      {"VarInt(s)", {123}},
      {"VarRec(i)", {123}},
      {"VarRec(td)", {111}},
      {"VarP(p1)", {123}},
      {"VarP1(p(P1))", {123}},
      {"VarPtr(i)", {123}},
      {"VarByte(i)", {123}},
  });
}

TEST_F(Calls, OpenArrayParameters) {
  // By value an array of P1 passes for an array of P. The same array gives 66 as a variable
  // parameter, where the callee could store a plain P in it. A string of one character or none
  // still counts as an array of CHAR, but the number 5 gives 59.
  Check({
      {"Bytes(ca); Chars(\"abc\"); Chars(\"a\"); Chars(\"\"); Chars(ca); Ptrs(p1a); Ptrs(pa)", {}},
      {"Bytes(ia)", {-301}},
      {"Bytes(r)", {-301}},
      {"Bytes(i)", {-301}},
      {"Chars(5)", {59}},
      {"Ints(i)", {67}},
      {"Ints(c5)", {66}},
      {"Chars(ia)", {66}},
      {"VarPtrs(p1a)", {66}},
  });
}

TEST_F(Calls, Returns) {
  // A module body may return, but not with a value. A function that returns without a value gives
  // the same 124, whereas a value of the wrong type, or a value in a proper procedure, gives 113.
  Check({{"RETURN 1", {124}}, {"RETURN", {}}});
  EXPECT_EQ(Errors("MODULE M; PROCEDURE F(): INTEGER; BEGIN RETURN END F; END M."),
            std::vector<int>{124});
  EXPECT_EQ(Errors("MODULE M; PROCEDURE P; BEGIN RETURN 1 END P; END M."), std::vector<int>{113});
  EXPECT_EQ(Errors("MODULE M; PROCEDURE F(): INTEGER; BEGIN RETURN 1.5 END F; END M."),
            std::vector<int>{113});
}

TEST_F(Calls, MethodCallShape) {
  const Node call = Body("t.M(i)");
  ASSERT_EQ(call->class_, HXT::NodeCall);
  EXPECT_EQ(Dump(call), "(CALL M t i):VOID");
  EXPECT_EQ(call->left->class_, HXT::NodeProcedure);
  // The receiver is not kept under the procedure node. It becomes the first actual parameter, and
  // the formals in obj begin with the receiver as well, so both lists run in step.
  EXPECT_EQ(call->left->left, nullptr);
  EXPECT_EQ(Name(call->obj->name), "t"); // the receiver's formal
  EXPECT_EQ(call->obj->mode, HXT::ModeVariable);
  EXPECT_EQ(Dump(Body("td.N")), "(CALL N td):VOID");
  EXPECT_EQ(Dump(Body("i := F()")), "(:= i (CALL F):INTEGER)");
}

TEST_F(Calls, SuperCallKeepsItsSubclass) {
  const Node prog = Parse(std::string(prefix) + "END M.");
  Node body = prog->left;
  // Two methods are called M, one for T and one for T1, so the name is not enough. The first
  // formal is the receiver, and its type picks the body that holds the super call.
  while (body != nullptr &&
         !(Name(body->obj->name) == "M" && body->obj->link->typ == Obj("T1")->typ))
    body = body->link;
  ASSERT_NE(body, nullptr);
  const Node call = body->right;
  EXPECT_EQ(call->left->class_, HXT::NodeProcedure);
  EXPECT_EQ(call->left->subcl, HXT::SuperCall);
  EXPECT_EQ(Dump(call), "(CALL M t x):VOID");
}

TEST_F(Calls, SuperCallErrors) {
  const std::string types = "MODULE M; TYPE T = POINTER TO TD; TD = RECORD END; "
                            "T1 = POINTER TO TD1; TD1 = RECORD (TD) END; VAR u: T1;"
                            "PROCEDURE (t: T) M; END M; PROCEDURE (t: T1) N; END N;";
  // A super call must go through the receiver of the method around it. The variable u is not that
  // receiver, and a module body has none, so both give 75. N exists for T1 but not for its base
  // type, which gives 74.
  EXPECT_EQ(Errors(types + "PROCEDURE (t: T1) M; BEGIN u.M^ END M; END M."), std::vector<int>{75});
  EXPECT_EQ(Errors(types + "BEGIN u.M^ END M."), std::vector<int>{75});
  EXPECT_EQ(Errors(types + "PROCEDURE (t: T1) K; BEGIN t.N^ END K; END M."), std::vector<int>{74});
  EXPECT_EQ(Errors(types + "PROCEDURE (t: T1) M; BEGIN t.M^ END M; END M."), std::vector<int>{});
}

TEST_F(Calls, LeafFlagsAndStaticLinks) {
  Parse("MODULE M; VAR g: INTEGER; p: POINTER TO RECORD END;"
        "PROCEDURE A; END A;"
        "PROCEDURE B; BEGIN A END B;"
        "PROCEDURE C; BEGIN NEW(p) END C;"
        "PROCEDURE D; VAR x, y: INTEGER;"
        "  PROCEDURE E; BEGIN x := 1 END E;"
        "BEGIN y := g END D;"
        "END M.");
  ASSERT_TRUE(HXM::noerr) << text;
  // A calls nothing and is a leaf; a call of A, or even of the predeclared NEW, takes the flag
  // away.
  EXPECT_TRUE(Obj("A")->leaf);
  EXPECT_FALSE(Obj("B")->leaf);
  EXPECT_FALSE(Obj("C")->leaf);
  EXPECT_FALSE(Obj("g")->leaf);
  const Object d = Obj("D");
  // Lookup starts at topScope and cannot see the locals of D from the module scope, so D's scope
  // is put in place for the three searches and the module scope is set again afterwards.
  HXT::topScope = d->scope;
  const Object x = harness::Lookup("x"), y = harness::Lookup("y"), e = harness::Lookup("E");
  HXT::topScope = HXT::GlbMod[0];
  // The nested E assigns to x, so x loses the flag, while y is used in D alone and keeps it. E
  // also needs a static link to reach x.
  EXPECT_FALSE(x->leaf);
  EXPECT_TRUE(y->leaf);
  EXPECT_TRUE(HXM::In(d->conval->setval, HXT::ProcHasBody));
  EXPECT_TRUE(HXM::In(e->conval->setval, HXT::ProcStaticLink));
  EXPECT_FALSE(HXM::In(d->conval->setval, HXT::ProcStaticLink));
}

TEST_F(Calls, Designators) {
  // Constant indices are checked at once: an array of 4 takes 0 to 3, so 4 and -1 both give 81. An
  // index that is no integer value gives 80. Constants have numbers of their own, as c^ gives 78
  // where i^ gives 84.
  Check({
      {"p.f := 1; p^.f := 1; parr[3] := 'x'; ia[i] := 1; p1(P1).f := 1", {}},
      {"i := SYSTEM", {127}},
      {"c^ := 1", {78}},
      {"i^ := 1", {84}},
      {"pr^ := 1", {57}},
      {"c[0] := 1", {79}},
      {"ia[b] := 1", {80}},
      {"ia[INTEGER] := 1", {80}},
      {"ia[4] := 1", {81}},
      {"ia[-1] := 1", {81}},
      {"i[0] := 1", {82}},
      {"i := R.f", {77}},
      {"r.g := 1", {83}},
      {"i.f := 1", {53}},
      {"r.f.g := 1", {53}},
  });
}

TEST_F(Calls, TypeTests) {
  // The tested type must be the static type or an extension of it, so going from P1 back to P
  // gives 85. A record variable such as r cannot hold an extension and gives 87, while the
  // variable parameter x in VarRec can be tested.
  Check({
      {"b := p IS P1; b := pr IS P; p := p(P1); p := p(P); b := p IS P", {}},
      {"b := p1 IS P", {85}},
      {"p := p1(P)", {85}},
      {"b := t IS P", {85}},
      {"b := parr IS PA", {85}},
      {"b := p IS R", {86}},
      {"b := i IS P", {87}},
      {"b := r IS R1", {87}},
      {"b := c IS P", {112}},
  });
  EXPECT_EQ(Dump(Body("b := p IS P1")), "(:= b (IS p P1))");
  // Testing for the static type is decided at compile time and becomes TRUE; a guard to the static
  // type disappears in the same way.
  EXPECT_EQ(Dump(Body("b := p IS P")), "(:= b TRUE)");
  EXPECT_EQ(Dump(Body("p := p(P)")), "(:= p p)");
  EXPECT_EQ(Dump(Body("p := p(P1)")), "(:= p p(P1))");
  EXPECT_EQ(Dump(Body("b := p(P1) IS P1")), "(:= b (IS p(P1) P1))");
}

TEST_F(Calls, ConstantIfBranches) {
  // A FALSE branch is dropped, and a TRUE branch becomes the ELSE part and cuts off what follows.
  // In the fifth case the second branch is TRUE, so i := 3 and i := 4 vanish. If no condition
  // remains, the statements replace the IF node, or nothing is left.
  const struct {
    const char *stats, *tree;
  } cases[] = {
      {"IF FALSE THEN i := 1 ELSIF b THEN i := 2 END", "IF (b: (:= i 2:INTEGER)) ELSE NIL"},
      {"IF TRUE THEN i := 1 ELSE i := 2 END", "(:= i 1:INTEGER)"},
      {"IF FALSE THEN i := 1 END", ""},
      {"IF FALSE THEN i := 1 ELSE i := 2 END", "(:= i 2:INTEGER)"},
      {"IF b THEN i := 1 ELSIF TRUE THEN i := 2 ELSIF b THEN i := 3 ELSE i := 4 END",
       "IF (b: (:= i 1:INTEGER)) ELSE (:= i 2:INTEGER)"},
      {"IF b THEN i := 1 ELSIF FALSE THEN i := 2 ELSIF b THEN i := 3 END",
       "IF (b: (:= i 1:INTEGER)) (b: (:= i 3:INTEGER)) ELSE NIL"},
  };
  for (const auto &c : cases) {
    const Node x = Body(c.stats);
    std::string tree;
    if (x != nullptr && x->class_ == HXT::NodeIf) {
      tree = "IF";
      // Branches are chained by link, with the condition on the left and the statements on the
      // right; the ELSE part hangs on the right of the IF node itself.
      for (Node branch = x->left; branch != nullptr; branch = branch->link)
        tree += " (" + Dump(branch->left) + ": " + DumpAll(branch->right) + ")";
      tree += " ELSE " + (x->right != nullptr ? DumpAll(x->right) : "NIL");
    } else {
      tree = DumpAll(x);
    }
    EXPECT_EQ(tree, c.tree) << c.stats;
  }
}

TEST_F(Calls, ReadOnlyImports) {
  Interface("MODULE A; TYPE R* = RECORD f-, g*: INTEGER END; "
            "VAR v-: INTEGER; a-: ARRAY 3 OF INTEGER; p-: POINTER TO R; r-: R; w*: INTEGER; "
            "END A.");
  const std::string head = "MODULE M; IMPORT A; VAR x: A.R; i: INTEGER; "
                           "PROCEDURE V(VAR k: INTEGER); END V; BEGIN ";
  // The read-only mark covers elements and fields, so A.a[1] and A.r.g give 76. It does not pass
  // through a pointer: A.p.g may be written although A.p may not. A read-only field stays so even
  // in the importer's own variable x, and INC or a variable parameter counts as writing.
  const Case cases[] = {
      {"A.w := 1; A.p.g := 1; x.g := 1; i := A.v + A.a[1] + A.r.f + x.f", {}},
      {"A.v := 1", {76}},
      {"A.a[1] := 1", {76}},
      {"A.r.g := 1", {76}},
      {"x.f := 1", {76}},
      {"INC(A.v)", {76}},
      {"V(A.v)", {76}},
      {"A.p := NIL", {76}},
  };
  for (const Case &c : cases)
    EXPECT_EQ(Errors(head + c.text + " END M."), c.errors) << c.text << text;
}

} // namespace
