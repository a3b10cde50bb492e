/* The loop finding of Graph.Mod with malloc and free. */
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>

/* Builds a random flow graph of N nodes once, then in PASSES rounds finds its nested loops and
   adds more edges. number gives the nodes depth-first numbers, and find_loops walks these from
   high to low, so an inner loop is found before the one around it and is then collapsed into its
   header through rep. The nodes live for the whole run, while the loops of one round are freed
   during the next. main prints a checksum of the loop and member counts and the number of
   outermost loops. */
#define N 200000
#define PASSES 8
#define SPAN 40

typedef struct Loop Loop;

/* dfs is the preorder number, 0 while unreached, and last the highest number in the node's
   depth-first subtree. mark holds the stamp of the latest search that queued the node, rep leads
   to the header it was collapsed into, and loop is the loop it heads, or NULL. */
typedef struct Node {
  int32_t dfs, last, mark, nsucc, npred, capsucc, cappred;
  struct Node **succ, **pred;
  struct Node *rep;
  Loop *loop;
} Node;

struct Loop {
  Node *header;
  Node **body;
  int32_t n, cap;
  Loop *parent;
};

static Node **nodes;
static Loop **loops;
static int32_t nloops, caploops, seed;

static void *alloc(size_t size) {
  void *p = malloc(size);
  if (p == NULL)
    abort();
  return p;
}

static int32_t random_(int32_t n) {
  /* Splitting seed keeps the products within 32 bits: the first is at most 16807 * 127772 =
     2147464004. */
  seed = 16807 * (seed % 127773) - 2836 * (seed / 127773);
  if (seed <= 0)
    seed += 2147483647;
  return seed % n;
}

static int32_t min(int32_t a, int32_t b) { return a < b ? a : b; }

static void append(Node ***a, int32_t *n, int32_t *cap, Node *x) {
  if (*n == *cap) {
    /* Doubling needs a starting capacity of at least 1, as 0 would stay 0. */
    Node **b = alloc(2 * *n * sizeof *b);
    int32_t i;
    for (i = 0; i < *n; i++)
      b[i] = (*a)[i];
    free(*a);
    *a = b;
    *cap = 2 * *n;
  }
  (*a)[(*n)++] = x;
}

static void append_loop(Loop *x) {
  if (nloops == caploops) {
    Loop **b = alloc(2 * nloops * sizeof *b);
    int32_t i;
    for (i = 0; i < nloops; i++)
      b[i] = loops[i];
    free(loops);
    loops = b;
    caploops = 2 * nloops;
  }
  loops[nloops++] = x;
}

static void add_edge(Node *from, Node *to) {
  append(&from->succ, &from->nsucc, &from->capsucc, to);
  append(&to->pred, &to->npred, &to->cappred, from);
}

static void build(void) {
  int32_t i;
  nodes = alloc(N * sizeof *nodes);
  for (i = 0; i < N; i++) {
    Node *x = alloc(sizeof *x);
    x->succ = alloc(sizeof *x->succ);
    x->pred = alloc(sizeof *x->pred);
    x->nsucc = x->npred = 0;
    x->capsucc = x->cappred = 1;
    x->mark = 0;
    nodes[i] = x;
  }
  for (i = 0; i <= N - 2; i++)
    add_edge(nodes[i], nodes[i + 1]);
  for (i = 1; i <= N - 3; i++) {
    /* The back edge ends at most SPAN nodes back and not below 0: for i = 50 the target is 10 to
       49. */
    if (random_(4) == 0)
      add_edge(nodes[i], nodes[i - 1 - random_(min(i, SPAN))]);
    if (random_(4) == 0)
      add_edge(nodes[i], nodes[i + 2]);
  }
}

static void more(void) {
  int32_t k, i;
  for (k = 1; k <= N / 20; k++) {
    i = 1 + random_(N - 1);
    add_edge(nodes[i], nodes[i - 1 - random_(min(i, SPAN))]);
  }
}

static int32_t number(Node ***order) {
  Node **stack;
  int32_t *next, sp, count, i;
  Node *x, *y;
  for (i = 0; i < N; i++)
    nodes[i]->dfs = 0;
  *order = alloc((N + 1) * sizeof **order);
  stack = alloc(N * sizeof *stack);
  next = alloc(N * sizeof *next);
  count = 1;
  nodes[0]->dfs = 1;
  (*order)[1] = nodes[0];
  stack[0] = nodes[0];
  next[0] = 0;
  sp = 1;
  while (sp > 0) {
    x = stack[sp - 1];
    if (next[sp - 1] < x->nsucc) {
      y = x->succ[next[sp - 1]++];
      if (y->dfs == 0) {
        y->dfs = ++count;
        (*order)[count] = y;
        stack[sp] = y;
        next[sp] = 0;
        sp++;
      }
    } else {
      /* The subtree of x is finished, so the latest number given out is its highest. */
      x->last = count;
      sp--;
    }
  }
  free(stack);
  free(next);
  return count;
}

static Node *find(Node *x) {
  while (x->rep != x) {
    /* Halves the path on the way up, which shortens later searches. */
    x->rep = x->rep->rep;
    x = x->rep;
  }
  return x;
}

static int ancestor(Node *w, Node *v) { return w->dfs <= v->dfs && v->dfs <= w->last; }

static void free_loops(void) {
  int32_t i;
  for (i = 0; i < nloops; i++) {
    free(loops[i]->body);
    free(loops[i]);
  }
  free(loops);
}

static int32_t find_loops(int32_t pass) {
  Node **order, **work, *w, *x, *y;
  int32_t count, k, i, nwork, capwork, stamp, total = 0;
  Loop *loop;
  count = number(&order);
  for (i = 0; i < N; i++) {
    x = nodes[i];
    x->rep = x;
    x->loop = NULL;
  }
  free_loops();
  loops = alloc(16 * sizeof *loops);
  nloops = 0;
  caploops = 16;
  work = alloc(16 * sizeof *work);
  capwork = 16;
  for (k = count; k >= 1; k--) {
    w = order[k];
    /* k is at most N, so no two searches of the run share a stamp and mark needs no clearing. */
    stamp = pass * (N + 1) + k;
    nwork = 0;
    for (i = 0; i < w->npred; i++) {
      y = w->pred[i];
      if (y->dfs > 0 && ancestor(w, y)) {
        y = find(y);
        /* Two predecessors in one collapsed loop give the same header, which mark lets in once. y
           == w is a self loop and is left out. */
        if (y != w && y->mark != stamp) {
          y->mark = stamp;
          append(&work, &nwork, &capwork, y);
        }
      }
    }
    if (nwork > 0) {
      loop = alloc(sizeof *loop);
      loop->header = w;
      loop->parent = NULL;
      loop->body = alloc(4 * sizeof *loop->body);
      loop->n = 0;
      loop->cap = 4;
      while (nwork > 0) {
        x = work[--nwork];
        append(&loop->body, &loop->n, &loop->cap, x);
        for (i = 0; i < x->npred; i++) {
          y = x->pred[i];
          if (y->dfs > 0) {
            y = find(y);
            /* A predecessor outside the subtree of w is another way into the loop and stays out of
               the body. */
            if (y != w && y->mark != stamp && ancestor(w, y)) {
              y->mark = stamp;
              append(&work, &nwork, &capwork, y);
            }
          }
        }
      }
      total += loop->n;
      for (i = 0; i < loop->n; i++) {
        x = loop->body[i];
        x->rep = w;
        /* x heads a loop found earlier, which now becomes a child of this one. */
        if (x->loop != NULL)
          x->loop->parent = loop;
      }
      w->loop = loop;
      append_loop(loop);
    }
  }
  free(order);
  free(work);
  return total;
}

int main(void) {
  int32_t pass, check = 0, outer = 0, i;
  seed = 1;
  build();
  for (pass = 1; pass <= PASSES; pass++) {
    check += find_loops(pass) + nloops;
    more();
  }
  /* The loops of the last pass still exist, since find_loops frees them at its next call. */
  for (i = 0; i < nloops; i++)
    if (loops[i]->parent == NULL)
      outer++;
  printf("graph %ld %ld\n", (long)check, (long)outer);
  return 0;
}
