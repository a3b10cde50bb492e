/* target_exec: stands in for a program of the target, under the program's name, so that the
   shell can start it on this machine as it starts a native one. It runs the program of the
   same name in the directory $TARGET_BIN under the words of $TARGET_RUN (the emulator and its
   options), with this program's name as the target's argv[0] and its arguments; nothing else
   (environment, working directory, signals, exit status) comes between. */
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

int main(int argc, char **argv) {
  const char *run = getenv("TARGET_RUN"), *bin = getenv("TARGET_BIN");
  const char *base = strrchr(argv[0], '/');
  char *words, *w, *path, **args;
  int n = 0, i;
  if (run == NULL || bin == NULL) {
    fprintf(stderr, "target_exec: TARGET_RUN and TARGET_BIN must be set\n");
    return 127;
  }
  base = base != NULL ? base + 1 : argv[0];
  words = strdup(run);
  path = malloc(strlen(bin) + strlen(base) + 2);
  args = malloc((strlen(run) / 2 + 1 + argc + 3) * sizeof *args);
  if (words == NULL || path == NULL || args == NULL) {
    return 127;
  }
  sprintf(path, "%s/%s", bin, base);
  for (w = strtok(words, " "); w != NULL; w = strtok(NULL, " ")) {
    args[n++] = w;
  }
  args[n++] = "-0";
  args[n++] = argv[0];
  args[n++] = path;
  for (i = 1; i < argc; i++) {
    args[n++] = argv[i];
  }
  args[n] = NULL;
  execvp(args[0], args);
  fprintf(stderr, "target_exec: %s: %s\n", args[0], strerror(errno));
  return 127;
}
