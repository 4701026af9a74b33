#include "atomic_file.h"

#include "case_insensitive_path.h"
#include "utf8_path.h"
#include "wide_text.h"

#include <windows.h>

#include <random>

namespace vex::platform {
namespace {

using win32::Wide;

// The name without its folder.
std::string LeafName(const std::string& path)
{
    std::size_t i = path.size();
    while (i > 0 && !IsPathSeparator(path[i - 1]))
        --i;
    return path.substr(i);
}

// A writer killed between creating its temporary file and the replacement
// leaves that file behind. The next write of the same file removes such
// leftovers: the name is the target's hidden name with six characters added.
void RemoveLeftovers(const std::string& folder, const std::string& prefix)
{
    WIN32_FIND_DATAW found{};
    const HANDLE search = ::FindFirstFileW(Wide(JoinPath(folder, prefix + "??????")).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do {
        const std::string name = win32::Utf8(found.cFileName);
        if (name.size() == prefix.size() + 6 && NamesEqualNoCase(name.substr(0, prefix.size()), prefix) &&
            (found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) == 0)
            (void)::DeleteFileW(Wide(JoinPath(folder, name)).c_str());
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
}

std::string RandomSuffix()
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device rd;
    std::string suffix;
    for (int i = 0; i < 6; ++i)
        suffix += letters[rd() % (sizeof letters - 1)];
    return suffix;
}

// Whether this user may write the file itself, as a program writing into it
// would have to: the read-only attribute and the file's own access rights
// both count, rights on its folder alone do not.
bool MayWriteFile(const std::wstring& file, DWORD attributes)
{
    if ((attributes & FILE_ATTRIBUTE_READONLY) != 0)
        return false;
    const HANDLE h = ::CreateFileW(file.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                   nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return false;
    ::CloseHandle(h);
    return true;
}

bool WriteAll(HANDLE h, const std::string& bytes)
{
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const DWORD chunk = left > (1u << 30) ? (1u << 30) : static_cast<DWORD>(left);
        DWORD written = 0;
        if (!::WriteFile(h, p, chunk, &written, nullptr))
            return false;
        p += written;
        left -= written;
    }
    return true;
}

FileError LastError(const std::string& path) { return FileErrorFromSystem(static_cast<int>(::GetLastError()), path); }

// Whether the file at `path` may be replaced (`replacing`) or created.
FileError Examine(const std::string& path, bool& replacing)
{
    const DWORD attributes = ::GetFileAttributesW(Wide(path).c_str());
    replacing = attributes != INVALID_FILE_ATTRIBUTES;
    if (!replacing) {
        const DWORD code = ::GetLastError();
        if (code == ERROR_FILE_NOT_FOUND)
            return {};
        const FileError error = FileErrorFromSystem(static_cast<int>(code), path);
        if (code == ERROR_PATH_NOT_FOUND)
            return WithCause(error, "the folder " + PathForPeople(ParentFolder(path)) + " does not exist");
        return error;
    }
    // A link is never written through here: where it leads is not this
    // file's folder to decide.
    const FileError refused = FileErrorNumber(kErrPermissionDenied);
    if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0)
        return WithCause(refused, "it is a link");
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return WithCause(refused, "a folder stands in its place");
    if ((attributes & FILE_ATTRIBUTE_DEVICE) != 0)
        return WithCause(refused, "it is not a regular file");
    if ((attributes & FILE_ATTRIBUTE_READONLY) != 0)
        return WithCause(refused, "the file is read-only");
    if (!MayWriteFile(Wide(path), attributes))
        return WithCause(refused, "this user may not write the file");
    return {};
}

// The bytes in a fresh hidden file beside `path`, on disk; its name in `temp`.
FileError WriteTemporary(const std::string& path, const std::string& bytes, std::wstring& temp)
{
    const std::string prefix = "." + LeafName(path) + ".";
    HANDLE h = INVALID_HANDLE_VALUE;
    for (int attempt = 0; attempt < 16 && h == INVALID_HANDLE_VALUE; ++attempt) {
        temp = Wide(JoinPath(ParentFolder(path), prefix + RandomSuffix()));
        h = ::CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                          FILE_ATTRIBUTE_NORMAL | FILE_FLAG_WRITE_THROUGH, nullptr);
        if (h == INVALID_HANDLE_VALUE && ::GetLastError() != ERROR_FILE_EXISTS) {
            const DWORD code = ::GetLastError();
            const FileError error = FileErrorFromSystem(static_cast<int>(code), path);
            if (code == ERROR_ACCESS_DENIED || code == ERROR_WRITE_PROTECT)
                return WithCause(error, "the folder " + PathForPeople(ParentFolder(path)) + " is read-only");
            return error;
        }
    }
    if (h == INVALID_HANDLE_VALUE)
        return FileErrorNumber(kErrPathFileAccess);
    DWORD error = WriteAll(h, bytes) && ::FlushFileBuffers(h) ? ERROR_SUCCESS : ::GetLastError();
    if (!::CloseHandle(h) && error == ERROR_SUCCESS)
        error = ::GetLastError();
    if (error != ERROR_SUCCESS) {
        (void)::DeleteFileW(temp.c_str());
        return FileErrorFromSystem(static_cast<int>(error), path);
    }
    return {};
}

} // namespace

FileError CheckReplaceable(const std::string& path, std::string* written)
{
    bool replacing = false;
    if (FileError e = Examine(path, replacing))
        return e;
    if (written)
        *written = path;
    return {};
}

FileError ReplaceFileAtomically(const std::string& path, const std::string& bytes)
{
    bool replacing = false;
    if (FileError e = Examine(path, replacing))
        return e;
    std::wstring temp;
    if (FileError e = WriteTemporary(path, bytes, temp))
        return e;
    // ReplaceFileW keeps the old file's attributes, access rights and
    // creation time, as the new content's file takes its place in one step;
    // a new file is renamed into place, written through.
    const std::wstring target = Wide(path);
    const bool ok = replacing ? ::ReplaceFileW(target.c_str(), temp.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS,
                                               nullptr, nullptr) != 0
                              : ::MoveFileExW(temp.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH) != 0;
    if (!ok) {
        const FileError error = LastError(path);
        (void)::DeleteFileW(temp.c_str());
        return error;
    }
    return {};
}

FileError CreateFileAtomically(const std::string& path, const std::string& bytes)
{
    std::wstring temp;
    if (FileError e = WriteTemporary(path, bytes, temp))
        return e;
    // Without MOVEFILE_REPLACE_EXISTING the rename never replaces a file.
    if (::MoveFileExW(temp.c_str(), Wide(path).c_str(), MOVEFILE_WRITE_THROUGH))
        return {};
    const DWORD error = ::GetLastError();
    (void)::DeleteFileW(temp.c_str());
    if (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS)
        return FileErrorNumber(kErrFileAlreadyExists);
    return FileErrorFromSystem(static_cast<int>(error), path);
}

void RemoveWriteLeftovers(const std::string& path)
{
    RemoveLeftovers(ParentFolder(path), "." + LeafName(path) + ".");
}

} // namespace vex::platform
