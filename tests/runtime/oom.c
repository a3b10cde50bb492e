/* oom: allocation when the system refuses memory. "grow": the heap grows until malloc
   refuses a chunk; "first": malloc refuses the first chunk at start-up. Both halt with -10,
   which a hook reports. */

#include "SYSTEM.h"

#include <fcntl.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <unistd.h>

typedef struct oom_NodeDesc *oom_Node;

typedef struct oom_NodeDesc {
  oom_Node next;
  SYSTEM_PTR data;
} oom_NodeDesc;

static oom_Node oom_list;

export LONGINT *oom_NodeDesc__typ;

static void EnumPtrs(void (*P)(void *)) { P(oom_list); }

__TDESC(oom_NodeDesc, 1, 2) = {__TDFLDS("NodeDesc", 8), {0, 4, -12}};

/* limits the address space to what is mapped now plus headroom, without using malloc */
static void oom_Limit(unsigned long headroom) {
  char buf[64];
  struct rlimit limit;
  int fd = open("/proc/self/statm", O_RDONLY);
  ssize_t n = read(fd, buf, sizeof buf - 1);
  close(fd);
  buf[n > 0 ? n : 0] = 0;
  limit.rlim_cur = limit.rlim_max = strtoul(buf, NULL, 10) * getpagesize() + headroom;
  setrlimit(RLIMIT_AS, &limit);
}

static void oom_Hook(LONGINT code) {
  const char *text = code == -10 ? "halt -10\n" : "other halt\n";
  write(1, text, strlen(text));
}

/* runs before main: only the first chunk of the heap is refused */
__attribute__((constructor)) static void oom_Start(int argc, char **argv) {
  if (argc > 1 && strcmp(argv[1], "first") == 0) {
    SYSTEM_Halt = oom_Hook;
    oom_Limit(64 << 10);
  }
}

export int main(int argc, char **argv) {
  oom_Node n;
  __INIT(argc, argv);
  __REGMAIN("oom", EnumPtrs);
  __INITYP(oom_NodeDesc, oom_NodeDesc, 0);
  /* BEGIN */
  SYSTEM_Halt = oom_Hook;
  oom_Limit(32 << 20);
  for (;;) {
    __NEW(n, oom_NodeDesc);
    n->next = oom_list;
    n->data = __NEWARR(NIL, 1, 1, 1, 0, 65536L);
    oom_list = n;
  }
  __FINI;
}
