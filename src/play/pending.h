// Routines the play frame calls that other parts of the game provide. Until
// each lands, a weak stand-in in pending_stubs.cpp keeps the game linking;
// each declaration moves to its owner's header when the owner arrives.
#pragma once

// The stage start and the stage scripts.
void StartArea();
void RunStage1();
void RunStage2MapRows();
void RunStage2Area1();
void RunStage2Area2();
void RunStage2Area3();
void RunStage2Area4();
void RunStage3MapRows();
void RunStage3Area1();
void RunStage3Area2();
void RunStage3Area3();
void RunStage3Area4();
void RunEnding();

// One frame of overlay-sprite entry 0..9, in use or not.
void UpdateOverlaySprite(int entry);
