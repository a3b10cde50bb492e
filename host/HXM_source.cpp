// HXM: source input, positions, and errors and warnings shown with their source line.
#include "HXM.h"

#include "Args.h"
#include "Texts0.h"
#include "errors.h"
#include "vt100.h"

#include <algorithm>
#include <vector>

namespace HXM {

// Opens the source of a module, hands it out character by character and shows errors and warnings
// under the line they belong to. Init loads the text and resets the state of the module, Get
// advances curpos, and err passes errpos to Mark, which decides whether a message is shown. A
// position is a text position or, with useLineNo, line * 256 + column, and both the counting and
// the display depend on which of the two is in force.
bool noerr = false;
LONGINT curpos = 0, errpos = 0, lasterrpos = 0;
INTEGER level = 0;
std::string objname;

namespace {

constexpr CHAR CR = 0x0D;
constexpr std::size_t lineBufLen = 1022;

Texts0::Text source;
Texts0::Reader inR;
bool haveSource = false;
LONGINT shown = 0, notShown = 0;

// Counts a message that is about to be shown; FALSE when it is one too many.
bool Show() {
  if (shown == MaxShown) {
    ++notShown;
    return false;
  }
  ++shown;
  return true;
}

// A line of the source as the reader counts them: the positions [start, end)
// hold its characters, a line end follows at end.
struct Line {
  LONGINT start, end;
  std::string chars; // the first lineBufLen, control characters as blanks
};
// Filled by Lines when first needed and cleared by Init. Once filled it has at least one entry,
// since the end of the text closes a line too, so empty means not yet built.
std::vector<Line> lines;

// Rounds down, so that a column is 0 to 255 even for a negative position: -2 gives line -1, column
// 254.
LONGINT FloorDiv(LONGINT a, LONGINT b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }
LONGINT FloorMod(LONGINT a, LONGINT b) { return a - FloorDiv(a, b) * b; }

void Colour(const char *attr) {
  if (!notColorOutput) {
    vt100::SetAttr(attr);
  }
}

const std::vector<Line> &Lines() {
  if (!lines.empty()) {
    return lines;
  }
  // A reader of its own, so that showing a message does not move inR.
  Texts0::Reader R;
  Texts0::OpenReader(R, source, 0);
  Line cur{0, 0, ""};
  for (;;) {
    LONGINT p = Texts0::Pos(R);
    CHAR ch;
    Texts0::Read(R, ch);
    if (R.eot || ch == CR) {
      cur.end = p;
      lines.push_back(cur);
      if (R.eot) {
        return lines;
      }
      cur = Line{Texts0::Pos(R), 0, ""};
    } else if (cur.chars.size() < lineBufLen) {
      cur.chars += static_cast<char>(ch < 0x20 ? ' ' : ch);
    }
  }
}

// Index of the line that holds position c (or the line end after it).
std::size_t LineOf(LONGINT c) {
  const std::vector<Line> &ls = Lines();
  // Finds the first line that starts after c and steps back one: with starts 0, 3 and 8, position
  // 5 gives index 1.
  auto after = std::upper_bound(ls.begin(), ls.end(), c,
                                [](LONGINT p, const Line &l) { return p < l.start; });
  return after == ls.begin() ? 0 : static_cast<std::size_t>(after - ls.begin() - 1);
}

const char *BuiltInText(INTEGER n) {
  switch (n) {
  case 249:
    return " is not consistently imported, recompile imports";
  case 250:
    return " is no longer visible, compile with option s";
  case 251:
    return " is redefined (private part only), compile with option s";
  case 252:
    return " is redefined, compile with option s";
  default:
    return " is new, compile with option e";
  }
}

} // namespace

void Init(bool &done, std::string &mname) {
  done = false;
  curpos = 0;
  // done stays false when OpenPar has stopped the run or no argument is left.
  if (stop || S >= Args::argc) {
    return;
  }
  std::string name = Args::Get(S);
  Texts0::Open(source, name);
  lines.clear();
  LogWStr(name);
  mname = name;
  // An empty source counts as not found.
  haveSource = source.len != 0;
  if (!haveSource) {
    LogWStr(" not found");
    LogWLn();
  } else {
    Texts0::OpenReader(inR, source, 0);
    LogWStr("  translating");
    done = true;
  }
  // Moves on even if the source was not found, so the next call does not try the same name again.
  S++;
  level = 0;
  shown = 0;
  notShown = 0;
  noerr = true;
  errpos = curpos;
  // Mark drops errors from lasterrpos to lasterrpos + 9; starting 10 back lets an error at
  // position 0 through.
  lasterrpos = curpos - 10;
}

void Get(CHAR &ch) {
  Texts0::Read(inR, ch);
  if (useLineNo) {
    if (ch == CR) {
      curpos = (FloorDiv(curpos, 256) + 1) * 256;
    } else if (FloorMod(curpos, 256) != 255) {
      curpos++;
    }
  } else if (ch == CR) {
    curpos = Texts0::Pos(inR);
  } else {
    curpos++;
  }
  // The character delivered at the end of the text is left as it is.
  if (ch <= 0x08 && !inR.eot) {
    ch = ' ';
  }
}

void ShowLine(LONGINT pos) {
  if (!haveSource) {
    return;
  }
  LONGINT c = pos > 0 ? pos - 1 : 0;
  std::size_t l = LineOf(c);
  // Moves back from a line end, over empty lines, to the last character before it. For a line from
  // 10 to 15, pos 16 gives c = 15, then 14, and the caret stands under the fifth character.
  while (c > 0 && c >= lines[l].end) {
    c = std::max(lines[l].end > lines[l].start ? lines[l].end - 1 : lines[l].start - 1, LONGINT{0});
    l = LineOf(c);
  }
  // beyond the part of a long line that is shown, the caret stands just after it
  const LONGINT delta =
      std::min(std::max(c - lines[l].start, LONGINT{1}), static_cast<LONGINT>(lineBufLen));
  LogWLn();
  LogWLn();
  LogWStr("  " + lines[l].chars);
  LogWLn();
  LogWStr("  " + std::string(delta, ' '));
  Colour("32m");
  LogW('^');
  Colour("0m");
}

void ShowLineErr(LONGINT linenum, LONGINT posnum) {
  if (!haveSource) {
    return;
  }
  const std::vector<Line> &ls = Lines();
  LONGINT count = static_cast<LONGINT>(ls.size());
  LogWLn();
  // linenum counts from 1; a number past the end shows the last line, and 0 or less an empty one.
  LogWStr("  " + (linenum <= 0 ? std::string() : ls[std::min(linenum, count) - 1].chars));
  LogWLn();
  LogWStr(std::string(std::max(posnum - 1, LONGINT{0}), ' ') + "  ");
  Colour("32m");
  LogW('^');
  LogWLn();
  Colour("0m");
}

void LogErrMsg(INTEGER n) {
  // The sign only tells warnings from errors: -306 is shown as warning 306.
  int k = n;
  if (k >= 0) {
    Colour("31m");
    LogWStr("  err ");
  } else {
    Colour("35m");
    LogWStr("  warning ");
    k = -k;
  }
  Colour("0m");
  LogWNum(k, 0);
  LogWStr("  ");
  LogWStr(errors::Text(k));
}

void Mark(INTEGER n, LONGINT pos) {
  if (pos == -1) {
    pos = 0;
  }
  LONGINT line = FloorDiv(pos, 256), column = FloorMod(pos, 256);
  if (n >= 0) {
    // Set before the test below, so an error that is not shown still keeps CloseFiles from
    // registering the output.
    noerr = false;
    // An error close to the last one shown is dropped without being counted in notShown, because
    // Show is not reached.
    if ((lasterrpos <= pos && pos <= lasterrpos + 9) || !Show()) {
      return;
    }
    lasterrpos = pos;
    if (!useLineNo) {
      ShowLine(pos);
    }
    LogWLn();
    LogWStr("  ");
    if (n <= 248) {
      if (!useLineNo) {
        LogWStr("  pos");
        LogWNum(pos, 6);
      } else {
        ShowLineErr(line, column);
        LogWStr("  line ");
        LogWNum(line, 0);
        LogWStr("  pos ");
        LogWNum(column, 0);
      }
      LogErrMsg(n);
    } else {
      LogWStr(objname);
      LogWStr(BuiltInText(n));
    }
  } else if (Show()) {
    if (!useLineNo) {
      if (pos >= 0) {
        ShowLine(pos);
        LogWLn();
        LogWStr("  pos");
        LogWNum(pos, 6);
      }
    } else {
      ShowLineErr(line, column);
      if (pos >= 0) {
        LogWLn();
        LogWStr("  line ");
        LogWNum(line, 0);
        LogWStr("  pos ");
        LogWNum(column, 0);
      }
    }
    LogErrMsg(n);
    if (pos < 0) {
      LogWLn();
    }
  }
}

void LogNotShown() {
  if (notShown > 0) {
    LogWLn();
    LogWStr("  ");
    LogWNum(notShown, 0);
    LogWStr(" further errors and warnings not shown");
  }
}

void err(INTEGER n) {
  // Column 255 is where Get stops counting; such an error goes out as column 0 of the next line,
  // 511 as 512.
  if (useLineNo && FloorMod(errpos, 256) == 255) {
    Mark(n, errpos + 1);
  } else {
    Mark(n, errpos);
  }
}

} // namespace HXM
