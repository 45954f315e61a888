// The progress bar's property data, format version 1 (the unit type itself comes with its own
// file in this folder).
#pragma once
#include <cstdint>

#include "forms/TemplateArchive.h"

namespace tpl {

struct ProgressBarProperties {
    int32_t version = 1;
    int32_t position = 0;
    int32_t minimum = 0;
    int32_t maximum = 100;
};

template <class Archive>
constexpr void Serialise(Archive& ar, ProgressBarProperties& p) {
    ar.Field(p.version);
    if (p.version > 1) return ar.Fail();
    ar.Field(p.position);
    ar.Field(p.minimum);
    ar.Field(p.maximum);
}

}  // namespace tpl
