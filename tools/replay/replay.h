// The replay tool's engine: runs the real game headless from a pad script and
// reports on its globals pass by pass. main.cpp only hands it the command line;
// tests call it directly.
//
//   velmora-replay [--frames N] [--input FILE] [--settings FILE]
//                  [--shot N:FILE.png]... [--dump N:EXPR[,EXPR...]]...
//                  [--trace EXPR[,EXPR...]] [--set N:EXPR=VALUE]...
//                  [--hash N]... [--audio FILE.wav]
//
// Passes are numbered from 1. Dumps and traces look at the globals just after
// a pass's scene update; --set writes just before it; --hash hashes every
// global after the whole pass. Bad usage exits with status 2.
#pragma once

#include <cstdio>
#include <istream>
#include <string>
#include <vector>

#include "shell/registry.h"

// One line of a pad script: from pass `frame` on (until the next line) pad 1
// and pad 2 hold these bits, and Escape is held when `escape` is set.
struct PadScriptLine {
  int frame = 0;
  int pad1 = 0;
  int pad2 = 0;
  bool escape = false;
};

struct ReplayDump {
  int pass = 0;
  std::vector<std::string> names;
  std::vector<GlobalRef> refs;
};

struct ReplaySet {
  int pass = 0;
  std::string name;
  GlobalRef ref;
  std::string value;
};

struct ReplayShot {
  int pass = 0;
  std::string path;
};

struct ReplayOptions {
  int frames = 0;  // 0: as far as the last pass any option names (at least 1)
  std::string settingsPath;  // empty: the game's own settings picture
  std::string audioPath;
  std::vector<PadScriptLine> script;
  std::vector<ReplayShot> shots;
  std::vector<ReplayDump> dumps;
  std::vector<std::string> traceNames;
  std::vector<GlobalRef> traceRefs;
  std::vector<ReplaySet> sets;
  std::vector<int> hashes;
};

// Reads a pad script ("FRAME PAD1 PAD2" or "FRAME esc" per line, '#' comments;
// a pad is '-' or inputs joined by '+' from up down left right b1..b10).
// `source` names the script in messages.
bool ParsePadScript(std::istream& in, const std::string& source, std::vector<PadScriptLine>* lines,
                    std::string* error);

// Parses the command line (without the program name); reads the pad script.
bool ParseReplayArgs(const std::vector<std::string>& args, ReplayOptions* options, std::string* error);

// Runs the game; prints dumps, traces and hashes to out. Returns the exit status.
int RunReplay(const ReplayOptions& options, std::FILE* out, std::FILE* err);

// The whole tool: parse, then run. Bad usage: a message on err and status 2.
int ReplayMain(const std::vector<std::string>& args, std::FILE* out, std::FILE* err);
