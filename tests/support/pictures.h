#pragma once

#include <filesystem>
#include <string_view>

/// Writes a plain picture of so many pixels into the current company's pictures folder, and gives its path.
std::filesystem::path WritePicture(std::string_view name, int width, int height, int dotsPerInch = 96);
