// The ship select scene (gameScene 2).
#pragma once

void UpdateSelectScene();
