// Bullet volleys: a few numbers turned into many SpawnObject calls. Every
// bullet leaves in velocity mode 0 (heading in game degrees, speed in pixels
// per frame); what it does in flight is its bullet kind and variant. A full
// bullet range drops the bullets that find no slot and the volley goes on.
#pragma once

// rows x perRow bullets fanned around `angle`: bullet j of a row sits k = j -
// perRow / 2 (+ 0.5 for an even count) steps from the centre, at x + k * xStep
// and heading angle + k * angleStep; row i leaves at speed - i * rowSpeedStep.
// Silent: the caller raises the shot sound.
void FireFan(int bulletKind, int rows, int perRow, int code, int variant, int parent, int life,
             double rowSpeedStep, double angleStep, double xStep, double x, double y,
             double angle, double speed);

// Ten one-row fans of bullet kind 4 with 1, 2, 3, 5, 5, 5, 5, 3, 2, 1 bullets,
// each speedStep faster than the one before: together they spread into a
// diamond. Silent.
void FireDiamondFormation(int life, double speedStep, double rowSpeedStep, double angleStep,
                          double xStep, double x, double y, double angle, double speed);

// The timed routines below are called by their owner every frame and fire only
// on the owner's ages that match; any other frame does nothing.

// `repeats` volleys of perVolley bullets at the owner's ages firstAge + r *
// interval (within firstAge .. lastAge); each repeat turns the fan by
// -angleStep, and extraStep widens the step between the bullets of a volley.
// The shot sound goes with every bullet.
void FireFanOnAges(int bulletKind, int repeats, int owner, int firstAge, int lastAge, int interval,
                   int perVolley, int code, int parent, int life, double angleStep,
                   double extraStep, double x, double y, double angle, double speed);

// `count` fans from the owner's position, `count` frames apart from firstAge,
// with the shot sound once per fan.
void FireVolleysFromOwner(int firstAge, int owner, int rows, int life, int bulletKind, int count,
                          int perRow, double angleStep, double angle, double speed);

// Twelve single aimed bullets from around the owner over 96 frames from
// startAge; every one but the first comes with the shot sound.
void FireAimedSalvo(int owner, int startAge);

// Twelve firings at the owner's ages 105, 121, ... 281, each turning the base
// heading by another -angleTurn and spawning three slanted rows of four
// bullets that continue the fan one after the other. Silent.
void FireStaggeredVolley(int owner, int parent, double angleTurn, double rowSpeedStep,
                         double angleStep, double xStep, double yStep, double x, double y,
                         double angle, double speed);
