#pragma once
// The wording tables that pages keep beside their code (the recognition
// page's results and instructions), as rows like the registry's, so that the
// term and spelling checks read them too.
#include "tests/texts/RegisteredWordings.h"

#include <vector>

namespace registered_wordings {

std::vector<WordingRow> PageWordingRows();

// The registry's rows and the pages' rows.
inline std::vector<WordingRow> AllWordingRows()
{
    std::vector<WordingRow> rows = AllRows();
    const std::vector<WordingRow> pages = PageWordingRows();
    rows.insert(rows.end(), pages.begin(), pages.end());
    return rows;
}

} // namespace registered_wordings
