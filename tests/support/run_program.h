#pragma once

#include <string>
#include <vector>

struct ProgramResult
{
    /// -1 when the program did not end by itself.
    int exitCode = -1;
    std::string output;
    std::string errors;
};

/// Runs a program of the PATH to its end.
ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& arguments);

/// Runs the vtforms that was built with the tests.
ProgramResult RunVtforms(const std::vector<std::string>& arguments);
