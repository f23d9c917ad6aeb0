#include "dbupdate/Passos.h"

namespace dbupdate {

namespace {

// The fiscal printers of each branch; the serial is kept scrambled (three digits per character).
void impressorasFiscais(Esquema &e)
{
    e.tabela(QStringLiteral("PDVFISC"),
             QStringLiteral("CODEMPRESA VARCHAR2 DEFAULT '00' NOT NULL, MAQUINA VARCHAR3 NOT NULL, "
                            "CONSTRAINT PK_PDVFISC PRIMARY KEY (CODEMPRESA, MAQUINA)"),
             {{"NUMSERIE", "VARCHAR60"}, {"NUMEROMAQUINA", "VARCHAR4"}, {"CANCELADO", "VARCHAR1"}});
}

// The branch of each invalidated range, so that a branch's fiscal file lists its own numbers only.
void inutilizacaoPorEmpresa(Esquema &e)
{
    e.campo(QStringLiteral("INUTILIZACAONFE"), QStringLiteral("CODEMPRESA"), QStringLiteral("VARCHAR2"));
    e.indice(QStringLiteral("IX_INUTILIZACAONFE_EMPRESA"), QStringLiteral("INUTILIZACAONFE"),
             QStringLiteral("CODEMPRESA, DATA"));
}

} // namespace

std::vector<Passo> passosSintegra()
{
    return {
        {QStringLiteral("Sintegra_PdvFisc"), impressorasFiscais},
        {QStringLiteral("Sintegra_InutilizacaoEmpresa"), inutilizacaoPorEmpresa},
    };
}

} // namespace dbupdate
