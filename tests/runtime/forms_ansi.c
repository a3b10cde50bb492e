/* forms_ansi: a module and a main program in the ANSI form of generated C, using the
   macros of SYSTEM.h; compiled only, with -Wall -Werror. */

#include "SYSTEM.h"

/* Uses the macros as a module with records, type-bound procedures, value parameters and run-time
   checks would, followed by a main program that imports it. forms__init registers the module, sets
   up the type descriptors and binds the procedures, and only then calls forms_Reset, which
   allocates records by those descriptors and sends messages through them. EnumPtrs names the
   module's global pointers for the heap. */
typedef struct forms_Obj *forms_PObj;
typedef CHAR forms_Name[16];
typedef BOOLEAN (*forms_Pred)(forms_PObj);

typedef struct forms_Obj {
  LONGINT id;
  forms_PObj next;
  forms_Name name;
} forms_Obj;

/* Repeats the fields of forms_Obj first and in the same order, so that a forms_PObj can point to
   it; a change there has to be made here and in forms__1 too. */
typedef struct forms_Ext { /* forms_Obj */
  LONGINT id;
  forms_PObj next;
  forms_Name name;
  LONGREAL weight;
} forms_Ext;

struct forms__1 { /* forms_Obj */
  LONGINT id;
  forms_PObj next;
  forms_Name name;
  SET flags;
};

/* An open array on the heap: its length, then the elements. data is declared with one element, but
   the allocation decides how many there are, 10 in forms_Reset. */
typedef struct forms__2 {
  LONGINT len[1];
  forms_PObj data[1];
} * forms_Vec;

static forms_PObj forms_root;
static forms_PObj forms_table[8];
static forms_Obj forms_fixed;
static forms_Vec forms_vec;
export LONGINT forms_count;
#if SYSTEM_INTTYPES
export SYSTEM_INT64 forms_wide;
#endif

export LONGINT *forms_Obj__typ;
export LONGINT *forms_Ext__typ;
export LONGINT *forms__1__typ;

export void forms_Reset(void);
static LONGINT forms_Obj_Weight(forms_PObj self);
static LONGINT forms_Ext_Weight(forms_PObj self);
static void forms_Obj_Rename(forms_Obj *self, LONGINT *self__typ, CHAR *s, LONGINT s__len);
static LONGINT forms_Sum(LONGINT *a, LONGINT a__len);
static LONGINT forms_First(forms_Name n);
static LONGINT forms_Check(forms_PObj p, LONGINT i);
static REAL forms_Scale(REAL x, INTEGER k);

/* The number after the descriptor is the procedure's slot and must be the one given to __INITBP: 0
   for Weight, 1 for Rename. The function type must match the bound procedures. */
#define __forms_Obj_Weight(self) __SEND(__TYPEOF(self), 0, LONGINT (*)(forms_PObj), (self))
#define __forms_Obj_Rename(self, self__typ, s, s__len)                                             \
  __SEND(self__typ, 1, void (*)(forms_Obj *, LONGINT *, CHAR *, LONGINT),                          \
         (self, self__typ, s, s__len))

static LONGINT forms_Obj_Weight(forms_PObj self) { return self->id; }

static LONGINT forms_Ext_Weight(forms_PObj self) {
  return (LONGINT)__ENTIER(__GUARDP(self, forms_Ext, 1)->weight);
}

/* The receiver is a record passed by reference, so its descriptor comes along as self__typ. */
static void forms_Obj_Rename(forms_Obj *self, LONGINT *self__typ, CHAR *s, LONGINT s__len) {
  __DUP(s, s__len, CHAR);
  __COPYN(s, s__len, (*self).name, 16);
  /* weight exists only in forms_Ext, hence the type test before the access. */
  if (__IS(self__typ, forms_Ext, 1)) {
    __GUARDR(self, forms_Ext, 1).weight = 1.5;
  }
  __GUARDEQR(self, self__typ, forms_Obj).id = 0;
  __DEL(s);
}

static LONGINT forms_Sum(LONGINT *a, LONGINT a__len) {
  LONGINT i, s;
  __DUP(a, a__len, LONGINT);
  s = 0;
  i = 0;
  while (i < a__len) {
    s += a[__X(i, a__len)];
    i += 1;
  }
  __DEL(a);
  return s;
}

static LONGINT forms_First(forms_Name n) {
  forms_Name n__copy;
  __DUPARR(n, forms_Name);
  return (LONGINT)n[0];
}

static LONGINT forms_Check(forms_PObj p, LONGINT i) {
  SET s;
  LONGINT r;
  INTEGER k;
  CHAR c;
  s = __SETRNG(i, 31) | __SETOF(i);
  if (__IN(i, s) && __ISP(p, forms_Ext, 1)) {
    /* Operands that are calls go to the F forms. forms_Sum(&i, 1) treats i as an array of one
       element and so returns i. */
    r = __DIV(i, 3) + __MOD(i, 7) + __DIVF(i, forms_Sum(&i, 1)) + __MODF(i, forms_Sum(&i, 1));
  } else {
    r = __ASH(i, 2) + __ASHL(i, 3) + __ASHR(i, 1) + __ASHF(i, forms_Sum(&i, 1));
  }
  r += __LSH(r, i, LONGINT) + __LSHL(r, 3, LONGINT) + __LSHR(r, 3, LONGINT);
  r += __ROT(r, i, LONGINT) + __ROTL(r, 1, LONGINT) + __ROTR(r, 5, SET);
  r += __ABS(r) + __ABSF(forms_Sum(&r, 1)) + __MASK(r, -8) + __ODD(r) + __BIT((LONGINT)&r, 3);
  k = __SHORT(r, 32768);
  k = (int)__SHORTF(forms_Sum(&r, 1), 32768);
  c = __CHR(i);
  c = __CAP(__CHRF(forms_Sum(&i, 1)));
  r += __XF(forms_Sum(&i, 1), 8) + k + c + __VAL(LONGINT, s);
  if (__STRCMPN(p->name, 16, "root", 5) == 0 || __STRCMPN(forms_fixed.name, 16, p->name, 16) < 0) {
    r += (LONGINT)__ABSFD(forms_Scale(1.5, 2));
  }
  __ASSERT(r != 0, 12);
  switch (i) {
  case 1:
    return r;
  case 2:
    __HALT(3);
    break;
  default:
    __CASECHK;
  }
  if (p == NIL) {
    __WITHCHK;
  }
  /* Closes the function for paths that leave the switch without a RETURN. */
  __RETCHK;
}

static REAL forms_Scale(REAL x, INTEGER k) { return x * k; }

export void forms_Reset(void) {
  LONGINT adr, v;
  forms_PObj p;
  __NEW(forms_root, forms_Obj);
  __NEW(p, forms_Ext);
  forms_root->next = p;
  forms_vec = __NEWARR(POINTER__typ, 4, 4, 1, 1, 10L);
  forms_vec->data[__X(forms_count, forms_vec->len[0])] = p;
  /* p now points to an untyped block; the forms_Ext record stays reachable through
     forms_root->next. */
  __SYSNEW(p, 64);
  /* 24 bytes are a whole forms_Obj: 4 for id, 4 for next, 16 for name. */
  __MOVE(forms_root, &forms_fixed, 24);
  adr = (LONGINT)&forms_count;
  __GET(adr, v, LONGINT);
  __PUT(adr, v + 1, LONGINT);
  __forms_Obj_Rename((forms_Obj *)forms_root, forms_Obj__typ, (CHAR *)"root", 5);
  forms_count =
      __forms_Obj_Weight(forms_root) + forms_Check(forms_root, 1) + forms_First(forms_fixed.name);
  __GUARDEQP(forms_root, forms_Obj) = forms_fixed;
  __GUARDA(forms_root->next, forms__1, 1)->flags = 0;
}

/* Every global that holds pointers has to appear here, a record such as forms_fixed by way of its
   descriptor; a new one must be added. */
static void EnumPtrs(void (*P)(void *)) {
  P(forms_root);
  __ENUMP(forms_table, 8, P);
  __ENUMR(&forms_fixed, forms_Obj__typ, 24, 1, P);
  P(forms_vec);
}

/* The sizes must agree with the C structs: 24, then 24 + 8 = 32 with weight and 24 + 4 = 28 with
   flags. Offset 4 is next, the only pointer in each. */
__TDESC(forms_Obj, 3, 1) = {__TDFLDS("Obj", 24), {4, -8}};
__TDESC(forms_Ext, 3, 1) = {__TDFLDS("Ext", 32), {4, -8}};
__TDESC(forms__1, 3, 1) = {__TDFLDS("", 28), {4, -8}};

export void *forms__init(void) {
  __DEFMOD;
  __REGMOD("forms", EnumPtrs);
  __REGCMD("Reset", forms_Reset);
  /* The base type comes before its extensions, and all of them before forms_Reset allocates. The
     last argument is the extension level, which the type tests and guards above name as 1. */
  __INITYP(forms_Obj, forms_Obj, 0);
  __INITBP(forms_Obj, forms_Obj_Weight, 0);
  __INITBP(forms_Obj, forms_Obj_Rename, 1);
  __INITYP(forms_Ext, forms_Obj, 1);
  __INITBP(forms_Ext, forms_Ext_Weight, 0);
  __INITYP(forms__1, forms_Obj, 1);
  /* BEGIN */
  forms_count = 0;
#if SYSTEM_INTTYPES
  forms_wide = __LSHL(forms_wide, 40, SYSTEM_INT64) + __ROT(forms_wide, forms_count, SYSTEM_INT64);
  forms_wide = __DIV64(forms_wide, 3) + __MOD64(forms_wide, forms_wide) +
               __DIVF64(forms_wide, forms_Sum(&forms_count, 1)) +
               __MODF64(forms_wide, forms_Sum(&forms_count, 1));
#endif
  /* A RETURN from the module body must also leave through __ENDMOD. */
  if (forms_count > 0) {
    __ENDMOD;
  }
  forms_Reset();
  __ENDMOD;
}

export int main(int argc, char **argv) {
  __INIT(argc, argv);
  __IMPORT(forms);
  __REGMAIN("formsMain", 0);
  /* BEGIN */
  if (forms_count == 0) {
    __FINI;
  }
  SYSTEM_GC(0);
  __FINI;
}
