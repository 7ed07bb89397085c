// The option each ship carries: type 0 circles the ship and swings to the
// side away from the direction of travel, types 1 and 2 follow the ship along
// its recent path.
#include <cmath>

#include "objects/angles.h"
#include "play/player.h"
#include "shell/assets.h"
#include "shell/pads.h"

namespace {

constexpr int TRAIL_LENGTH = 60;

// Which pad directions a turning rule needs held (1), released (0) or does not
// look at (-1).
struct HeldPattern {
  int down, right, up, left;
};

// A closed or open stretch of angles; lo > hi never matches.
struct AngleSpan {
  double lo, hi;
  bool loOpen, hiOpen;
};

constexpr AngleSpan NONE = {1.0, 0.0, false, false};

// One row: the option turns by +T when its angle lies in one of the `up`
// spans and by -T when it lies in one of the `down` spans. The target is the
// side opposite the held direction; where it is not a multiple of T the angle
// ends up stepping back and forth across it.
struct TurnRule {
  HeldPattern held;
  double target;
  AngleSpan up[2];
  AngleSpan down[2];
};

constexpr TurnRule TURN_RULES[] = {
    // down, not left, not right
    {{1, 0, -1, 0}, 180, {{0, 180, false, true}, {360, 360, false, false}}, {{180, 360, true, true}, NONE}},
    // down and right
    {{1, 1, -1, -1}, 225, {{45, 225, false, true}, NONE}, {{0, 45, false, true}, {225, 360, true, false}}},
    // right, not down, not up
    {{0, 1, 0, -1}, 270, {{90, 270, false, true}, NONE}, {{0, 90, false, true}, {270, 360, true, false}}},
    // right and up
    {{-1, 1, 1, -1}, 315, {{135, 315, true, true}, NONE}, {{0, 135, false, false}, {315, 360, true, false}}},
    // up, not left, not right
    {{-1, 0, 1, 0}, 360, {{180, 360, false, true}, NONE}, {{0, 180, true, true}, NONE}},
    // up and left
    {{-1, -1, 1, 1}, 45, {{0, 45, false, true}, {225, 360, false, false}}, {{45, 225, true, true}, NONE}},
    // left, not down, not up
    {{0, -1, 0, 1}, 90, {{0, 90, false, true}, {270, 360, false, false}}, {{90, 270, true, true}, NONE}},
    // down and left
    {{1, -1, -1, 1}, 135, {{0, 135, false, true}, {315, 360, true, false}}, {{135, 315, true, false}, NONE}},
};

bool Matches(int want, bool held) { return want < 0 || (want == 1) == held; }

bool InSpan(const AngleSpan& s, double a) {
  if (s.lo > s.hi) return false;
  bool aboveLo = s.loOpen ? a > s.lo : a >= s.lo;
  bool belowHi = s.hiOpen ? a < s.hi : a <= s.hi;
  return aboveLo && belowHi;
}

bool InSpans(const AngleSpan (&spans)[2], double a) { return InSpan(spans[0], a) || InSpan(spans[1], a); }

void TurnCirclingOption(int p) {
  bool slow = actionHeld[ACTION_SLOW][p] != 0;
  bool turns = (playerShip[p] == 0 && !slow) || (playerShip[p] == 1 && slow);
  if (!turns) return;

  bool down = padHeld[PAD_DOWN][p] > 0;
  bool right = padHeld[PAD_RIGHT][p] > 0;
  bool up = padHeld[PAD_UP][p] > 0;
  bool left = padHeld[PAD_LEFT][p] > 0;
  double t = optionTurnSpeed[p];
  double a = optionAngle[p];
  for (const TurnRule& rule : TURN_RULES) {
    const HeldPattern& h = rule.held;
    if (!Matches(h.down, down) || !Matches(h.right, right) || !Matches(h.up, up) ||
        !Matches(h.left, left)) {
      continue;
    }
    if (InSpans(rule.up, a)) a += t;
    else if (InSpans(rule.down, a)) a -= t;
  }
  if (a > 360.0) a = 0.0;
  else if (a < 0.0) a = 360.0 - t;
  optionAngle[p] = a;
}

void ShiftTrail(int p) {
  for (int k = TRAIL_LENGTH - 2; k >= 0; --k) {
    shipTrailX[p][k + 1] = shipTrailX[p][k];
    shipTrailY[p][k + 1] = shipTrailY[p][k];
  }
}

}  // namespace

void UpdatePlayerOptions(int p) {
  if (p < 0 || p > 1) return;
  switch (optionMode[p]) {
    case 0: {
      TurnCirclingOption(p);
      double r = optionRadius[p];
      double a = optionAngle[p] * DEG_TO_RAD_SINGLE;
      optionX[p] = playerX[p] + r * std::sin(a);
      optionY[p] = playerY[p] + r * std::cos(a);
      shipTrailX[p][0] = optionX[p];
      shipTrailY[p][0] = optionY[p];
      break;
    }
    case 1:
      shipTrailX[p][0] = playerX[p];
      shipTrailY[p][0] = playerY[p] + 12.0;
      // Only a move under the pad lays down trail, so the option keeps its
      // distance while the ship stands still.
      if (playerBankTimer[p] > 11) ShiftTrail(p);
      optionX[p] = shipTrailX[p][20];
      optionY[p] = shipTrailY[p][20];
      break;
    case 2:
      shipTrailX[p][0] = playerX[p];
      shipTrailY[p][0] = playerY[p] + 24.0;
      ShiftTrail(p);
      optionX[p] = shipTrailX[p][10];
      optionY[p] = shipTrailY[p][10];
      break;
    default:
      break;
  }
}

void SelectOptionPicture(int p) {
  if (p < 0 || p > 1) return;
  int mode = optionMode[p];
  int cell = thrusterCell[p];
  if (mode < 0 || mode > 2 || cell < 0 || cell > 3) return;
  int pose = 0;
  if (padHeld[PAD_LEFT][p] > 12) pose = 1;
  else if (padHeld[PAD_RIGHT][p] > 12) pose = 2;
  optionImage[p] = optionImages[mode][pose][cell];
}
