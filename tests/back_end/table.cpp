// A back end's table of functions with every entry compiles; the same table with an entry left
// out must not. The test of that case looks for the compiler's complaint about the missing
// entry, so that a Required that gained a default would fail it.
#include "platform/back_end.h"

namespace {

void Attach(platform::TListBox& /*list*/) {}
void ApplyItemHeight(platform::TListBox& /*list*/) {}
[[maybe_unused]] void ApplyLines(platform::TListBox& /*list*/) {}

} // namespace

extern const platform::ListBoxFunctions kTable;
const platform::ListBoxFunctions kTable{
    .attach = Attach,
    .applyItemHeight = ApplyItemHeight,
#ifdef ROVIDEX_TABLE_WHOLE
    .applyLines = ApplyLines,
#endif
};
