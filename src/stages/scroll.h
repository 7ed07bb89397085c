// The two background layers and the ground scroll that places the map rows.
#pragma once

constexpr double MAP_ROW_HEIGHT = 24.0;  // pixels of ground per map row

extern int mapRow;              // last map row reached; 20 at a stage start
extern double rowScrollLeft;    // pixels of scroll left until the next row
extern double bgScrollY[2];     // picture y at the top of the field, per layer
extern double bgScrollSpeed[2]; // pixels per frame; layer 0 also moves the ground objects
extern int bgLayerOn[2];
extern double bgAlpha[2];       // 255 draws the layer opaque
