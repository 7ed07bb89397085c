// The play scene (gameScene 3): one frame of the game itself.
#pragma once

void UpdatePlayScene();
