// Flat-shaded little 3D models for the craft: faces in cell pixels (x right,
// y down, z toward the viewer), turned about the long axis to bank and lit
// from the upper left. A bank reads clearly at 48 pixels because the fins and
// the fuselage sides change shade and width together.
#pragma once

#include <vector>

#include "sprites_art.h"

namespace sprites {

struct V3 {
  double x, y, z;
};

struct Face {
  std::vector<V3> pts;  // x relative to the model's centre line
  const Ramp* ramp;
  double bias;  // added to the light level
  int layer;    // drawn in layer order, then far to near
};

struct Model {
  std::vector<Face> faces;
  // Adds f and its mirror image about the centre line.
  void Pair(const Face& f);
  void Add(const Face& f) { faces.push_back(f); }
};

// Draws m centred on x = cx, rolled by rollDeg (positive rolls the left side
// down, as in a left bank).
void DrawModel(Canvas& c, const Model& m, double cx, double rollDeg, double dy = 0.0);
// Screen x of a model point after the roll.
double RollX(const V3& p, double cx, double rollDeg);

// A thruster flame hanging down from (cx, top): hot core, yellow, orange.
void Flame(Canvas& c, double cx, double top, double halfW, double len, int cell, const Ramp& r);

}  // namespace sprites
