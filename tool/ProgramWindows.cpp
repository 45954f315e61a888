/*
 * Serialises both definition sets at compile time into the block arrays the header declares.
 */
#include "tool/ProgramWindows.h"

constexpr std::array<uint8_t, kTemplateBlockSize> kTemplateBlock = tpl::TemplateBlock<program_windows::Definitions>();
constexpr std::array<uint8_t, kEnglishTemplateBlockSize> kEnglishTemplateBlock =
    tpl::TemplateBlock<program_windows::EnglishDefinitions>();
