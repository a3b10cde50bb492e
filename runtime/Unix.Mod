MODULE Unix; (* operating-system calls, and records that mirror the C library's *)

IMPORT SYSTEM;

TYPE
  JmpBuf* = RECORD
    bx*, si*, di*, bp*, sp*, pc*, maskWasSaved*, savedMask*: LONGINT
  END;
  Status* = RECORD
    dev*, devX*: LONGINT;
    pad1*: INTEGER;
    ino*, mode*, nlink*, uid*, gid*, rdev*, rdevX*: LONGINT;
    pad2*: INTEGER;
    size*, blksize*, blocks*, atime*, unused1*, mtime*, unused2*, ctime*, unused3*, unused4*, unused5*: LONGINT
  END;
  Timeval* = RECORD
    sec*, usec*: LONGINT
  END;
  Timezone* = RECORD
    minuteswest*, dsttime*: LONGINT
  END;
  Itimerval* = RECORD
    interval*, value*: Timeval
  END;
  SigContext* = RECORD END;
  SigCtxPtr* = POINTER TO SigContext;
  Dirent* = RECORD
    ino*, off*: LONGINT;
    reclen*: INTEGER;
    type*: CHAR;
    name*: ARRAY 256 OF CHAR
  END;
  Rusage* = RECORD
    utime*, stime*: Timeval;
    maxrss*, ixrss*, idrss*, isrss*, minflt*, majflt*, nswap*, inblock*, oublock*,
    msgsnd*, msgrcv*, nsignals*, nvcsw*, nivcsw*: LONGINT
  END;
  Iovec* = RECORD
    base*, len*: LONGINT
  END;
  Pollfd* = RECORD
    fd*: LONGINT;
    events*, revents*: INTEGER
  END;
  Sockaddr* = RECORD
    family*, port*: INTEGER;
    internetAddr*: LONGINT;
    pad*: ARRAY 8 OF CHAR
  END;
  Hostent* = RECORD
    name*, aliases*, addrtype*, length*, addrlist*: LONGINT
  END;
  FdSet* = ARRAY 8 OF SET;

  (* room for the C library's large-file status record, aligned for its 64-bit fields; an
     array, so that the module sets up no descriptor beyond those of its mirrors *)
  LargeStatus = ARRAY 16 OF LONGREAL;

PROCEDURE -includeStat "#include <sys/stat.h>";
PROCEDURE -includeTime "#include <sys/time.h>";
PROCEDURE -includeResource "#include <sys/resource.h>";
PROCEDURE -includeUio "#include <sys/uio.h>";
PROCEDURE -includeSocket "#include <sys/socket.h>";
PROCEDURE -includeDirent "#include <dirent.h>";
PROCEDURE -includePoll "#include <poll.h>";
PROCEDURE -includeNetdb "#include <netdb.h>";
PROCEDURE -includeErrno "#include <errno.h>";
PROCEDURE -includeStdlib "#include <stdlib.h>";

PROCEDURE -cerrno(): LONGINT "(LONGINT)errno";
PROCEDURE -setErrno(e: LONGINT) "errno = (int)(e)";
PROCEDURE -overflow(): LONGINT "(LONGINT)EOVERFLOW";
PROCEDURE -csystem(cmd: ARRAY OF CHAR): LONGINT "(LONGINT)system((const char *)cmd)";
PROCEDURE -halt(n: LONGINT) "SYSTEM_HALT(n)";

PROCEDURE -stat64(name: ARRAY OF CHAR; VAR b: LargeStatus): LONGINT
  "(LONGINT)stat64((const char *)name, (struct stat64 *)b)";
PROCEDURE -fstat64(fd: LONGINT; VAR b: LargeStatus): LONGINT
  "(LONGINT)fstat64((int)fd, (struct stat64 *)b)";
PROCEDURE -devLow(VAR b: LargeStatus): LONGINT "(LONGINT)(unsigned long)((struct stat64 *)b)->st_dev";
PROCEDURE -devHigh(VAR b: LargeStatus): LONGINT
  "(LONGINT)((unsigned long long)((struct stat64 *)b)->st_dev >> 32)";
PROCEDURE -inoLow(VAR b: LargeStatus): LONGINT "(LONGINT)(unsigned long)((struct stat64 *)b)->st_ino";
PROCEDURE -inoHigh(VAR b: LargeStatus): LONGINT
  "(LONGINT)((unsigned long long)((struct stat64 *)b)->st_ino >> 32)";
PROCEDURE -rdevLow(VAR b: LargeStatus): LONGINT "(LONGINT)(unsigned long)((struct stat64 *)b)->st_rdev";
PROCEDURE -rdevHigh(VAR b: LargeStatus): LONGINT
  "(LONGINT)((unsigned long long)((struct stat64 *)b)->st_rdev >> 32)";
PROCEDURE -sizeLow(VAR b: LargeStatus): LONGINT "(LONGINT)(unsigned long)((struct stat64 *)b)->st_size";
PROCEDURE -sizeHigh(VAR b: LargeStatus): LONGINT
  "(LONGINT)((unsigned long long)((struct stat64 *)b)->st_size >> 32)";
PROCEDURE -mode(VAR b: LargeStatus): LONGINT "(LONGINT)((struct stat64 *)b)->st_mode";
PROCEDURE -nlink(VAR b: LargeStatus): LONGINT "(LONGINT)((struct stat64 *)b)->st_nlink";
PROCEDURE -uid(VAR b: LargeStatus): LONGINT "(LONGINT)((struct stat64 *)b)->st_uid";
PROCEDURE -gid(VAR b: LargeStatus): LONGINT "(LONGINT)((struct stat64 *)b)->st_gid";
PROCEDURE -blksize(VAR b: LargeStatus): LONGINT "(LONGINT)((struct stat64 *)b)->st_blksize";
PROCEDURE -blocks(VAR b: LargeStatus): LONGINT "(LONGINT)(unsigned long)((struct stat64 *)b)->st_blocks";
PROCEDURE -atime(VAR b: LargeStatus): LONGINT "(LONGINT)((struct stat64 *)b)->st_atim.tv_sec";
PROCEDURE -atimeNsec(VAR b: LargeStatus): LONGINT "(LONGINT)((struct stat64 *)b)->st_atim.tv_nsec";
PROCEDURE -mtime(VAR b: LargeStatus): LONGINT "(LONGINT)((struct stat64 *)b)->st_mtim.tv_sec";
PROCEDURE -mtimeNsec(VAR b: LargeStatus): LONGINT "(LONGINT)((struct stat64 *)b)->st_mtim.tv_nsec";
PROCEDURE -ctime(VAR b: LargeStatus): LONGINT "(LONGINT)((struct stat64 *)b)->st_ctim.tv_sec";
PROCEDURE -ctimeNsec(VAR b: LargeStatus): LONGINT "(LONGINT)((struct stat64 *)b)->st_ctim.tv_nsec";

PROCEDURE -sizeofStat(): LONGINT "(LONGINT)sizeof(struct stat)";
PROCEDURE -sizeofLargeStat(): LONGINT "(LONGINT)sizeof(struct stat64)";
PROCEDURE -sizeofTimeval(): LONGINT "(LONGINT)sizeof(struct timeval)";
PROCEDURE -sizeofTimezone(): LONGINT "(LONGINT)sizeof(struct timezone)";
PROCEDURE -sizeofItimerval(): LONGINT "(LONGINT)sizeof(struct itimerval)";
PROCEDURE -sizeofDirent(): LONGINT "(LONGINT)sizeof(struct dirent)";
PROCEDURE -sizeofRusage(): LONGINT "(LONGINT)sizeof(struct rusage)";
PROCEDURE -sizeofIovec(): LONGINT "(LONGINT)sizeof(struct iovec)";
PROCEDURE -sizeofPollfd(): LONGINT "(LONGINT)sizeof(struct pollfd)";
PROCEDURE -sizeofSockaddr(): LONGINT "(LONGINT)sizeof(struct sockaddr)";
PROCEDURE -sizeofHostent(): LONGINT "(LONGINT)sizeof(struct hostent)";

PROCEDURE errno*(): LONGINT;
BEGIN
  RETURN cerrno()
END errno;

(* halts with an index trap when s holds no 0X, since the C library would read past its end *)
PROCEDURE CheckTerminated(VAR s: ARRAY OF CHAR);
  VAR i: LONGINT;
BEGIN
  i := 0;
  WHILE s[i] # 0X DO INC(i) END
END CheckTerminated;

PROCEDURE Xor(a, b: LONGINT): LONGINT;
BEGIN
  RETURN SYSTEM.VAL(LONGINT, SYSTEM.VAL(SET, a) / SYSTEM.VAL(SET, b))
END Xor;

(* folds the large-file status b of a call with result res into st; a size beyond
   MAX(LONGINT) fails the call with EOVERFLOW *)
PROCEDURE Fold(res: LONGINT; VAR b: LargeStatus; VAR st: Status): LONGINT;
BEGIN
  IF (res = 0) & ((sizeHigh(b) # 0) OR (sizeLow(b) < 0)) THEN
    setErrno(overflow());
    res := -1
  END;
  IF res = 0 THEN
    st.dev := devLow(b); st.devX := devHigh(b); st.pad1 := 0;
    st.ino := Xor(inoLow(b), inoHigh(b));
    st.mode := mode(b); st.nlink := nlink(b); st.uid := uid(b); st.gid := gid(b);
    st.rdev := rdevLow(b); st.rdevX := rdevHigh(b); st.pad2 := 0;
    st.size := sizeLow(b); st.blksize := blksize(b); st.blocks := blocks(b);
    st.atime := atime(b); st.unused1 := atimeNsec(b);
    st.mtime := mtime(b); st.unused2 := mtimeNsec(b);
    st.ctime := ctime(b); st.unused3 := ctimeNsec(b);
    st.unused4 := 0; st.unused5 := 0
  END;
  st.dev := st.dev + st.devX;
  st.rdev := st.rdev + st.rdevX;
  RETURN res
END Fold;

PROCEDURE Stat*(name: ARRAY OF CHAR; VAR statbuf: Status): LONGINT;
  VAR b: LargeStatus;
BEGIN
  CheckTerminated(name);
  RETURN Fold(stat64(name, b), b, statbuf)
END Stat;

PROCEDURE Fstat*(fd: LONGINT; VAR statbuf: Status): LONGINT;
  VAR b: LargeStatus;
BEGIN
  RETURN Fold(fstat64(fd, b), b, statbuf)
END Fstat;

PROCEDURE system*(cmd: ARRAY OF CHAR);
  VAR status: LONGINT;
BEGIN
  CheckTerminated(cmd);
  status := csystem(cmd)
END system;

PROCEDURE System*(cmd: ARRAY OF CHAR): INTEGER;
  VAR status: LONGINT;
BEGIN
  CheckTerminated(cmd);
  status := csystem(cmd) MOD 10000H;
  IF status >= 8000H THEN DEC(status, 10000H) END;
  RETURN SHORT(status)
END System;

(* halts when the mirror of size bytes disagrees with the C library's csize *)
PROCEDURE Check(size, csize: LONGINT);
BEGIN
  IF size # csize THEN halt(-15) END
END Check;

BEGIN
  Check(SIZE(Status), sizeofStat());
  Check(SIZE(Timeval), sizeofTimeval());
  Check(SIZE(Timezone), sizeofTimezone());
  Check(SIZE(Itimerval), sizeofItimerval());
  Check(SIZE(Dirent), sizeofDirent());
  Check(SIZE(Rusage), sizeofRusage());
  Check(SIZE(Iovec), sizeofIovec());
  Check(SIZE(Pollfd), sizeofPollfd());
  Check(SIZE(Sockaddr), sizeofSockaddr());
  Check(SIZE(Hostent), sizeofHostent());
  IF SIZE(LargeStatus) < sizeofLargeStat() THEN halt(-15) END
END Unix.
