// A short silent WAV, for sounds no synthesis step has made yet.
#pragma once

#include <string>

bool WriteSilentWave(const std::string& path, double seconds);
