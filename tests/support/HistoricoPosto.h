#pragma once

#include "dbupdate/Estatisticas.h"
#include "shell/db/Conexao.h"
#include "tests/support/BancoTeste.h"

#include <QDate>
#include <QString>

#include <memory>
#include <vector>

namespace teste {

// A station's movement from `mesesAntes` months before `mes` to its end, each day: `cuponsPorDia`
// fuel coupons of one item (one PDV a month, one control a day), an agreement sale and an
// invoiced order every 15 coupons, 3 purchase invoices of 20 items over 50 products (with 60
// coupons a day or more), 60 ledger rows. Products 000045-000048 are fuels, 000100-000149 the
// shop's; clients 00000001-00000200; the supplier 000001. Committed.
inline void geraHistoricoPosto(db::Conexao &c, const QDate &mes, int mesesAntes, int cuponsPorDia = 300)
{
    c.iniciarTransacao();
    c.executarDireto(QStringLiteral(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN "
        "WHILE (I < 4) DO BEGIN INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, GRADE) VALUES "
        "(LPAD(:I + 45, 6, '0'), 'COMBUSTIVEL ' || :I, '001', 0); I = I + 1; END "
        "I = 0; WHILE (I < 50) DO BEGIN INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, GRADE) VALUES "
        "(LPAD(:I + 100, 6, '0'), 'PRODUTO ' || :I, '002', 0); I = I + 1; END "
        "I = 0; WHILE (I < 200) DO BEGIN INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES "
        "(LPAD(:I + 1, 8, '0'), 'CLIENTE ' || :I); I = I + 1; END "
        "I = 0; WHILE (I < 8) DO BEGIN INSERT INTO VENDEND (CODVENDEDOR, NOME) VALUES "
        "(LPAD(:I + 1, 4, '0'), 'FRENTISTA ' || :I); I = I + 1; END "
        "INSERT INTO FORNECE (CODFORNEC, NOME) VALUES ('000001', 'DISTRIBUIDORA'); "
        "INSERT INTO CDOPERC (CODOPER, MAPAVENDA) VALUES ('001', 'S'); END"));
    // Each month its own PDV, so the coupon numbers start again.
    c.executarDireto(
        QStringLiteral(
            "EXECUTE BLOCK AS DECLARE D DATE; DECLARE I INTEGER; "
            "DECLARE N INTEGER = 0; DECLARE PDV VARCHAR(4); DECLARE CUPOM VARCHAR(6); BEGIN D = DATE '%1'; "
            "WHILE (D < DATE '%2') DO BEGIN PDV = LPAD(EXTRACT(YEAR FROM D) * 12 + EXTRACT(MONTH FROM D) - "
            "24000, "
            "4, '0'); "
            "IF (EXTRACT(DAY FROM D) = 1) THEN N = 0; I = 0; "
            "WHILE (I < %3) DO BEGIN N = N + 1; CUPOM = LPAD(N, 6, '0'); "
            "INSERT INTO ENCERRA (CODEMPRESA, PDV, CUPOM, MAQUINA, DT_MOVIMENTO, CODTURNO, CODVENDEDOR, "
            "CONTROLE, CANCELADO, VLRDINHEIRO, VLRTROCO) VALUES ('01', :PDV, :CUPOM, '0001', :D, "
            "LPAD(MOD(:I, 3) + 1, 2, '0'), LPAD(MOD(:I, 8) + 1, 4, '0'), 'C' || :D, 'N', 54.99, 0); "
            "INSERT INTO VENDPDV (CODEMPRESA, PDV, CUPOM, ITEM, CODPROD, CODGRADE, CODBICO, QUANTIDADE, "
            "VLRUNIT, VLRDESC, TOTALITEM, HORAMOV, CANCELADO) VALUES ('01', :PDV, :CUPOM, 1, "
            "LPAD(MOD(:I, 4) + 45, 6, '0'), '0101', '01/01', 10, 5.499, 0, 54.99, "
            "LPAD(6 + MOD(:I, 16), 2, '0') || ':00:00', 'N'); "
            "IF (MOD(:I, 15) = 0) THEN INSERT INTO ENCEFAT (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, "
            "VLRCONVENIO, CONVENIO, CONVENIADO, DT_MOVIMENTO) VALUES ('01', '56', RIGHT(:PDV, 2) || :CUPOM, "
            "LPAD(MOD(:I, 200) + 1, 8, '0'), 54.99, '0001', 'CONVENIADO', :D); "
            "IF (MOD(:I, 15) = 1) THEN INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, "
            "CODOPER, FATURADO, DATAPEDIDO) VALUES ('01', '55', RIGHT(:PDV, 2) || :CUPOM, "
            "LPAD(MOD(:I, 200) + 1, 8, '0'), '001', 'S', :D); "
            "IF (I < 60) THEN BEGIN IF (MOD(:I, 20) = 0) THEN INSERT INTO NFENTRC (CODEMPRESA, CODFORNEC, "
            "NUMERONF, DT_ENTRADA, TOTALNF) VALUES ('01', '000001', :PDV || :CUPOM, :D, 1000); "
            "INSERT INTO NFENTRI (CODEMPRESA, CODFORNEC, NUMERONF, CODPROD, CODGRADE, QUANTIDADE, PRECONF, "
            "DESCVLR) VALUES ('01', '000001', :PDV || LPAD(:N - MOD(:I, 20), 6, '0'), LPAD(MOD(:N * 7 + :I, "
            "50) "
            "+ 100, 6, '0'), '0000', 10, 4.5, 0); END "
            "I = I + 1; END D = D + 1; END END")
            .arg(mes.addMonths(-mesesAntes).toString(Qt::ISODate), mes.addMonths(1).toString(Qt::ISODate))
            .arg(cuponsPorDia));
    // The ledger: 60 rows a day over the 50 products; the balances do not matter for the reads.
    for (const char *t : {"MVGERAL_BI0", "MVGERAL_AI0"})
        c.executarDireto(QStringLiteral("ALTER TRIGGER %1 INACTIVE").arg(QLatin1String(t)));
    c.executarDireto(
        QStringLiteral(
            "EXECUTE BLOCK AS DECLARE D DATE; DECLARE I INTEGER; DECLARE N INTEGER = 0; BEGIN D = DATE '%1'; "
            "WHILE (D < DATE '%2') DO BEGIN I = 0; WHILE (I < 60) DO BEGIN N = N + 1; "
            "INSERT INTO MVGERAL (CODEMPRESA, CODPROD, CODGRADE, DT_MOVIMENTO, TIPOAGENTE, CODIGOAGENTE, "
            "TIPOMOV, DOCUMENTO, SEQUENCIA, QUANTIDADE, PRECOCUSTO, ESTOQANT, PRECMEDANT, PRECOMEDIO) VALUES "
            "('01', LPAD(MOD(:N, 50) + 100, 6, '0'), '0000', :D, 'C', '00000001', IIF(MOD(:I, 10) = 0, '01', "
            "'55'), LPAD(:N, 8, '0'), :I + 1, 2, 3.5, 100, 3.5, 3.5); I = I + 1; END D = D + 1; END END")
            .arg(mes.addMonths(-mesesAntes).toString(Qt::ISODate), mes.addMonths(1).toString(Qt::ISODate)));
    for (const char *t : {"MVGERAL_BI0", "MVGERAL_AI0"})
        c.executarDireto(QStringLiteral("ALTER TRIGGER %1 ACTIVE").arg(QLatin1String(t)));
    c.confirmarTransacao();
}

// The databases a plan that must not grow with history is checked on, made once per test
// program: a new one, one with three months of movement before March 2012 (60 coupons a day) as
// it stands before the program's recompute of its statistics, and the same after it.
struct BancoDePlano
{
    const char *nome;
    std::unique_ptr<BancoTeste> banco;
};
inline const std::vector<BancoDePlano> &bancosDePlano()
{
    static const std::vector<BancoDePlano> bancos = [] {
        std::vector<BancoDePlano> b;
        b.push_back({"novo", std::make_unique<BancoTeste>()});
        for (const bool recalculado : {false, true}) {
            auto banco = std::make_unique<BancoTeste>();
            const std::unique_ptr<db::Conexao> c = banco->conectar();
            geraHistoricoPosto(*c, QDate(2012, 3, 1), 3, 60);
            if (recalculado)
                dbupdate::PRecalculaTabelasCrescidas(*c);
            b.push_back(
                {recalculado ? "crescido, estatísticas recalculadas" : "crescido, estatísticas de vazio",
                 std::move(banco)});
        }
        return b;
    }();
    return bancos;
}

} // namespace teste
