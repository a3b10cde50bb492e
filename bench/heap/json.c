/* The parser of Json.Mod with malloc and free: the tree is freed after each pass. */
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>

/* Generates about SIZE bytes of random JSON once, then PASSES times parses it into a heap tree,
   sums the tree and frees it. put_value and parse_value recurse over the same grammar, and the
   parser expects exactly what the generator writes: strings without escapes, unsigned integers,
   true, arrays and objects. The text, the read position and the random seed are shared statics, so
   pos must go back to 0 before a parse. */
#define SIZE 2000000
#define PASSES 12

enum { Num, Str, Arr, Obj, Lit };

/* Common head of the node types. It is their first member, so a Value pointer can be cast to the
   struct that kind tells and back. */
typedef struct Value {
  int32_t kind;
} Value;

typedef struct Member {
  char *name;
  Value *value;
  struct Member *next;
} Member;

typedef struct {
  Value base;
  int32_t n;
} Number;
typedef struct {
  Value base;
  char *s;
} Text;
typedef struct {
  Value base;
  Value **items;
  int32_t n, cap;
} Array;
typedef struct {
  Value base;
  Member *first, *last;
} Object;

/* The upper half is room for the value that crosses SIZE, because generate tests len only between
   top-level values. */
static char text[2 * SIZE];
static int32_t len, pos, seed;
/* One shared node stands for each true in the tree, so drop must not free it. */
static Value lit = {Lit};

static void *alloc(size_t size) {
  void *p = malloc(size);
  if (p == NULL)
    abort();
  return p;
}

static int32_t random_(int32_t n) {
  seed = 16807 * (seed % 127773) - 2836 * (seed / 127773);
  if (seed <= 0)
    seed += 2147483647;
  return seed % n;
}

static void put(char ch) { text[len++] = ch; }

static void put_word(void) {
  int32_t k, n;
  put('"');
  /* k <= n gives 1 to 12 letters, so a word is not empty. */
  for (k = 0, n = random_(12); k <= n; k++)
    put((char)('a' + random_(26)));
  put('"');
}

static void put_value(int32_t depth) {
  int32_t k, n, v;
  char d[12];
  /* At depth 5 k stays below 5, which leaves numbers, words and true, so the nesting ends. */
  k = depth < 5 ? random_(10) : random_(5);
  if (k < 2) {
    v = random_(1000000);
    n = 0;
    /* The digits come lowest first and are written back in reverse: 305 is held as 5, 0, 3.
       Testing at the end gives 0 its one digit. */
    do {
      d[n++] = (char)('0' + v % 10);
      v /= 10;
    } while (v != 0);
    do
      put(d[--n]);
    while (n != 0);
  } else if (k < 4) {
    put_word();
  } else if (k < 5) {
    put('t');
    put('r');
    put('u');
    put('e');
  } else if (k < 8) {
    put('[');
    n = random_(8);
    for (k = 1; k <= n; k++) {
      if (k > 1)
        put(',');
      put_value(depth + 1);
    }
    put(']');
  } else {
    put('{');
    n = 1 + random_(6);
    for (k = 1; k <= n; k++) {
      if (k > 1)
        put(',');
      put_word();
      put(':');
      put(' ');
      put_value(depth + 1);
    }
    put('}');
  }
}

static void generate(void) {
  len = 0;
  put('[');
  while (len < SIZE) {
    /* At len 1 there is only the opening bracket, so the first value gets no comma. */
    if (len > 1) {
      put(',');
      put('\n');
    }
    put_value(0);
  }
  put(']');
  text[len] = 0;
}

static void skip(void) {
  while (text[pos] == ' ' || text[pos] == '\n')
    pos++;
}

static char *parse_string(void) {
  int32_t start, i;
  char *s;
  /* start is the first letter after the quote. For "ab" the scan stops 2 further on and 3 bytes
     are allocated, one for the final 0. The caller owns the copy. */
  start = ++pos;
  while (text[pos] != '"')
    pos++;
  s = alloc(pos - start + 1);
  for (i = 0; i < pos - start; i++)
    s[i] = text[start + i];
  s[pos - start] = 0;
  pos++;
  return s;
}

static Value *parse_value(void) {
  int32_t n, i;
  skip();
  switch (text[pos]) {
  case '0': case '1': case '2': case '3': case '4':
  case '5': case '6': case '7': case '8': case '9': {
    Number *num = alloc(sizeof *num);
    num->base.kind = Num;
    n = 0;
    while (text[pos] >= '0' && text[pos] <= '9')
      n = n * 10 + text[pos++] - '0';
    num->n = n;
    return &num->base;
  }
  case '"': {
    Text *str = alloc(sizeof *str);
    str->base.kind = Str;
    str->s = parse_string();
    return &str->base;
  }
  case 't':
    pos += 4;
    return &lit;
  case '[': {
    Array *arr = alloc(sizeof *arr);
    arr->base.kind = Arr;
    arr->items = alloc(4 * sizeof *arr->items);
    arr->cap = 4;
    arr->n = 0;
    pos++;
    skip();
    while (text[pos] != ']') {
      if (arr->n == arr->cap) {
        Value **items = alloc(2 * arr->n * sizeof *items);
        for (i = 0; i < arr->n; i++)
          items[i] = arr->items[i];
        free(arr->items);
        arr->items = items;
        arr->cap = 2 * arr->n;
      }
      arr->items[arr->n++] = parse_value();
      skip();
      if (text[pos] == ',') {
        pos++;
        skip();
      }
    }
    pos++;
    return &arr->base;
  }
  /* Whatever matched no case above is taken as the opening brace of an object. */
  default: {
    Object *obj = alloc(sizeof *obj);
    obj->base.kind = Obj;
    obj->first = obj->last = NULL;
    pos++;
    skip();
    while (text[pos] != '}') {
      Member *m = alloc(sizeof *m);
      m->name = parse_string();
      skip();
      /* Steps over the colon; parse_value skips the space after it. */
      pos++;
      m->value = parse_value();
      m->next = NULL;
      if (obj->first == NULL)
        obj->first = m;
      else
        obj->last->next = m;
      obj->last = m;
      skip();
      if (text[pos] == ',') {
        pos++;
        skip();
      }
    }
    pos++;
    return &obj->base;
  }
  }
}

static int32_t length(const char *s) {
  int32_t i = 0;
  while (s[i] != 0)
    i++;
  return i;
}

/* Reduces a tree to a small number, with the remainders keeping s within 32 bits. For
   [12,"ab",true] it starts at the item count 3 and adds 12, 2 and 1, giving 18. */
static int32_t sum(Value *v) {
  int32_t s = 0, i;
  Member *m;
  switch (v->kind) {
  case Num:
    return ((Number *)v)->n % 1000;
  case Str:
    return length(((Text *)v)->s);
  case Lit:
    return 1;
  case Arr:
    s = ((Array *)v)->n;
    for (i = 0; i < ((Array *)v)->n; i++)
      s = (s + sum(((Array *)v)->items[i])) % 1000000;
    return s;
  default:
    for (m = ((Object *)v)->first; m != NULL; m = m->next)
      s = (s + length(m->name) + sum(m->value)) % 1000000;
    return s;
  }
}

static void drop(Value *v) {
  int32_t i;
  Member *m, *next;
  switch (v->kind) {
  case Lit:
    return;
  case Str:
    free(((Text *)v)->s);
    break;
  case Arr:
    for (i = 0; i < ((Array *)v)->n; i++)
      drop(((Array *)v)->items[i]);
    free(((Array *)v)->items);
    break;
  case Obj:
    for (m = ((Object *)v)->first; m != NULL; m = next) {
      /* Read now, because m is freed before the loop steps on. */
      next = m->next;
      free(m->name);
      drop(m->value);
      free(m);
    }
    break;
  }
  /* v is the address alloc returned, because base comes first in the structs. A number needs no
     more than this. */
  free(v);
}

int main(void) {
  int32_t k, check = 0;
  Value *tree;
  seed = 1;
  generate();
  for (k = 1; k <= PASSES; k++) {
    pos = 0;
    tree = parse_value();
    check = (check + sum(tree)) % 1000000;
    drop(tree);
  }
  printf("json %ld %ld\n", (long)len, (long)check);
  return 0;
}
