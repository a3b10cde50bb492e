// The parser's statements: sequences and their positions, FOR lowered to WHILE, CASE label
// tables, WITH, LOOP and EXIT, and the errors of each statement.
#include "hxp_harness.h"

namespace {

using namespace hxp;

// Shared by all rows and bodies below. It contains no FOR, so a hidden limit found in the module
// scope comes from the statements under test. R and R1 put type descriptors in front of the body,
// which BodyStatements skips.
const char *const decls =
    "TYPE R = RECORD END; P = POINTER TO R; R1 = RECORD (R) END; P1 = POINTER TO R1; "
    "VAR i, j, n: INTEGER; s: SHORTINT; l: LONGINT; ch: CHAR; b: BOOLEAN; x: REAL; p: P; "
    "PROCEDURE Q(k: INTEGER); END Q; "
    "PROCEDURE F(): INTEGER; BEGIN RETURN 1 END F;";

class Statements : public Parser {
protected:
  void Check(const std::vector<StatsCase> &cases) { CheckBodies(decls, cases); }

  // The statements of a module body, without errors.
  Node Body(const std::string &stats) {
    // The std::string at the front is needed because decls is a plain character pointer, which
    // cannot be added to a literal.
    const Node prog = Parse(std::string("MODULE M; ") + decls + " BEGIN " + stats + " END M.");
    EXPECT_TRUE(HXM::noerr) << stats << text;
    return BodyStatements(prog);
  }

  // Follows link alone, so statements nested in a loop or branch are not counted.
  static int Count(Node x) {
    int n = 0;
    for (; x != nullptr; x = x->link)
      ++n;
    return n;
  }

  // The hidden FOR limits declared in the module scope.
  static int HiddenLimits() {
    // Looks at the scope the last parse left open, so it must be called before the next one;
    // limits in procedure scopes are not counted.
    int n = 0;
    for (Object v = HXT::topScope->scope; v != nullptr; v = v->link)
      n += Name(v->name) == "@for";
    return n;
  }
};

TEST_F(Statements, SequencesAndPositions) {
  EXPECT_EQ(Body(""), nullptr);
  // Empty statements leave no node: the doubled and the trailing semicolon add nothing to the
  // count of 2.
  EXPECT_EQ(Count(Body("i := 1;; j := 2;")), 2);
  Check({{"i := 1 j := 2", {39}}, {"i := 1; ) j := 2", {14}}});
  // A missing semicolon gives error 39, but both statements are kept in the tree.
  const Node both =
      BodyStatements(Parse(std::string("MODULE M; ") + decls + " BEGIN i := 1 j := 2 END M."));
  EXPECT_EQ(Count(both), 2);
  // Each statement records the position just behind it.
  const std::string src = std::string("MODULE M; ") + decls + " BEGIN i := 1; Q(i) END M.";
  const Node s = BodyStatements(Parse(src));
  const HXT::LONGINT first = static_cast<HXT::LONGINT>(src.find("i := 1") + 6);
  EXPECT_EQ(s->conval->intval, first);
  EXPECT_EQ(s->link->conval->intval, static_cast<HXT::LONGINT>(src.find("Q(i)") + 4));
}

TEST_F(Statements, Errors) {
  // EXIT needs a LOOP around it, at any depth: alone or in a WHILE it gives 46, in a WHILE inside
  // a LOOP it is accepted. A constant limit must fit the control variable: 100000 gives 113 for
  // the INTEGER i and nothing for the LONGINT l.
  Check({
      {"i = 1", {34}},
      {"IF b i := 1 END", {26}},
      {"IF i THEN END", {120}},
      {"IF INTEGER THEN END", {126}},
      {"IF b THEN i := 1 UNTIL", {41}},
      {"WHILE b i := 1 END", {27}},
      {"REPEAT i := 1 END", {44}},
      {"EXIT", {46}},
      {"WHILE b DO EXIT END", {46}},
      {"LOOP WHILE b DO EXIT END END", {}},
      {"F", {55}},
      {"ABS(i)", {55}},
      {"Q", {65}},
      {"FOR 5 := 1 TO 2 DO END", {38, 38}},
      {"FOR b := 1 TO 2 DO END", {68, 113}},
      {"FOR i = 1 TO 2 DO END", {34}},
      {"FOR i := 1 2 DO END", {28}},
      {"FOR i := 1 TO 2 i := 1 END", {27}},
      {"FOR i := 1 TO 2 BY 0 DO END", {63}},
      {"FOR i := 1 TO 2 BY j DO END", {50}},
      {"FOR i := 1 TO 100000 DO END", {113}},
      {"FOR s := 1 TO 300 DO END", {113}},
      {"FOR i := 1 TO 'a' DO END", {113}},
      {"FOR l := 1 TO 100000 DO END", {}},
  });
}

TEST_F(Statements, ForBecomesWhile) {
  const Node s = Body("FOR i := 0 TO n DO j := i END");
  // The limit n is copied to a hidden variable before i is set, so changes to n in the loop do not
  // move the limit. Dump has no text for the loop node and prints its class number.
  EXPECT_EQ(DumpAll(s), "(:= @for n); (:= i 0:INTEGER); <class 22>");
  const Node loop = s->link->link;
  EXPECT_EQ(Dump(loop->left), "(<= i @for):BOOLEAN");
  // The step is appended behind the statements of the loop body.
  EXPECT_EQ(DumpAll(loop->right), "(:= j i); (INC i 1:INTEGER)");
  EXPECT_EQ(HiddenLimits(), 1);
  Body("FOR i := 0 TO n DO END; FOR j := 0 TO n DO END");
  EXPECT_EQ(HiddenLimits(), 2);
  // A constant limit needs no hidden variable and goes straight into the condition. The negative
  // step turns <= into >=, while the step itself remains an INC, by -1.
  const Node c = Body("FOR i := 10 TO 1 BY -1 DO END");
  EXPECT_EQ(DumpAll(c), "(:= i 10:INTEGER); <class 22>");
  EXPECT_EQ(Dump(c->link->left), "(>= i 1:INTEGER):BOOLEAN");
  EXPECT_EQ(DumpAll(c->link->right), "(INC i -1:INTEGER)");
  EXPECT_EQ(HiddenLimits(), 0);
}

// Each scope's variables stay in declaration order, the hidden limits behind them, also when a
// nested procedure declared its own in between.
TEST_F(Statements, HiddenLimitsEndTheirScopesVariables) {
  // Q is parsed between the variables of P and the loops of P, and has a hidden limit of its own.
  // That one must not show up in the lists of P or the module, and the two of P must come behind c
  // and d.
  Parse("MODULE M; VAR a, b: INTEGER; "
        "PROCEDURE P; VAR c, d: INTEGER; "
        "  PROCEDURE Q; VAR e: INTEGER; BEGIN FOR e := 0 TO a DO END END Q; "
        "BEGIN FOR c := 0 TO d DO END; FOR d := 0 TO c DO END END P; "
        "BEGIN FOR a := 0 TO b DO END END M.");
  ASSERT_TRUE(HXM::noerr) << text;
  const auto names = [](Object v) {
    std::string s;
    for (; v != nullptr; v = v->link)
      s += Name(v->name) + " ";
    return s;
  };
  EXPECT_EQ(names(HXT::topScope->scope), "a b @for ");
  EXPECT_EQ(names(Obj("P")->scope->scope), "c d @for @for ");
}

TEST_F(Statements, CaseLabels) {
  const Node c = Body("CASE ch OF \"a\"..\"z\": i := 1 | \"0\"..\"9\": i := 2 END");
  ASSERT_EQ(c->class_, HXT::NodeCase);
  // The node on the right of the CASE sums it up: the lowest and highest label of all arms, here
  // "0" = 48 and "z" = 122, a flag for ELSE, the arms on its left and the ELSE statements on its
  // right.
  const Node els = c->right;
  EXPECT_EQ(els->conval->intval, 48);
  EXPECT_EQ(els->conval->intval2, 122);
  EXPECT_EQ(els->conval->setval, 0u);
  EXPECT_EQ(els->right, nullptr);
  // Arms stay in source order, not sorted by label. Each has its labels on the left as ranges,
  // with the low bound in intval and the high bound in intval2.
  const Node arm = els->left;
  EXPECT_EQ(arm->left->conval->intval, 97);
  EXPECT_EQ(arm->left->conval->intval2, 122);
  EXPECT_EQ(arm->link->left->conval->intval, 48);
  // An ELSE without statements still sets the flag, as nothing else would tell it from a missing
  // ELSE.
  EXPECT_EQ(Body("CASE i OF 1: ELSE END")->right->conval->setval, 1u << HXT::CaseHasElse);
  const Node none = Body("CASE i OF ELSE i := 1 END");
  // Without labels the range is 1 to 0, which is empty.
  EXPECT_EQ(none->right->conval->intval, 1);
  EXPECT_EQ(none->right->conval->intval2, 0);
  EXPECT_EQ(none->right->conval->setval, 1u << HXT::CaseHasElse);
  EXPECT_EQ(DumpAll(none->right->right), "(:= i 1:INTEGER)");
  const Node range = Body("CASE i OF 1, 3..4: END");
  EXPECT_EQ(range->right->left->left->link->conval->intval2, 4);
}

TEST_F(Statements, CaseErrors) {
  // Builds 128 single labels, 0, 2, 4 and so on to 254, which is accepted; the label 1000 added in
  // the last row is the 129th and gives 213.
  std::string many = "CASE i OF 0: ";
  for (int k = 1; k < 128; ++k)
    many += "| " + std::to_string(2 * k) + ": ";
  // The span counts across arms: 0..512 passes, 0 and 2147483647 in separate arms give 209. The
  // row from -2147483648 to 2147483647 has a span too large for 32 bits and must give 209 as well.
  // The strings built for the last rows live until this call ends, long enough for the pointers
  // kept in the rows.
  Check({
      {"CASE i OF 1..600: END", {209}},
      {"CASE i OF 0..512: END", {}},
      {"CASE l OF 0: | 2147483647: END", {209}},
      {"CASE l OF -2147483647 - 1: | 2147483647: END", {209}},
      {"CASE i OF 1..5: | 5: END", {62}},
      {"CASE i OF 3: | 1..3: END", {62}},
      {"CASE i OF 1..5, 7: | 6: END", {}},
      {"CASE i OF 5..1: END", {63}},
      {"CASE ch OF 1: END", {60}},
      {"CASE i OF 'a': END", {60}},
      {"CASE s OF 1000: END", {60}},
      {"CASE i OF 1..'a': END", {60}},
      {"CASE i OF 1.5: END", {61}},
      {"CASE i OF 1 2: END", {19}},
      {"CASE i OF 1 END", {20}},
      {"CASE i 1: END", {25}},
      {"CASE x OF END", {125}},
      {"CASE INTEGER OF END", {126}},
      {"CASE i OF 1: i := 1 UNTIL", {41}},
      {(many + "END").c_str(), {}},
      {(many + "| 1000: END").c_str(), {213}},
  });
  // After error 63 the reversed range 5..1 is treated as the single label 5.
  const Node reversed = BodyStatements(
      Parse(std::string("MODULE M; ") + decls + " BEGIN CASE i OF 5..1: END END M."));
  EXPECT_EQ(reversed->right->conval->intval, 5);
  EXPECT_EQ(reversed->right->conval->intval2, 5);
}

TEST_F(Statements, With) {
  const std::string types = "MODULE M; TYPE R = RECORD END; P = POINTER TO R; "
                            "R1 = RECORD (R) END; P1 = POINTER TO R1; VAR g: P; ";
  // A pointer can be guarded only where it is a local variable that no inner procedure assigns; a
  // global, a VAR parameter or such an assignment gives 245. A record passed as VAR parameter is
  // accepted.
  const StatsCase cases[] = {
      {"PROCEDURE A; VAR p: P; BEGIN WITH p: P1 DO p := NIL | p: P DO ELSE END END A;", {}},
      {"PROCEDURE A; VAR p: P; PROCEDURE B; BEGIN p := NIL END B; "
       "BEGIN WITH p: P1 DO END END A;",
       {245}},
      {"PROCEDURE A; BEGIN WITH g: P1 DO END END A;", {245}},
      {"PROCEDURE A(VAR p: P); BEGIN WITH p: P1 DO END END A;", {245}},
      {"PROCEDURE A(VAR r: R); BEGIN WITH r: R1 DO END END A;", {}},
      {"PROCEDURE A; VAR p: P; i: INTEGER; BEGIN WITH p: i DO END END A;", {52}},
      {"PROCEDURE A; VAR p: P; BEGIN WITH p P1 DO END END A;", {20}},
      {"PROCEDURE A; VAR p: P; BEGIN WITH p: P1 END END A;", {27}},
  };
  for (const StatsCase &c : cases)
    EXPECT_EQ(Errors(types + c.stats + " END M."), c.errors) << c.stats << text;
  Parse(types + "PROCEDURE A; VAR p: P; BEGIN WITH p: P1 DO p := NIL ELSE END END A; END M.");
  const Node with = Parse(types + "PROCEDURE A; VAR p: P; BEGIN WITH p: P1 DO p := NIL | "
                                  "p: P DO END END A; END M.")
                        ->left->right;
  ASSERT_EQ(with->class_, HXT::NodeWith);
  EXPECT_EQ(with->subcl, 0);
  // Each arm holds its type test on the left and its statements on the right. The second test
  // names the declared type of p, so it is folded to TRUE.
  EXPECT_EQ(Dump(with->left->left), "(IS p P1)");
  EXPECT_EQ(DumpAll(with->left->right), "(:= p NIL)");
  EXPECT_EQ(Dump(with->left->link->left), "TRUE");
  const Node withElse =
      Parse(types + "PROCEDURE A; VAR p: P; BEGIN WITH p: P1 DO ELSE END END A; END M.")
          ->left->right;
  EXPECT_EQ(withElse->subcl, HXT::WithElse);
  // the guarded variable gets its own type back after the WITH
  EXPECT_EQ(Errors(types + "PROCEDURE A; VAR p: P; q: P1; BEGIN WITH p: P1 DO q := p END; "
                           "q := p END A; END M."),
            std::vector<int>{113});
}

} // namespace
