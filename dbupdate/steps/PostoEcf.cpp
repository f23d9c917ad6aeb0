#include "dbupdate/Passos.h"

namespace dbupdate {

namespace {

// The Reduction Z day data as older installations kept it: one row per fiscal printer and date.
void tabelaReducaoZ(Esquema &e)
{
    e.tabela(QStringLiteral("ECFGERAL"), QStringLiteral("PDV VARCHAR4 NOT NULL, DTULTRED DATA NOT NULL"),
             {{"NUMULTRED", "VARCHAR4"},
              {"GRADTOTAL", "NUMERICO"},
              {"TOTVENDLIQ", "NUMERICO"},
              {"CANCELAMENTO", "NUMERICO"},
              {"DESCONTOS", "NUMERICO"},
              {"SANGRIA", "NUMERICO"},
              {"SUPRIMENTO", "NUMERICO"},
              {"ACRESCIMOS", "NUMERICO"},
              {"ACRESFINAN", "NUMERICO"}});
}

// The branch joins the key; the rows already there keep "00". A key an older installation gave the
// table on printer and date alone (under any name) is replaced, and its columns are made not null first.
void filialReducaoZ(Esquema &e)
{
    db::Conexao &cx = e.conexao();
    e.campo(QStringLiteral("ECFGERAL"), QStringLiteral("CODEMPRESA"), QStringLiteral("CHAR2"),
            QStringLiteral("'00'"), true);
    // An older key, whatever its name, is one without the branch.
    const db::Resultado chaves = cx.consultar(QStringLiteral(
        "SELECT TRIM(C.RDB$CONSTRAINT_NAME) AS NOME, (SELECT COUNT(*) FROM RDB$INDEX_SEGMENTS S "
        "WHERE S.RDB$INDEX_NAME = C.RDB$INDEX_NAME AND S.RDB$FIELD_NAME = 'CODEMPRESA') AS COMFILIAL "
        "FROM RDB$RELATION_CONSTRAINTS C WHERE C.RDB$RELATION_NAME = 'ECFGERAL' AND "
        "C.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'"));
    if (chaves.vazio() || chaves.primeira().inteiro(u"COMFILIAL") == 0) {
        for (const db::Linha &l : chaves)
            e.executar(QStringLiteral("ALTER TABLE ECFGERAL DROP CONSTRAINT %1")
                           .arg(identificadorCitado(l.texto(u"NOME"))));
        for (const db::Linha &l :
             cx.consultar(QStringLiteral("SELECT TRIM(RDB$FIELD_NAME) AS CAMPO FROM RDB$RELATION_FIELDS "
                                         "WHERE RDB$RELATION_NAME = 'ECFGERAL' AND "
                                         "RDB$FIELD_NAME IN ('PDV', 'DTULTRED') AND RDB$NULL_FLAG IS NULL")))
            e.executar(QStringLiteral("ALTER TABLE ECFGERAL ALTER %1 SET NOT NULL")
                           .arg(identificadorCitado(l.texto(u"CAMPO"))));
        e.executar(
            QStringLiteral("ALTER TABLE ECFGERAL ADD CONSTRAINT PK_ECFGERAL PRIMARY KEY (CODEMPRESA, PDV, "
                           "DTULTRED)"));
    }
    e.campos(QStringLiteral("ECFGERAL"),
             {{"TOTALFINANCIAMENTO", "NUMERICO", "0"}, {"TOTALTROCO", "NUMERICO", "0"}});
}

// Orders rebuilt from coupons keep the coupon's payment term.
void prazoPedidoCupom(Esquema &e)
{
    e.campos(QStringLiteral("PEDIDOC"), {{"CODPRAZO", "VARCHAR3"}});
}

} // namespace

// The fiscal-printer side of the station: day data, orders rebuilt from coupons, the fuel book.
std::vector<Passo> passosPostoEcf()
{
    return {
        {QStringLiteral("PostoEcf_ReducaoZ"), tabelaReducaoZ},
        {QStringLiteral("PostoEcf_ReducaoZFilial"), filialReducaoZ},
        {QStringLiteral("PostoEcf_PrazoPedidoCupom"), prazoPedidoCupom},
    };
}

} // namespace dbupdate
