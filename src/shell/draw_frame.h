// Paints one whole frame after the frame's update.
#pragma once

void DrawFrame();
