#include "file_copy.h"

#include "case_insensitive_path.h"
#include "copy_temp_name.h"
#include "wide_text.h"

#include <windows.h>

#include <vector>

namespace vex::platform {

namespace {

using win32::Wide;

// Closes a handle when it goes out of scope.
struct Handle {
    HANDLE h = INVALID_HANDLE_VALUE;
    ~Handle()
    {
        if (h != INVALID_HANDLE_VALUE)
            ::CloseHandle(h);
    }
};

FileError LastError(const std::string& path) { return FileErrorFromSystem(static_cast<int>(::GetLastError()), path); }

// Removes a file even when it carries the read-only attribute (a copy left
// behind of a read-only source does).
void Remove(const std::wstring& file)
{
    (void)::SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_NORMAL);
    (void)::DeleteFileW(file.c_str());
}

// Writes the copy of `source` to the new file `temp`: the contents, the
// modification time and the attributes the system's own copy keeps, on disk
// when this returns. There is no flush of a whole file system for a user
// here, so each copy is flushed as it is written. On failure no file is
// left at `temp`.
FileError WriteCopy(const std::string& source, const std::string& temp, const std::string& target,
                    std::uint64_t* bytes = nullptr)
{
    Handle in{::CreateFileW(Wide(source).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                            nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr)};
    if (in.h == INVALID_HANDLE_VALUE)
        return LastError(source);
    BY_HANDLE_FILE_INFORMATION info{};
    if (!::GetFileInformationByHandle(in.h, &info))
        return LastError(source);
    if ((info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 || ::GetFileType(in.h) != FILE_TYPE_DISK)
        return FileErrorNumber(kErrPathFileAccess);

    const std::wstring wideTemp = Wide(temp);
    Remove(wideTemp);
    Handle out{::CreateFileW(wideTemp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                             FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr)};
    if (out.h == INVALID_HANDLE_VALUE)
        return LastError(temp);

    DWORD err = ERROR_SUCCESS;
    std::vector<char> buffer(1 << 20);
    for (;;) {
        DWORD n = 0;
        if (!::ReadFile(in.h, buffer.data(), static_cast<DWORD>(buffer.size()), &n, nullptr)) {
            err = ::GetLastError();
            break;
        }
        if (n == 0)
            break;
        DWORD written = 0;
        if (!::WriteFile(out.h, buffer.data(), n, &written, nullptr) || written != n) {
            err = ::GetLastError();
            break;
        }
    }
    if (err == ERROR_SUCCESS && !::SetFileTime(out.h, nullptr, nullptr, &info.ftLastWriteTime))
        err = ::GetLastError();
    if (err == ERROR_SUCCESS && !::FlushFileBuffers(out.h))
        err = ::GetLastError();
    if (err == ERROR_SUCCESS) {
        const HANDLE h = out.h;
        out.h = INVALID_HANDLE_VALUE;
        if (!::CloseHandle(h))
            err = ::GetLastError();
    }
    const DWORD kept = info.dwFileAttributes &
                       (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE);
    if (err == ERROR_SUCCESS && kept != 0 && !::SetFileAttributesW(wideTemp.c_str(), kept))
        err = ::GetLastError();
    if (err != ERROR_SUCCESS) {
        if (out.h != INVALID_HANDLE_VALUE) {
            ::CloseHandle(out.h);
            out.h = INVALID_HANDLE_VALUE;
        }
        Remove(wideTemp);
        return FileErrorFromSystem(static_cast<int>(err), target);
    }
    if (bytes)
        *bytes = (static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    return {};
}

// Puts the finished copy in the target's place in one step, written through.
FileError Rename(const std::string& temp, const std::string& target)
{
    if (::MoveFileExW(Wide(temp).c_str(), Wide(target).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return {};
    return LastError(target);
}

} // namespace

// There are no permission bits here: `permissions` has nothing to choose.
FileError CopyFileReplacing(const std::string& source, const std::string& target, Permissions)
{
    const std::string temp = TemporaryCopyName(target);
    if (FileError e = WriteCopy(source, temp, target))
        return e;
    if (FileError e = Rename(temp, target)) {
        Remove(Wide(temp));
        return e;
    }
    return {};
}

FileError MoveFileReplacing(const std::string& source, const std::string& target)
{
    // Across volumes the system copies (keeping the modification time) and
    // then removes the source; written through either way.
    if (::MoveFileExW(Wide(source).c_str(), Wide(target).c_str(),
                      MOVEFILE_REPLACE_EXISTING | MOVEFILE_COPY_ALLOWED | MOVEFILE_WRITE_THROUGH))
        return {};
    const DWORD err = ::GetLastError();
    const bool sourceMissing = ::GetFileAttributesW(Wide(source).c_str()) == INVALID_FILE_ATTRIBUTES;
    return FileErrorFromSystem(static_cast<int>(err),
                               (err == ERROR_FILE_NOT_FOUND || err == ERROR_PATH_NOT_FOUND) && sourceMissing ? source : target);
}

CopyBatch::~CopyBatch()
{
    for (const Staged& s : staged_)
        Remove(Wide(s.temp));
}

FileError CopyBatch::Stage(const std::string& source, const std::string& target, const std::string& label,
                          Permissions)
{
    // A folder in the target's place would only fail the rename at the
    // commit, long after this file; it fails here, where the caller can
    // still report it as this file's error.
    const DWORD attributes = ::GetFileAttributesW(Wide(target).c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return FileErrorNumber(kErrPathFileAccess);
    Staged s{TemporaryCopyName(target), target, label};
    std::uint64_t size = 0;
    if (FileError e = WriteCopy(source, s.temp, target, &size))
        return e;
    foldedTargets_.insert(FoldedName(target));
    staged_.push_back(std::move(s));
    bytes_ += size;
    return {};
}

CopyBatch::Failure CopyBatch::Commit()
{
    std::vector<Staged> staged;
    staged.swap(staged_);
    foldedTargets_.clear();
    bytes_ = 0;
    Failure failure;
    // Every copy is on disk already (see WriteCopy): only the renames remain.
    std::size_t done = 0;
    for (; done < staged.size(); ++done) {
        if (FileError e = Rename(staged[done].temp, staged[done].target)) {
            failure = {e, staged[done].label};
            break;
        }
    }
    for (std::size_t k = done; k < staged.size(); ++k)
        Remove(Wide(staged[k].temp));
    return failure;
}

} // namespace vex::platform
