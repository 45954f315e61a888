// The few platform file calls that AudioInputFile makes, for the native fuzz build only: one
// read-only file held in memory, set by the fuzz target before it opens the reader. Every other
// name of the platform is left out, so a reader that came to need more would not build here.
#pragma once
#ifdef _WIN32
#error "this stand-in is for the native fuzz build; Windows builds use the platform's own header"
#endif
#include <cstddef>
#include <cstdint>

using BOOL = int;
using DWORD = uint32_t;
using HANDLE = void*;
using LPCSTR = const char*;

union LARGE_INTEGER {
    struct {
        DWORD LowPart;
        int32_t HighPart;
    } u;
    int64_t QuadPart;
};

#define INVALID_HANDLE_VALUE (reinterpret_cast<HANDLE>(static_cast<intptr_t>(-1)))
#define GENERIC_READ 0x80000000u
#define FILE_SHARE_READ 0x1u
#define OPEN_EXISTING 3u
#define FILE_ATTRIBUTE_NORMAL 0x80u
#define FILE_FLAG_SEQUENTIAL_SCAN 0x08000000u
#define FILE_BEGIN 0u

HANDLE CreateFileA(LPCSTR path, DWORD access, DWORD share, void* security, DWORD disposition, DWORD flags,
                   HANDLE templateFile);
BOOL GetFileSizeEx(HANDLE file, LARGE_INTEGER* size);
BOOL ReadFile(HANDLE file, void* buffer, DWORD want, DWORD* read, void* overlapped);
BOOL SetFilePointerEx(HANDLE file, LARGE_INTEGER to, LARGE_INTEGER* newPosition, DWORD method);
BOOL CloseHandle(HANDLE handle);

namespace memory_file {
// The bytes the path kPath opens as (kept by the caller while the file is in use).
inline constexpr const char* kPath = "memory.wav";
void Set(const uint8_t* data, size_t size);
// Handles opened and not closed yet.
int OpenHandles();
}  // namespace memory_file
