/*
 * Maps UnitTypeIds to unit type descriptors. kUnitTypeRows lists the program's types. SlotsOf
 * spreads them at compile time into per-library arrays indexed by type number minus one.
 * FindUnitType looks a type up at run time through the runtime's library descriptors instead.
 */
#include "forms/UnitTypeTable.h"

#include <cstdint>

#include "forms/TemplateFormat.h"
#include "forms/UnitObject.h"
#include "forms/units/ButtonUnit.h"
#include "forms/units/CheckBoxUnit.h"
#include "forms/units/CommonDlgUnit.h"
#include "forms/units/EditBoxUnit.h"
#include "forms/units/ListBoxUnit.h"
#include "forms/units/ProgressBarUnit.h"
#include "forms/units/TransLabelUnit.h"
#include "forms/units/WindowUnit.h"
#include "runtime/RuntimeApplication.h"

namespace forms {
namespace {

struct UnitTypeRow {
    uint32_t unitTypeId;  // library number and type number
    const UnitTypeInfo* info;
};

// One row per unit type of this program.
constexpr UnitTypeRow kUnitTypeRows[] = {
    {tpl::kWindowType, &kWindowUnitType},
    {tpl::kEditBoxType, &kEditBoxUnitType},
    {tpl::kButtonType, &kButtonUnitType},
    {tpl::kCheckBoxType, &kCheckBoxUnitType},
    {tpl::kListBoxType, &kListBoxUnitType},
    {tpl::kProgressBarType, &kProgressBarUnitType},
    {tpl::kCommonDlgType, &kCommonDlgUnitType},
    {tpl::kTransLabelType, &kTransLabelUnitType},
};

// A row's slot is its type number minus one: kCheckBoxType 0x0001000C lands in slot 11 of library
// 1's array, and kTransLabelType in slot 4 of library 2's. Rows of other libraries are skipped,
// and unfilled slots stay null.
template <size_t N>
constexpr std::array<const UnitTypeInfo*, N> SlotsOf(uint32_t libraryNumber) {
    std::array<const UnitTypeInfo*, N> slots{};
    for (const UnitTypeRow& row : kUnitTypeRows)
        if ((row.unitTypeId >> 16) == libraryNumber) slots[(row.unitTypeId & 0xFFFF) - 1] = row.info;
    return slots;
}

}  // namespace

constexpr std::array<const UnitTypeInfo*, 51> kCoreUnitTypeSlots = SlotsOf<51>(1);
constexpr std::array<const UnitTypeInfo*, 5> kExtendedUiUnitTypeSlots = SlotsOf<5>(2);

// Both numbers are 1-based, so 0x0001000C reads libraries[0]->unitTypes[11]. Null comes back for
// an id outside IdClass::Third, a library or type number out of range, or a library without a type
// array.
const UnitTypeInfo* FindUnitType(uint32_t unitTypeId) {
    if (ClassifyId(unitTypeId) != IdClass::Third) return nullptr;
    const auto& libraries = Runtime().libraries;
    uint32_t library = unitTypeId >> 16;
    uint32_t type = unitTypeId & 0xFFFF;
    if (library < 1 || library > libraries.size()) return nullptr;
    const LibraryDescriptor* lib = libraries[library - 1];
    if (type < 1 || static_cast<int32_t>(type) > lib->unitTypeSlotCount || !lib->unitTypes) return nullptr;
    return lib->unitTypes[type - 1];
}

}  // namespace forms
