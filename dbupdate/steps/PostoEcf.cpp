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
// table on printer and date alone is replaced, and its columns are made not null first.
void filialReducaoZ(Esquema &e)
{
    db::Conexao &cx = e.conexao();
    e.campo(QStringLiteral("ECFGERAL"), QStringLiteral("CODEMPRESA"), QStringLiteral("CHAR2"),
            QStringLiteral("'00'"), true);
    if (!e.existeRestricao(QStringLiteral("PK_ECFGERAL"))) {
        for (const db::Linha &l : cx.consultar(
                 QStringLiteral("SELECT TRIM(RDB$CONSTRAINT_NAME) AS NOME FROM RDB$RELATION_CONSTRAINTS "
                                "WHERE RDB$RELATION_NAME = 'ECFGERAL' AND "
                                "RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'")))
            e.executar(QStringLiteral("ALTER TABLE ECFGERAL DROP CONSTRAINT \"%1\"").arg(l.texto(u"NOME")));
        for (const db::Linha &l :
             cx.consultar(QStringLiteral("SELECT TRIM(RDB$FIELD_NAME) AS CAMPO FROM RDB$RELATION_FIELDS "
                                         "WHERE RDB$RELATION_NAME = 'ECFGERAL' AND "
                                         "RDB$FIELD_NAME IN ('PDV', 'DTULTRED') AND RDB$NULL_FLAG IS NULL")))
            e.executar(QStringLiteral("ALTER TABLE ECFGERAL ALTER %1 SET NOT NULL").arg(l.texto(u"CAMPO")));
        e.chavePrimaria(QStringLiteral("ECFGERAL"), QStringLiteral("PK_ECFGERAL"),
                        QStringLiteral("CODEMPRESA, PDV, DTULTRED"));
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
