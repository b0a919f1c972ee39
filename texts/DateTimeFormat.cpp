#include "texts/DateTimeFormat.h"

#include "texts/Wordings.h"

namespace {

// en, fr, de, it, ja, ko, es, nl, ru, zh, fi, cs, pl.
const Wordings kDateTimeFormat = {
    L"%m/%d/%Y %H:%M:%S", L"%d/%m/%Y %H:%M:%S", L"%d.%m.%Y %H:%M:%S", L"%d/%m/%Y %H:%M:%S", L"%Y/%m/%d %H:%M:%S",
    L"%Y.%m.%d %H:%M:%S", L"%d/%m/%Y %H:%M:%S", L"%m/%d/%Y %H:%M:%S", L"%m/%d/%Y %H:%M:%S", L"%m/%d/%Y %H:%M:%S",
    L"%m/%d/%Y %H:%M:%S", L"%d/%m/%Y %H:%M:%S", L"%d/%m/%Y %H:%M:%S"};

} // namespace

CString GetTextDateTimeFormat(int lang)
{
    return PickWording(kDateTimeFormat, lang);
}
