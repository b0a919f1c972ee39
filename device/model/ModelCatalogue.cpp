// Product code to model display name and internal id.
#include "device/model/ModelCatalogue.h"

#include "device/model/ModelTable.h"

CString GetModelName(int productCode, int idForm)
{
    const ModelRow& model = Model(productCode);
    if (!model.InCatalogue())
        return CString();
    if (idForm != 0 && model.InternalId != nullptr)
        return CString(model.InternalId);
    return CString(model.DisplayName);
}
