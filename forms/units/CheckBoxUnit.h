// The check box unit type ("选择框", UnitTypeId 0x0001000C) over the "BUTTON" class with
// BS_AUTOCHECKBOX, so that a click toggles it as the platform does (and a skin takes it over as
// any other check box): always BS_MULTILINE, the caption's alignment, its font. Event 0 when
// clicked (BN_CLICKED), after the platform has toggled the box, so a handler reads the new
// state; setting the state by program raises nothing.
//
// Own properties: 0 caption, 1 checked (logical; reading yields the box's live state),
// 2 horizontal alignment (0 left, 1 centre, 2 right), 3 vertical alignment (0 top, 1 centre,
// 2 bottom), 4 font.
#pragma once
#include <windows.h>

#include "forms/units/CheckBoxProperties.h"
#include "forms/units/ControlUnit.h"

namespace forms {

extern const UnitTypeInfo kCheckBoxUnitType;

class CheckBoxUnit : public ControlUnit {
public:
    CheckBoxUnit(uint32_t windowId, uint32_t unitId, const tpl::CheckBoxProperties& p) : ControlUnit(windowId, unitId), p_(p) {}

    static UnitObject* Create(const UnitCreateParams& params);
    int32_t Set(int32_t ownIndex, const PropertyValue& value);
    int32_t Get(int32_t ownIndex, PropertyValue& out);
    std::string Save();

    bool OnReflected(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;

private:
    DWORD Styles() const;
    void ApplyStyles();
    bool Checked() const;
    void ReadCaption();

    tpl::CheckBoxProperties p_;
    std::string caption_;  // what Get hands out for the caption
};

}  // namespace forms
