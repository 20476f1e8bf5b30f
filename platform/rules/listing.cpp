/*
 * Joins lines into one text with kLineBreak between them; none follows the last, and no lines give
 * an empty text.
 */
#include "platform/rules/listing.h"

#include "platform/rules/keys.h"

namespace platform {

rtl::AnsiString CopyText(const std::vector<rtl::AnsiString>& lines) {
    rtl::AnsiString text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            text.push_back(kLineBreak);
        }
        text += lines[i];
    }
    return text;
}

} // namespace platform
