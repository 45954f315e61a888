// The check box's property data, format version 1 (the unit type itself comes with its own file
// in this folder).
#pragma once
#include <cstdint>
#include <string>

#include "forms/TemplateArchive.h"

namespace tpl {

struct CheckBoxProperties {
    int32_t version = 1;
    int32_t checked = 0;          // 0 off, 1 on
    int32_t horizontalAlign = 0;  // of the caption: 0 left, 1 centre, 2 right
    int32_t verticalAlign = 1;    // 0 top, 1 centre, 2 bottom
    std::string font{};
    std::string caption = "选择框";
};

template <class Archive>
constexpr void Serialise(Archive& ar, CheckBoxProperties& p) {
    ar.Field(p.version);
    if (p.version > 1) return ar.Fail();
    ar.Field(p.checked);
    ar.Field(p.horizontalAlign);
    ar.Field(p.verticalAlign);
    ar.Block(p.font);
    ar.Text(p.caption);
}

}  // namespace tpl
