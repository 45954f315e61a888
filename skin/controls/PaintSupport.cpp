/*
 * GDI+ helpers for the skinned controls. They load ordered colour stops into a linear brush, build
 * a path gradient that runs from one centre colour to one surround colour, make string formats
 * with a chosen horizontal alignment that are always centred vertically, and draw a button
 * record's text in the record's own font. The colour and position lists are runtime arrays that
 * are filled from index 1.
 */
#include "skin/controls/PaintSupport.h"

#include "runtime/ValueHolders.h"

namespace skin::controls {

// The two arrays are sized to the number of stops and filled from index 1 in the order the stops
// are given. That order must run from the first position to the last.
void SetPresetBlend(gdip::PlusLinearBrush* brush, std::initializer_list<BlendStop> stops) {
    const auto n = static_cast<int32_t>(stops.size());
    Array colours(kTypeInt, MakeArray(kTypeInt, &n, 1));
    Array positions(kTypeFloat, MakeArray(kTypeFloat, &n, 1));
    int32_t i = 1;
    for (const BlendStop& stop : stops) {
        colours.At<uint32_t>(i) = stop.colour;
        positions.At<float>(i) = stop.position;
        ++i;
    }
    brush->SetLinePresetBlend(colours.Get(), positions.Get());
}

// A single surround colour is given with a count of 1, so every point of the path's edge gets that
// colour.
gdip::Object<gdip::PlusPathBrush> CentreGradient(gdip::PlusPath* path, ARGB centre, ARGB surround) {
    auto brush = gdip::Make<gdip::PlusPathBrush>();
    brush->CreatePathGradientFromPath(path);
    brush->SetPathGradientCenterColor(centre);
    const int32_t one = 1;
    Array colours(kTypeInt, MakeArray(kTypeInt, &one, 1));
    colours.At<uint32_t>(1) = surround;
    int32_t count = 1;
    brush->SetPathGradientSurroundColorsWithCount(colours.Get(), &count);
    return brush;
}

// The align value is cast straight to a GDI+ StringAlignment, so it must hold one of that enum's
// values.
gdip::Object<gdip::PlusStringFormat> AlignedFormat(int32_t align) {
    auto format = gdip::Make<gdip::PlusStringFormat>();
    format->CreateStringFormat(0, LANG_NEUTRAL);
    format->SetStringFormatAlign(static_cast<Gdiplus::StringAlignment>(align));
    format->SetStringFormatLineAlign(Gdiplus::StringAlignmentCenter);
    return format;
}

// With pixelUnit the record's font size is read as pixels, otherwise as world units. If the font
// cannot be made, nothing is drawn.
void DrawButtonText(gdip::PlusGraphics* g, const ButtonRecord& record, COLORREF colour, gdip::PlusRectF layout, int32_t align,
                    bool pixelUnit) {
    auto font = SkinFont(record.fontName.CStr(), static_cast<float>(record.fontSize), record.fontStyle,
                         pixelUnit ? Gdiplus::UnitPixel : Gdiplus::UnitWorld);
    if (!font->Handle()) return;
    auto format = AlignedFormat(align);
    g->DrawString(record.text.CStr(), font.Get(), SolidBrush(ToArgb(colour, 255)).Get(), &layout, format.Get());
}

}  // namespace skin::controls
