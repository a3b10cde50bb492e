/* churn: hundreds of megabytes of records, arrays and blocks allocated with a small live
   set; the heap stays bounded. */

#include "SYSTEM.h"

#include "check.h"

typedef struct churn_NodeDesc *churn_Node;

typedef struct churn_NodeDesc {
  LONGINT magic;
  churn_Node next;
  SYSTEM_PTR data;
} churn_NodeDesc;

enum { Live = 1000, Total = 400 << 20, MaxHeap = 8 << 20 };

static SYSTEM_PTR churn_live[Live];
static LONGINT churn_seed = 1;
static LONGINT churn_bytes; /* allocated so far */

export LONGINT *churn_NodeDesc__typ;

static void EnumPtrs(void (*P)(void *)) { __ENUMP(churn_live, Live, P); }

__TDESC(churn_NodeDesc, 1, 2) = {__TDFLDS("NodeDesc", 12), {4, 8, -12}};

static LONGINT churn_Random(LONGINT n) {
  churn_seed = (LONGINT)((unsigned long)churn_seed * 1103515245UL + 12345UL);
  return (LONGINT)(((unsigned long)churn_seed >> 8) % (unsigned long)n);
}

static SYSTEM_PTR churn_Count(SYSTEM_PTR p) {
  churn_bytes += *__TYPEOF(p);
  return p;
}

/* one new object of a random kind and size whose first word is magic; records refer to
   live objects, so that old objects stay reachable for a while */
static SYSTEM_PTR churn_New(LONGINT magic) {
  churn_Node n;
  LONGINT *a;
  SYSTEM_PTR p;
  switch (churn_Random(4)) {
  case 0:
    __NEW(n, churn_NodeDesc);
    n->magic = magic;
    n->next = churn_live[churn_Random(Live)];
    n->data = __NEWARR(POINTER__typ, 4, 4, 1, 1, 1 + churn_Random(20));
    churn_Count(n->data);
    return churn_Count(n);
  case 1:
    a = __NEWARR(NIL, 4, 4, 1, 0, 1 + churn_Random(1000));
    a[0] = magic;
    return churn_Count(a);
  case 2:
    n = __NEWARR(churn_NodeDesc__typ, 12, 4, 1, 0, 1 + churn_Random(30));
    n->magic = magic;
    n->next = churn_live[churn_Random(Live)];
    return churn_Count(n);
  default:
    __SYSNEW(p, 4 + churn_Random(5000));
    *(LONGINT *)p = magic;
    return churn_Count(p);
  }
}

export int main(int argc, char **argv) {
  LONGINT k;
  __INIT(argc, argv);
  __REGMAIN("churn", EnumPtrs);
  __INITYP(churn_NodeDesc, churn_NodeDesc, 0);
  /* BEGIN */
  while (churn_bytes < Total) {
    k = churn_Random(Live);
    if (churn_live[k] != NIL && *(LONGINT *)churn_live[k] != k) {
      CHECK_EQ(*(LONGINT *)churn_live[k], k);
      break;
    }
    churn_live[k] = churn_New(k);
  }
  if (SYSTEM_heapsize >= MaxHeap) {
    printf("heap of %ld bytes\n", SYSTEM_heapsize);
    __HALT(1);
  }
  CHECK_DONE;
  __FINI;
}
