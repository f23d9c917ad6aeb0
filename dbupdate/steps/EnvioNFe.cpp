#include "dbupdate/Passos.h"

namespace dbupdate {

namespace {

// What the sending keeps of an NF-e issued in contingency: the key of the normal attempt (asked at
// the authority before the contingency document goes, so that one number never goes twice), the
// moment and reason of the contingency, the DPEC registration, and the last transmission's reason.
// The branch's PARANFE says which contingency forms it may use ("N" refuses one).
void contingenciaNFe(Esquema &e)
{
    e.campos(QStringLiteral("COMPLNFE"), {{"CHAVENORMAL", "VARCHAR(44)"},
                                          {"DHCONTINGENCIA", "DATAHORA"},
                                          {"JUSTCONTINGENCIA", "VARCHAR(256)"},
                                          {"NUMREGDPEC", "VARCHAR20"},
                                          {"DTHRREGDPEC", "DATAHORA"},
                                          {"XMLDPEC", "BLOB50"},
                                          {"MSGTRANSMISSAO", "VARCHAR250"}});
    e.campos(QStringLiteral("PARANFE"), {{"PERMITEDPEC", "VARCHAR1"}, {"PERMITEFSDA", "VARCHAR1"}});
}

} // namespace

std::vector<Passo> passosEnvioNFe()
{
    return {
        {QStringLiteral("EnvioNFe_Contingencia"), contingenciaNFe},
    };
}

} // namespace dbupdate
