/*
 * Matches a record key against typed text, both trimmed and uppercased.
 */
#include "common/Identifier.h"

#include "common/NumberText.h"

namespace trelkin {

bool identifierMatch(std::string_view recordKey, std::string_view typed) {
    return toUpper(trim(recordKey)) == toUpper(trim(typed));
}

} // namespace trelkin
