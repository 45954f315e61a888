/*
 * Implements the progress bar unit over the common controls' progress class. Create reads the
 * property data, makes sure the class is loaded and fixes the range with KeepRange before creating
 * the control. p_ keeps the range. The position lives in the control, and Get and Save read it
 * from there.
 */
#include "forms/units/ProgressBarUnit.h"

#include <commctrl.h>

#include <iterator>
#include <limits>

namespace forms {
namespace {

// The common controls' classes are registered when their library is loaded; the program may
// load a window with a bar before anything else has loaded it.
bool LoadProgressClass() {
    // Evaluated on the first call only. A failed load is remembered too, so every later Create
    // fails without trying again.
    static const bool loaded = LoadLibraryA("comctl32.dll") != nullptr;
    return loaded;
}

// A minimum below the maximum, the maximum kept where the two collide.
void KeepRange(tpl::ProgressBarProperties& p, bool maximumWritten) {
    // Example with minimum 10 and maximum 5: when the maximum was written it becomes 11, otherwise
    // the minimum becomes 4. Create passes true, so a template's minimum is kept.
    if (p.minimum < p.maximum) return;
    if (maximumWritten && p.minimum < std::numeric_limits<int32_t>::max()) p.maximum = p.minimum + 1;
    else if (p.maximum > std::numeric_limits<int32_t>::min()) p.minimum = p.maximum - 1;
    else p.maximum = p.minimum + 1;
}

}  // namespace

UnitObject* ProgressBarUnit::Create(const UnitCreateParams& params) {
    tpl::ProgressBarProperties p;
    if (!tpl::ReadPropertyData(params.propertyData, params.propertyLength, p) || !LoadProgressClass()) return nullptr;
    KeepRange(p, true);
    auto* unit = new ProgressBarUnit(params.windowId, params.unitId, p);
    if (!unit->CreateControl(PROGRESS_CLASSA, params, PBS_SMOOTH, 0, "")) {
        delete unit;
        return nullptr;
    }
    // The range goes in before the position, so the control fits the template's position into the
    // new range.
    unit->ApplyRange();
    SendMessageA(unit->Handle(), PBM_SETPOS, static_cast<WPARAM>(p.position), 0);
    return unit;
}

void ProgressBarUnit::ApplyRange() {
    // PBM_SETRANGE32 takes the low end in wParam and the high end in lParam.
    SendMessageA(Handle(), PBM_SETRANGE32, static_cast<WPARAM>(p_.minimum), static_cast<LPARAM>(p_.maximum));
}

int32_t ProgressBarUnit::Position() const { return static_cast<int32_t>(SendMessageA(Handle(), PBM_GETPOS, 0, 0)); }

int32_t ProgressBarUnit::Set(int32_t ownIndex, const PropertyValue& v) {
    switch (ownIndex) {
    case 0: SendMessageA(Handle(), PBM_SETPOS, static_cast<WPARAM>(v.integer), 0); break;
    // Writing the minimum moves it below the maximum on a collision; writing the maximum moves the
    // maximum instead.
    case 1: p_.minimum = v.integer; KeepRange(p_, false); ApplyRange(); break;
    case 2: p_.maximum = v.integer; KeepRange(p_, true); ApplyRange(); break;
    default: break;
    }
    return 0;
}

int32_t ProgressBarUnit::Get(int32_t ownIndex, PropertyValue& out) {
    switch (ownIndex) {
    case 0: PutNumber(out, Position()); break;
    case 1: PutNumber(out, p_.minimum); break;
    case 2: PutNumber(out, p_.maximum); break;
    default: return 0;
    }
    return 1;
}

// Only the position is taken live; the range is already current in p_.
std::string ProgressBarUnit::Save() {
    tpl::ProgressBarProperties p = p_;
    p.position = Position();
    std::vector<uint8_t> bytes = tpl::PropertyBytes(p);
    return std::string(bytes.begin(), bytes.end());
}

namespace {

constexpr PropertyInfo kProgressBarProperties[] = {
    FORMS_COMMON_PROPERTIES,
    OwnProperty(kPropInteger),  // 0 position
    OwnProperty(kPropInteger),  // 1 minimum
    OwnProperty(kPropInteger),  // 2 maximum
};

}  // namespace

// Raises no events.
const UnitTypeInfo kProgressBarUnitType = {
    "进度条", "ProgressBar", nullptr, {}, 0x80000000, {}, static_cast<int32_t>(std::size(kProgressBarProperties)),
    kProgressBarProperties, UnitRoutines<ProgressBarUnit>::Interface, {},
};

}  // namespace forms
