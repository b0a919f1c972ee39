#include "tests/guikit/WindowPicture.h"

#include "app/WindowPicture.h"
#include "tests/guikit/GuiTestKit.h"

#include <cstdlib>

namespace guitest {

// Saves a window's picture under the build folder and reports the saved file's size.
long SaveWindowPicture(HWND window, const std::string& name)
{
    PumpPending();
    const char* binary = std::getenv("VELACOR_BINARY_DIR");
    const std::string folder = std::string(binary != nullptr ? binary : ".") + "/screens";
    ::CreateDirectoryA(folder.c_str(), nullptr);
    const std::string path = folder + "/" + name;
    if (!::SaveWindowPicture(window, CString(path.c_str())))
        return 0;
    WIN32_FILE_ATTRIBUTE_DATA file = {};
    if (!::GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &file))
        return 0;
    // Only the low 32 bits of the file's size.
    return static_cast<long>(file.nFileSizeLow);
}

} // namespace guitest
