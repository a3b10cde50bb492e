/* hello: a main module with one record type, as the translator writes it. */

#include "SYSTEM.h"

#include <stdio.h>

/* Builds a linked list of ten nodes from a global root, calls the collector, then sums the values
   that are still reachable. */
typedef struct hello_NodeDesc *hello_Node;

typedef struct hello_NodeDesc {
  LONGINT value;
  hello_Node next;
} hello_NodeDesc;

static hello_Node hello_list;

export LONGINT *hello_NodeDesc__typ;

/* Reports the module's one global pointer; the nodes behind it are reached through their next
   fields. */
static void EnumPtrs(void (*P)(void *)) { P(hello_list); }

__TDESC(hello_NodeDesc, 1, 1) = {__TDFLDS("NodeDesc", 8), {4, -8}};

export int main(int argc, char **argv) {
  hello_Node n;
  LONGINT i, sum;
  __INIT(argc, argv);
  __REGMAIN("hello", EnumPtrs);
  __INITYP(hello_NodeDesc, hello_NodeDesc, 0);
  /* BEGIN */
  for (i = 1; i <= 10; i++) {
    __NEW(n, hello_NodeDesc);
    n->value = i;
    n->next = hello_list;
    hello_list = n;
  }
  SYSTEM_GC(0);
  sum = 0;
  /* Nodes were pushed at the front, so the walk goes from 10 down to 1 and gives 55. */
  for (n = hello_list; n != NIL; n = n->next) {
    sum += n->value;
  }
  printf("Hello from brenz: 1 + ... + 10 = %ld\n", sum);
  __FINI;
}
