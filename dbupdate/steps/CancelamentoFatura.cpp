#include "dbupdate/Passos.h"

namespace dbupdate {

namespace {

// A client of another municipality has its NFS-e cancelled only in this system when the branch asks so.
void restricaoNfse(Esquema &e)
{
    e.campos(QStringLiteral("PARANFSE"), {{"RESTRINGECANCNFSE", "VARCHAR1", "'N'"}});
}

// The cancellation looks up whether the integration queue had a row it undoes, by table and key.
void chaveMvInteg(Esquema &e)
{
    e.indice(QStringLiteral("MVINTEG_CHAVE"), QStringLiteral("MVINTEG"), QStringLiteral("TABELA, CHAVE"));
}

} // namespace

std::vector<Passo> passosCancelamentoFatura()
{
    return {
        {QStringLiteral("CancelamentoFatura_RestricaoNfse"), restricaoNfse},
        {QStringLiteral("CancelamentoFatura_ChaveMvInteg"), chaveMvInteg},
    };
}

} // namespace dbupdate
