// RIFF WAVE files of 16-bit PCM for the generated sounds.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gen.h"
#include "synth.h"

// Scales the samples so that the loudest sits at peakDb (dBFS, below 0) and
// rounds them to 16 bits. A silent buffer stays silent.
std::vector<std::int16_t> ToPcm16(const Buffer& samples, double peakDb);

// Writes interleaved 16-bit samples as a canonical 44-byte-header WAVE file.
bool WriteWave(const std::string& path, const std::vector<std::int16_t>& pcm, int channels, int rate);

// Normalises a mono buffer and saves it under the output folder ("dat/se00.wav").
bool SaveSound(const GenContext& ctx, const std::string& relative, const Buffer& samples, double peakDb);
