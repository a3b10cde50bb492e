/* forms_knr: the module and main program of forms_ansi in the K&R form of generated C
   (old-style definitions, prototypes without parameters); compiled only, with -Wall -Werror. */

/* clang-format off */

#include "SYSTEM.h"

typedef struct forms_Obj *forms_PObj;
typedef CHAR forms_Name[16];
/* Empty parentheses leave the parameters unspecified, so the compiler does not check or convert
   arguments passed through this type. */
typedef BOOLEAN (*forms_Pred)();

typedef struct forms_Obj {
  LONGINT id;
  forms_PObj next;
  forms_Name name;
} forms_Obj;

typedef struct forms_Ext { /* forms_Obj */
  LONGINT id;
  forms_PObj next;
  forms_Name name;
  LONGREAL weight;
} forms_Ext;

/* Same leading fields as forms_Obj, with flags at offset 24, which makes the size 28 given in the
   descriptor. */
struct forms__1 { /* forms_Obj */
  LONGINT id;
  forms_PObj next;
  forms_Name name;
  SET flags;
};

typedef struct forms__2 {
  LONGINT len[1];
  forms_PObj data[1];
} * forms_Vec;

static forms_PObj forms_root;
static forms_PObj forms_table[8];
static forms_Obj forms_fixed;
static forms_Vec forms_vec;
export LONGINT forms_count;

export LONGINT *forms_Obj__typ;
export LONGINT *forms_Ext__typ;
export LONGINT *forms__1__typ;

/* Without parameter types, arguments get only the default promotions. Callers must therefore pass
   the exact type, which is why LONGINT literals carry an L, as in forms_Sum(&i, 1L). The result
   types still have to be declared ahead of use. */
export void forms_Reset();
static LONGINT forms_Obj_Weight();
static LONGINT forms_Ext_Weight();
static void forms_Obj_Rename();
static LONGINT forms_Sum();
static LONGINT forms_First();
static LONGINT forms_Check();
static REAL forms_Scale();

/* The cast names the result type only; the arguments must already have the types that the method's
   definition expects. */
#define __forms_Obj_Weight(self) __SEND(__TYPEOF(self), 0, LONGINT (*)(), (self))
#define __forms_Obj_Rename(self, self__typ, s, s__len)                                             \
  __SEND(self__typ, 1, void (*)(), (self, self__typ, s, s__len))

static LONGINT forms_Obj_Weight(self)
	forms_PObj self;
{
  return self->id;
}

/* self is declared as the base type, so the guard checks for forms_Ext before weight is read. The
   result is rounded down: 1.5 gives 1. */
static LONGINT forms_Ext_Weight(self)
	forms_PObj self;
{
  return (LONGINT)__ENTIER(__GUARDP(self, forms_Ext, 1L)->weight);
}

/* The tag travels beside self because the record is passed by address. __IS accepts forms_Ext and
   its extensions, while the later equality guard accepts exactly forms_Obj. */
static void forms_Obj_Rename(self, self__typ, s, s__len)
	forms_Obj *self;
	LONGINT *self__typ;
	CHAR *s;
	LONGINT s__len;
{
  __DUP(s, s__len, CHAR);
  __COPYN(s, s__len, (*self).name, 16L);
  if (__IS(self__typ, forms_Ext, 1)) {
    __GUARDR(self, forms_Ext, 1).weight = 1.5;
  }
  __GUARDEQR(self, self__typ, forms_Obj).id = 0L;
  __DEL(s);
}

static LONGINT forms_Sum(a, a__len)
	LONGINT *a;
	LONGINT a__len;
{
  /* i stays below a__len inside the loop, so the index check holds for every element; an empty
     array skips the loop. */
  LONGINT i, s;
  __DUP(a, a__len, LONGINT);
  s = 0L;
  i = 0L;
  while (i < a__len) {
    s += a[__X(i, a__len)];
    i += 1L;
  }
  __DEL(a);
  return s;
}

static LONGINT forms_First(n)
	forms_Name n;
{
  forms_Name n__copy;
  __DUPARR(n, forms_Name);
  return (LONGINT)n[0];
}

static LONGINT forms_Check(p, i)
	forms_PObj p;
	LONGINT i;
{
  SET s;
  LONGINT r;
  INTEGER k;
  CHAR c;
  s = __SETRNG(i, 31) | __SETOF(i);
  if (__IN(i, s) && __ISP(p, forms_Ext, 1)) {
    /* DIV rounds down and MOD takes the sign of the divisor: for i = -1, -1 DIV 3 is -1 and -1 MOD
       7 is 6. */
    r = __DIV(i, 3L) + __MOD(i, 7L) + __DIVF(i, forms_Sum(&i, 1L)) + __MODF(i, forms_Sum(&i, 1L));
  } else {
    r = __ASH(i, 2L) + __ASHL(i, 3) + __ASHR(i, 1) + __ASHF(i, forms_Sum(&i, 1L));
  }
  r += __LSH(r, i, LONGINT) + __LSHL(r, 3, LONGINT) + __LSHR(r, 3, LONGINT);
  r += __ROT(r, i, LONGINT) + __ROTL(r, 1, LONGINT) + __ROTR(r, 5, SET);
  r += __ABS(r) + __ABSF(forms_Sum(&r, 1L)) + __MASK(r, -8L) + __ODD(r) + __BIT((LONGINT)&r, 3);
  k = __SHORT(r, 32768L);
  k = (int)__SHORTF(forms_Sum(&r, 1L), 32768L);
  c = __CHR(i);
  c = __CAP(__CHRF(forms_Sum(&i, 1L)));
  r += __XF(forms_Sum(&i, 1L), 8L) + k + c + __VAL(LONGINT, s);
  if (__STRCMPN(p->name, 16L, "root", 5) == 0 || __STRCMPN(forms_fixed.name, 16L, p->name, 16L) < 0) {
    /* forms_Scale(1.5, 2) is 3.0, so this adds 3. */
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
  /* The end of a function that must return a value; only the return in case 1 leaves with a
     result. */
  __RETCHK;
}

/* A float argument is promoted to double when no prototype is in force, so the parameter is
   received as double and narrowed to REAL in the body. Declaring it as REAL x would not match the
   form used for calls. */
static REAL forms_Scale(_x, k)
	double _x;
	INTEGER k;
{
  REAL x = _x;
  return x * k;
}

export void forms_Reset() {
  LONGINT adr, v;
  forms_PObj p;
  __NEW(forms_root, forms_Obj);
  __NEW(p, forms_Ext);
  forms_root->next = p;
  forms_vec = __NEWARR(POINTER__typ, 4L, 4, 1, 1, 10L);
  forms_vec->data[__X(forms_count, forms_vec->len[0])] = p;
  __SYSNEW(p, 64L);
  __MOVE(forms_root, &forms_fixed, 24L);
  adr = (LONGINT)&forms_count;
  /* Reads and writes forms_count through its address, raising it from 0 to 1 on the first call;
     the assignment below then replaces it. */
  __GET(adr, v, LONGINT);
  __PUT(adr, v + 1, LONGINT);
  __forms_Obj_Rename((forms_Obj *)forms_root, forms_Obj__typ, "root", 5L);
  forms_count =
      __forms_Obj_Weight(forms_root) + forms_Check(forms_root, 1L) + forms_First(forms_fixed.name);
  /* Assigns the whole record, so the guard demands exactly forms_Obj: an extension would have
     fields left unassigned. */
  __GUARDEQP(forms_root, forms_Obj) = forms_fixed;
  __GUARDA(forms_root->next, forms__1, 1)->flags = 0;
}

/* P takes pointers, which pass unchanged without a prototype. The record variable is walked by its
   descriptor, so only its next field is reported. */
static void EnumPtrs(P)
	void (*P)();
{
  P(forms_root);
  __ENUMP(forms_table, 8, P);
  __ENUMR(&forms_fixed, forms_Obj__typ, 24, 1, P);
  P(forms_vec);
}

__TDESC(forms_Obj, 3, 1) = {__TDFLDS("Obj", 24), {4, -8}};
__TDESC(forms_Ext, 3, 1) = {__TDFLDS("Ext", 32), {4, -8}};
/* The record type has no name of its own, hence the empty string; the pointer offset is that of
   forms_Obj. */
__TDESC(forms__1, 3, 1) = {__TDFLDS("", 28), {4, -8}};

export void *forms__init() {
  __DEFMOD;
  __REGMOD("forms", EnumPtrs);
  __REGCMD("Reset", forms_Reset);
  /* Tags and method slots must be ready before forms_Reset allocates objects and dispatches on
     them. */
  __INITYP(forms_Obj, forms_Obj, 0);
  __INITBP(forms_Obj, forms_Obj_Weight, 0);
  __INITBP(forms_Obj, forms_Obj_Rename, 1);
  __INITYP(forms_Ext, forms_Obj, 1);
  __INITBP(forms_Ext, forms_Ext_Weight, 0);
  __INITYP(forms__1, forms_Obj, 1);
  /* BEGIN */
  forms_count = 0L;
  /* Not taken, since forms_count was just set to 0; it holds the form of a return from inside the
     module body. */
  if (forms_count > 0) {
    __ENDMOD;
  }
  forms_Reset();
  __ENDMOD;
}

export int main(argc, argv)
	int argc;
	char **argv;
{
  __INIT(argc, argv);
  __IMPORT(forms);
  /* The main program has no pointer variables of its own, so it registers no enumerator. */
  __REGMAIN("formsMain", 0);
  /* BEGIN */
  if (forms_count == 0) {
    __FINI;
  }
  SYSTEM_GC(0);
  __FINI;
}
