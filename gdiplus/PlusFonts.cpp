// PlusFont, PlusFontFamily and PlusFontCollection operations with behaviour of their own.
#include <vector>

#include "gdiplus/OperationSupport.h"
#include "gdiplus/SystemCalls.h"

namespace gdip {

using namespace support;
using Gdiplus::GpFont;
using Gdiplus::GpFontCollection;
using Gdiplus::GpFontFamily;
using Gdiplus::Status;

namespace {

// Buffers handed to GetObjectA and later read as LOGFONTA are allocated by this byte count. The
// assertion below keeps it equal to the struct's size, so the casts at the creation calls read
// exactly what was allocated.
constexpr size_t kLogFontSize = 60;  // LOGFONTA
static_assert(sizeof(LOGFONTA) == kLogFontSize);

// The family's raw handle, read back as the GDI+ family type, for the calls that take it directly.
GpFontFamily* Native(PlusFontFamily* self) { return static_cast<GpFontFamily*>(self->Handle()); }

// Shared by CreateFont and CreateByName. An absent style or unit is passed as 0, and the new
// native font goes into the output slot that OwnOutput gives for self. The status is returned
// unchanged, so each caller decides how to settle the handle.
Status CreateFromFamily(PlusFont* self, PlusFontFamily* family, float emSize, Optional<int32_t> style, Optional<int32_t> unit) {
    return GDIP(GdipCreateFont)(NativeOf<GpFontFamily>(family), emSize, style.Or(0), static_cast<Gdiplus::Unit>(unit.Or(0)),
                                OwnOutput<GpFont>(self));
}

// A font of a family found by name among the installed fonts, through a temporary family
// object that is deleted again; the logical of the font's creation.
template <class Name>
bool CreateByName(PlusFont* self, Name name, float emSize, Optional<int32_t> style, Optional<int32_t> unit) {
    // The family lives only for this call; once the font exists it no longer needs the family,
    // which is deleted at the end.
    Object<PlusFontFamily> family = Make<PlusFontFamily>();
    Object<PlusFontCollection> installed = Make<PlusFontCollection>();
    // Picks the narrow or the wide lookup at compile time from the type of the name, so one body
    // serves both CreateFontByName and CreateFontByNameW.
    if constexpr (std::is_same_v<Name, const char*>) family->CreateFontFamilyFromName(name, installed.Get());
    else family->CreateFontFamilyFromNameW(name, installed.Get());
    const Status status = CreateFromFamily(self, family.Get(), emSize, style, unit);
    // On failure the handle is cleared before it is passed on, so a failed creation never leaves a
    // stale value in self.
    if (status != Gdiplus::Ok) self->Handle() = nullptr;  // see Created
    // The handle, cleared or new, goes through SetHandle on both outcomes.
    self->SetHandle(self->Handle());
    // Deleted only after the font has been made from it.
    family->DeleteFontFamily();
    return status == Gdiplus::Ok;
}

}  // namespace

bool PlusFontOps::CreateFont(PlusFont* self, PlusFontFamily* family, float emSize, Optional<int32_t> style, Optional<int32_t> unit) {
    return Created(self, CreateFromFamily(self, family, emSize, style, unit));
}

// Reads the stock GUI font's LOGFONTA into a scratch buffer and converts it against the screen DC.
// If the read fails, it frees the buffer and returns false without touching self's handle.
bool PlusFontOps::CreateDefaultGuiFont(PlusFont* self) {
    const HGDIOBJ stock = sys::GetStockObject(DEFAULT_GUI_FONT);
    void* logfont = self->Alloc(kLogFontSize);
    if (sys::GetObjectA(stock, static_cast<int>(kLogFontSize), logfont) == 0) {
        self->Free(logfont);
        return false;
    }
    // The screen DC is needed only for the conversion. It is released, and the buffer freed,
    // before Created settles the handle.
    const HDC screen = sys::GetDC(nullptr);
    const Status status = GDIP(GdipCreateFontFromLogfontA)(screen, static_cast<LOGFONTA*>(logfont), OwnOutput<GpFont>(self));
    sys::ReleaseDC(nullptr, screen);
    self->Free(logfont);
    return Created(self, status);
}

bool PlusFontOps::CreateFontByName(PlusFont* self, const char* familyName, float emSize, Optional<int32_t> style, Optional<int32_t> unit) {
    return CreateByName(self, familyName, emSize, style, unit);
}

bool PlusFontOps::CreateFontByNameW(PlusFont* self, const ByteSet* familyName, float emSize, Optional<int32_t> style,
                                    Optional<int32_t> unit) {
    return CreateByName(self, familyName, emSize, style, unit);
}

// The font's LOGFONTA when one is given and readable, else the font selected into the DC.
bool PlusFontOps::CreateFontFromHFONT(PlusFont* self, HDC dc, Optional<HFONT> font) {
    Status status;
    if (font.given) {
        void* logfont = self->Alloc(kLogFontSize);
        // A given HFONT that GetObjectA cannot read (it returns 0) is not an error: creation falls
        // back to the font selected into dc, as when no HFONT is given.
        status = sys::GetObjectA(font.value, static_cast<int>(kLogFontSize), logfont) != 0
                     ? GDIP(GdipCreateFontFromLogfontA)(dc, static_cast<LOGFONTA*>(logfont), OwnOutput<GpFont>(self))
                     : GDIP(GdipCreateFontFromDC)(dc, OwnOutput<GpFont>(self));
        self->Free(logfont);
    } else {
        status = GDIP(GdipCreateFontFromDC)(dc, OwnOutput<GpFont>(self));
    }
    return Created(self, status);
}

// With no LOGFONTA given, the font comes from the one selected into dc.
bool PlusFontOps::CreateFontFromLogfontA(PlusFont* self, HDC dc, Optional<const LOGFONTA*> logfont) {
    return Created(self, logfont.given ? GDIP(GdipCreateFontFromLogfontA)(dc, logfont.value, OwnOutput<GpFont>(self))
                                       : GDIP(GdipCreateFontFromDC)(dc, OwnOutput<GpFont>(self)));
}

// The wide twin of CreateFontFromLogfontA, with the same fallback to the DC's font.
bool PlusFontOps::CreateFontFromLogfontW(PlusFont* self, HDC dc, Optional<const LOGFONTW*> logfont) {
    return Created(self, logfont.given ? GDIP(GdipCreateFontFromLogfontW)(dc, logfont.value, OwnOutput<GpFont>(self))
                                       : GDIP(GdipCreateFontFromDC)(dc, OwnOutput<GpFont>(self)));
}

// ---- families ----

bool PlusFontFamilyOps::CreateFontFamilyFromNameW(PlusFontFamily* self, const ByteSet* name, PlusFontCollection* collection) {
    // The wide copy of the name outlives the GDI+ call below, so the pointer from Data stays valid
    // while the family is looked up in the given collection.
    const WideUnits units(name);
    return Created(self, GDIP(GdipCreateFontFamilyFromName)(units.Data(), NativeOf<GpFontCollection>(collection),
                                                            OwnOutput<GpFontFamily>(self)));
}

// The zeroed LF_FACESIZE buffer (32 wide characters) stays an empty name if the call fails. The
// status is recorded instead of returned, and 0 is passed as the language.
TextValue PlusFontFamilyOps::GetFamilyName(PlusFontFamily* self) {
    WCHAR name[LF_FACESIZE] = {};
    RecordStatus(GDIP(GdipGetFamilyName)(Native(self), name, 0));
    return TextFromWide(name).Release();
}

ByteSet* PlusFontFamilyOps::GetFamilyNameW(PlusFontFamily* self) {
    WCHAR name[LF_FACESIZE] = {};
    RecordStatus(GDIP(GdipGetFamilyName)(Native(self), name, 0));
    // Takes the whole buffer, sizeof being 64 bytes, trailing zeros included, and not just the
    // name's length.
    return MakeByteSet(name, sizeof name);
}

// ---- collections ----

void PlusFontCollectionOps::OnAttach(PlusObject*, void*) {}

// Returns how many families were found, or 0 on failure. A count below 1 is rejected with
// InvalidParameter before anything is allocated.
int32_t PlusFontCollectionOps::GetFontCollectionFamilyList(PlusFontCollection* self, int32_t count, ArrayValue** families) {
    if (count < 1) {
        LastStatus = Gdiplus::InvalidParameter;
        return 0;
    }
    // The array in *families is replaced by count fresh family objects before the query runs, so
    // it is replaced even when the query fails.
    PlusFontFamily** objects = ReplaceObjectArray<PlusFontFamily>(families, static_cast<size_t>(count));
    std::vector<GpFontFamily*> natives(static_cast<size_t>(count), nullptr);
    INT found = 0;
    if (!Succeeded(GDIP(GdipGetFontCollectionFamilyList)(static_cast<GpFontCollection*>(self->Handle()), count, natives.data(), &found)))
        return 0;
    // The i < count bound keeps indices inside both arrays. For example, with count 5 and found 3,
    // objects 0 to 2 get handles and objects 3 and 4 keep none.
    for (INT i = 0; i < found && i < count; ++i) objects[i]->SetHandle(natives[static_cast<size_t>(i)]);
    return found;
}

}  // namespace gdip
