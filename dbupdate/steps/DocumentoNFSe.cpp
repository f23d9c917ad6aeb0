#include "dbupdate/Passos.h"

namespace dbupdate {

namespace {

// The sale a receivable title came from, copied onto the order an NFS-e of that title makes.
void docuRecPlu(Esquema &e)
{
    e.campos(QStringLiteral("DOCURECPLU"), {{"TIPOINTEGRACAO", "VARCHAR2"}, {"CODINTEGRACAO", "VARCHAR20"}});
}

} // namespace

std::vector<Passo> passosDocumentoNFSe()
{
    return {
        {QStringLiteral("DocumentoNFSe_DocuRecPlu"), docuRecPlu},
    };
}

} // namespace dbupdate
