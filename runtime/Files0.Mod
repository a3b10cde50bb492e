MODULE Files0; (* buffered files with riders; new files become visible only by registration *)

(* A file from New lives in its buffers until it needs the disk; it is then
   created exclusively under a temporary name in the directory of its final
   name, and Register forces it to the device and renames it onto that name in
   one step, so the file of the final name is never touched before the new one
   is whole. A temporary name is the final name's own directory part, never made
   absolute; ChangeDirectory gives the files under such names a descriptor of the
   directory they lie in. An anonymous file is created in TMPDIR (or /tmp) and
   unlinked at once. fileTab holds the files by descriptor as plain addresses: it
   keeps no file alive, and the finaliser of an unreachable file closes it. *)

IMPORT SYSTEM, Args, Console, Kernel0, Unix;

CONST
  BufSize = 4096;
  NofBufs = 4;
  NofDescs = 64; (* descriptors 0..63 can be held *)
  MaxName = 100; (* characters of a file name *)
  MaxPath = 255; (* characters of a search-path element or a path *)
  MaxTempTail = 21; (* characters that a temporary name adds to its directory *)

  stateOpen = 0;
  stateNew = 1;

  TrapLibrary = 99;

  (* errno values *)
  ENOENT = 2; EAGAIN = 11; EACCES = 13; EEXIST = 17; EXDEV = 18;
  ENFILE = 23; EMFILE = 24; EROFS = 30;

TYPE
  FileName* = ARRAY MaxName + 1 OF CHAR;
  Path = ARRAY MaxPath + 1 OF CHAR;
  File* = POINTER TO Handle;
  Buffer = POINTER TO BufDesc;

  Handle* = RECORD
    workName: Path; (* a relative one is relative to dir *)
    registerName: FileName;
    tempFile: BOOLEAN;
    anonymous: BOOLEAN; (* from New(""): never registered, on disk unlinked *)
    dir: LONGINT; (* AT_FDCWD, or a descriptor of the directory this process left *)
    dev, ino, mtime: LONGINT;
    fd-: LONGINT;
    len, pos: LONGINT;
    bufs: ARRAY NofBufs OF Buffer;
    swapper, state: INTEGER;
    mtimeDue: BOOLEAN (* written under its temporary name since mtime was fetched *)
  END;

  BufDesc = RECORD
    f: File;
    chg: BOOLEAN;
    org, size: LONGINT;
    data: ARRAY BufSize OF SYSTEM.BYTE
  END;

  Rider* = RECORD
    res*: LONGINT;
    eof*: BOOLEAN;
    buf: Buffer;
    org, offset: LONGINT
  END;

  Time = POINTER TO TimeDesc;
  TimeDesc = RECORD
    sec, min, hour, mday, mon, year, wday, isdst, zone, gmtoff: LONGINT
  END;

  Finalizer = PROCEDURE (obj: SYSTEM.PTR);

VAR
  fileTab: ARRAY NofDescs OF LONGINT;
  tempno: INTEGER;

PROCEDURE -includeFcntl "#include <fcntl.h>";
PROCEDURE -includeStdio "#include <stdio.h>";
PROCEDURE -includeTime "#include <time.h>";
PROCEDURE -includeUnistd "#include <unistd.h>";

PROCEDURE -openReadWrite(name: ARRAY OF CHAR): LONGINT "(LONGINT)open((char *)name, O_RDWR)";
PROCEDURE -openReadOnly(name: ARRAY OF CHAR): LONGINT "(LONGINT)open((char *)name, O_RDONLY)";
PROCEDURE -createExclusive(name: ARRAY OF CHAR): LONGINT "(LONGINT)open((char *)name, O_RDWR | O_CREAT | O_EXCL, 0664)";
PROCEDURE -openDir(name: ARRAY OF CHAR): LONGINT "(LONGINT)open((char *)name, O_RDONLY | O_DIRECTORY)";
PROCEDURE -here(): LONGINT "(LONGINT)AT_FDCWD";
PROCEDURE -close(fd: LONGINT) "close(fd)";
PROCEDURE -read(fd, adr, n: LONGINT): LONGINT "(LONGINT)read(fd, (void *)(long)(adr), (size_t)(n))";
PROCEDURE -write(fd, adr, n: LONGINT): LONGINT "(LONGINT)write(fd, (void *)(long)(adr), (size_t)(n))";
PROCEDURE -seek(fd, pos: LONGINT): LONGINT "(LONGINT)lseek(fd, pos, SEEK_SET)";
PROCEDURE -fsync(fd: LONGINT): LONGINT "(LONGINT)fsync(fd)";
PROCEDURE -truncate(fd: LONGINT): LONGINT "(LONGINT)ftruncate(fd, 0)";
PROCEDURE -unlink(name: ARRAY OF CHAR): LONGINT "(LONGINT)unlink((char *)name)";
PROCEDURE -removeFile(name: ARRAY OF CHAR) "(void)unlink((char *)name)";
PROCEDURE -removeIn(dir: LONGINT; name: ARRAY OF CHAR) "(void)unlinkat(dir, (char *)name, 0)";
PROCEDURE -dup2(old, new: LONGINT): LONGINT "(LONGINT)dup2(old, new)";
PROCEDURE -rename(old, new: ARRAY OF CHAR): LONGINT "(LONGINT)rename((char *)old, (char *)new)";
PROCEDURE -renameFrom(dir: LONGINT; old, new: ARRAY OF CHAR): LONGINT
  "(LONGINT)renameat(dir, (char *)old, AT_FDCWD, (char *)new)";
PROCEDURE -chdir(path: ARRAY OF CHAR): LONGINT "(LONGINT)chdir((char *)path)";
PROCEDURE -getcwd(VAR buf: ARRAY OF CHAR): BOOLEAN "(getcwd((char *)buf, (size_t)buf__len) != 0)";
PROCEDURE -getpid(): LONGINT "(LONGINT)getpid()";
PROCEDURE -localtime(t: LONGINT): Time "(Files0_Time)localtime(&(time_t){(time_t)(t)})";
PROCEDURE -collect "SYSTEM_GC(1)";
PROCEDURE -registerFinalizer(obj: SYSTEM.PTR; fin: Finalizer) "SYSTEM_REGFIN(obj, fin)";

(* Names *)

(* halts with an index trap when s holds no 0X, since the C library would read past its end *)
PROCEDURE CheckTerminated(VAR s: ARRAY OF CHAR);
  VAR i: LONGINT;
BEGIN
  i := 0;
  WHILE s[i] # 0X DO INC(i) END
END CheckTerminated;

PROCEDURE NameLength(VAR s: ARRAY OF CHAR): LONGINT;
  VAR i: LONGINT;
BEGIN
  i := 0;
  WHILE (i < LEN(s)) & (s[i] # 0X) DO INC(i) END;
  RETURN i
END NameLength;

(* Appends ch at s[k] when it fits; k counts every character, fitting or not. *)
PROCEDURE Put(VAR s: ARRAY OF CHAR; VAR k: LONGINT; ch: CHAR);
BEGIN
  IF k < LEN(s) - 1 THEN s[k] := ch; s[k + 1] := 0X END;
  INC(k)
END Put;

PROCEDURE Append(VAR s: ARRAY OF CHAR; VAR k: LONGINT; t: ARRAY OF CHAR);
  VAR i: LONGINT;
BEGIN
  i := 0;
  WHILE (i < LEN(t)) & (t[i] # 0X) DO Put(s, k, t[i]); INC(i) END
END Append;

PROCEDURE AppendReversedDigits(VAR s: ARRAY OF CHAR; VAR k: LONGINT; n: LONGINT);
BEGIN
  WHILE n > 0 DO Put(s, k, CHR(ORD("0") + n MOD 10)); n := n DIV 10 END
END AppendReversedDigits;

PROCEDURE HasDir(VAR name: ARRAY OF CHAR): BOOLEAN;
  VAR i: LONGINT;
BEGIN
  i := 0;
  WHILE (i < LEN(name)) & (name[i] # 0X) & (name[i] # "/") DO INC(i) END;
  RETURN (i < LEN(name)) & (name[i] = "/")
END HasDir;

(* Fatal errors: a line feed, "-- ", the message, ": ", a name, the error number, halt 99. *)

PROCEDURE ErrHead(msg: ARRAY OF CHAR);
BEGIN
  Console.Ln; Console.String("-- "); Console.String(msg); Console.String(": ")
END ErrHead;

PROCEDURE ErrTail(errno: LONGINT);
BEGIN
  IF errno # 0 THEN Console.String(" errno = "); Console.Int(errno, 0) END;
  Console.Ln;
  HALT(TrapLibrary)
END ErrTail;

PROCEDURE Err(msg: ARRAY OF CHAR; f: File; errno: LONGINT);
BEGIN
  ErrHead(msg);
  IF f # NIL THEN
    IF f.registerName # "" THEN Console.String(f.registerName) ELSE Console.String(f.workName) END
  END;
  ErrTail(errno)
END Err;

(* The characters of s up to its 0X or its end. *)
PROCEDURE WriteName(VAR s: ARRAY OF CHAR);
  VAR i: LONGINT;
BEGIN
  i := 0;
  WHILE (i < LEN(s)) & (s[i] # 0X) DO Console.Char(s[i]); INC(i) END
END WriteName;

PROCEDURE NameErr(name: ARRAY OF CHAR);
BEGIN
  ErrHead("file name too long"); WriteName(name); ErrTail(0)
END NameErr;

(* dest := dir "/" name; a path that does not fit is a fatal error. *)
PROCEDURE MakeFileName(VAR dir, name, dest: ARRAY OF CHAR);
  VAR k: LONGINT;
BEGIN
  k := 0; dest[0] := 0X;
  Append(dest, k, dir);
  IF dir[k - 1] # "/" THEN Put(dest, k, "/") END;
  Append(dest, k, name);
  IF k > MaxPath THEN
    ErrHead("file name too long"); WriteName(dir);
    IF dir[NameLength(dir) - 1] # "/" THEN Console.Char("/") END;
    WriteName(name); ErrTail(0)
  END
END MakeFileName;

(* The directory part of path (up to its last "/", "" when it has none) followed by ".tmp.",
   the counter and the process number, both with their digits least significant first. *)
PROCEDURE GetTempName(VAR path, name: ARRAY OF CHAR);
  VAR k, dirLength: LONGINT;
BEGIN
  IF tempno = MAX(INTEGER) THEN tempno := 0 ELSE INC(tempno) END;
  dirLength := NameLength(path);
  WHILE (dirLength > 0) & (path[dirLength - 1] # "/") DO DEC(dirLength) END;
  k := 0; name[0] := 0X;
  WHILE k < dirLength DO Put(name, k, path[k]) END;
  Append(name, k, ".tmp.");
  AppendReversedDigits(name, k, tempno);
  Put(name, k, ".");
  AppendReversedDigits(name, k, getpid());
  IF k >= LEN(name) THEN NameErr(name) END
END GetTempName;

(* Creates a file exclusively under the next free temporary name in the directory of path,
   which it leaves in name; the descriptor, or -1 with errno set. *)
PROCEDURE CreateTemp(VAR path, name: ARRAY OF CHAR): LONGINT;
  VAR fd: LONGINT; tries: INTEGER;
BEGIN
  tries := 0;
  REPEAT
    GetTempName(path, name);
    fd := createExclusive(name); INC(tries)
  UNTIL (fd >= 0) OR (Unix.errno() # EEXIST) OR (tries = MAX(INTEGER));
  RETURN fd
END CreateTemp;

(* The directory of anonymous files, with its "/": TMPDIR when it is set and short enough
   for a temporary name, else /tmp. *)
PROCEDURE ScratchDir(VAR dir: Path);
  VAR k: LONGINT;
BEGIN
  dir := ""; Args.GetEnv("TMPDIR", dir);
  k := NameLength(dir);
  IF (k = 0) OR (k + 1 + MaxTempTail > MaxPath) THEN dir := "/tmp/"
  ELSIF dir[k - 1] # "/" THEN dir[k] := "/"; dir[k + 1] := 0X
  END
END ScratchDir;

(* The next directory of the search path Kernel0.OBERON from pos; "" when the path is exhausted. *)
PROCEDURE ScanPath(VAR pos: INTEGER; VAR dir: ARRAY OF CHAR);
  VAR elem: ARRAY 2048 OF CHAR; home: ARRAY 1024 OF CHAR;
    ch: CHAR; k, i: LONGINT;
BEGIN
  WHILE (Kernel0.OBERON[pos] = " ") OR (Kernel0.OBERON[pos] = ":") DO INC(pos) END;
  k := 0; elem[0] := 0X;
  IF Kernel0.OBERON[pos] = "~" THEN
    INC(pos);
    home[0] := 0X; Args.GetEnv("HOME", home);
    Append(elem, k, home);
    ch := Kernel0.OBERON[pos];
    IF (ch # "/") & (ch # 0X) & (ch # ":") & (ch # " ") THEN
      i := k - 1;
      WHILE (i >= 0) & (elem[i] # "/") DO DEC(i) END;
      k := i + 1; elem[k] := 0X
    END
  END;
  WHILE (Kernel0.OBERON[pos] # 0X) & (Kernel0.OBERON[pos] # ":") DO
    Put(elem, k, Kernel0.OBERON[pos]); INC(pos)
  END;
  WHILE (k > 0) & (elem[k - 1] = " ") DO DEC(k) END;
  elem[k] := 0X;
  IF k > MaxPath THEN NameErr(elem) END;
  COPY(elem, dir)
END ScanPath;

(* Files *)

(* A file under a temporary name relative to the current directory, which ChangeDirectory must
   keep track of. *)
PROCEDURE InCurrentDir(f: File): BOOLEAN;
BEGIN
  RETURN f.tempFile & (f.dir = here()) & (f.workName[0] # "/")
END InCurrentDir;

(* f's temporary name no longer needs its directory descriptor; the last file to hold one closes it. *)
PROCEDURE LeaveDir(f: File);
  VAR dir: LONGINT; i: INTEGER; g: File;
BEGIN
  dir := f.dir; f.dir := here();
  IF dir # here() THEN
    FOR i := 0 TO NofDescs - 1 DO
      IF fileTab[i] # 0 THEN
        g := SYSTEM.VAL(File, fileTab[i]);
        IF g.dir = dir THEN RETURN END
      END
    END;
    close(dir)
  END
END LeaveDir;

PROCEDURE Finalize(obj: SYSTEM.PTR);
  VAR f: File;
BEGIN
  f := SYSTEM.VAL(File, obj);
  IF f.fd >= 0 THEN
    fileTab[f.fd] := 0; close(f.fd); f.fd := -1; DEC(Kernel0.nofiles);
    IF f.tempFile THEN removeIn(f.dir, f.workName); f.tempFile := FALSE END;
    LeaveDir(f)
  END
END Finalize;

PROCEDURE Enter(f: File; fd: LONGINT; VAR st: Unix.Status);
BEGIN
  fileTab[fd] := SYSTEM.VAL(LONGINT, f); INC(Kernel0.nofiles);
  registerFinalizer(f, Finalize);
  f.fd := fd; f.state := stateOpen; f.pos := 0;
  f.dev := st.dev; f.ino := st.ino; f.mtime := st.mtime; f.mtimeDue := FALSE
END Enter;

PROCEDURE GetStatus(f: File; VAR st: Unix.Status);
BEGIN
  IF Unix.Fstat(f.fd, st) # 0 THEN Err("file status not read", f, Unix.errno()) END
END GetStatus;

(* The module's own writes change the disk file's time, which is fetched after each of them so
   that CacheEntry sees only the changes of others. A file under its temporary name is this
   process's own: there Flush only notes that the time is due, and it is fetched when it is
   compared, when the file is closed or purged, which saves a status call per block. *)
PROCEDURE UpdateTime(f: File; VAR st: Unix.Status);
BEGIN
  GetStatus(f, st); f.mtime := st.mtime; f.mtimeDue := FALSE
END UpdateTime;

(* Makes sure that f exists on disk: a new file is created under a temporary name in the
   directory of its final name, an anonymous one in the scratch directory, unlinked at once. *)
PROCEDURE Create(f: File);
  VAR name, dir: Path;
    fd, errno: LONGINT; done: BOOLEAN; st: Unix.Status;
BEGIN
  IF f.fd = -1 THEN
    IF f.anonymous THEN ScratchDir(dir); fd := CreateTemp(dir, name)
    ELSE fd := CreateTemp(f.registerName, name)
    END;
    errno := Unix.errno();
    COPY(name, f.workName);
    done := fd >= 0;
    IF ~done & ((errno = ENFILE) OR (errno = EMFILE)) OR done & (fd >= NofDescs) THEN
      IF done THEN close(fd); removeFile(name) END;
      collect;
      fd := createExclusive(name); errno := Unix.errno(); done := fd >= 0
    END;
    IF ~done THEN
      IF errno = ENOENT THEN Err("no such directory", f, errno)
      ELSIF (errno = ENFILE) OR (errno = EMFILE) THEN Err("too many files open", f, errno)
      ELSE Err("file not created", f, errno)
      END
    ELSIF fd >= NofDescs THEN
      close(fd); removeFile(name); Err("too many files open", f, 0)
    ELSIF Unix.Fstat(fd, st) # 0 THEN
      errno := Unix.errno(); close(fd); removeFile(name); Err("file not created", f, errno)
    END;
    Enter(f, fd, st);
    IF f.anonymous THEN removeFile(name) ELSE f.tempFile := TRUE END
  END
END Create;

PROCEDURE New*(name: ARRAY OF CHAR): File;
  VAR f: File; i: INTEGER;
BEGIN
  CheckTerminated(name);
  IF NameLength(name) > MaxName THEN NameErr(name) END;
  NEW(f);
  f.workName := ""; COPY(name, f.registerName); f.tempFile := FALSE;
  f.anonymous := name = ""; f.dir := here();
  f.fd := -1; f.len := 0; f.pos := 0; f.swapper := -1; f.state := stateNew;
  FOR i := 0 TO NofBufs - 1 DO f.bufs[i] := NIL END;
  RETURN f
END New;

(* The file already open on that device and inode; its buffers are dropped when
   the disk file was changed since this module last looked. *)
PROCEDURE CacheEntry(dev, ino, mtime: LONGINT): File;
  VAR f: File; i, k: INTEGER; st: Unix.Status;
BEGIN
  FOR i := 0 TO NofDescs - 1 DO
    IF fileTab[i] # 0 THEN
      f := SYSTEM.VAL(File, fileTab[i]);
      IF (f.ino = ino) & (f.dev = dev) THEN
        IF f.mtimeDue THEN UpdateTime(f, st) END;
        IF f.mtime # mtime THEN
          FOR k := 0 TO NofBufs - 1 DO
            IF f.bufs[k] # NIL THEN f.bufs[k].org := -1; f.bufs[k] := NIL END
          END;
          f.swapper := -1;
          UpdateTime(f, st); f.len := st.size
        END;
        RETURN f
      END
    END
  END;
  RETURN NIL
END CacheEntry;

PROCEDURE Old*(name: ARRAY OF CHAR): File;
  VAR f: File; path, dir: ARRAY MaxPath + 1 OF CHAR; pos, i: INTEGER; fd, errno: LONGINT;
    done: BOOLEAN; st: Unix.Status;
BEGIN
  CheckTerminated(name);
  IF name[0] = 0X THEN RETURN NIL END;
  dir := "";
  IF HasDir(name) THEN
    IF NameLength(name) > MaxPath THEN NameErr(name) END;
    COPY(name, path)
  ELSE
    pos := 0; ScanPath(pos, dir);
    IF dir = "" THEN RETURN NIL END;
    MakeFileName(dir, name, path); ScanPath(pos, dir)
  END;
  LOOP
    fd := openReadWrite(path); errno := Unix.errno(); done := fd >= 0;
    IF ~done & ((errno = ENFILE) OR (errno = EMFILE)) OR done & (fd >= NofDescs) THEN
      IF done THEN close(fd) END;
      collect;
      fd := openReadWrite(path); errno := Unix.errno(); done := fd >= 0;
      IF ~done & ((errno = ENFILE) OR (errno = EMFILE)) THEN Err("too many files open", NIL, errno) END
    END;
    IF ~done & ((errno = EACCES) OR (errno = EROFS) OR (errno = EAGAIN)) THEN
      fd := openReadOnly(path); errno := Unix.errno(); done := fd >= 0
    END;
    IF done & (Unix.Fstat(fd, st) # 0) THEN
      errno := Unix.errno(); close(fd); done := FALSE
    END;
    IF ~done & (errno # ENOENT) THEN
      Console.String("warning Files0.Old "); Console.String(name);
      Console.String(" errno = "); Console.Int(errno, 0); Console.Ln
    END;
    IF done THEN
      f := CacheEntry(st.dev, st.ino, st.mtime);
      IF f # NIL THEN close(fd); RETURN f END;
      IF fd >= NofDescs THEN close(fd); Err("too many files open", NIL, 0) END;
      NEW(f);
      Enter(f, fd, st);
      f.len := st.size; f.swapper := -1;
      COPY(name, f.workName); f.registerName := ""; f.tempFile := FALSE;
      f.anonymous := FALSE; f.dir := here();
      FOR i := 0 TO NofBufs - 1 DO f.bufs[i] := NIL END;
      RETURN f
    ELSIF dir = "" THEN
      RETURN NIL
    ELSE
      MakeFileName(dir, name, path); ScanPath(pos, dir)
    END
  END
END Old;

(* Writes a changed buffer back to the disk. *)
PROCEDURE Flush(buf: Buffer);
  VAR f: File; k, n: LONGINT; st: Unix.Status;
BEGIN
  IF buf.chg THEN
    f := buf.f;
    Create(f);
    IF (f.pos # buf.org) & (seek(f.fd, buf.org) < 0) THEN Err("error in writing file", f, Unix.errno()) END;
    k := 0;
    WHILE k < buf.size DO
      n := write(f.fd, SYSTEM.ADR(buf.data[k]), buf.size - k);
      IF n < 0 THEN Err("error in writing file", f, Unix.errno())
      ELSIF n = 0 THEN Err("error in writing file", f, 0)
      END;
      INC(k, n)
    END;
    f.pos := buf.org + buf.size; buf.chg := FALSE;
    IF f.tempFile OR f.anonymous THEN f.mtimeDue := TRUE ELSE UpdateTime(f, st) END
  END
END Flush;

PROCEDURE Close*(f: File);
  VAR i: INTEGER; st: Unix.Status;
BEGIN
  IF (f.state # stateNew) OR (f.registerName # "") THEN
    Create(f);
    i := 0;
    WHILE (i < NofBufs) & (f.bufs[i] # NIL) DO Flush(f.bufs[i]); INC(i) END;
    IF fsync(f.fd) < 0 THEN Err("error in writing file", f, Unix.errno()) END;
    IF f.mtimeDue THEN UpdateTime(f, st) END
  END
END Close;

(* Copies what the descriptor src reads from its offset on to dst; FALSE with errno when a
   read or write fails. *)
PROCEDURE Transfer(src, dst: LONGINT; VAR errno: LONGINT): BOOLEAN;
  VAR n, k, w: LONGINT; block: ARRAY BufSize OF SYSTEM.BYTE;
BEGIN
  LOOP
    n := read(src, SYSTEM.ADR(block), BufSize);
    IF n = 0 THEN RETURN TRUE ELSIF n < 0 THEN errno := Unix.errno(); RETURN FALSE END;
    k := 0;
    WHILE k < n DO
      w := write(dst, SYSTEM.ADR(block[k]), n - k);
      IF w <= 0 THEN errno := Unix.errno(); RETURN FALSE END;
      INC(k, w)
    END
  END
END Transfer;

(* The working directory changed to another file system since f was created: its disk file is
   copied to a temporary name beside its final name, which then takes the place of the old one
   under the descriptor that f holds. *)
PROCEDURE MoveBeside(f: File);
  VAR name: Path; fd, errno: LONGINT; done: BOOLEAN; st: Unix.Status;
BEGIN
  fd := CreateTemp(f.registerName, name);
  IF fd < 0 THEN Err("cannot move file", f, Unix.errno()) END;
  IF seek(f.fd, 0) # 0 THEN done := FALSE; errno := Unix.errno() ELSE done := Transfer(f.fd, fd, errno) END;
  IF done & ((fsync(fd) # 0) OR (dup2(fd, f.fd) < 0) OR (Unix.Fstat(f.fd, st) # 0)) THEN
    done := FALSE; errno := Unix.errno()
  END;
  close(fd);
  IF ~done THEN removeFile(name); Err("cannot move file", f, errno) END;
  removeIn(f.dir, f.workName); LeaveDir(f); COPY(name, f.workName);
  f.pos := st.size; f.dev := st.dev; f.ino := st.ino; f.mtime := st.mtime; f.mtimeDue := FALSE
END MoveBeside;

PROCEDURE Register*(f: File);
  VAR errno: LONGINT; moved: BOOLEAN;
BEGIN
  Close(f);
  IF f.registerName # "" THEN
    moved := renameFrom(f.dir, f.workName, f.registerName) = 0;
    IF ~moved & (Unix.errno() = EXDEV) THEN
      MoveBeside(f); moved := renameFrom(f.dir, f.workName, f.registerName) = 0
    END;
    IF ~moved THEN
      errno := Unix.errno();
      ErrHead("file not registered"); Console.String(f.workName);
      Console.String(" to "); Console.String(f.registerName); ErrTail(errno)
    END;
    COPY(f.registerName, f.workName); f.registerName := ""; f.tempFile := FALSE; LeaveDir(f)
  END
END Register;

PROCEDURE Length*(f: File): LONGINT;
BEGIN
  RETURN f.len
END Length;

PROCEDURE GetDate*(f: File; VAR t, d: LONGINT);
  VAR st: Unix.Status; tm: Time;
BEGIN
  Create(f);
  GetStatus(f, st);
  tm := localtime(st.mtime);
  IF tm = NIL THEN Err("file status not read", f, 0) END;
  t := tm.sec + tm.min * 64 + tm.hour * 4096;
  d := tm.mday + (tm.mon + 1) * 32 + tm.year MOD 100 * 512
END GetDate;

PROCEDURE Purge*(f: File);
  VAR i: INTEGER; st: Unix.Status;
BEGIN
  FOR i := 0 TO NofBufs - 1 DO
    IF f.bufs[i] # NIL THEN f.bufs[i].org := -1; f.bufs[i] := NIL END
  END;
  IF f.fd # -1 THEN
    IF (truncate(f.fd) < 0) OR (seek(f.fd, 0) < 0) THEN Err("error in writing file", f, Unix.errno()) END
  END;
  f.pos := 0; f.len := 0; f.swapper := -1;
  IF f.fd # -1 THEN UpdateTime(f, st) END
END Purge;

PROCEDURE Delete*(name: ARRAY OF CHAR; VAR res: INTEGER);
BEGIN
  CheckTerminated(name);
  IF unlink(name) = 0 THEN res := 0 ELSE res := SHORT(Unix.errno()) END
END Delete;

(* Moves old onto new by copying, for names on different file systems: the copy is made under
   a temporary name beside new and renamed onto it once it is whole. *)
PROCEDURE Copy(VAR old, new: ARRAY OF CHAR; VAR res: INTEGER);
  VAR src, dst, errno: LONGINT; done: BOOLEAN; temp: Path;
BEGIN
  src := openReadOnly(old);
  IF src < 0 THEN res := 2; RETURN END;
  dst := CreateTemp(new, temp);
  IF dst < 0 THEN close(src); res := 3; RETURN END;
  done := Transfer(src, dst, errno);
  IF done & (fsync(dst) < 0) THEN done := FALSE; errno := Unix.errno() END;
  close(src); close(dst);
  IF done & (rename(temp, new) # 0) THEN done := FALSE; errno := Unix.errno() END;
  IF ~done THEN removeFile(temp); Err("cannot move file", NIL, errno) END;
  removeFile(old);
  res := 0
END Copy;

PROCEDURE Rename*(old, new: ARRAY OF CHAR; VAR res: INTEGER);
  VAR st: Unix.Status; errno: LONGINT;
BEGIN
  CheckTerminated(old); CheckTerminated(new);
  IF Unix.Stat(old, st) # 0 THEN res := 2
  ELSIF rename(old, new) = 0 THEN res := 0
  ELSE
    errno := Unix.errno(); res := SHORT(errno);
    IF errno = EXDEV THEN Copy(old, new, res) END
  END
END Rename;

(* The files under temporary names relative to the directory being left get a descriptor of it,
   so that Register and the finaliser still find them; without one the directory is not changed. *)
PROCEDURE ChangeDirectory*(path: ARRAY OF CHAR; VAR res: INTEGER);
  VAR dir: LONGINT; i: INTEGER; f: File; pending: BOOLEAN;
BEGIN
  CheckTerminated(path);
  pending := FALSE;
  FOR i := 0 TO NofDescs - 1 DO
    IF fileTab[i] # 0 THEN f := SYSTEM.VAL(File, fileTab[i]); IF InCurrentDir(f) THEN pending := TRUE END END
  END;
  dir := here();
  IF pending THEN dir := openDir(".") END;
  IF dir = -1 THEN res := -1
  ELSE
    res := SHORT(chdir(path));
    IF (res = 0) & pending THEN
      FOR i := 0 TO NofDescs - 1 DO
        IF fileTab[i] # 0 THEN f := SYSTEM.VAL(File, fileTab[i]); IF InCurrentDir(f) THEN f.dir := dir END END
      END
    ELSIF pending THEN
      close(dir)
    END
  END;
  IF ~getcwd(Kernel0.CWD) THEN Kernel0.CWD := "" END
END ChangeDirectory;

(* Riders *)

PROCEDURE Set*(VAR r: Rider; f: File; pos: LONGINT);
  VAR buf: Buffer; org, offset, k, n: LONGINT; i: INTEGER;
BEGIN
  IF f # NIL THEN
    IF pos > f.len THEN pos := f.len ELSIF pos < 0 THEN pos := 0 END;
    offset := pos MOD BufSize; org := pos - offset;
    i := 0;
    WHILE (i < NofBufs) & (f.bufs[i] # NIL) & (f.bufs[i].org # org) DO INC(i) END;
    IF i = NofBufs THEN
      f.swapper := (f.swapper + 1) MOD NofBufs;
      buf := f.bufs[f.swapper];
      Flush(buf)
    ELSIF f.bufs[i] = NIL THEN
      NEW(buf); buf.f := f; buf.chg := FALSE; buf.org := -1; buf.size := 0;
      f.bufs[i] := buf
    ELSE
      buf := f.bufs[i]
    END;
    IF buf.org # org THEN
      IF org = f.len THEN
        buf.size := 0
      ELSE
        Create(f);
        IF (f.pos # org) & (seek(f.fd, org) < 0) THEN Err("read from file not done", f, Unix.errno()) END;
        k := 0;
        REPEAT
          n := read(f.fd, SYSTEM.ADR(buf.data[k]), BufSize - k);
          IF n < 0 THEN Err("read from file not done", f, Unix.errno()) END;
          INC(k, n)
        UNTIL (n = 0) OR (k = BufSize);
        f.pos := org + k;
        (* The block holds what len gives it: a disk file cut short by someone else reads as zeros. *)
        n := f.len - org; IF n > BufSize THEN n := BufSize END;
        WHILE k < n DO buf.data[k] := 0X; INC(k) END;
        buf.size := n
      END;
      buf.org := org; buf.chg := FALSE
    END;
    r.buf := buf; r.org := org; r.offset := offset
  ELSE
    r.buf := NIL; r.org := 0; r.offset := 0
  END;
  r.eof := FALSE; r.res := 0
END Set;

PROCEDURE Pos*(VAR r: Rider): LONGINT;
BEGIN
  RETURN r.org + r.offset
END Pos;

PROCEDURE Base*(VAR r: Rider): File;
BEGIN
  RETURN r.buf.f
END Base;

PROCEDURE Read*(VAR r: Rider; VAR x: SYSTEM.BYTE);
  VAR buf: Buffer;
BEGIN
  buf := r.buf;
  IF r.org # buf.org THEN Set(r, buf.f, r.org + r.offset); buf := r.buf END;
  IF r.offset < buf.size THEN
    x := buf.data[r.offset]; INC(r.offset)
  ELSIF r.org + r.offset < buf.f.len THEN
    Set(r, buf.f, r.org + r.offset);
    x := r.buf.data[0]; r.offset := 1
  ELSE
    x := 0X; r.eof := TRUE
  END
END Read;

PROCEDURE ReadBytes*(VAR r: Rider; VAR x: ARRAY OF SYSTEM.BYTE; n: LONGINT);
  VAR xpos, rest: LONGINT;
BEGIN
  ASSERT(n <= LEN(x));
  xpos := 0;
  WHILE n > 0 DO
    IF (r.org # r.buf.org) OR (r.offset >= BufSize) THEN Set(r, r.buf.f, r.org + r.offset) END;
    rest := r.buf.size - r.offset;
    IF rest = 0 THEN r.res := n; r.eof := TRUE; RETURN END;
    IF n < rest THEN rest := n END;
    SYSTEM.MOVE(SYSTEM.ADR(r.buf.data[r.offset]), SYSTEM.ADR(x[xpos]), rest);
    INC(r.offset, rest); INC(xpos, rest); DEC(n, rest)
  END;
  r.res := 0; r.eof := FALSE
END ReadBytes;

PROCEDURE ReadByte*(VAR r: Rider; VAR x: ARRAY OF SYSTEM.BYTE);
BEGIN
  ReadBytes(r, x, 1)
END ReadByte;

PROCEDURE Write*(VAR r: Rider; x: SYSTEM.BYTE);
  VAR buf: Buffer;
BEGIN
  buf := r.buf;
  IF (r.org # buf.org) OR (r.offset >= BufSize) THEN Set(r, buf.f, r.org + r.offset); buf := r.buf END;
  IF r.offset = buf.size THEN
    IF buf.f.len = MAX(LONGINT) THEN Err("file too large", buf.f, 0) END;
    INC(buf.size); INC(buf.f.len)
  END;
  buf.data[r.offset] := x; buf.chg := TRUE;
  INC(r.offset); r.res := 0
END Write;

PROCEDURE WriteBytes*(VAR r: Rider; VAR x: ARRAY OF SYSTEM.BYTE; n: LONGINT);
  VAR xpos, rest: LONGINT; buf: Buffer;
BEGIN
  ASSERT(n <= LEN(x));
  IF n > MAX(LONGINT) - (r.org + r.offset) THEN Err("file too large", r.buf.f, 0) END;
  xpos := 0;
  WHILE n > 0 DO
    IF (r.org # r.buf.org) OR (r.offset >= BufSize) THEN Set(r, r.buf.f, r.org + r.offset) END;
    buf := r.buf;
    rest := BufSize - r.offset;
    IF n < rest THEN rest := n END;
    SYSTEM.MOVE(SYSTEM.ADR(x[xpos]), SYSTEM.ADR(buf.data[r.offset]), rest);
    INC(r.offset, rest); INC(xpos, rest); DEC(n, rest);
    IF r.offset > buf.size THEN INC(buf.f.len, r.offset - buf.size); buf.size := r.offset END;
    buf.chg := TRUE
  END;
  r.res := 0
END WriteBytes;

(* Stored values: little-endian on every host. *)

(* Copies the n bytes at src to dst, reversing them on a big-endian host. *)
PROCEDURE FlipBytes(src, dst, n: LONGINT);
  VAR i: LONGINT; b: CHAR;
BEGIN
  FOR i := 0 TO n - 1 DO
    SYSTEM.GET(src + i, b);
    IF Kernel0.littleEndian THEN SYSTEM.PUT(dst + i, b) ELSE SYSTEM.PUT(dst + n - 1 - i, b) END
  END
END FlipBytes;

(* Zero bytes, so that a reader at the end of the file delivers zeros for the bytes it did not get. *)
PROCEDURE Clear(VAR b: ARRAY OF CHAR);
  VAR i: LONGINT;
BEGIN
  FOR i := 0 TO LEN(b) - 1 DO b[i] := 0X END
END Clear;

PROCEDURE ReadBool*(VAR r: Rider; VAR x: BOOLEAN);
  VAR ch: CHAR;
BEGIN
  Read(r, ch); x := SYSTEM.VAL(BOOLEAN, ch)
END ReadBool;

PROCEDURE ReadInt*(VAR r: Rider; VAR x: INTEGER);
  VAR b: ARRAY 2 OF CHAR; v: LONGINT;
BEGIN
  Clear(b);
  ReadBytes(r, b, 2);
  v := ORD(b[0]) + ORD(b[1]) * 256;
  IF v > MAX(INTEGER) THEN v := v - 65536 END;
  x := SHORT(v)
END ReadInt;

PROCEDURE ReadLInt*(VAR r: Rider; VAR x: LONGINT);
  VAR b: ARRAY 4 OF CHAR; high: LONGINT;
BEGIN
  Clear(b);
  ReadBytes(r, b, 4);
  high := ORD(b[3]);
  IF high > 127 THEN high := high - 256 END;
  x := ((high * 256 + ORD(b[2])) * 256 + ORD(b[1])) * 256 + ORD(b[0])
END ReadLInt;

PROCEDURE ReadSet*(VAR r: Rider; VAR x: SET);
  VAR l: LONGINT;
BEGIN
  ReadLInt(r, l); x := SYSTEM.VAL(SET, l)
END ReadSet;

PROCEDURE ReadReal*(VAR r: Rider; VAR x: REAL);
  VAR b: ARRAY 4 OF CHAR;
BEGIN
  Clear(b); ReadBytes(r, b, 4); FlipBytes(SYSTEM.ADR(b), SYSTEM.ADR(x), 4)
END ReadReal;

PROCEDURE ReadLReal*(VAR r: Rider; VAR x: LONGREAL);
  VAR b: ARRAY 8 OF CHAR;
BEGIN
  Clear(b); ReadBytes(r, b, 8); FlipBytes(SYSTEM.ADR(b), SYSTEM.ADR(x), 8)
END ReadLReal;

(* Consumes the bytes up to and including 0X; keeps what fits and terminates x. *)
PROCEDURE ReadString*(VAR r: Rider; VAR x: ARRAY OF CHAR);
  VAR i: LONGINT; ch: CHAR;
BEGIN
  i := 0;
  Read(r, ch);
  WHILE ch # 0X DO
    IF i < LEN(x) - 1 THEN x[i] := ch; INC(i) END;
    Read(r, ch)
  END;
  x[i] := 0X
END ReadString;

(* Signed LEB128 of at most five bytes; a fifth byte that announces a sixth is
   a read failure: x := 0 and eof. *)
PROCEDURE ReadNum*(VAR r: Rider; VAR x: LONGINT);
  VAR n, s, last: LONGINT; ch: CHAR;
BEGIN
  s := 0; n := 0;
  Read(r, ch);
  WHILE (ch >= 80X) & (s < 28) DO
    n := n + ASH(ORD(ch) - 128, s); INC(s, 7);
    Read(r, ch)
  END;
  IF ch >= 80X THEN
    x := 0; r.eof := TRUE
  ELSE
    last := ORD(ch) MOD 64 - ORD(ch) DIV 64 * 64;
    x := n + SYSTEM.LSH(last, s)
  END
END ReadNum;

PROCEDURE WriteBool*(VAR r: Rider; x: BOOLEAN);
BEGIN
  Write(r, SYSTEM.VAL(CHAR, x))
END WriteBool;

PROCEDURE WriteInt*(VAR r: Rider; x: INTEGER);
  VAR b: ARRAY 2 OF CHAR;
BEGIN
  b[0] := CHR(x MOD 256); b[1] := CHR(x DIV 256 MOD 256);
  WriteBytes(r, b, 2)
END WriteInt;

PROCEDURE WriteLInt*(VAR r: Rider; x: LONGINT);
  VAR b: ARRAY 4 OF CHAR; i: INTEGER;
BEGIN
  FOR i := 0 TO 3 DO b[i] := CHR(x MOD 256); x := x DIV 256 END;
  WriteBytes(r, b, 4)
END WriteLInt;

PROCEDURE WriteSet*(VAR r: Rider; x: SET);
BEGIN
  WriteLInt(r, SYSTEM.VAL(LONGINT, x))
END WriteSet;

PROCEDURE WriteReal*(VAR r: Rider; x: REAL);
  VAR b: ARRAY 4 OF CHAR;
BEGIN
  FlipBytes(SYSTEM.ADR(x), SYSTEM.ADR(b), 4); WriteBytes(r, b, 4)
END WriteReal;

PROCEDURE WriteLReal*(VAR r: Rider; x: LONGREAL);
  VAR b: ARRAY 8 OF CHAR;
BEGIN
  FlipBytes(SYSTEM.ADR(x), SYSTEM.ADR(b), 8); WriteBytes(r, b, 8)
END WriteLReal;

(* The characters before the first 0X and a 0X; an array without 0X is written whole. *)
PROCEDURE WriteString*(VAR r: Rider; x: ARRAY OF CHAR);
  VAR i: LONGINT;
BEGIN
  i := NameLength(x);
  IF i < LEN(x) THEN WriteBytes(r, x, i + 1) ELSE WriteBytes(r, x, i); Write(r, 0X) END
END WriteString;

PROCEDURE WriteNum*(VAR r: Rider; x: LONGINT);
BEGIN
  WHILE (x < -64) OR (x > 63) DO Write(r, CHR(x MOD 128 + 128)); x := x DIV 128 END;
  Write(r, CHR(x MOD 128))
END WriteNum;

PROCEDURE Init;
  VAR i: INTEGER;
BEGIN
  FOR i := 0 TO NofDescs - 1 DO fileTab[i] := 0 END;
  tempno := -1;
  Kernel0.nofiles := 0
END Init;

BEGIN
  Init
END Files0.
