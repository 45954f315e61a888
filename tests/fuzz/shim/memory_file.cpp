// The in-memory file behind the fuzz build's windows.h: each handle has its own position, reads
// stop at the end, seeks are checked as the platform checks them (not before the start).
#include <cstring>

#include "windows.h"

namespace {

const uint8_t* g_data = nullptr;
size_t g_size = 0;

struct OpenFile {
    int64_t position = 0;
};

int g_open = 0;

OpenFile* FileOf(HANDLE h) { return h && h != INVALID_HANDLE_VALUE ? static_cast<OpenFile*>(h) : nullptr; }

}  // namespace

namespace memory_file {
void Set(const uint8_t* data, size_t size) {
    g_data = data;
    g_size = size;
}
int OpenHandles() { return g_open; }
}  // namespace memory_file

HANDLE CreateFileA(LPCSTR path, DWORD access, DWORD, void*, DWORD disposition, DWORD, HANDLE) {
    if (std::strcmp(path, memory_file::kPath) != 0 || access != GENERIC_READ || disposition != OPEN_EXISTING)
        return INVALID_HANDLE_VALUE;
    ++g_open;
    return new OpenFile;
}

BOOL GetFileSizeEx(HANDLE h, LARGE_INTEGER* size) {
    if (!FileOf(h)) return 0;
    size->QuadPart = static_cast<int64_t>(g_size);
    return 1;
}

BOOL ReadFile(HANDLE h, void* buffer, DWORD want, DWORD* read, void*) {
    OpenFile* f = FileOf(h);
    if (!f) return 0;
    const int64_t left = f->position < int64_t(g_size) ? int64_t(g_size) - f->position : 0;
    const DWORD n = int64_t(want) < left ? want : DWORD(left);
    if (n) std::memcpy(buffer, g_data + f->position, n);
    f->position += n;
    *read = n;
    return 1;
}

BOOL SetFilePointerEx(HANDLE h, LARGE_INTEGER to, LARGE_INTEGER* newPosition, DWORD method) {
    OpenFile* f = FileOf(h);
    if (!f || method != FILE_BEGIN || to.QuadPart < 0) return 0;
    f->position = to.QuadPart;  // past the end is allowed, as on the platform; reads then give nothing
    if (newPosition) newPosition->QuadPart = f->position;
    return 1;
}

BOOL CloseHandle(HANDLE h) {
    OpenFile* f = FileOf(h);
    if (!f) return 0;
    delete f;
    --g_open;
    return 1;
}
