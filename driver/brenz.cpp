// brenz: the translator's entry point, the loop over the source files named
// on the command line, and the handler that turns every fatal stop into an
// exit status.
#include "Args.h"
#include "Console.h"
#include "Files0.h"
#include "HXB.h"
#include "HXC.h"
#include "HXM.h"
#include "HXP.h"
#include "HXT.h"
#include "HXV.h"
#include "Kernel0.h"
#include "extTools.h"
#include "vt100.h"

#include <csignal>
#include <cstdlib>
#include <string>

namespace brenz {

// Takes the named source files one at a time through parsing, export, C generation and the
// external C compiler. Translate drives the loop and Module handles one file; both work on state
// held in HXM, where noerr decides whether the next stage may run. A failed stage leaves through
// Kernel0::Exit, so later files are not started. Signals end the run in Trap instead.
std::string mname;

namespace {

void Green(const std::string &s) {
  if (!HXM::notColorOutput) {
    vt100::SetAttr("32m");
  }
  HXM::LogWStr(s);
  if (!HXM::notColorOutput) {
    vt100::SetAttr("0m");
  }
}

// A main program exports nothing, so its new symbol file is dropped, except for the module SYSTEM.
// Otherwise the file is registered only if Export reported it as new or extended.
void LogOutcome(bool ext, bool newSym) {
  if ((HXM::mainProg || HXM::mainLinkStat) && HXM::modName != "SYSTEM") {
    HXM::DeleteNewSym();
    Green("  main program");
  } else if (newSym) {
    Green("  new symbol file");
    HXM::RegisterNewSym();
  } else if (ext) {
    HXM::LogWStr("  extended symbol file");
    HXM::RegisterNewSym();
  }
}

// A name is never cut and then used.
void RefuseLongName() {
  if (HXM::stop || HXM::S >= Args::argc) {
    return;
  }
  const std::string name = Args::Get(HXM::S);
  if (name.size() > HXM::SourceNameLen) {
    HXM::LogWStr(name);
    HXM::LogWStr(" not translated: name longer than 255 characters");
    HXM::LogWLn();
    Kernel0::Exit(Kernel0::ExitStatusErrors);
  }
}

} // namespace

void Module(bool &done) {
  bool ext = false, newSym = false;
  HXT::Node p = nullptr;
  HXV::Init();
  HXP::Module(p, HXM::opt);
  if (HXM::noerr) {
    HXV::AdrAndSize(HXT::topScope);
    HXT::Export(ext, newSym);
    // Export can report errors too, so noerr is tested again before the output files are opened.
    if (HXM::noerr) {
      HXM::OpenFiles(HXC::Str(HXT::SelfName.data()));
      HXC::Init();
      HXV::Module(p);
      if (HXM::noerr) {
        LogOutcome(ext, newSym);
      } else {
        HXM::DeleteNewSym();
      }
    }
  }
  // The closing steps run after success and failure alike, so that the next file starts from
  // closed files and scopes.
  HXM::CloseFiles();
  HXT::Close();
  HXM::LogNotShown();
  HXM::LogWLn();
  done = HXM::noerr;
}

void Translate() {
  std::string modulesobj;
  HXM::OpenPar();
  HXT::SetPredeclaredSizes();
  for (;;) {
    RefuseLongName();
    const HXM::INTEGER next = HXM::S;
    bool done = false;
    HXM::Init(done, mname);
    if (!done) {
      // When Init fails and HXM::S has not moved, the loop ends normally; a moved one ends the run
      // with the error status.
      if (HXM::S != next) { // not found or empty
        Kernel0::Exit(Kernel0::ExitStatusErrors);
      }
      return;
    }
    HXM::InitOptions();
    Module(done);
    if (!done) {
      Kernel0::Exit(Kernel0::ExitStatusErrors);
    }
    if (HXM::dontAsm) {
      continue;
    }
    if (!extTools::Assemble(HXM::modName)) {
      Kernel0::Exit(Kernel0::ExitStatusErrors);
    }
    const bool mainModule = HXM::mainProg || HXM::mainLinkStat;
    if (!mainModule) {
      // Objects collect in command-line order for a main module named later: after A and B the
      // string is " A.o  B.o ". Modules skipped by dontAsm are not added.
      modulesobj += " " + HXM::modName + ".o ";
    }
    if (!HXM::dontLink && mainModule &&
        !extTools::LinkMain(HXM::modName, HXM::mainLinkStat, modulesobj)) {
      Kernel0::Exit(Kernel0::ExitStatusErrors);
    }
  }
}

// SIGINT, SIGQUIT and SIGILL, which every halt sends, end the run here.
void Trap(int) {
  Files0::DropUnregistered();
  Console::Flush();
  // _Exit runs no atexit handlers or static destructors, so the two calls above must do the
  // cleanup that is wanted.
  std::_Exit(Kernel0::ExitStatusTrap);
}

} // namespace brenz

int main(int argc, char **argv) {
  Args::Init(argc, argv);
  extTools::Init();
  std::signal(SIGINT, brenz::Trap);
  std::signal(SIGQUIT, brenz::Trap);
  std::signal(SIGILL, brenz::Trap);
  // Both hooks must be set before Translate, because the front end reaches the back end's size
  // computation through them.
  HXB::typSize = HXV::TypSize;
  HXT::typSize = HXV::TypSize;
  brenz::Translate();
  Kernel0::Exit(Kernel0::ExitStatusOk);
}
