// The title scene (gameScene 1): ranking, stage and difficulty choice, start.
#pragma once

void UpdateTitleScene();
