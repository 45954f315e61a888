/*
 * Shared painting helpers for the skin: conversion between GDI COLORREF and GDI+ ARGB, paths for
 * rounded and per-corner rectangles, one-call brushes, pens, graphics and fonts, pictures drawn
 * from in-memory bytes, and guards that give back window and memory device contexts. Each factory
 * makes its gdip object with gdip::Make, calls its Create method and returns the object whatever
 * that call reports. A font that cannot be made by name passes through CreateFallbackFont, whose
 * chain ends at the generic sans-serif family. Every platform call goes through skin::sys.
 */
#include "skin/SkinPaint.h"

#include <algorithm>

#include "skin/SkinSystemCalls.h"

namespace skin {

// Red and blue change places and the alpha goes on top, masked to its low byte rather than
// clamped: 0x00336699 with alpha 128 gives 0x80996633, alpha 300 gives 0x2C on top, and useAlpha
// false always puts 0xFF there.
ARGB ToArgb(COLORREF colour, int32_t alpha, bool useAlpha) {
    const uint32_t red = colour & 0xFF, green = (colour >> 8) & 0xFF, blue = (colour >> 16) & 0xFF;
    const uint32_t a = useAlpha ? static_cast<uint32_t>(alpha) & 0xFF : 0xFF;
    return (a << 24) | (red << 16) | (green << 8) | blue;
}

// Inverse of ToArgb: 0x80996633 gives 0x00336699 and writes 128 to *alpha when alpha is not null;
// the alpha never enters the COLORREF.
COLORREF FromArgb(ARGB colour, int32_t* alpha) {
    if (alpha) *alpha = static_cast<int32_t>((colour >> 24) & 0xFF);
    const uint32_t red = (colour >> 16) & 0xFF, green = (colour >> 8) & 0xFF, blue = colour & 0xFF;
    return red | (green << 8) | (blue << 16);
}

void AddRoundedRectangle(gdip::PlusPath* path, float x, float y, float w, float h, int32_t r) {
    // The size is clamped but not limited by w or h: r 0 gives one-pixel corners, r 150 gives 100,
    // and a size above half the width or height makes the arc boxes overlap.
    const float c = static_cast<float>(std::clamp(r, 1, 100));
    path->AddPathArc(x + w - c, y, c, c, 270.0f, 90.0f);
    // Tracing x 0, y 0, w 100, h 50, c 10: the other boxes are 10 by 10, this one is (89, 39, 11,
    // 11), so it is one pixel larger yet still ends at (100, 50).
    path->AddPathArc(x + w - c - 1, y + h - c - 1, c + 1, c + 1, 0.0f, 90.0f);
    path->AddPathArc(x, y + h - c, c, c, 90.0f, 90.0f);
    path->AddPathArc(x, y, c, c, 180.0f, 90.0f);
    path->ClosePathFigure();
}

// Corner sizes are used unclamped, and only a size above zero makes an arc. For (0, 0, 100, 50)
// with topLeft 8, the first arc's box is (0, 0, 8, 8), swept from 180 to 270 degrees.
void AddCorneredRectangle(gdip::PlusPath* path, float x, float y, float w, float h, Corners corners) {
    // Clockwise from the top left; a square corner is a point on the outline.
    if (corners.topLeft > 0) path->AddPathArc(x, y, corners.topLeft, corners.topLeft, 180.0f, 90.0f);
    else path->AddPathLine(x, y, x, y);
    if (corners.topRight > 0) path->AddPathArc(x + w - corners.topRight, y, corners.topRight, corners.topRight, 270.0f, 90.0f);
    else path->AddPathLine(x + w, y, x + w, y);
    if (corners.bottomRight > 0)
        path->AddPathArc(x + w - corners.bottomRight, y + h - corners.bottomRight, corners.bottomRight, corners.bottomRight, 0.0f, 90.0f);
    else path->AddPathLine(x + w, y + h, x + w, y + h);
    if (corners.bottomLeft > 0) path->AddPathArc(x, y + h - corners.bottomLeft, corners.bottomLeft, corners.bottomLeft, 90.0f, 90.0f);
    else path->AddPathLine(x, y + h, x, y + h);
    path->ClosePathFigure();
}

gdip::Object<gdip::PlusPath> NewPath() {
    auto path = gdip::Make<gdip::PlusPath>();
    // Alternate (even-odd) filling: a second figure added inside the first is left unfilled where
    // the two overlap.
    path->CreatePath(Gdiplus::FillModeAlternate);
    return path;
}

gdip::Object<gdip::PlusPath> RoundedPath(float x, float y, float w, float h, int32_t r) {
    auto path = NewPath();
    AddRoundedRectangle(path.Get(), x, y, w, h, r);
    return path;
}

gdip::Object<gdip::PlusPath> CorneredPath(float x, float y, float w, float h, Corners corners) {
    auto path = NewPath();
    AddCorneredRectangle(path.Get(), x, y, w, h, corners);
    return path;
}

gdip::Object<gdip::PlusSolidBrush> SolidBrush(ARGB colour) {
    auto brush = gdip::Make<gdip::PlusSolidBrush>();
    brush->CreateSolidFill(colour);
    return brush;
}

// The gradient runs along the line from (x1, y1) to (x2, y2); with x1 equal to x2 each row gets
// one colour, from `from` at y1 to `to` at y2.
gdip::Object<gdip::PlusLinearBrush> LinearBrush(float x1, float y1, float x2, float y2, ARGB from, ARGB to) {
    auto brush = gdip::Make<gdip::PlusLinearBrush>();
    const gdip::PlusPointF p1{x1, y1}, p2{x2, y2};
    brush->CreateLineBrush(&p1, &p2, from, to);
    return brush;
}

gdip::Object<gdip::PlusPen> Pen(ARGB colour, float width) {
    auto pen = gdip::Make<gdip::PlusPen>();
    pen->CreatePen1(colour, width);
    return pen;
}

gdip::Object<gdip::PlusPen> BrushPen(gdip::PlusBrush* brush, float width) {
    auto pen = gdip::Make<gdip::PlusPen>();
    pen->CreatePen2(brush, width);
    return pen;
}

namespace {

// The default GUI font with its face name left out: the face the platform realises for its
// height and character set. Its named face ("MS Shell Dlg") is a substitute GDI+ may not know.
bool CreateDefaultGuiFontAnyFace(gdip::PlusFont* font) {
    LOGFONTA logfont{};
    // GetObjectA returns 0 when it copies nothing, and then no font is attempted.
    if (sys::GetObjectA(sys::GetStockObject(DEFAULT_GUI_FONT), sizeof logfont, &logfont) == 0) return false;
    logfont.lfFaceName[0] = '\0';
    const HDC screen = sys::GetDC(nullptr);
    const bool made = font->CreateFontFromLogfontA(screen, &logfont);
    sys::ReleaseDC(nullptr, screen);
    return made;
}

}  // namespace

// Tries the default GUI font by its name, then with its face name emptied, and takes that font's
// family; only when one of those steps fails does the generic sans-serif family serve. The family
// is deleted on every path, after the font call.
bool CreateFallbackFont(gdip::PlusFont* font, float emSize, int32_t style, Gdiplus::Unit unit) {
    auto gui = gdip::Make<gdip::PlusFont>();
    auto family = gdip::Make<gdip::PlusFontFamily>();
    const bool haveFamily = ((gui->CreateDefaultGuiFont() || CreateDefaultGuiFontAnyFace(gui.Get())) && gui->GetFamily(family.Get())) ||
                            family->GetGenericFontFamilySansSerif();
    const bool made = haveFamily && font->CreateFont(family.Get(), emSize, style, static_cast<int32_t>(unit));
    family->DeleteFontFamily();
    return made;
}

gdip::Object<gdip::PlusFont> SkinFont(const char* faceName, float emSize, int32_t style, Gdiplus::Unit unit) {
    auto font = gdip::Make<gdip::PlusFont>();
    // The fallback's result is not checked: the font is returned either way, possibly without a
    // handle.
    if (!font->CreateFontByName(faceName, emSize, style, static_cast<int32_t>(unit))) CreateFallbackFont(font.Get(), emSize, style, unit);
    return font;
}

gdip::Object<gdip::PlusFont> SkinFontOf(HDC dc, HFONT hfont) {
    auto font = gdip::Make<gdip::PlusFont>();
    // A null hfont takes the one-argument form; the fallback uses 12 world units and style 0,
    // whatever size the GDI font had.
    const bool made = hfont ? font->CreateFontFromHFONT(dc, hfont) : font->CreateFontFromHFONT(dc);
    if (!made) CreateFallbackFont(font.Get(), 12.0f, 0, Gdiplus::UnitWorld);
    return font;
}

gdip::Object<gdip::PlusGraphics> GraphicsOn(HDC dc) {
    auto g = gdip::Make<gdip::PlusGraphics>();
    g->CreateFromHDC(dc);
    return g;
}

void DrawPicture(gdip::PlusGraphics* g, const ByteSet* picture, float x, float y, float w, float h) {
    // A byte set of length 0, or a picture that fails to load, draws nothing; otherwise the image
    // is scaled to w by h.
    if (ByteSetLength(picture) == 0) return;
    auto image = gdip::Make<gdip::PlusImage>();
    if (image->LoadImageFromStream(picture)) g->DrawImageRect(image.Get(), x, y, w, h);
}

void DrawPictureNatural(gdip::PlusGraphics* g, const ByteSet* picture, float x, float y) {
    if (ByteSetLength(picture) == 0) return;
    auto image = gdip::Make<gdip::PlusImage>();
    if (!image->LoadImageFromStream(picture)) return;
    // The pixel size is passed explicitly, so a 16 by 16 picture drawn at (4, 4) fills (4, 4) to
    // (20, 20) in drawing units.
    const auto w = static_cast<float>(image->GetImageWidth());
    const auto h = static_cast<float>(image->GetImageHeight());
    g->DrawImageRect(image.Get(), x, y, w, h);
}

// ---- guards ----

WindowDC::WindowDC(HWND window, Area area)
    : window_(window), dc_(area == kWhole ? sys::GetWindowDC(window) : sys::GetDC(window)) {}

WindowDC::~WindowDC() {
    if (dc_) sys::ReleaseDC(window_, dc_);
}

HBITMAP NewFrameBitmap(int32_t width, int32_t height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    // Sizes below 1 become 1, so NewFrameBitmap(0, -5) makes a 1 by 1 bitmap.
    info.bmiHeader.biWidth = std::max(width, 1);
    // A negative height makes the DIB top-down, with row 0 at the top. The bits pointer is
    // dropped, so pixels are reached only through the handle.
    info.bmiHeader.biHeight = -std::max(height, 1);
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    return sys::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
}

MemoryCanvas::MemoryCanvas(int32_t width, int32_t height)
    : dc_(sys::CreateCompatibleDC(nullptr)), bitmap_(NewFrameBitmap(width, height)), previous_(nullptr), width_(width), height_(height) {
    // The bitmap is selected only when both handles exist. The previous object is kept because GDI
    // will not delete a bitmap still selected into a DC. Width() and Height() report the sizes as
    // asked, before NewFrameBitmap raises them to 1.
    if (dc_ && bitmap_) previous_ = sys::SelectObject(dc_, bitmap_);
}

MemoryCanvas::~MemoryCanvas() {
    // Restore the old selection first so the bitmap can be deleted, then delete the DC.
    if (dc_ && previous_) sys::SelectObject(dc_, previous_);
    if (bitmap_) sys::DeleteObject(bitmap_);
    if (dc_) sys::DeleteDC(dc_);
}

}  // namespace skin
