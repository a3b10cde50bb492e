// HXC: the C forms of comparisons, array lengths, type tags, literals, case labels and the
// operators of INC, DEC, INCL, EXCL and HALT.
#include "HXC.h"

#include "Kernel0.h"

namespace HXC {

// Writes the operator with a blank on either side, so the operands can be written directly before
// and after it. Any other operator is an internal error.
void Cmp(INTEGER rel) {
  switch (rel) {
  case HXT::OpEqual:
    HXM::WriteString(" == ");
    break;
  case HXT::OpNotEqual:
    HXM::WriteString(" != ");
    break;
  case HXT::OpLess:
    HXM::WriteString(" < ");
    break;
  case HXT::OpLessEqual:
    HXM::WriteString(" <= ");
    break;
  case HXT::OpGreater:
    HXM::WriteString(" > ");
    break;
  case HXT::OpGreaterEqual:
    HXM::WriteString(" >= ");
    break;
  default:
    Kernel0::Halt(TrapCase);
  }
}

// A dimension below the open ones of an open array has a fixed length, known here.
void Len(Object obj, Struct array, LONGINT dim) {
  // Steps down dim array levels; dim must therefore be smaller than the number of dimensions.
  Struct typ = array;
  for (LONGINT i = 0; i < dim; ++i) {
    typ = typ->BaseTyp;
  }
  if (typ->comp == HXT::CompositionOpenArray) {
    // Goes through CompleteIdent so that an array of an enclosing procedure is reached by its link
    // record. Dimension 0 has no number: "a__len", then "a__len1", the same names EnterProc uses.
    CompleteIdent(obj);
    HXM::WriteString("__len");
    if (dim != 0) {
      HXM::WriteInt(dim);
    }
  } else {
    HXM::WriteInt(typ->n);
    HXM::PromoteIntConstToLInt();
  }
}

// A VAR record parameter may hold an extension of its declared type, so its tag is taken from the
// hidden "__typ" argument, through the link record if the parameter belongs to an enclosing
// procedure. Any other record has its static type's descriptor.
void TypeOf(Object ap) {
  if (ap->typ->comp != HXT::CompositionRecord) {
    Kernel0::Halt(TrapAssert);
  }
  if (ap->mode == HXT::ModeReferenceParam) {
    if (ap->mnolev != HXM::level) {
      HXM::WriteString(Str(ap->scope->name.data()));
      HXM::WriteString("_s->");
    }
    Ident(ap);
    HXM::WriteString("__typ");
  } else {
    Andent(ap->typ);
    HXM::WriteString("__typ");
  }
}

namespace {

// The question mark is escaped as well, because two of them in a row can start a trigraph in C.
bool Escaped(LONGINT ch) { return ch == '\\' || ch == '?' || ch == '\'' || ch == '"'; }

bool Printable(LONGINT ch) { return ch >= 0x20 && ch <= 0x7E; }

// Quotes a printable character and writes any other as a hexadecimal number, which is equally
// valid in an expression and in a case label.
void CharLiteral(LONGINT ch) {
  if (Printable(ch)) {
    HXM::Write('\'');
    if (Escaped(ch)) {
      HXM::Write('\\');
    }
    HXM::Write(static_cast<CHAR>(ch));
    HXM::Write('\'');
  } else {
    HXM::WriteString("0x");
    HXM::WriteHex(ch);
  }
}

} // namespace

// Characters outside 20X to 7EX inside strings are written as octal escapes.
void Constant(Const con, INTEGER form) {
  switch (form) {
  case HXT::FormByte:
  case HXT::FormBoolean:
  case HXT::FormShortInt:
  case HXT::FormInteger:
  case HXT::FormLongInt:
  case HXT::FormInt8:
  case HXT::FormInt16:
  case HXT::FormInt32:
  case HXT::FormInt64:
    HXM::WriteInt(con->intval);
    break;
  case HXT::FormChar:
    CharLiteral(con->intval);
    break;
  case HXT::FormReal:
    // The suffix makes the literal a float; without it C would take it as a double.
    HXM::WriteReal(con->realval, 'f');
    break;
  case HXT::FormLongReal:
    HXM::WriteReal(con->realval, 0);
    break;
  case HXT::FormSet: {
    HXM::WriteString("0x");
    // Zero bytes are skipped only until the first other byte: 0x00000100 starts with the byte 1
    // and still writes the zero byte after it.
    bool leading = true;
    for (int shift = 24; shift >= 0; shift -= 8) {
      const LONGINT byte = static_cast<LONGINT>((con->setval >> shift) & 0xFF);
      if (byte != 0 || !leading) {
        HXM::WriteHex(byte);
        leading = false;
      }
    }
    // The empty set has written no digit yet and needs one to complete the literal.
    if (leading) {
      HXM::Write('0');
    }
    break;
  }
  case HXT::FormString:
    HXM::Write('"');
    // The last of the intval2 characters is left out, as C ends a string literal with a zero
    // itself.
    for (LONGINT i = 0; i < con->intval2 - 1; ++i) {
      const CHAR ch = (*con->ext)[i];
      if (Printable(ch)) {
        if (Escaped(ch)) {
          HXM::Write('\\');
        }
        HXM::Write(ch);
      } else {
        HXM::Write('\\');
        // Three digits are written in every case, so that a digit following in the string is not
        // taken into the escape: code 10 gives \012.
        HXM::Write(static_cast<CHAR>('0' + (ch >> 6)));
        HXM::Write(static_cast<CHAR>('0' + ((ch >> 3) & 7)));
        HXM::Write(static_cast<CHAR>('0' + (ch & 7)));
      }
    }
    HXM::Write('"');
    break;
  case HXT::FormNil:
    HXM::WriteString("NIL");
    break;
  default:
    Kernel0::Halt(TrapCase);
  }
}

// Accepts character and integer labels only; another form is an internal error.
void Case(LONGINT caseVal, INTEGER form) {
  HXM::WriteString("case ");
  switch (form) {
  case HXT::FormChar:
    CharLiteral(caseVal);
    break;
  case HXT::FormShortInt:
  case HXT::FormInteger:
  case HXT::FormLongInt:
    HXM::WriteInt(caseVal);
    break;
  default:
    Kernel0::Halt(TrapCase);
  }
  HXM::WriteString(": ");
}

// Writes just the operator. For exclusion the operand that follows is complemented, so the caller
// supplies the same element mask in both cases.
void SetInclude(bool exclude) { HXM::WriteString(exclude ? " &= ~" : " |= "); }

void Increment(bool decrement) { HXM::WriteString(decrement ? " -= " : " += "); }

void Halt(LONGINT n) { Str1("__HALT(#)", n); }

} // namespace HXC
