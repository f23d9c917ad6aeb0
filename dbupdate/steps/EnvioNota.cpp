#include "dbupdate/Passos.h"

namespace dbupdate {

namespace {

// The recipient of each invoice as the invoice itself carries it (the clerk's corrections and the
// walk-in client's data). One row per invoice: keyed by branch, number and series, since two series
// share numbers and an order may have several invoices; rows that only mark an order keep NUMNF empty.
void complementoDestinatario(Esquema &e)
{
    e.campos(QStringLiteral("COMPLNF"), {{"NOME", "VARCHAR60"},
                                         {"ENDERECO", "VARCHAR60"},
                                         {"BAIRRO", "VARCHAR30"},
                                         {"CODCIDADE", "VARCHAR5"},
                                         {"ESTADO", "VARCHAR2"},
                                         {"FONE", "VARCHAR20"},
                                         {"CEP", "VARCHAR9"},
                                         {"CGCCPF", "VARCHAR18"},
                                         {"INSCEST", "VARCHAR20"},
                                         {"INSCMUNICIPAL", "VARCHAR20"},
                                         {"NUMERONFE", "VARCHAR5"},
                                         {"COMPLEMENTONFE", "VARCHAR60"},
                                         {"CODPAIS", "VARCHAR4"},
                                         {"PESSOA_FJ", "VARCHAR1"},
                                         {"EMAIL", "VARCHAR60"}});
    if (e.existeRestricao(QStringLiteral("PK_COMPLNF")))
        e.executar(QStringLiteral("ALTER TABLE COMPLNF DROP CONSTRAINT PK_COMPLNF"));
    e.indice(QStringLiteral("COMPLNF_NOTA"), QStringLiteral("COMPLNF"),
             QStringLiteral("CODEMPRESA, NUMNF, SERIE"), true);
    e.indice(QStringLiteral("COMPLNF_PEDIDO"), QStringLiteral("COMPLNF"),
             QStringLiteral("CODEMPRESA, CODPEDIDO"));
}

} // namespace

std::vector<Passo> passosEnvioNota()
{
    return {
        {QStringLiteral("EnvioNota_ComplementoDestinatario"), complementoDestinatario},
    };
}

} // namespace dbupdate
