#include "program_folder.h"

#include "wide_text.h"

#include <windows.h>

namespace vex::platform {

std::optional<std::string> FindProgramFolder()
{
    // Long installation paths exceed MAX_PATH: the buffer grows until the
    // whole name fits.
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = ::GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
        if (n == 0)
            return std::nullopt;
        if (n < name.size()) {
            name.resize(n);
            break;
        }
        name.resize(name.size() * 2);
    }
    const auto separator = name.find_last_of(L"\\/");
    if (separator == std::wstring::npos)
        return std::nullopt;
    return win32::Utf8(name.substr(0, separator));
}

} // namespace vex::platform
