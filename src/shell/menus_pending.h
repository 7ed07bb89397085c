// Routines and globals the menus and the stage clear use that belong to other
// parts of the game. Until their owners' definitions land, menus_pending.cpp
// holds weak stand-ins so that every program links; each line goes when its
// owner's definition does.
#pragma once

// Stage start: loads the stage, frees the pool, resets the HUD and the fade.
void StartArea();
// 1 while a scripted stage opening or the stage clear runs.
extern int stageSequenceOn;
