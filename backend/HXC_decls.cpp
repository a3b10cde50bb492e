// HXC: lists of C declarations (variables, K&R parameters, link-record fields), ANSI parameter
// lists, procedure headers and the prototypes of a scope.
#include "HXC.h"

namespace HXC {

namespace {

// Writes C declarations and procedure headings by walking objects chained through link; a walk
// ends at the first object of ModeMethod. IdentList takes those that Listed admits for its mode
// and gathers neighbours of one type into one statement. ProcPredefs walks a scope's name tree and
// has ProcHeader write each prototype. ProcHeader consults ansi: it either hands the parameters to
// AnsiParamList or writes the K&R form, whose parameter types come from IdentList.
bool Listed(Object obj, INTEGER vis) {
  switch (vis) {
  case declHeader:
    return obj->vis != HXT::VisNotExported;
  case declScopeRecord:
    return !obj->leaf;
  default:
    return true;
  }
}

// In K&R C a float argument arrives as a double. The parameter x is therefore declared as double
// _x, and EnterProc copies _x into a local x of the real type.
bool IsRealValue(Object obj) {
  return obj->mode == HXT::ModeVariable && obj->typ->form == HXT::FormReal;
}

bool IsVarRecord(Object obj) {
  return obj->mode == HXT::ModeReferenceParam && obj->typ->comp == HXT::CompositionRecord;
}

} // namespace

// A local of a traced pointer type starts as NIL also without option p: the procedure's exits
// read it (__KEEP).
void IdentList(Object obj, INTEGER vis) {
  Struct base = nullptr;
  SHORTINT lastvis = 0;
  bool first = true;
  for (; obj != nullptr && obj->mode != HXT::ModeMethod; obj = obj->link) {
    if (!Listed(obj, vis)) {
      continue;
    }
    // Sharing needs the same Struct object, not just an equal one, and the same vis, since the
    // storage class is written once per statement.
    if (obj->typ == base && obj->vis == lastvis) {
      HXM::Write(',');
    } else {
      if (!first) {
        EndStat();
      }
      first = false;
      base = obj->typ;
      lastvis = obj->vis;
      BegStat();
      if (vis == declHeader) {
        HXM::WriteString("import ");
      } else if (vis == declBody && obj->mnolev == 0) {
        HXM::WriteString(obj->vis == HXT::VisNotExported ? "static " : "export ");
      }
      if (vis == declKRParams && IsRealValue(obj)) {
        HXM::WriteString("double");
      } else {
        DeclareBase(obj);
      }
    }
    HXM::Write(' ');
    if (vis == declKRParams && IsRealValue(obj)) {
      HXM::Write('_');
    }
    DeclareObj(obj, vis == declScopeRecord);
    if (obj->typ->comp == HXT::CompositionOpenArray) {
      EndStat();
      BegStat();
      HXM::WriteString("LONGINT ");
      LenList(obj, false, true);
      // The open statement is now a LONGINT list, so a following LONGINT variable with the same
      // vis may join it after a comma.
      base = HXT::linttyp;
    } else if (IsVarRecord(obj)) {
      EndStat();
      BegStat();
      HXM::WriteString("LONGINT *");
      Ident(obj);
      HXM::WriteString("__typ");
      // A star binds to one declarator only, so the next object must start its own statement.
      base = nullptr;
    } else if (vis == declBody && obj->mnolev > 0 && obj->typ->form == HXT::FormPointer &&
               (ptrinit || NofPtrs(obj->typ) > 0)) {
      // C allows no initialiser on struct members or K&R parameters, hence the test for declBody.
      HXM::WriteString(" = NIL");
    }
  }
  if (!first) {
    EndStat();
  }
}

void AnsiParamList(Object obj, bool showParamNames) {
  HXM::Write('(');
  if (obj == nullptr || obj->mode == HXT::ModeMethod) {
    // Empty parentheses would leave the arguments unchecked in older C.
    HXM::WriteString("void");
  } else {
    for (; obj != nullptr && obj->mode != HXT::ModeMethod; obj = obj->link) {
      DeclareBase(obj);
      if (showParamNames) {
        HXM::Write(' ');
        DeclareObj(obj, false);
      } else {
        const HXS::Name name = obj->name;
        // The name is blanked for a moment so that DeclareObj writes the declarator without it.
        // The object is shared, so the name must be put back.
        obj->name[0] = 0;
        DeclareObj(obj, false);
        obj->name = name;
      }
      if (obj->typ->comp == HXT::CompositionOpenArray) {
        HXM::WriteString(", LONGINT ");
        LenList(obj, true, showParamNames);
      } else if (IsVarRecord(obj)) {
        HXM::WriteString(", LONGINT *");
        if (showParamNames) {
          Ident(obj);
          HXM::WriteString("__typ");
        }
      }
      // The same test as the loop's, so no comma follows the last parameter.
      if (obj->link != nullptr && obj->link->mode != HXT::ModeMethod) {
        HXM::WriteString(", ");
      }
    }
  }
  HXM::Write(')');
}

void ProcHeader(Object proc, bool define) {
  if (proc->typ == HXT::notyp) {
    HXM::WriteString("void");
  } else {
    Ident(proc->typ->strobj);
  }
  HXM::Write(' ');
  Ident(proc);
  HXM::Write(' ');
  if (ansi) {
    AnsiParamList(proc->link, true);
    if (!define) {
      HXM::Write(';');
    }
    HXM::WriteLn();
  } else if (define) {
    DeclareParams(proc->link, false);
    HXM::WriteLn();
    Indent(1);
    IdentList(proc->link, declKRParams);
    Indent(-1);
  } else {
    HXM::WriteString("();");
    HXM::WriteLn();
  }
}

void ProcPredefs(Object obj, SHORTINT vis) {
  if (obj == nullptr) {
    return;
  }
  ProcPredefs(obj->left, vis);
  // With vis 0 every remaining procedure passes when its own vis is not negative; with vis 1 only
  // those of at least 1.
  if ((obj->mode == HXT::ModeLocalProcedure || obj->mode == HXT::ModeGlobalProcedure) &&
      obj->vis >= vis &&
      !(obj->history == HXT::HistoryRemoved && obj->mode == HXT::ModeGlobalProcedure)) {
    if (vis == 1) {
      HXM::WriteString("import ");
    } else {
      HXM::WriteString(obj->vis == HXT::VisNotExported ? "static " : "export ");
    }
    ProcHeader(obj, false);
  }
  ProcPredefs(obj->right, vis);
}

} // namespace HXC
