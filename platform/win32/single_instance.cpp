#include "single_instance.h"

#include "wide_text.h"

#include <windows.h>
#include <sddl.h>

#include <vector>

namespace vex::platform {

namespace {

// The security id of the user this process runs as ("S-1-5-21-..."), empty
// when it cannot be read.
std::string UserSid()
{
    HANDLE token = nullptr;
    if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token))
        return {};
    DWORD size = 0;
    (void)::GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<unsigned char> buffer(size);
    std::string sid;
    if (size > 0 && ::GetTokenInformation(token, TokenUser, buffer.data(), size, &size)) {
        const auto* user = reinterpret_cast<const TOKEN_USER*>(buffer.data());
        wchar_t* text = nullptr;
        if (::ConvertSidToStringSidW(user->User.Sid, &text)) {
            sid = win32::Utf8(text);
            ::LocalFree(text);
        }
    }
    ::CloseHandle(token);
    return sid;
}

// The session's own namespace ("Local\"), so that no other session can
// plant the name first; the user's id in the name keeps users apart where
// they share a session's objects.
std::string MutexName(const std::string& programName)
{
    return "Local\\" + programName + "." + UserSid();
}

} // namespace

SingleInstance::SingleInstance(const std::string& programName)
    : path_(MutexName(programName))
{
    // Not inheritable (no security attributes asking for it): a program
    // started meanwhile does not keep the mutex alive.
    const HANDLE mutex = ::CreateMutexW(nullptr, FALSE, win32::Wide(path_).c_str());
    if (mutex == nullptr) {
        // A name held by an object of another kind or owner.
        reason_ = win32::ErrorText(::GetLastError());
        return;
    }
    if (::GetLastError() == ERROR_ALREADY_EXISTS) {
        ::CloseHandle(mutex);
        state_ = State::HeldByOther;
        return;
    }
    handle_ = reinterpret_cast<std::intptr_t>(mutex);
    state_ = State::Acquired;
}

SingleInstance::~SingleInstance()
{
    if (handle_ != -1)
        ::CloseHandle(reinterpret_cast<HANDLE>(handle_));
}

} // namespace vex::platform
