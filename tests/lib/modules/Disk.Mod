MODULE Disk; (* the file tests' view of the disk and the process, through the C library *)

IMPORT SYSTEM, Console;

PROCEDURE -includeStdio "#include <stdio.h>";
PROCEDURE -includeStdlib "#include <stdlib.h>";
PROCEDURE -includeString "#include <string.h>";
PROCEDURE -includeSyscall "#include <sys/syscall.h>";
PROCEDURE -includeStat "#include <sys/stat.h>";
PROCEDURE -includeWait "#include <sys/wait.h>";
PROCEDURE -includeResource "#include <sys/resource.h>";
PROCEDURE -includeFcntl "#include <fcntl.h>";
PROCEDURE -includeSignal "#include <signal.h>";
PROCEDURE -includeUnistd "#include <unistd.h>";
PROCEDURE -includeUtime "#include <utime.h>";
PROCEDURE -includeDirent "#include <dirent.h>";

PROCEDURE -fopen(name, mode: ARRAY OF CHAR): LONGINT "(LONGINT)(long)fopen((char *)name, (char *)mode)";
PROCEDURE -fclose(file: LONGINT) "fclose((FILE *)(long)file)";
PROCEDURE -fwrite(file: LONGINT; VAR s: ARRAY OF CHAR; n: LONGINT) "fwrite((char *)s, 1, n, (FILE *)(long)file)";
PROCEDURE -fgetc(file: LONGINT): LONGINT "fgetc((FILE *)(long)file)";
PROCEDURE -mkdir(name: ARRAY OF CHAR): LONGINT "mkdir((char *)name, 0775)";
PROCEDURE -link(old, new: ARRAY OF CHAR): LONGINT "link((char *)old, (char *)new)";
PROCEDURE -access(name: ARRAY OF CHAR): LONGINT "access((char *)name, F_OK)";
PROCEDURE -utime(name: ARRAY OF CHAR; t: LONGINT): LONGINT "utime((char *)name, &(struct utimbuf){t, t})";
PROCEDURE -setenv(var, val: ARRAY OF CHAR) "setenv((char *)var, (char *)val, 1)";
PROCEDURE -fork(): LONGINT "fork()";
PROCEDURE -getpid(): LONGINT "getpid()";
PROCEDURE -opendir(name: ARRAY OF CHAR): LONGINT "(LONGINT)(long)opendir((char *)name)";
PROCEDURE -readdir(dir: LONGINT): LONGINT "(LONGINT)(long)readdir((DIR *)(long)dir)";
PROCEDURE -closedir(dir: LONGINT) "closedir((DIR *)(long)dir)";
PROCEDURE -entryNumber(entry: LONGINT): LONGINT "atol(((struct dirent *)(long)entry)->d_name)";
PROCEDURE -openDir(name: ARRAY OF CHAR): LONGINT "open((char *)name, O_RDONLY | O_DIRECTORY)";
PROCEDURE -getdents64(fd: LONGINT; VAR buf: ARRAY OF CHAR): LONGINT "syscall(SYS_getdents64, fd, buf, buf__len)";
PROCEDURE -recordLength(VAR buf: ARRAY OF CHAR; k: LONGINT): LONGINT
  "({ unsigned short length; memcpy(&length, (char *)buf + k + 16, 2); (LONGINT)length; })";
PROCEDURE -closeFd(fd: LONGINT) "close(fd)";
PROCEDURE -sparse(name: ARRAY OF CHAR; len: LONGINT): LONGINT
  "({ int fd = open((char *)name, O_WRONLY | O_CREAT | O_TRUNC, 0664); int r = fd < 0 ? -1 : ftruncate(fd, len); if (fd >= 0) close(fd); r; })";
PROCEDURE -taskStatus(tid: LONGINT; VAR name: ARRAY OF CHAR)
  'snprintf((char *)name, name__len, "/proc/self/task/%ld/status", (long)tid)';
PROCEDURE -pause "usleep(1000)";
PROCEDURE -killSelf "kill(getpid(), SIGKILL)";
PROCEDURE -wait(pid: LONGINT; VAR status: LONGINT) "waitpid(pid, (int *)status, 0)";
PROCEDURE -exited(status: LONGINT): BOOLEAN "WIFEXITED(status)";
PROCEDURE -exitStatus(status: LONGINT): LONGINT "WEXITSTATUS(status)";
PROCEDURE -termSignal(status: LONGINT): LONGINT "WTERMSIG(status)";
PROCEDURE -redirect(name: ARRAY OF CHAR) "dup2(open((char *)name, O_WRONLY | O_CREAT | O_TRUNC, 0664), 1)";
PROCEDURE -limitFiles(n: LONGINT) "setrlimit(RLIMIT_NOFILE, &(struct rlimit){n, n})";
PROCEDURE -collect "SYSTEM_GC(1)";
PROCEDURE -haltCode(): LONGINT "SYSTEM_halt";
PROCEDURE -exit(status: LONGINT) "_exit(status)";
PROCEDURE -catchIll "signal(SIGILL, (void (*)(int))Disk_Halted)";

PROCEDURE Length*(VAR s: ARRAY OF CHAR): LONGINT;
  VAR i: LONGINT;
BEGIN
  i := 0; WHILE (i < LEN(s)) & (s[i] # 0X) DO INC(i) END;
  RETURN i
END Length;

PROCEDURE Zero*(VAR a: ARRAY OF CHAR);
  VAR i: LONGINT;
BEGIN
  FOR i := 0 TO LEN(a) - 1 DO a[i] := 0X END
END Zero;

(* Writes a file whose contents are the string s. *)
PROCEDURE Put*(name, s: ARRAY OF CHAR);
  VAR file: LONGINT;
BEGIN
  file := fopen(name, "wb"); fwrite(file, s, Length(s)); fclose(file)
END Put;

(* The contents of a file as a string, "" when it cannot be opened. *)
PROCEDURE Get*(name: ARRAY OF CHAR; VAR s: ARRAY OF CHAR);
  VAR file, ch, i: LONGINT;
BEGIN
  s[0] := 0X; i := 0;
  file := fopen(name, "rb");
  IF file # 0 THEN
    ch := fgetc(file);
    WHILE (ch >= 0) & (i < LEN(s) - 1) DO s[i] := CHR(ch); INC(i); ch := fgetc(file) END;
    s[i] := 0X; fclose(file)
  END
END Get;

(* The number of bytes in a file, -1 when it cannot be opened. *)
PROCEDURE Size*(name: ARRAY OF CHAR): LONGINT;
  VAR file, n: LONGINT;
BEGIN
  file := fopen(name, "rb"); n := -1;
  IF file # 0 THEN n := 0; WHILE fgetc(file) >= 0 DO INC(n) END; fclose(file) END;
  RETURN n
END Size;

PROCEDURE Exists*(name: ARRAY OF CHAR): BOOLEAN;
BEGIN
  RETURN access(name) = 0
END Exists;

(* Writes a file of len zero bytes that takes no room on the disk. *)
PROCEDURE Sparse*(name: ARRAY OF CHAR; len: LONGINT);
BEGIN
  IF sparse(name, len) # 0 THEN Console.String("sparse file not made"); Console.Ln END
END Sparse;

(* The number of names in a directory besides "." and "..", -1 when it cannot be read. The
   64-bit directory entries are read directly: readdir of a 32-bit target fails on the 64-bit
   offsets of the host's file systems under qemu. *)
PROCEDURE Entries*(name: ARRAY OF CHAR): LONGINT;
  VAR fd, n, size, k: LONGINT; buf: ARRAY 4096 OF CHAR;
BEGIN
  n := -1; fd := openDir(name);
  IF fd >= 0 THEN
    n := 0; size := getdents64(fd, buf);
    WHILE size > 0 DO
      k := 0;
      WHILE k < size DO
        (* d_ino and d_off of 8 bytes each, d_reclen of 2, d_type of 1, then d_name *)
        IF ~((buf[k + 19] = ".") & ((buf[k + 20] = 0X) OR (buf[k + 20] = ".") & (buf[k + 21] = 0X))) THEN
          INC(n)
        END;
        INC(k, recordLength(buf, k))
      END;
      size := getdents64(fd, buf)
    END;
    closeFd(fd)
  END;
  RETURN n
END Entries;

PROCEDURE MakeDir*(name: ARRAY OF CHAR);
BEGIN
  IF mkdir(name) # 0 THEN Console.String("mkdir failed"); Console.Ln END
END MakeDir;

PROCEDURE Link*(old, new: ARRAY OF CHAR);
BEGIN
  IF link(old, new) # 0 THEN Console.String("link failed"); Console.Ln END
END Link;

PROCEDURE SetTime*(name: ARRAY OF CHAR; t: LONGINT);
BEGIN
  IF utime(name, t) # 0 THEN Console.String("utime failed"); Console.Ln END
END SetTime;

PROCEDURE SetEnv*(var, val: ARRAY OF CHAR);
BEGIN
  setenv(var, val)
END SetEnv;

(* Standard output goes to the file name from now on. *)
PROCEDURE Redirect*(name: ARRAY OF CHAR);
BEGIN
  Console.Flush; redirect(name)
END Redirect;

PROCEDURE LimitFiles*(n: LONGINT);
BEGIN
  limitFiles(n)
END LimitFiles;

PROCEDURE Pid*(): LONGINT;
BEGIN
  RETURN getpid()
END Pid;

(* Ends the process at once with SIGKILL: no finaliser runs. *)
PROCEDURE Kill*;
BEGIN
  Console.Flush; killSelf
END Kill;

(* A full collection; finalisers of unreachable objects run. *)
PROCEDURE Collect*;
BEGIN
  collect
END Collect;

(* The handler of SIGILL that CatchHalt installs. *)
PROCEDURE Halted(sig: LONGINT);
BEGIN
  Console.String("halt "); Console.Int(haltCode(), 0); Console.Ln; Console.Flush;
  exit(3)
END Halted;

(* From now on a halt, which Kernel0 turns into SIGILL, shows its code and exits with status 3. *)
PROCEDURE CatchHalt*;
BEGIN
  catchIll
END CatchHalt;

(* The position after the first occurrence of key in s, -1 when there is none. *)
PROCEDURE After(VAR s: ARRAY OF CHAR; key: ARRAY OF CHAR): LONGINT;
  VAR i, k: LONGINT;
BEGIN
  i := 0; k := 0;
  WHILE (s[i] # 0X) & (key[k] # 0X) DO
    IF s[i + k] = key[k] THEN INC(k) ELSE INC(i); k := 0 END
  END;
  IF key[k] = 0X THEN RETURN i + k ELSE RETURN -1 END
END After;

(* TRUE when the thread tid runs with SIGILL blocked, as a thread does until it sets its own
   signal mask. *)
PROCEDURE Starting(tid: LONGINT): BOOLEAN;
  VAR name: ARRAY 64 OF CHAR; status: ARRAY 4096 OF CHAR; state, mask: LONGINT; digit: CHAR;
BEGIN
  taskStatus(tid, name); Get(name, status);
  state := After(status, "State:"); mask := After(status, "SigBlk:");
  IF (state < 0) OR (mask < 0) THEN RETURN FALSE END;
  (* the mask in hexadecimal, signal 1 the lowest bit: SIGILL (4) is the top bit of the last digit *)
  WHILE (status[mask] # 0AX) & (status[mask] # 0X) DO INC(mask) END;
  digit := status[mask - 1];
  RETURN (status[state + 1] = "R") & ((digit = "8") OR (digit = "9") OR (digit >= "a") & (digit <= "f"))
END Starting;

(* Waits while another thread of the process is starting. Under qemu the emulator of a child
   starts a helper thread after the fork; a SIGILL that the child sends itself (every halt) while
   that thread has not yet set its mask can be taken by it, and qemu's handler then crashes the
   child with SIGSEGV. A native child has no other thread. *)
PROCEDURE AwaitThreads;
  VAR dir, entry, tid: LONGINT; starting: BOOLEAN;
BEGIN
  REPEAT
    starting := FALSE; dir := opendir("/proc/self/task");
    IF dir # 0 THEN
      entry := readdir(dir);
      WHILE entry # 0 DO
        tid := entryNumber(entry);
        IF (tid # 0) & (tid # getpid()) & Starting(tid) THEN starting := TRUE END;
        entry := readdir(dir)
      END;
      closedir(dir)
    END;
    IF starting THEN pause END
  UNTIL ~starting
END AwaitThreads;

(* Starts a child process: 0 in the child, its process number in the parent. *)
PROCEDURE Fork*(): LONGINT;
  VAR pid: LONGINT;
BEGIN
  Console.Flush;
  pid := fork();
  IF pid = 0 THEN AwaitThreads END;
  RETURN pid
END Fork;

(* Waits for the child pid and shows how it ended. *)
PROCEDURE Wait*(pid: LONGINT);
  VAR status: LONGINT;
BEGIN
  wait(pid, status);
  IF exited(status) THEN Console.String("exit "); Console.Int(exitStatus(status), 0)
  ELSE Console.String("signal "); Console.Int(termSignal(status), 0)
  END;
  Console.Ln
END Wait;

(* The digits of n, least significant first, as in the names of temporary files. *)
PROCEDURE Reversed*(n: LONGINT; VAR s: ARRAY OF CHAR);
  VAR i: LONGINT;
BEGIN
  i := 0; WHILE n > 0 DO s[i] := CHR(ORD("0") + n MOD 10); n := n DIV 10; INC(i) END;
  s[i] := 0X
END Reversed;

END Disk.
