/*
 * Returns the folder that the macro VTSTYLE_TESTS_FOLDER names at compile time.
 */
#include "support/tests_folder.h"

std::filesystem::path TestsFolder()
{
    return VTSTYLE_TESTS_FOLDER;
}
