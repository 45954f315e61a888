// Painting the frame: the window's shape, the frame cache and its copies, background, border,
// caption buttons with their highlights and separators, the caption title.
#include <algorithm>

#include "skin/SkinFrame.h"
#include "skin/SkinPaint.h"
#include "skin/SkinSystemCalls.h"

namespace skin {

using namespace frame;

namespace {

// Corner radius of the background's rounded clip in DrawFrameBackground.
constexpr int32_t kFrameCorner = 4;

struct ClientSize {
    int32_t w = 0, h = 0;
};
// Width and height of the window's client rectangle, the size the frame cache is drawn at.
ClientSize ClientOf(HWND window) {
    RECT client{};
    sys::GetClientRect(window, &client);
    return {client.right - client.left, client.bottom - client.top};
}

// A memory copy of part of the frame: a device context with its own bitmap.
void ReleaseCopy(HDC& dc, HBITMAP& oldBitmap, HBITMAP& bitmap) {
    // The DC's original bitmap is selected back before the DC is deleted, and only then is the
    // copy's bitmap deleted. All three handles are cleared, so calling it again, or on a copy that
    // was never made, does nothing.
    if (dc) {
        if (oldBitmap) sys::SelectObject(dc, oldBitmap);
        sys::DeleteDC(dc);
    }
    if (bitmap) sys::DeleteObject(bitmap);
    dc = nullptr;
    oldBitmap = nullptr;
    bitmap = nullptr;
}

// An empty or inverted area creates nothing and leaves the handles as given. The copy starts at
// the bitmap's origin, so reads from it must subtract area.left and area.top, as RestoreStripArea
// does.
void MakeCopy(HDC frameDC, const RECT& area, HDC& dc, HBITMAP& oldBitmap, HBITMAP& bitmap) {
    const int32_t w = area.right - area.left, h = area.bottom - area.top;
    if (w <= 0 || h <= 0) return;
    dc = sys::CreateCompatibleDC(nullptr);
    bitmap = NewFrameBitmap(w, h);
    oldBitmap = static_cast<HBITMAP>(sys::SelectObject(dc, bitmap));
    sys::BitBlt(dc, 0, 0, w, h, frameDC, area.left, area.top, SRCCOPY);
}

const ByteSet* PictureOf(const SkinnedWindowRecord& w, const CaptionButtonRecord& button) {
    // A maximized window shows the maximize button's alternate picture, but only if it has one.
    if (button.kind == kMaximizeButton && w.isMaximized && button.altImage.Length() > 0) return button.altImage.Get();
    return button.image.Get();
}

// A graphics on the frame cache, or the one the caller has.
class FrameGraphics {
public:
    // With no graphics given, one is created on the frame cache and lives as long as this object.
    FrameGraphics(const SkinnedWindowRecord& w, gdip::PlusGraphics* given) : given_(given) {
        if (!given_) own_ = GraphicsOn(w.cache.frameDC);
    }
    gdip::PlusGraphics* operator->() const { return Get(); }
    gdip::PlusGraphics* Get() const { return given_ ? given_ : own_.Get(); }

private:
    gdip::PlusGraphics* given_;
    gdip::Object<gdip::PlusGraphics> own_;
};

struct ButtonGeometry {
    float x, y, width, height;
    bool close;
};
ButtonGeometry GeometryOf(const SkinnedWindowRecord& w, const CaptionButtonRecord& button) {
    // The button is drawn one pixel left of its rect.x and one pixel below stripY.
    return {button.rect.x - 1, static_cast<float>(w.stripY + 1), static_cast<float>(button.width), static_cast<float>(button.height),
            button.kind == kCloseButton};
}

// The button with its top corners rounded by arcs of 1 (the close button: its top right by 5).
gdip::Object<gdip::PlusPath> ButtonTopPath(const ButtonGeometry& b, float height, bool closeCorner) {
    // Corners left unset stay at their default.
    Corners corners;
    if (closeCorner) corners.topRight = 5;
    else corners.topLeft = corners.topRight = 1;
    return CorneredPath(b.x, b.y, b.width, height, corners);
}

}  // namespace

namespace frame {

// Clears the old region and nudges the window before reading the client size. The new rounded
// region is one pixel larger each way, because CreateRoundRectRgn leaves out its right and bottom
// edges.
void ApplyWindowShape(HWND window) {
    sys::SetWindowRgn(window, nullptr, TRUE);
    sys::SetWindowPos(window, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER);
    const ClientSize size = ClientOf(window);
    HRGN region = sys::CreateRoundRectRgn(0, 0, size.w + 1, size.h + 1, 5, 5);
    if (!sys::SetWindowRgn(window, region, TRUE)) sys::DeleteObject(region);  // else the system owns it
}

// A DC on the window with every visible, non-transparent child's rectangle clipped out, so
// blitting the frame through it does not paint over those children. MapWindowPoints turns the
// child's screen rectangle, as two points, into this window's client coordinates.
FrameTargetDC::FrameTargetDC(HWND window) : window_(window), dc_(sys::GetDC(window)) {
    if (!dc_) return;
    for (HWND child = sys::GetWindow(window, GW_CHILD); child; child = sys::GetWindow(child, GW_HWNDNEXT)) {
        if (!sys::IsWindowVisible(child)) continue;
        if (sys::GetWindowLongValue(child, GWL_EXSTYLE) & WS_EX_TRANSPARENT) continue;
        RECT rect{};
        sys::GetWindowRect(child, &rect);
        sys::MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&rect), 2);
        sys::ExcludeClipRect(dc_, rect.left, rect.top, rect.right, rect.bottom);
    }
}

// A DC obtained in the constructor is released here; if GetDC failed there is nothing to release.
FrameTargetDC::~FrameTargetDC() {
    if (dc_) sys::ReleaseDC(window_, dc_);
}

// Copies the frame cache to the window at the same coordinates on both sides. Unlike
// FrameTargetDC, no children are clipped out.
void BlitFrameArea(const SkinnedWindowRecord& w, int32_t x, int32_t y, int32_t width, int32_t height) {
    if (!w.cache.frameDC) return;
    WindowDC dc(w.hwnd);
    sys::BitBlt(dc.Get(), x, y, width, height, w.cache.frameDC, x, y, SRCCOPY);
}

RECT CaptionButtonArea(const SkinnedWindowRecord& w, int32_t button) {
    const CaptionButtonRecord& b = w.captionButtons[static_cast<size_t>(button - 1)];
    const auto x = static_cast<LONG>(b.rect.x) - 1, y = static_cast<LONG>(w.stripY + 1);
    return RECT{x - 1, y, x - 1 + b.width + 2, y + b.height + 1};
}

// The frame bitmap and the DC's original bitmap are tracked in window properties, not in the
// cache. The original is selected back before the frame bitmap is deleted, then the caption and
// strip copies are released.
void ReleaseFrameCache(SkinnedWindowRecord& w) {
    FrameCache& cache = w.cache;
    if (cache.frameDC) {
        if (auto original = reinterpret_cast<HGDIOBJ>(ReadProperty(w.hwnd, props::kFrameOldBitmap))) sys::SelectObject(cache.frameDC, original);
        if (auto frameBitmap = reinterpret_cast<HGDIOBJ>(ReadProperty(w.hwnd, props::kFrameBitmap))) sys::DeleteObject(frameBitmap);
        sys::DeleteDC(cache.frameDC);
    }
    cache.frameDC = nullptr;
    cache.frameBitmap = nullptr;
    ReleaseCopy(cache.captionDC, cache.captionOldBitmap, cache.captionBitmap);
    ReleaseCopy(cache.stripDC, cache.stripOldBitmap, cache.stripBitmap);
}

}  // namespace frame

// ---- RenderFrame and BlitFrame ----

int32_t SkinEngineOps::RenderFrame(SkinEngine* self, int32_t n, HDC, int32_t blit) {
    // Rebuilds the whole frame in the cache: shape, a new bitmap, background, border, clean
    // copies, title, buttons and strip. When blit is set, it also copies the frame to the window.
    // Returns 1, or 0 if the window record is gone.
    SkinnedWindowRecord* w = WindowRecord(n);
    if (!w) return 0;
    const HWND window = w->hwnd;
    const ClientSize size = ClientOf(window);
    ApplyWindowShape(window);
    w = WindowRecord(n);  // the shape's messages may have run anything
    if (!w || w->hwnd != window) return 0;

    FrameCache& cache = w->cache;
    // The cache DC is created once and reused; only its bitmap is replaced on each render.
    if (!cache.frameDC) cache.frameDC = sys::CreateCompatibleDC(nullptr);
    {
        auto bitmap = gdip::Make<gdip::PlusBitmap>();
        // At least 1 by 1, so a zero-sized client still yields a bitmap to select.
        bitmap->CreateBitmap(std::max(size.w, 1), std::max(size.h, 1), gdip::kPixelFormat32bppARGB);
        // The HBITMAP is made from the GDI+ bitmap, which is disposed of at once; only the HBITMAP
        // is kept.
        const HBITMAP frameBitmap = bitmap->CreateHBITMAPFromBitmap(0);
        bitmap->DisposeImage();
        if (frameBitmap) {
            const HGDIOBJ before = sys::SelectObject(cache.frameDC, frameBitmap);
            // The first selection stores the DC's original bitmap. Later ones delete the previous
            // frame bitmap that this selection just pushed out.
            if (!ReadProperty(window, props::kFrameOldBitmap)) WriteProperty(window, props::kFrameOldBitmap, reinterpret_cast<intptr_t>(before));
            else if (before) sys::DeleteObject(before);
            WriteProperty(window, props::kFrameBitmap, reinterpret_cast<intptr_t>(frameBitmap));
            cache.frameBitmap = frameBitmap;
        }
    }

    {
        // This one graphics is passed to every step below, so the rounded clip set in
        // DrawFrameBackground also limits the border, buttons and strip.
        auto g = GraphicsOn(cache.frameDC);
        self->DrawFrameBackground(g.Get(), n);
        if (w->captionActive) {
            self->DrawFrameBorder(g.Get(), n);
            // GDI+ drawing must reach the DC before the GDI copy reads it. The caption copy is
            // taken after background and border but before title and buttons, so those can later
            // be redrawn over a clean caption.
            g->Flush(Gdiplus::FlushIntentionSync);
            ReleaseCopy(cache.captionDC, cache.captionOldBitmap, cache.captionBitmap);
            MakeCopy(cache.frameDC, RECT{0, 0, size.w, w->captionHeight}, cache.captionDC, cache.captionOldBitmap, cache.captionBitmap);
        }
        g->Flush(Gdiplus::FlushIntentionSync);
        // The old strip copy goes even when the strip now has no items, so RestoreStripArea finds
        // none.
        ReleaseCopy(cache.stripDC, cache.stripOldBitmap, cache.stripBitmap);
        if (!w->captionStrip.items.empty())
            MakeCopy(cache.frameDC, w->captionStrip.area, cache.stripDC, cache.stripOldBitmap, cache.stripBitmap);
        if (w->captionActive) {
            if (w->showTitle) {
                char title[256] = {};
                sys::GetWindowTextA(window, title, sizeof title);
                // Flags 0: the title is drawn into the cache only, and reaches the window with the
                // full blit below.
                self->DrawCaptionTitle(n, title, 0);
            }
            for (int32_t i = 1; i <= static_cast<int32_t>(w->captionButtons.size()); ++i)
                self->PaintCaptionButton(n, i, g.Get(), 1, 0, 0);
        }
        if (!w->captionStrip.items.empty()) self->PaintCaptionStrip(n, g.Get());
    }

    if (blit) {
        {
            // Scoped so the window DC is released before child windows are invalidated.
            FrameTargetDC target(window);
            sys::BitBlt(target.Get(), 0, 0, size.w, size.h, cache.frameDC, 0, 0, SRCCOPY);
        }
        w->needsFullPaint = 0;
        // While firstSizePending is nonzero, lists and their children are not invalidated.
        // Otherwise each list parented to this window, and each of its visible children, is
        // invalidated with erase so it redraws over the new frame.
        if (settings.firstSizePending == 0) {
            for (const auto& list : w->controls.lists.records) {
                if (!list.hwnd || sys::GetParent(list.hwnd) != window) continue;
                sys::InvalidateRect(list.hwnd, nullptr, TRUE);
                for (HWND child = sys::GetWindow(list.hwnd, GW_CHILD); child; child = sys::GetWindow(child, GW_HWNDNEXT))
                    if (sys::IsWindowVisible(child)) sys::InvalidateRect(child, nullptr, TRUE);
            }
        }
    } else {
        w->needsFullPaint = 0;
    }
    return 1;
}

// Copies the frame cache through a child-clipping DC, sized by the window rectangle rather than
// the client size. Returns 0 when there is no cache yet.
int32_t SkinEngineOps::BlitFrame(SkinEngine*, int32_t n, HDC) {
    SkinnedWindowRecord* w = WindowRecord(n);
    if (!w || !w->cache.frameDC) return 0;
    RECT rect{};
    sys::GetWindowRect(w->hwnd, &rect);
    FrameTargetDC target(w->hwnd);
    sys::BitBlt(target.Get(), 0, 0, rect.right - rect.left, rect.bottom - rect.top, w->cache.frameDC, 0, 0, SRCCOPY);
    return 1;
}

// ---- the frame's steps ----

void SkinEngineOps::DrawFrameBackground(SkinEngine*, gdip::PlusGraphics* g, int32_t n) {
    const SkinnedWindowRecord* w = WindowRecord(n);
    if (!w) return;
    const ClientSize size = ClientOf(w->hwnd);
    const auto fw = static_cast<float>(size.w), fh = static_cast<float>(size.h);
    const bool own = w->windowPicture.Length() > 0;
    // The window's own colour and picture replace the settings' when the window has a picture.
    const ARGB fill = ToArgb(own ? w->pictureColour : settings.backgroundColour);
    // Outside the rounded shape: the window region cuts the corners away, all but the pixel
    // beside each top corner, which this GDI+ leaves outside the path while the region keeps
    // it; the frame's own colour there reads as part of the border.
    g->GraphicsClear(fill);
    auto shape = RoundedPath(0, 0, fw, fh, kFrameCorner);
    // CombineModeReplace drops any earlier clip; this clip stays on g for the caller's later
    // steps.
    g->SetClipPath(shape.Get(), Gdiplus::CombineModeReplace);
    g->FillPath(SolidBrush(fill).Get(), shape.Get());

    const ByteSet* picture = own ? w->windowPicture.Get() : settings.backgroundPicture.Get();
    const int32_t mode = own ? w->pictureMode : settings.backgroundMode;
    if (ByteSetLength(picture) > 0) {
        auto image = gdip::Make<gdip::PlusImage>();
        if (image->LoadImageFromStream(picture)) {
            const auto pw = static_cast<float>(image->GetImageWidth()), ph = static_cast<float>(image->GetImageHeight());
            // Mode 0 draws at the top left, mode 1 at the top right, and mode 2 centred with the
            // offset truncated (fw 300 and pw 101 give x 99). Mode 3 stretches to the client size,
            // and any other mode tiles along the top row.
            switch (mode) {
            case 0: g->DrawImageRect(image.Get(), 0.0f, 0.0f, pw, ph); break;
            case 1: g->DrawImageRect(image.Get(), fw - pw, 0.0f, pw, ph); break;
            case 2: g->DrawImageRect(image.Get(), static_cast<float>(static_cast<int32_t>((fw - pw) / 2)),
                                     static_cast<float>(static_cast<int32_t>((fh - ph) / 2)), pw, ph); break;
            case 3: g->DrawImageRect(image.Get(), 0.0f, 0.0f, fw, fh); break;
            default:
                // A width under 1 would never advance x, so tiling is skipped.
                if (pw >= 1)
                    for (float x = 0; x < fw; x += pw) g->DrawImageRect(image.Get(), x, 0.0f, pw, ph);
                break;
            }
        }
    }
    // A white gloss over the caption, fading from alpha 150 at the top to 0 at captionHeight.
    if (w->captionGloss) {
        const auto ch = static_cast<float>(w->captionHeight);
        g->FillRectangle(VerticalBrush(0, 0, ch, ToArgb(kWhite, 150), ToArgb(kWhite, 0)).Get(), 0.0f, 0.0f, fw, ch);
    }
}

void SkinEngineOps::DrawFrameBorder(SkinEngine*, gdip::PlusGraphics* g, int32_t n) {
    const SkinnedWindowRecord* w = WindowRecord(n);
    if (!w) return;
    const ClientSize size = ClientOf(w->hwnd);
    const auto fw = static_cast<float>(size.w), fh = static_cast<float>(size.h);
    // A dark outer outline and a light inner one, inset by a pixel. The sizes are reduced by 1 and
    // 3 so the pen stays inside the client area.
    g->DrawPath(Pen(ToArgb(kBlack, 180)).Get(), RoundedPath(0, 0, fw - 1, fh - 1, 7).Get());
    g->DrawPath(Pen(ToArgb(kWhite, 180)).Get(), RoundedPath(1, 1, fw - 3, fh - 3, 6).Get());
}

void SkinEngineOps::RestoreCaptionArea(SkinEngine*, int32_t n, int32_t x, int32_t y, int32_t width, int32_t height) {
    const SkinnedWindowRecord* w = WindowRecord(n);
    if (!w || !w->cache.frameDC || !w->cache.captionDC) return;
    // Same coordinates on both sides, because the caption copy was taken from the frame's origin.
    // There is no copy when the caption was inactive at the last render, and then nothing is
    // restored.
    sys::BitBlt(w->cache.frameDC, x, y, width, height, w->cache.captionDC, x, y, SRCCOPY);
}

void SkinEngineOps::RestoreStripArea(SkinEngine*, int32_t n, int32_t x, int32_t y, int32_t width, int32_t height) {
    const SkinnedWindowRecord* w = WindowRecord(n);
    if (!w || !w->cache.frameDC || !w->cache.stripDC) return;
    const RECT& area = w->captionStrip.area;
    // The strip copy starts at the strip area's corner, so the source is shifted by that corner.
    sys::BitBlt(w->cache.frameDC, x, y, width, height, w->cache.stripDC, x - area.left, y - area.top, SRCCOPY);
}

// ---- caption buttons ----

void SkinEngineOps::PaintCaptionButton(SkinEngine* self, int32_t n, int32_t i, gdip::PlusGraphics* given, int32_t noBlit, int32_t pressed,
                                       int32_t opacity) {
    // Draws button i, 1-based, over a clean caption background. The pressed look is always copied
    // to the window at once. The normal look is copied only when noBlit is 0.
    const SkinnedWindowRecord* w = WindowRecord(n);
    if (!w || !w->cache.frameDC || i < 1 || i > static_cast<int32_t>(w->captionButtons.size())) return;
    const CaptionButtonRecord& button = w->captionButtons[static_cast<size_t>(i - 1)];
    const ButtonGeometry b = GeometryOf(*w, button);
    const RECT area = CaptionButtonArea(*w, i);
    const int32_t areaWidth = area.right - area.left, areaHeight = area.bottom - area.top;

    if (pressed) {
        self->RestoreCaptionArea(n, area.left, area.top, areaWidth, areaHeight);
        FrameGraphics g(*w, given);
        auto path = b.close ? CorneredPath(b.x, b.y, b.width, b.height, Corners{0, 5, 0, 0}) : CorneredPath(b.x, b.y, b.width, b.height, {});
        auto brush = b.close ? VerticalBrush(b.x, b.y, b.y + b.height, ToArgb(kRed, 255), ToArgb(kWhite, 30))
                             : VerticalBrush(b.x, b.y, b.y + b.height, ToArgb(kBlack, 80), ToArgb(kWhite, 5));
        g->FillPath(brush.Get(), path.Get());
        // The pressed picture is one pixel narrower than in the normal look.
        DrawPicture(g.Get(), PictureOf(*w, button), b.x, b.y, b.width - 1, b.height);
        // Flushed so the GDI copy to the window sees the GDI+ drawing.
        g->Flush(Gdiplus::FlushIntentionSync);
        BlitFrameArea(*w, area.left, area.top, areaWidth, areaHeight);
        return;
    }

    FrameGraphics g(*w, given);
    // The highlight step also restores the caption background under the button; with opacity 0 its
    // gradients are fully transparent.
    self->DrawButtonHighlight(g.Get(), n, i, opacity);
    g->FillRectangle(VerticalBrush(b.x, b.y, b.y + b.height - 1, ToArgb(kWhite, 50), ToArgb(kBlack, 0)).Get(), b.x - 1, b.y,
                     b.width + 1, b.height - 1);
    DrawPicture(g.Get(), PictureOf(*w, button), b.x, b.y, b.width, b.height);
    // Separators are drawn last because the restore inside the highlight step can erase them.
    self->DrawButtonSeparators(g.Get(), n, i);
    if (!noBlit) {
        g->Flush(Gdiplus::FlushIntentionSync);
        BlitFrameArea(*w, area.left, area.top, areaWidth, areaHeight);
    }
}

void SkinEngineOps::DrawButtonHighlight(SkinEngine* self, gdip::PlusGraphics* g, int32_t n, int32_t i, int32_t opacity) {
    const SkinnedWindowRecord* w = WindowRecord(n);
    if (!w || i < 1 || i > static_cast<int32_t>(w->captionButtons.size())) return;
    const CaptionButtonRecord& button = w->captionButtons[static_cast<size_t>(i - 1)];
    const ButtonGeometry b = GeometryOf(*w, button);
    const RECT area = CaptionButtonArea(*w, i);
    // The flush makes pending GDI+ drawing land before the GDI restore overwrites this area, and
    // not after it.
    g->Flush(Gdiplus::FlushIntentionSync);
    self->RestoreCaptionArea(n, area.left, area.top, area.right - area.left, area.bottom - area.top);
    const float top = b.y, bottom = b.y + b.height;
    // The black shade uses opacity / 5 with integer division, so 200 gives 40. The tint and the
    // outline use opacity and 0.8 * opacity (200 gives 160).
    g->FillPath(VerticalBrush(b.x, top, bottom, ToArgb(kBlack, opacity / 5), ToArgb(kWhite, 0)).Get(),
                ButtonTopPath(b, b.height, false).Get());
    // The close button is tinted red; other buttons use the settings' accent colour.
    const COLORREF tint = b.close ? kRed : settings.accentColour;
    g->FillPath(VerticalBrush(b.x, top, bottom, ToArgb(tint, opacity), ToArgb(kWhite, 0)).Get(), ButtonTopPath(b, b.height, b.close).Get());
    const float outlineHeight = 0.8f * b.height;
    // The gradients of pens end one pixel past their lines: the brushes tile, and a line's last
    // pixel would otherwise take the start colour again.
    auto outlineBrush = VerticalBrush(b.x, top, top + outlineHeight + 1, ToArgb(kWhite, static_cast<int32_t>(0.8 * opacity)), ToArgb(kWhite, 0));
    ButtonGeometry outline = b;
    outline.width = b.width - 1;
    g->DrawPath(BrushPen(outlineBrush.Get()).Get(), ButtonTopPath(outline, outlineHeight, b.close).Get());
}

void SkinEngineOps::DrawButtonSeparators(SkinEngine*, gdip::PlusGraphics* g, int32_t n, int32_t i) {
    const SkinnedWindowRecord* w = WindowRecord(n);
    if (!w || i < 1 || i > static_cast<int32_t>(w->captionButtons.size())) return;
    // Separators run from stripY + 1 to stripY + stripHeight - 4, each fading from its alpha to
    // transparent.
    const auto top = static_cast<float>(w->stripY + 1), bottom = static_cast<float>(w->stripY + w->stripHeight - 4);
    auto line = [&](float x, int32_t alpha) {
        auto brush = VerticalBrush(x, top, bottom + 1, ToArgb(kBlack, alpha), ToArgb(kBlack, 0));
        g->DrawLine(BrushPen(brush.Get()).Get(), x, top, x, bottom);
    };
    // Each button's left separator is 2 pixels left of its rect.x. The first button's is darker,
    // at alpha 100.
    line(w->captionButtons[static_cast<size_t>(i - 1)].rect.x - 2, i == 1 ? 100 : 60);
    // When buttons abut, the next button's separator lies inside this button's restored area,
    // which ends at this rect.x + width. It is drawn again here so it is not lost.
    if (i < static_cast<int32_t>(w->captionButtons.size())) line(w->captionButtons[static_cast<size_t>(i)].rect.x - 2, 60);
}

// ---- the title ----

void SkinEngineOps::DrawCaptionTitle(SkinEngine*, int32_t n, const char* title, int32_t flags) {
    const SkinnedWindowRecord* w = WindowRecord(n);
    if (!w || !w->cache.frameDC) return;
    // The title band runs from the left edge to stripX - 1, never below 0, and spans the caption
    // height. It is first restored from the caption copy, so a new title never overlaps the old
    // one.
    const int32_t bandWidth = std::max(w->stripX - 1, 0), bandHeight = w->captionHeight;
    if (w->cache.captionDC) sys::BitBlt(w->cache.frameDC, 0, 0, bandWidth, bandHeight, w->cache.captionDC, 0, 0, SRCCOPY);
    int32_t textLeft = 8;
    if (settings.programIcon) {
        // A 16 by 16 icon is centred vertically at x 8 and moves the text to x 30. For example, a
        // band height of 30 puts the icon at y 7.
        sys::DrawIconEx(w->cache.frameDC, 8, (bandHeight - 16) / 2, settings.programIcon, 16, 16, 0, nullptr, DI_NORMAL);
        textLeft = 30;
    }
    // A font is created only for a non-empty title; otherwise nothing is drawn after the restore.
    auto font = title && *title ? SkinFont(w->titleFont.CStr(), static_cast<float>(w->titleSize), 0, Gdiplus::UnitPixel)
                                : gdip::Object<gdip::PlusFont>();
    if (font.Get() && font->Handle()) {
        auto g = GraphicsOn(w->cache.frameDC);
        auto format = gdip::Make<gdip::PlusStringFormat>();
        format->CreateStringFormat(0, 0);
        format->SetStringFormatLineAlign(Gdiplus::StringAlignmentCenter);
        const auto left = static_cast<float>(textLeft), width = static_cast<float>(bandWidth - textLeft);
        const gdip::PlusRectF shadow{left + 1, 1, width, static_cast<float>(bandHeight)};
        const gdip::PlusRectF text{left, 0, width, static_cast<float>(bandHeight)};
        // With titleFlag set, a shadow is drawn one pixel right and down, under the text.
        if (w->titleFlag) g->DrawString(title, font.Get(), SolidBrush(ToArgb(w->titleShadowColour)).Get(), &shadow, format.Get());
        g->DrawString(title, font.Get(), SolidBrush(ToArgb(w->titleColour)).Get(), &text, format.Get());
    }
    // Bit 1 of flags copies just the band to the window; RenderFrame passes 0 and blits the whole
    // frame itself.
    if (flags & 1) BlitFrameArea(*w, 0, 0, bandWidth, bandHeight);
}

}  // namespace skin
