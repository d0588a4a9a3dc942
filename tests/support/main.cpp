#include "application/runtime.h"
#include "host/base/settings.h"
#include "support/mount.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace {

class FreshSettings : public testing::EmptyTestEventListener
{
    void OnTestStart(const testing::TestInfo&) override { ReloadSettings(); }
};

} // namespace

int main(int argc, char** argv)
{
    KeepMountsToThisProcess();
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshSettings);

    // Tests, and the programs they start, see neither the user's settings nor each other's temporary files.
    const TempFolder home;
    for (const char* variable : {"VTFORMS_SETTINGS", "TMPDIR", "XDG_RUNTIME_DIR"})
        setenv(variable, home.Path().c_str(), 1);

    const Runtime runtime(Runtime::Display::Offscreen);
    return RUN_ALL_TESTS();
}
