// The progress bar unit type ("进度条", UnitTypeId 0x00010012) over the common controls'
// "msctls_progress32" class, horizontal and smooth, so that a skin takes it over as any other
// progress bar. It raises no events.
//
// Own properties: 0 position, 1 minimum, 2 maximum (integers). The range is kept with the
// minimum below the maximum (a maximum written at or below the minimum is moved one above it,
// a minimum at or above the maximum one below it), and the position within the range, as the
// control keeps it; reading the position yields the control's live one.
#pragma once
#include <windows.h>

#include "forms/units/ControlUnit.h"
#include "forms/units/ProgressBarProperties.h"

namespace forms {

extern const UnitTypeInfo kProgressBarUnitType;

class ProgressBarUnit : public ControlUnit {
public:
    ProgressBarUnit(uint32_t windowId, uint32_t unitId, const tpl::ProgressBarProperties& p) : ControlUnit(windowId, unitId), p_(p) {}

    static UnitObject* Create(const UnitCreateParams& params);
    int32_t Set(int32_t ownIndex, const PropertyValue& value);
    int32_t Get(int32_t ownIndex, PropertyValue& out);
    std::string Save();

private:
    void ApplyRange();
    int32_t Position() const;

    tpl::ProgressBarProperties p_;
};

}  // namespace forms
