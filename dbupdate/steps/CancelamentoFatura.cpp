#include "dbupdate/Passos.h"

namespace dbupdate {

namespace {

// A client of another municipality has its NFS-e cancelled only in this system when the branch asks so.
void restricaoNfse(Esquema &e)
{
    e.campos(QStringLiteral("PARANFSE"), {{"RESTRINGECANCNFSE", "VARCHAR1", "'N'"}});
}

} // namespace

std::vector<Passo> passosCancelamentoFatura()
{
    return {
        {QStringLiteral("CancelamentoFatura_RestricaoNfse"), restricaoNfse},
    };
}

} // namespace dbupdate
