// The replay tool's engine (options, pad script, dumps, traces, hashes).
#include "replay.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/headless.h"
#include "shell/pass_hook.h"
#include "shell/session.h"
#include "shell/settings.h"

namespace {

constexpr int KEY_ESCAPE = 1;

const char* const USAGE =
    "usage: velmora-replay [options]\n"
    "  --frames N                 run N main-loop passes (default: the last pass any option names)\n"
    "  --input FILE               pad script: lines 'FRAME PAD1 PAD2' or 'FRAME esc', '#' comments;\n"
    "                             a pad is '-' or inputs joined by '+' from up down left right b1..b10\n"
    "  --settings FILE            settings picture (default: t0.bmp)\n"
    "  --shot N:FILE.png          picture drawn in pass N (repeatable)\n"
    "  --dump N:EXPR[,EXPR...]    values after pass N's scene update (repeatable)\n"
    "  --trace EXPR[,EXPR...]     every change, as seen after each scene update\n"
    "  --set N:EXPR=VALUE         write a global just before pass N's scene update (repeatable)\n"
    "  --hash N                   hash of every game global after pass N (repeatable)\n"
    "  --audio FILE.wav           the whole mix\n"
    "Passes are numbered from 1.\n";

// Empty parts are kept: "a,,b" gives three parts and an empty text gives one empty part, so a
// stray separator reaches the caller's own checks.
std::vector<std::string> Split(const std::string& text, char sep) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    std::size_t at = text.find(sep, start);
    parts.push_back(text.substr(start, at - start));
    if (at == std::string::npos) break;
    start = at + 1;
  }
  return parts;
}

bool ParseWhole(const std::string& text, long long lo, long long hi, long long* value) {
  if (text.empty()) return false;
  // strtoll sets errno on overflow but does not clear it on success, so an old error would
  // otherwise reject a good number.
  errno = 0;
  char* end = nullptr;
  long long v = std::strtoll(text.c_str(), &end, 10);
  if (errno != 0 || *end != '\0' || v < lo || v > hi) return false;
  *value = v;
  return true;
}

bool ParsePass(const std::string& text, int* pass) {
  long long v = 0;
  if (!ParseWhole(text, 1, INT_MAX, &v)) return false;
  *pass = static_cast<int>(v);
  return true;
}

// Checks the text against the type of the global before the run starts, because OnPass ignores
// what SetGlobal reports. A byte takes 0 to 255, a double whatever strtod reads to the end, and
// other types the range of int.
bool ValidValue(const GlobalRef& ref, const std::string& text) {
  if (ref.info->type == GlobalType::Double) {
    if (text.empty()) return false;
    char* end = nullptr;
    std::strtod(text.c_str(), &end);
    return *end == '\0';
  }
  long long v = 0;
  if (ref.info->type == GlobalType::Byte) return ParseWhole(text, 0, 255, &v);
  return ParseWhole(text, INT_MIN, INT_MAX, &v);
}

// Appends a name and its ref together, so the same index fits both lists. A repeated --trace
// therefore adds to the earlier one. On failure the entries before the bad name stay in the lists.
bool ResolveList(const std::string& list, std::vector<std::string>* names, std::vector<GlobalRef>* refs,
                 std::string* error) {
  for (const std::string& name : Split(list, ',')) {
    GlobalRef ref;
    std::string why;
    if (!ResolveGlobal(name, &ref, &why)) {
      *error = why;
      return false;
    }
    names->push_back(name);
    refs->push_back(ref);
  }
  return true;
}

// "N:REST" -> pass N and REST.
bool SplitPass(const std::string& option, const std::string& text, int* pass, std::string* rest,
               std::string* error) {
  // Only the first colon splits, so "3:a:b.png" gives pass 3 and "a:b.png". An empty rest is
  // refused.
  std::size_t colon = text.find(':');
  if (colon == std::string::npos || !ParsePass(text.substr(0, colon), pass) || colon + 1 == text.size()) {
    *error = option + " wants N:..., with N a pass number from 1, not '" + text + "'";
    return false;
  }
  *rest = text.substr(colon + 1);
  return true;
}

// Returns 0 for an unknown input, which ParsePad takes as an error. The buttons follow the four
// directions: b1 is 0x10 and b10 is 0x10 << 9 = 0x2000.
int PadBit(const std::string& input) {
  if (input == "down") return 0x1;
  if (input == "left") return 0x2;
  if (input == "right") return 0x4;
  if (input == "up") return 0x8;
  if (input.size() >= 2 && input[0] == 'b') {
    long long b = 0;
    // The test for '0' refuses spellings such as "b01", which ParseWhole alone would read as 1.
    if (input[1] != '0' && ParseWhole(input.substr(1), 1, 10, &b)) return 0x10 << (b - 1);
  }
  return 0;
}

// Joins the bits of all inputs, so "up+b1" gives 0x8 | 0x10 = 0x18, and naming an input twice
// changes nothing.
bool ParsePad(const std::string& text, int* mask) {
  *mask = 0;
  if (text == "-") return true;
  for (const std::string& input : Split(text, '+')) {
    int bit = PadBit(input);
    if (bit == 0) return false;
    *mask |= bit;
  }
  return true;
}

// The state of one run, for the pass hook.
struct ReplayRun {
  const ReplayOptions* options = nullptr;
  std::FILE* out = nullptr;
  std::FILE* err = nullptr;
  int lastPass = 1;
  int pass = 0;
  // False from PASS_BEGIN until PASS_END. If it is still false when RunGame returns, the program
  // stopped inside a pass and RunReplay prints that pass's hashes itself.
  bool passEnded = false;
  // Index of the first script line not yet applied; it only moves forward.
  std::size_t scriptNext = 0;
  // The last seen text of each traced expression, at the same index as in traceRefs.
  std::vector<std::string> traceOld;
  bool failed = false;
};

// The hook receives only an int, so OnPass finds its run here. RunReplay sets it before installing
// the hook and clears it after RunGame.
ReplayRun* activeRun = nullptr;

void PrintHashes(ReplayRun& run) {
  for (int n : run.options->hashes) {
    if (n == run.pass) {
      std::fprintf(run.out, "%d %016llx\n", n, static_cast<unsigned long long>(HashGlobals()));
    }
  }
}

// A script line is a state that holds until the next one. With lines for passes 5 and 9, passes 5
// to 8 keep the first line's pads and pass 9 switches over. Both pads and Escape are set together
// from the same line.
void ApplyScript(ReplayRun& run) {
  const std::vector<PadScriptLine>& script = run.options->script;
  bool changed = false;
  while (run.scriptNext < script.size() && script[run.scriptNext].frame <= run.pass) {
    ++run.scriptNext;
    changed = true;
  }
  if (!changed) return;
  const PadScriptLine& line = script[run.scriptNext - 1];
  HeadlessSetPad(1, line.pad1);
  HeadlessSetPad(2, line.pad2);
  HeadlessSetKey(KEY_ESCAPE, line.escape);
}

// Runs the options of a pass at its fixed points: input at the start, writes before the scene
// update, dumps and traces after it, pictures after drawing, hashes at the end. The pass number is
// advanced only at PASS_BEGIN, and every other point compares against it.
void OnPass(int point) {
  ReplayRun& run = *activeRun;
  const ReplayOptions& o = *run.options;
  switch (point) {
    case PASS_BEGIN: {
      run.pass += 1;
      run.passEnded = false;
      ApplyScript(run);
      if (run.pass == 1) {
        // The baseline is taken once, before the --set writes and scene update of pass 1, so that
        // changes made in that pass are already reported.
        for (const GlobalRef& ref : o.traceRefs) run.traceOld.push_back(FormatGlobal(ref));
      }
      bool shot = std::any_of(o.shots.begin(), o.shots.end(), [&](const ReplayShot& s) { return s.pass == run.pass; });
      // RunReplay starts with rendering off, so it must be switched on here, before the pass
      // draws, for a picture to be saved later in the pass.
      if (shot) HeadlessSetRender(true);
      break;
    }
    case PASS_BEFORE_SCENE:
      for (const ReplaySet& s : o.sets) {
        // Writes go in command-line order, so the last one wins when two name the same global and
        // pass.
        if (s.pass == run.pass) SetGlobal(s.ref, s.value, nullptr);
      }
      break;
    case PASS_AFTER_SCENE:
      for (const ReplayDump& d : o.dumps) {
        if (d.pass != run.pass) continue;
        std::fprintf(run.out, "%d", run.pass);
        for (std::size_t i = 0; i < d.refs.size(); ++i) {
          std::fprintf(run.out, " %s=%s", d.names[i].c_str(), FormatGlobal(d.refs[i]).c_str());
        }
        std::fputc('\n', run.out);
      }
      for (std::size_t i = 0; i < o.traceRefs.size(); ++i) {
        std::string now = FormatGlobal(o.traceRefs[i]);
        if (now != run.traceOld[i]) {
          std::fprintf(run.out, "%d %s %s->%s\n", run.pass, o.traceNames[i].c_str(), run.traceOld[i].c_str(),
                       now.c_str());
          // Each value is compared with the one seen in the previous pass, not with the baseline,
          // so a change from 1 to 2 and back prints two lines.
          run.traceOld[i] = now;
        }
      }
      break;
    case PASS_AFTER_DRAW: {
      bool shot = false;
      for (const ReplayShot& s : o.shots) {
        if (s.pass != run.pass) continue;
        shot = true;
        if (!HeadlessSavePng(s.path)) {
          std::fprintf(run.err, "velmora-replay: cannot write %s\n", s.path.c_str());
          // A picture that cannot be written does not stop the run; it only makes RunReplay return
          // 1 at the end.
          run.failed = true;
        }
      }
      // Switched off only after the loop, so that several files asked for in one pass are all
      // saved first.
      if (shot) HeadlessSetRender(false);
      break;
    }
    case PASS_END:
      PrintHashes(run);
      run.passEnded = true;
      // This only requests the end, and a pass beyond the last one asks again.
      if (run.pass >= run.lastPass) HeadlessRequestQuit();
      break;
    default:
      break;
  }
}

}  // namespace

// Pass numbers must rise strictly from line to line. ApplyScript needs this to walk the script
// with one index, and RunReplay to take the last line as the latest pass.
bool ParsePadScript(std::istream& in, const std::string& source, std::vector<PadScriptLine>* lines,
                    std::string* error) {
  std::string text;
  int lineNumber = 0;
  int lastFrame = 0;
  while (std::getline(in, text)) {
    ++lineNumber;
    std::size_t hash = text.find('#');
    // Cutting the comment before the split lets one follow the inputs on the same line. A line
    // left empty is skipped but still counted for error messages.
    if (hash != std::string::npos) text.resize(hash);
    std::istringstream words(text);
    std::vector<std::string> fields;
    for (std::string w; words >> w;) fields.push_back(w);
    if (fields.empty()) continue;
    auto fail = [&](const std::string& why) {
      *error = source + ":" + std::to_string(lineNumber) + ": " + why;
      return false;
    };
    PadScriptLine line;
    if (!ParsePass(fields[0], &line.frame)) return fail("'" + fields[0] + "' is not a pass number from 1");
    if (line.frame <= lastFrame) return fail("pass " + fields[0] + " does not follow pass " + std::to_string(lastFrame));
    if (fields.size() == 2 && fields[1] == "esc") {
      line.escape = true;
    } else if (fields.size() == 3) {
      if (!ParsePad(fields[1], &line.pad1)) return fail("bad pad 1 inputs '" + fields[1] + "'");
      if (!ParsePad(fields[2], &line.pad2)) return fail("bad pad 2 inputs '" + fields[2] + "'");
    } else {
      return fail("want 'FRAME PAD1 PAD2' or 'FRAME esc'");
    }
    lastFrame = line.frame;
    lines->push_back(line);
  }
  return true;
}

bool ParseReplayArgs(const std::vector<std::string>& args, ReplayOptions* options, std::string* error) {
  ReplayOptions& o = *options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string option = args[i];
    std::string value;
    // Only the first '=' separates option and value, so "--set=3:x=5" becomes "--set" and "3:x=5".
    std::size_t eq = option.find('=');
    if (option.rfind("--", 0) == 0 && eq != std::string::npos) {
      value = option.substr(eq + 1);
      option.resize(eq);
    } else if (i + 1 < args.size()) {
      value = args[i + 1];
      // Only an option consumes the next argument. A bare word falls through to the unknown option
      // error below.
      if (option.rfind("--", 0) == 0) ++i;
    } else if (option.rfind("--", 0) == 0) {
      *error = option + " wants a value";
      return false;
    }
    if (option == "--frames") {
      if (!ParsePass(value, &o.frames)) {
        *error = "--frames wants a number of passes from 1, not '" + value + "'";
        return false;
      }
    } else if (option == "--input") {
      std::ifstream in(value);
      if (!in) {
        *error = "cannot read pad script " + value;
        return false;
      }
      // A second --input replaces the first script, since joining two could break the rising order
      // of passes.
      o.script.clear();
      if (!ParsePadScript(in, value, &o.script, error)) return false;
    } else if (option == "--settings") {
      // Opened only to report an unreadable file now; the path is what is kept for the run.
      if (!std::ifstream(value)) {
        *error = "cannot read settings picture " + value;
        return false;
      }
      o.settingsPath = value;
    } else if (option == "--shot") {
      ReplayShot shot;
      if (!SplitPass(option, value, &shot.pass, &shot.path, error)) return false;
      o.shots.push_back(shot);
    } else if (option == "--dump") {
      ReplayDump dump;
      std::string list;
      if (!SplitPass(option, value, &dump.pass, &list, error)) return false;
      if (!ResolveList(list, &dump.names, &dump.refs, error)) return false;
      o.dumps.push_back(dump);
    } else if (option == "--trace") {
      if (!ResolveList(value, &o.traceNames, &o.traceRefs, error)) return false;
    } else if (option == "--set") {
      ReplaySet set;
      std::string assignment;
      if (!SplitPass(option, value, &set.pass, &assignment, error)) return false;
      std::size_t at = assignment.find('=');
      if (at == std::string::npos) {
        *error = "--set wants N:EXPR=VALUE, not '" + value + "'";
        return false;
      }
      set.name = assignment.substr(0, at);
      set.value = assignment.substr(at + 1);
      if (!ResolveGlobal(set.name, &set.ref, error)) return false;
      // An empty value, as in "3:x=", passes the '=' test above and is refused here.
      if (!ValidValue(set.ref, set.value)) {
        *error = "bad value '" + set.value + "' for " + set.name;
        return false;
      }
      o.sets.push_back(set);
    } else if (option == "--hash") {
      int pass = 0;
      if (!ParsePass(value, &pass)) {
        *error = "--hash wants a pass number from 1, not '" + value + "'";
        return false;
      }
      o.hashes.push_back(pass);
    } else if (option == "--audio") {
      if (value.empty()) {
        *error = "--audio wants a file name";
        return false;
      }
      o.audioPath = value;
    } else {
      *error = "unknown option '" + args[i] + "'";
      return false;
    }
  }
  return true;
}

// Runs the game once under the hook and returns 0, or 1 if the platform did not start or an output
// file could not be written.
int RunReplay(const ReplayOptions& options, std::FILE* out, std::FILE* err) {
  ReplayRun run;
  run.options = &options;
  run.out = out;
  run.err = err;
  run.lastPass = options.frames;
  // ParsePass never yields 0, so 0 means that no --frames was given. A shot at 30, a dump at 12
  // and a script ending at 45 then give 45 passes. A trace names no pass, so alone it runs just
  // one.
  if (run.lastPass == 0) {
    run.lastPass = 1;
    for (const ReplayShot& s : options.shots) run.lastPass = std::max(run.lastPass, s.pass);
    for (const ReplayDump& d : options.dumps) run.lastPass = std::max(run.lastPass, d.pass);
    for (const ReplaySet& s : options.sets) run.lastPass = std::max(run.lastPass, s.pass);
    for (int n : options.hashes) run.lastPass = std::max(run.lastPass, n);
    if (!options.script.empty()) run.lastPass = std::max(run.lastPass, options.script.back().frame);
  }

  const char* savedSettings = settingsImagePath;
  void (*savedHook)(int) = passHook;
  // The pointer borrows the string inside options, so options must outlive the run, and the old
  // pointer is put back afterwards.
  if (!options.settingsPath.empty()) settingsImagePath = options.settingsPath.c_str();
  PlatformSetHeadless(true);
  HeadlessSetRender(false);
  HeadlessSetAudioCapture(!options.audioPath.empty());
  // Pads and Escape start released, whatever was set before, until the first script line comes
  // due.
  HeadlessSetPad(1, 0);
  HeadlessSetPad(2, 0);
  HeadlessSetKey(KEY_ESCAPE, false);
  activeRun = &run;
  passHook = OnPass;

  int result = RunGame();

  passHook = savedHook;
  activeRun = nullptr;
  settingsImagePath = savedSettings;
  // A pass that ended the program stopped before its end: it is still hashed.
  if (run.pass > 0 && !run.passEnded) PrintHashes(run);
  if (result == -1) {
    std::fprintf(err, "velmora-replay: the platform did not start\n");
    return 1;
  }
  if (!options.audioPath.empty() && !HeadlessWriteWav(options.audioPath)) {
    std::fprintf(err, "velmora-replay: cannot write %s\n", options.audioPath.c_str());
    run.failed = true;
  }
  HeadlessSetAudioCapture(false);
  std::fflush(out);
  return run.failed ? 1 : 0;
}

// Help counts only as the sole argument and goes to out. Bad arguments print the reason and the
// usage to err and return 2, apart from the 1 of a failed run.
int ReplayMain(const std::vector<std::string>& args, std::FILE* out, std::FILE* err) {
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    std::fputs(USAGE, out);
    return 0;
  }
  ReplayOptions options;
  std::string error;
  if (!ParseReplayArgs(args, &options, &error)) {
    std::fprintf(err, "velmora-replay: %s\n%s", error.c_str(), USAGE);
    return 2;
  }
  return RunReplay(options, out, err);
}
