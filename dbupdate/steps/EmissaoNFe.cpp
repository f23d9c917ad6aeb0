#include "dbupdate/Passos.h"

namespace dbupdate {

namespace {

// The branch's main activity, which the NF-e names beside its municipal registration.
void cnaeFilial(Esquema &e)
{
    e.campos(QStringLiteral("FILIAIS"), {{"CNAE", "VARCHAR7"}});
}

} // namespace

std::vector<Passo> passosEmissaoNFe()
{
    return {
        {QStringLiteral("EmissaoNFe_CnaeFilial"), cnaeFilial},
    };
}

} // namespace dbupdate
