/*
 * Reads and writes unit properties through the runtime's readUnitProperty and writeUnitProperty
 * entries, passing kWholeProperty as the fourth argument of every call. Text and byte-set pointers
 * are passed split by forms::LowWord and forms::HighWord, and integers as the low argument with
 * zero high.
 */
#include "tool/UnitAccess.h"

#include "forms/UnitProperties.h"
#include "runtime/RuntimeEntryTable.h"

namespace {
constexpr int32_t kWholeProperty = -1;
}

Text ReadTextProperty(const UnitName& u, int32_t property) {
    ArgRecord value = RuntimeEntries().readUnitProperty(u.window, u.unit, property, kWholeProperty);
    // A record whose type is not text gives Text(nullptr), which stands for the empty text.
    return Text(value.type == kTypeText ? static_cast<char*>(value.data.ptr) : nullptr);
}

void WriteTextProperty(const UnitName& u, int32_t property, const char* text) {
    RuntimeEntries().writeUnitProperty(u.window, u.unit, property, kWholeProperty, forms::LowWord(text),
                                       forms::HighWord(text));
}

int32_t ReadIntProperty(const UnitName& u, int32_t property) {
    return RuntimeEntries().readUnitProperty(u.window, u.unit, property, kWholeProperty).AsInt();
}

void WriteBytesProperty(const UnitName& u, int32_t property, const ByteSet* bytes) {
    RuntimeEntries().writeUnitProperty(u.window, u.unit, property, kWholeProperty, forms::LowWord(bytes),
                                       forms::HighWord(bytes));
}

void WriteIntProperty(const UnitName& u, int32_t property, int32_t value) {
    // The cast keeps a negative value's bits, so -1 passes as 0xFFFFFFFF.
    RuntimeEntries().writeUnitProperty(u.window, u.unit, property, kWholeProperty, static_cast<uint32_t>(value), 0);
}
