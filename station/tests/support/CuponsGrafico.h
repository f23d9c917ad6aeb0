#pragma once

#include "shell/db/Conexao.h"
#include "tests/support/Valores.h"

#include <QDate>
#include <QString>

// Coupons for the sales charts' tests: fuels 000045 GASOLINA and 000046 DIESEL of group 001, a
// shop product 000099 of group 002, attendants 0001 ANA and 0002 BETO, shifts 01 MANHA and
// 02 TARDE. One item per call, on a coupon of its own unless one is given.
namespace teste {

class CuponsGrafico
{
public:
    explicit CuponsGrafico(db::Conexao &conexao) : m_cx(conexao)
    {
        for (const char *p :
             {"('000045', 'GASOLINA', '001')", "('000046', 'DIESEL', '001')", "('000099', 'OLEO', '002')"})
            m_cx.executarDireto(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO) VALUES ") +
                                QString::fromLatin1(p));
        sql("UPDATE PRODUTO SET GRADE = 0, ATIVO = 'S'");
        sql("INSERT INTO VENDEND (CODVENDEDOR, NOME) VALUES ('0001', 'ANA')");
        sql("INSERT INTO VENDEND (CODVENDEDOR, NOME) VALUES ('0002', 'BETO')");
        sql("INSERT INTO TURNOS (CODTURNO, DESCRICAO) VALUES ('01', 'MANHA')");
        sql("INSERT INTO TURNOS (CODTURNO, DESCRICAO) VALUES ('02', 'TARDE')");
    }

    struct Item
    {
        QDate data;
        const char *hora;
        const char *quantidade = "10";
        const char *vendedor = "0001";
        const char *produto = "000045";
        const char *turno = "01";
        const char *empresa = "01";
        const char *cupomCancelado = "N";
        const char *itemCancelado = "N";
    };

    // The coupon number.
    QString item(const Item &i)
    {
        const QString cupom = QString::number(++m_cupom).rightJustified(6, QLatin1Char('0'));
        m_cx.executar(
            QStringLiteral("INSERT INTO ENCERRA (CODEMPRESA, PDV, CUPOM, DT_MOVIMENTO, CODVENDEDOR, "
                           "CODTURNO, CANCELADO) VALUES (:PE, '0001', :PC, :PD, :PV, :PT, :PX)"),
            {{S("PE"), QString::fromLatin1(i.empresa)},
             {S("PC"), cupom},
             {S("PD"), i.data},
             {S("PV"), QString::fromLatin1(i.vendedor)},
             {S("PT"), QString::fromLatin1(i.turno)},
             {S("PX"), QString::fromLatin1(i.cupomCancelado)}});
        segundoItem(cupom, i, 1);
        return cupom;
    }
    // Another item on an existing coupon.
    void segundoItem(const QString &cupom, const Item &i, int numero)
    {
        m_cx.executar(
            QStringLiteral("INSERT INTO VENDPDV (CODEMPRESA, PDV, CUPOM, ITEM, CODPROD, CODGRADE, "
                           "QUANTIDADE, VLRUNIT, HORAMOV, CANCELADO) VALUES (:PE, '0001', :PC, :PI, :PP, "
                           "'0000', :PQ, 5, :PH, :PX)"),
            {{S("PE"), QString::fromLatin1(i.empresa)},
             {S("PC"), cupom},
             {S("PI"), std::int64_t(numero)},
             {S("PP"), QString::fromLatin1(i.produto)},
             {S("PQ"), D(i.quantidade)},
             {S("PH"), QString::fromLatin1(i.hora)},
             {S("PX"), QString::fromLatin1(i.itemCancelado)}});
    }

private:
    void sql(const char *texto) { m_cx.executarDireto(QString::fromUtf8(texto)); }

    db::Conexao &m_cx;
    int m_cupom = 0;
};

} // namespace teste
