#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

/// Writes a plain picture of so many pixels into the current company's pictures folder, and gives its path.
std::filesystem::path WritePicture(std::string_view name, int width, int height, int dotsPerInch = 96);

/// A PNG file of one colour (0xRRGGBB) as many image programs write it: one bit a pixel, over a palette of that colour
/// alone.
std::string OneColourPalettePng(int width, int height, unsigned color);

/// A PNG file of one colour that takes `bytes` and a few more, whatever a packer would make of pixels: the rest is a
/// chunk of filler that readers of pictures pass over.
std::string PaddedPng(std::size_t bytes, unsigned color);
