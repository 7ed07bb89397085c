// Game over with the ranking check (gameScene 4) and name entry (gameScene 5).
#pragma once

void UpdateGameOverScene();
void UpdateNameEntryScene();
