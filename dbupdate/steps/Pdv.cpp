#include "dbupdate/Passos.h"

namespace dbupdate {

namespace {

// What the PDV settings add to the shared parameter tables; the columns other areas already
// created are left as they are.
void parametrosPdv(Esquema &e)
{
    // The exchange and proposal passwords are kept only as hashes, never in the clear.
    e.campos(QStringLiteral("PARACAD"),
             {{"SENHATROCAHASH", "VARCHAR200"}, {"SENHAPROPOSTAHASH", "VARCHAR200"}});
    e.campos(QStringLiteral("CADUSUA"), {{"ACESSASOMATORIA", "VARCHAR1"}});
    // 0: no cash opening per shift.
    e.campos(QStringLiteral("PARACXA"), {{"ABERTCXA_TURNO", "INTEIRO", "0"}});

    // Bar-code and scale settings, one row per branch.
    e.tabela(QStringLiteral("PARAMPDV"),
             QStringLiteral("CODEMPRESA VARCHAR2 NOT NULL, CONSTRAINT PK_PARAMPDV PRIMARY KEY (CODEMPRESA)"),
             {{"IDENBALANCACODBARRA", "VARCHAR1"},
              {"DIGSREFCODBARRA", "INTEIRO"},
              {"TIPOCODBARRA", "VARCHAR1"},
              {"DIGSVALORCODBARRA", "INTEIRO"},
              {"DECIMAISCODBARRA", "INTEIRO"},
              {"DIGSPRBALANCA", "INTEIRO"},
              {"TAMCODENVIO", "INTEIRO"},
              {"COMISSAO1", "NUMERIC(15,2)"},
              {"COMISSAO2", "NUMERIC(15,2)"},
              {"COMISSAO3", "NUMERIC(15,2)"},
              {"VALORMINIMOPARCELA", "NUMERIC(15,2)"},
              {"TIPOSENHAAOCANCELAR", "INTEIRO"},
              {"TEXTOREIMPRESSAO", "VARCHAR30"},
              {"PRECOESPECIALCOMGRADE", "VARCHAR1"}});

    e.tabela(QStringLiteral("PARARENTABILIDADE"), QStringLiteral("ATIVARENTABILIDADE VARCHAR1"),
             {{"PERCRENTDESEJADO", "NUMERIC(15,2)"},
              {"CUSTOOPERACIONAL", "NUMERIC(15,2)"},
              {"CUSTOSFINANCEIROS", "NUMERIC(15,2)"},
              {"CUSTOSVENDA", "NUMERIC(15,2)"},
              {"TIPOCOMISSAO", "INTEIRO"},
              {"TIPOCUSTO", "INTEIRO"}});

    // A group is exempt whole ("ZZZ") or by single subgroups, never both.
    e.tabela(QStringLiteral("GRUPOSNAOVALIDAEST"),
             QStringLiteral("CODGRUPO VARCHAR3 NOT NULL, CODSUBGRUPO VARCHAR3 NOT NULL, "
                            "CONSTRAINT PK_GRUPOSNAOVALIDAEST PRIMARY KEY (CODGRUPO, CODSUBGRUPO)"),
             {});

    // The accounting account per number of cheques or instalments of a closed sale.
    for (const char *t : {"COMPCHEQUE", "COMPRECEBER"})
        e.tabela(QLatin1String(t),
                 QStringLiteral("CODEMPRESA VARCHAR2 NOT NULL, PARCELA INTEIRO NOT NULL, "
                                "CONSTRAINT PK_%1 PRIMARY KEY (CODEMPRESA, PARCELA)")
                     .arg(QLatin1String(t)),
                 {{"CONTAREDU", "INTEIRO"}});
}

} // namespace

std::vector<Passo> passosPdv()
{
    return {
        {QStringLiteral("Pdv_Parametros"), parametrosPdv,
         [](db::Conexao &c) {
             Esquema::semeia(c, QStringLiteral("PARARENTABILIDADE"),
                             QStringLiteral("ATIVARENTABILIDADE, TIPOCOMISSAO, TIPOCUSTO"),
                             QStringLiteral("'N', 1, 1"));
         }},
    };
}

} // namespace dbupdate
