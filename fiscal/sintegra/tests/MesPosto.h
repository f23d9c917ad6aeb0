#pragma once

#include "shell/db/Conexao.h"
#include "shell/texto/Decimal.h"
#include "shell/texto/Senhas.h"

#include <QDate>
#include <QString>

// A station's month (March 2010) for the whole run of the monthly fiscal file: fiscal printers selling
// coupons of about three items, issued invoices with items, purchases, the ledger and the registers
// they name. The same numbers give the same database.
namespace teste_sintegra {

struct TamanhoMes
{
    int cupons = 12;
    int notasSaida = 4;
    int notasEntrada = 2;
    int impressoras = 2;
};

inline Decimal decimal(const char *t)
{
    return Decimal::doTexto(QString::fromLatin1(t));
}

// The registers: the branch, products (a fuel in a tank, a service, shop items at three rates),
// clients, an operation and the printers.
inline void cadastrosMes(db::Conexao &cx, int impressoras)
{
    cx.executar(QStringLiteral("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, CGC, INSCEST, NOMEEMPRESA, "
                               "RAZAOSOCIAL, CIDADE, ESTADO, ENDERECO, "
                               "BAIRRO, CEP, TELEFONE, USARIPI) VALUES ('01', '11222333000181', "
                               "'123456789110', 'POSTO TESTE', "
                               "'POSTO TESTE LTDA', 'SANTOS', 'SP', 'AV BRASIL, 120', 'CENTRO', '11000000', "
                               "'1332221100', 'N') MATCHING "
                               "(CODEMPRESA)"));
    cx.executar(QStringLiteral(
        "UPDATE OR INSERT INTO ESTADOS (ESTADO, ALIQICM) VALUES ('SP', 18) MATCHING (ESTADO)"));
    cx.executar(
        QStringLiteral("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00001', 'SANTOS', 'SP')"));
    cx.executar(
        QStringLiteral("INSERT INTO CDOPERC (CODOPER, GERALIVROS, GERALIVROIPI) VALUES ('001', '1', '2')"));
    struct Produto
    {
        const char *cod, *descricao, *tipo, *aliq, *ref;
    } produtos[] = {{"000001", "GASOLINA COMUM", "P", "25", "7890000000017"},
                    {"000002", "OLEO DIESEL", "P", "12", ""},
                    {"000003", "LAVAGEM", "S", "0", ""},
                    {"000004", "OLEO 20W50", "P", "18", "7890000000024"},
                    {"000005", "AGUA MINERAL", "P", "7", "7890000000031"},
                    {"000006", "FILTRO DE AR", "P", "18", "123456"}};
    for (const Produto &p : produtos) {
        cx.executar(
            QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD, ALIQICMSREG00, REFERENCIA, "
                           "UNIDADESAIDA, SUBSTRIB) VALUES (:C, :D, :T, :A, :R, 'UN', 'N')"),
            {{QStringLiteral("C"), QLatin1String(p.cod)},
             {QStringLiteral("D"), QLatin1String(p.descricao)},
             {QStringLiteral("T"), QLatin1String(p.tipo)},
             {QStringLiteral("A"), decimal(p.aliq)},
             {QStringLiteral("R"), QLatin1String(p.ref)}});
        cx.executar(
            QStringLiteral("INSERT INTO COMPPROD (CODEMPRESA, CODPROD, CODGRADE, ESTOQUE, PRECOCUSTO) VALUES "
                           "('01', :C, '0000', 100, 2)"),
            {{QStringLiteral("C"), QLatin1String(p.cod)}});
    }
    cx.executar(
        QStringLiteral("INSERT INTO TANQUES (CODEMPRESA, CODTANQUE, CODPROD, CODTABSEF) VALUES ('01', '01', "
                       "'000001', 'GC01')"));
    cx.executar(QStringLiteral(
        "INSERT INTO CLIENTE (CODCLIENTE, NOME, CGCCPF, INSCEST, ESTADO, PESSOA_FJ, CODCIDADE) "
        "VALUES ('00000001', 'TRANSPORTADORA SANTOS', '12345678000195', '111222333444', 'SP', "
        "'J', '00001')"));
    cx.executar(QStringLiteral(
        "INSERT INTO CLIENTE (CODCLIENTE, NOME, CGCCPF, INSCEST, ESTADO, PESSOA_FJ, CODCIDADE) "
        "VALUES ('00000002', 'JOAO DA SILVA', '12345678909', '', 'RJ', 'F', '00001')"));
    cx.executar(QStringLiteral("INSERT INTO FORNECE (CODFORNEC, NOME, CGCCPF) VALUES ('000001', "
                               "'DISTRIBUIDORA', '55666777000100')"));
    for (int i = 1; i <= impressoras; ++i) {
        cx.executar(
            QStringLiteral("INSERT INTO PDVFISC (CODEMPRESA, MAQUINA, NUMSERIE, NUMEROMAQUINA) VALUES "
                           "('01', :M, :S, :N)"),
            {{QStringLiteral("M"), QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0'))},
             {QStringLiteral("S"),
              shell::FCodificaSenha(QStringLiteral("BE09%1").arg(i, 6, 10, QLatin1Char('0')), 10)},
             {QStringLiteral("N"), QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0'))}});
    }
}

// Coupons numbered from `primeiro` on printer `impressora`, on `dia` (or spread over the month when 0).
inline void cuponsMes(db::Conexao &cx, int impressora, int primeiro, int quantos, int dia)
{
    db::Comando encerra =
        cx.preparar(QStringLiteral("INSERT INTO ENCERRA (CODEMPRESA, PDV, CUPOM, MAQUINA, DT_MOVIMENTO, "
                                   "VLRDESCONTO, VLRACRESCIMO, CANCELADO) "
                                   "VALUES ('01', :PDV, :CUPOM, :PDV, :DIA, :DESC, :ACRESC, :CANC)"));
    db::Comando item = cx.preparar(QStringLiteral(
        "INSERT INTO VENDPDV (CODEMPRESA, PDV, CUPOM, ITEM, CODPROD, CODGRADE, QUANTIDADE, VLRUNIT, VLRDESC, "
        "ALIQICMS, "
        "CANCELADO) VALUES ('01', :PDV, :CUPOM, :ITEM, :PROD, '0000', :Q, :U, :DESC, :A, :CANC)"));
    static const char *const codigos[] = {"000001", "000002", "000003", "000004", "000005", "000006"};
    static const int aliquotas[] = {25, 12, 0, 18, 7, 18};
    const QString pdv = QStringLiteral("%1").arg(impressora, 4, 10, QLatin1Char('0'));
    for (int n = primeiro; n < primeiro + quantos; ++n) {
        const QString cupom = QStringLiteral("%1").arg(n, 6, 10, QLatin1Char('0'));
        const int d = dia > 0 ? dia : 1 + (n * 31 / std::max(primeiro + quantos, 1)) % 31;
        const bool cancelado = n % 97 == 5;
        encerra.bind(u"PDV", pdv)
            .bind(u"CUPOM", cupom)
            .bind(u"DIA", QDate(2010, 3, d))
            .bind(u"DESC", n % 7 == 0 ? decimal("1.50") : Decimal())
            .bind(u"ACRESC", n % 11 == 0 ? decimal("0.30") : Decimal())
            .bind(u"CANC", cancelado ? QStringLiteral("S") : QStringLiteral("N"));
        encerra.executar();
        const int itens = 2 + n % 3;
        for (int i = 1; i <= itens; ++i) {
            const int p = (n + i) % 6;
            item.bind(u"PDV", pdv)
                .bind(u"CUPOM", cupom)
                .bind(u"ITEM", i)
                .bind(u"PROD", QLatin1String(codigos[p]))
                .bind(u"Q", p < 2 ? Decimal::deEscalado(1000 + 37 * (n % 50), 2) : Decimal(1 + i % 2))
                .bind(u"U", p < 2 ? decimal("2.599") : Decimal::deEscalado(350 + 25 * p, 2))
                .bind(u"DESC", i == 2 && n % 5 == 0 ? decimal("0.25") : Decimal())
                .bind(u"A", Decimal(aliquotas[p]))
                .bind(u"CANC",
                      cancelado || (i == 3 && n % 13 == 0) ? QStringLiteral("S") : QStringLiteral("N"));
            item.executar();
        }
    }
}

// Issued invoices numbered from `primeiro`, of one to three items, on `dia` (spread when 0).
inline void notasSaidaMes(db::Conexao &cx, int primeiro, int quantos, int dia)
{
    db::Comando nota = cx.preparar(QStringLiteral("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, "
                                                  "CODCLIENTE, CODOPER, CODPEDIDO, DT_EMISSAO, CANCELADO, "
                                                  "TOTALNF, BASEICM, TOTALICM, FRETE, TIPOFRETE, SEGURO, "
                                                  "OUTRASDESPESAS, NOP) VALUES ('01', :N, '1', :C, '001', "
                                                  ":N, :D, :X, :T, :T, :ICM, :F, '0', 0, :O, '5102')"));
    db::Comando item = cx.preparar(QStringLiteral("INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, "
                                                  "CODGRADE, QUANTIDADE, PRECOUNIT, QTDEUNIDPADRAO, "
                                                  "ALIQICM, BASEICM, CFOP, CODTRIBUT) VALUES ('01', :N, '1', "
                                                  ":P, '0000', :Q, :U, :Q, :A, 100, '5102', '00')"));
    static const char *const codigos[] = {"000004", "000005", "000006"};
    static const int aliquotas[] = {18, 7, 18};
    for (int n = primeiro; n < primeiro + quantos; ++n) {
        const QString num = QStringLiteral("%1").arg(n, 6, 10, QLatin1Char('0'));
        const int itens = 1 + n % 3;
        Decimal total;
        for (int i = 0; i < itens; ++i) {
            const Decimal q(1 + (n + i) % 4);
            const Decimal u = Decimal::deEscalado(1990 + 133 * i + (n % 17), 2);
            total += q * u;
            item.bind(u"N", num)
                .bind(u"P", QLatin1String(codigos[i]))
                .bind(u"Q", q)
                .bind(u"U", u)
                .bind(u"A", Decimal(aliquotas[i]));
            item.executar();
        }
        const Decimal frete = n % 4 == 0 ? decimal("10") : Decimal();
        const Decimal outras = n % 9 == 0 ? decimal("2.5") : Decimal();
        const int d = dia > 0 ? dia : 1 + n % 31;
        nota.bind(u"N", num)
            .bind(u"C", n % 2 == 0 ? QStringLiteral("00000001") : QStringLiteral("00000002"))
            .bind(u"D", QDate(2010, 3, d))
            .bind(u"X", n % 23 == 7 ? QStringLiteral("S") : QStringLiteral("N"))
            .bind(u"T", total + frete + outras)
            .bind(u"ICM", (total * Decimal(18)).dividido(Decimal(100), 2))
            .bind(u"F", frete)
            .bind(u"O", outras);
        nota.executar();
    }
}

inline void notasEntradaMes(db::Conexao &cx, int quantos)
{
    db::Comando nota = cx.preparar(QStringLiteral(
        "INSERT INTO NFENTRC (CODEMPRESA, NUMERONF, CODFORNEC, SERIE, MODELO, DT_ENTRADA, CODOPER, "
        "TOTALNF) VALUES ('01', :N, '000001', '1', '01', :D, '001', :T)"));
    db::Comando item = cx.preparar(QStringLiteral(
        "INSERT INTO NFENTRI (CODEMPRESA, NUMERONF, CODFORNEC, CODPROD, CODGRADE, QUANTIDADE, PRECONF, "
        "DESCVLR, ALIQICM, CFOP, CODTRIBUT) VALUES ('01', :N, '000001', :P, '0000', :Q, 2, 0, 18, "
        "'1102', '000')"));
    for (int n = 1; n <= quantos; ++n) {
        const QString num = QStringLiteral("%1").arg(n, 6, 10, QLatin1Char('0'));
        nota.bind(u"N", num).bind(u"D", QDate(2010, 3, 1 + n % 31)).bind(u"T", Decimal(20 * (1 + n % 3)));
        nota.executar();
        for (int i = 0; i <= n % 3; ++i) {
            item.bind(u"N", num).bind(u"P", QStringLiteral("00000%1").arg(4 + i)).bind(u"Q", Decimal(10));
            item.executar();
        }
    }
}

// The ledger: each product entered before the month and sold in it.
inline void estoqueMes(db::Conexao &cx)
{
    for (int p = 1; p <= 6; ++p) {
        const QString cod = QStringLiteral("00000%1").arg(p);
        const std::pair<QDate, const char *> movimentos[] = {{QDate(2010, 2, 10), "01"},
                                                             {QDate(2010, 3, 15), "51"}};
        for (const auto &[dia, tipo] : movimentos) {
            cx.executar(QStringLiteral(
                            "INSERT INTO MVGERAL (CODEMPRESA, TIPOAGENTE, CODIGOAGENTE, DOCUMENTO, CODPROD, "
                            "CODGRADE, DT_MOVIMENTO, TIPOMOV, QUANTIDADE, PRECOENTRADA, PRECOCUSTO) VALUES "
                            "('01', 'F', '1', :DOC, :C, '0000', :D, :T, :Q, 2.5, 2.5)"),
                        {{QStringLiteral("DOC"), QString::fromLatin1(tipo) + cod},
                         {QStringLiteral("C"), cod},
                         {QStringLiteral("D"), dia},
                         {QStringLiteral("T"), QLatin1String(tipo)},
                         {QStringLiteral("Q"), Decimal(tipo[0] == '0' ? 40 * p : 3 * p)}});
        }
    }
}

// The whole month in one transaction.
inline void geraMesPosto(db::Conexao &cx, const TamanhoMes &t)
{
    cx.iniciarTransacao();
    cadastrosMes(cx, t.impressoras);
    const int porImpressora = t.cupons / std::max(t.impressoras, 1);
    for (int i = 1; i <= t.impressoras; ++i) {
        cuponsMes(cx, i, 1, porImpressora, 0);
    }
    cx.executar(QStringLiteral(
        "INSERT INTO ECFGERAL (CODEMPRESA, PDV, DTULTRED, NUMULTRED, TOTVENDLIQ, CANCELAMENTO, "
        "DESCONTOS, GRADTOTAL) VALUES ('01', '0001', '2010-03-02', '0101', 500, 3, 1, 123456.78)"));
    notasSaidaMes(cx, 1, t.notasSaida, 0);
    notasEntradaMes(cx, t.notasEntrada);
    estoqueMes(cx);
    cx.confirmarTransacao();
}

} // namespace teste_sintegra
