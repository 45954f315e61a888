/*
 * Implements the check box unit over a BUTTON control. Create reads and clamps the property data,
 * creates the control, and pushes the checked state and font into it. p_ then holds the template
 * values, but Get and Save read the caption and checked state back from the control. Set changes
 * p_ and the control together. Alignment changes rebuild the style word through Styles and
 * ApplyStyles, and OnReflected turns a click into event 0.
 */
#include "forms/units/CheckBoxUnit.h"

#include <iterator>

namespace forms {
namespace {

constexpr DWORD kHorizontalStyles[] = {BS_LEFT, BS_CENTER, BS_RIGHT};
constexpr DWORD kVerticalStyles[] = {BS_TOP, BS_VCENTER, BS_BOTTOM};
// Every bit Styles can contribute (BS_CENTER and BS_VCENTER each cover both side bits of their
// axis). These are cleared before a new set is ORed in, so an old alignment does not linger.
constexpr DWORD kOwnStyles = BS_TYPEMASK | BS_CENTER | BS_VCENTER | BS_MULTILINE;

// Styles indexes both tables with the alignments, so they must stay in 0..2. Any nonzero checked
// value becomes 1.
void ClampChoices(tpl::CheckBoxProperties& p) {
    p.checked = p.checked != 0 ? 1 : 0;
    p.horizontalAlign = Clamp(p.horizontalAlign, 0, 2);
    p.verticalAlign = Clamp(p.verticalAlign, 0, 2);
}

}  // namespace

DWORD CheckBoxUnit::Styles() const {
    // Always an auto check box with multiline text. For example, horizontal 1 and vertical 2 give
    // BS_CENTER | BS_BOTTOM.
    return BS_AUTOCHECKBOX | BS_MULTILINE | kHorizontalStyles[p_.horizontalAlign] | kVerticalStyles[p_.verticalAlign];
}

UnitObject* CheckBoxUnit::Create(const UnitCreateParams& params) {
    tpl::CheckBoxProperties p;
    if (!tpl::ReadPropertyData(params.propertyData, params.propertyLength, p)) return nullptr;
    ClampChoices(p);
    auto* unit = new CheckBoxUnit(params.windowId, params.unitId, p);
    if (!unit->CreateControl("BUTTON", params, unit->Styles(), 0, p.caption.c_str())) {
        delete unit;
        return nullptr;
    }
    SendMessageA(unit->Handle(), BM_SETCHECK, p.checked ? BST_CHECKED : BST_UNCHECKED, 0);
    unit->ApplyFont(p.font);
    return unit;
}

void CheckBoxUnit::ApplyStyles() {
    HWND h = Handle();
    // Bits not owned by this unit, such as the common window bits, are kept; only the owned ones
    // are replaced.
    DWORD style = (static_cast<DWORD>(GetWindowLongA(h, GWL_STYLE)) & ~kOwnStyles) | Styles();
    // BM_SETSTYLE redraws; the alignment bits go along with the type.
    SendMessageA(h, BM_SETSTYLE, style & 0xFFFF, TRUE);
    SetWindowLongA(h, GWL_STYLE, static_cast<LONG>(style));
    InvalidateRect(h, nullptr, TRUE);
}

// The live state: the platform toggles the box on a click without telling the unit first.
bool CheckBoxUnit::Checked() const { return SendMessageA(Handle(), BM_GETCHECK, 0, 0) == BST_CHECKED; }

// The window text: what the control shows now.
void CheckBoxUnit::ReadCaption() {
    int n = GetWindowTextLengthA(Handle());
    caption_.assign(static_cast<size_t>(n) + 1, '\0');
    // The buffer holds length plus one for the terminator. It is then cut to the count
    // GetWindowTextA reports, so no trailing zeros stay in caption_.
    caption_.resize(static_cast<size_t>(GetWindowTextA(Handle(), caption_.data(), n + 1)));
}

// Claims only a click notification, with result 0; every other reflected message returns false.
bool CheckBoxUnit::OnReflected(UINT msg, WPARAM wp, LPARAM, LRESULT& result) {
    // BN_CLICKED comes after the platform has set the new state.
    if (msg == WM_COMMAND && HIWORD(wp) == BN_CLICKED) {
        RaiseEvent(0);
        result = 0;
        return true;
    }
    return false;
}

// Returns 0 for every index. The checked state goes to the control only and is not stored in p_,
// because Get and Save read it from the control.
int32_t CheckBoxUnit::Set(int32_t ownIndex, const PropertyValue& v) {
    switch (ownIndex) {
    case 0: p_.caption = TextOf(v); SetWindowTextA(Handle(), p_.caption.c_str()); break;
    case 1: SendMessageA(Handle(), BM_SETCHECK, v.integer != 0 ? BST_CHECKED : BST_UNCHECKED, 0); break;
    case 2: p_.horizontalAlign = Clamp(v.integer, 0, 2); ApplyStyles(); break;
    case 3: p_.verticalAlign = Clamp(v.integer, 0, 2); ApplyStyles(); break;
    case 4: p_.font = FontBytesOf(v); ApplyFont(p_.font); break;
    default: break;
    }
    return 0;
}

// Returns 1 for a known own index and 0 otherwise, leaving out untouched.
int32_t CheckBoxUnit::Get(int32_t ownIndex, PropertyValue& out) {
    switch (ownIndex) {
    case 0: ReadCaption(); PutText(out, caption_); break;
    case 1: PutNumber(out, Checked() ? 1 : 0); break;
    case 2: PutNumber(out, p_.horizontalAlign); break;
    case 3: PutNumber(out, p_.verticalAlign); break;
    case 4: PutText(out, p_.font); break;
    default: return 0;
    }
    return 1;
}

// Alignment and font come from p_, but caption and checked state come from the control, since a
// click or a text change may have altered them.
std::string CheckBoxUnit::Save() {
    tpl::CheckBoxProperties p = p_;
    ReadCaption();
    p.caption = caption_;
    p.checked = Checked() ? 1 : 0;
    std::vector<uint8_t> bytes = tpl::PropertyBytes(p);
    return std::string(bytes.begin(), bytes.end());
}

namespace {

constexpr PropertyInfo kCheckBoxProperties[] = {
    FORMS_COMMON_PROPERTIES,
    OwnProperty(kPropText),     // 0 caption
    OwnProperty(kPropLogical),  // 1 checked
    OwnProperty(kPropChoice),   // 2 horizontal alignment
    OwnProperty(kPropChoice),   // 3 vertical alignment
    OwnProperty(kPropFont),     // 4 font
};

}  // namespace

// Raises events (0x40); never a default button, so Enter does not toggle it.
const UnitTypeInfo kCheckBoxUnitType = {
    "选择框", "CheckBox", nullptr, {}, 0x80000040, {}, static_cast<int32_t>(std::size(kCheckBoxProperties)),
    kCheckBoxProperties, UnitRoutines<CheckBoxUnit>::Interface, {},
};

}  // namespace forms
