#pragma once

#include <functional>
#include <string>
#include <vector>

struct ProgramResult
{
    /// -1 when the program did not end by itself.
    int exitCode = -1;
    std::string output;
    std::string errors;
};

/// Runs a program of the PATH to its end. `limit` runs in the new process before the program starts.
ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                         const std::function<void()>& limit = {});

/// The vtforms that was built with the tests.
std::string VtformsPath();

/// Runs the vtforms that was built with the tests.
ProgramResult RunVtforms(const std::vector<std::string>& arguments);

/// Runs it as if the disk had room for only so many bytes of any one file.
ProgramResult RunVtformsWithRoom(std::size_t bytes, const std::vector<std::string>& arguments);
