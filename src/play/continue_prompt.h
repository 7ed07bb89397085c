// The continue prompt: run by the play frame while nobody is in play. A player
// who presses start with a credit continues; otherwise the game is over.
#pragma once

// Frames left to continue. The countdown starts spent, so the prompt is
// decided on the frame it first runs.
extern int continueTimer;

void UpdateContinuePrompt();
