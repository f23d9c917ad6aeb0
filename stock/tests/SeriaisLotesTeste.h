#pragma once

// One small stock of serials and lots for the sale dialogs' tests. Branch "01", the entry's order
// "51"/"00000001".
//   000001 "CELULAR A" with serial control; in stock and free for the order, oldest first:
//          S01, S02, S50 (moved in by type "50"), SVAZ (reservation as empty texts), SRES (reserved
//          for this order). Not free: SVEN (sold by order 00000009), SOUT (reserved for order
//          00000077), S91 (reserved for type "91"), SBLQ (blocked), and SFIL (branch "02").
//   000002 "CABO" without serial control; 000005 "RADIO" with serial control and no serial.
//   000003 "VACINA X" with lot control: L1 balance 3 (expires first), L2 balance 4, L0 taken to 0
//          by order 00000009 (2 units), LX only in branch "02", LS a row of type "54" expiring first.
//   000004 "VACINA Y" with lot control and no lot.
#include "shell/db/Conexao.h"
#include "shell/nucleo/Globais.h"
#include "tests/support/BancoTeste.h"

#include <QString>

#include <gtest/gtest.h>

#include <memory>

namespace teste {

class EstoqueSeriaisLotes
{
public:
    EstoqueSeriaisLotes() : conexao(banco.conectar())
    {
        // The dialogs read the program-wide state; the models take sessao().
        auto &g = shell::globais();
        g.CodEmpresaAtual = sessao().CodEmpresaAtual;
        g.DataMovAtual = sessao().DataMovAtual;
        db::Conexao &c = *conexao;
        c.iniciarTransacao();
        if (c.executar(QStringLiteral("UPDATE PARAFAT SET MASCQUANT = '###,##0.00'")) == 0)
            c.executar(QStringLiteral("INSERT INTO PARAFAT (MASCQUANT) VALUES ('###,##0.00')"));
        produto("000001", "CELULAR A", "S", "N");
        produto("000002", "CABO", "N", "N");
        produto("000003", "VACINA X", "N", "S");
        produto("000004", "VACINA Y", "N", "S");
        produto("000005", "RADIO", "S", "N");
        serie("S01", "05", "E0001", "2026-01-01");
        serie("S02", "05", "E0001", "2026-01-02");
        serie("S50", "50", "E0002", "2026-01-03");
        serie("SVAZ", "05", "E0003", "2026-01-04", "", "");
        serie("SRES", "05", "E0003", "2026-01-05", "51", "00000001");
        serie("SVEN", "05", "E0001", "2026-01-01");
        serie("SVEN", "51", "00000009", "2026-02-01");
        serie("SOUT", "05", "E0003", "2026-01-06", "51", "00000077");
        serie("S91", "05", "E0003", "2026-01-07", "91", "00000001");
        serie("SBLQ", "05", "E0003", "2026-01-08");
        c.executar(QStringLiteral("UPDATE CONTSER SET MOTIVOBLOQUEIO = 'AVARIA' WHERE NUMSERIE = 'SBLQ'"));
        serie("SFIL", "05", "E0001", "2026-01-01", nullptr, nullptr, "02");
        lote("L1", "05", "E0001", 3, "2027-01-01");
        lote("L2", "05", "E0002", 4, "2027-02-01");
        lote("L0", "05", "E0003", 2, "2026-12-01");
        lote("LX", "05", "E0001", 9, "2026-11-01", "02");
        lote("LS", "54", "S0001", 5, "2026-10-01");
        c.executar(QStringLiteral(
            "INSERT INTO LOTEMOVBAIXA (CODEMPRESA, TIPOMOV, DOCUMENTO, CODPROD, CODLOTE, QUANTIDADE) "
            "VALUES ('01', '51', '00000009', '000003', 'L0', 2)"));
        c.confirmarTransacao();
    }

    // Branch 01 on 15/06/2026.
    static shell::Sessao sessao()
    {
        shell::Sessao s;
        s.CodEmpresaAtual = QStringLiteral("01");
        s.DataMovAtual = QStringLiteral("15/06/2026");
        return s;
    }

    void produto(const char *cod, const char *desc, const char *serie, const char *lote)
    {
        conexao->executar(
            QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, CONTROLESERIE, CONTROLELOTE) "
                           "VALUES (:C, :D, :S, :L)"),
            {{QStringLiteral("C"), QLatin1String(cod)},
             {QStringLiteral("D"), QLatin1String(desc)},
             {QStringLiteral("S"), QLatin1String(serie)},
             {QStringLiteral("L"), QLatin1String(lote)}});
    }

    // A movement of a serial of 000001; null reservation fields stay null.
    void serie(const char *num, const char *tipoMov, const char *doc, const char *data,
               const char *tipoReserva = nullptr, const char *docReserva = nullptr,
               const char *empresa = "01", const char *produto = "000001")
    {
        auto valor = [](const char *t) -> db::Valor {
            if (!t)
                return std::monostate{};
            return QString::fromLatin1(t);
        };
        conexao->executar(
            QStringLiteral(
                "INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, CODIGOAGENTE, "
                "DT_MOVIMENTO, TIPODOCRESERVA, DOCTORESERVA) VALUES (:N, :P, :E, :T, :D, '0000000000', "
                ":DT, :TR, :DR)"),
            {{QStringLiteral("N"), QLatin1String(num)},
             {QStringLiteral("P"), QLatin1String(produto)},
             {QStringLiteral("E"), QLatin1String(empresa)},
             {QStringLiteral("T"), QLatin1String(tipoMov)},
             {QStringLiteral("D"), QLatin1String(doc)},
             {QStringLiteral("DT"), QDate::fromString(QLatin1String(data), Qt::ISODate)},
             {QStringLiteral("TR"), valor(tipoReserva)},
             {QStringLiteral("DR"), valor(docReserva)}});
    }

    void lote(const char *cod, const char *tipoMov, const char *doc, int quantidade, const char *validade,
              const char *empresa = "01", const char *produto = "000003")
    {
        conexao->executar(
            QStringLiteral("INSERT INTO LOTES (CODEMPRESA, TIPOMOV, CODFORNEC, DOCUMENTO, CODPROD, CODLOTE, "
                           "QUANTIDADE, QTDEBAIXADA, DT_FABRICACAO, DT_VALIDADE, DT_ENTRADA) VALUES (:E, :T, "
                           "'000001', :D, :P, :L, :Q, 0, '2026-01-01', :V, '2026-01-01')"),
            {{QStringLiteral("E"), QLatin1String(empresa)},
             {QStringLiteral("T"), QLatin1String(tipoMov)},
             {QStringLiteral("D"), QLatin1String(doc)},
             {QStringLiteral("P"), QLatin1String(produto)},
             {QStringLiteral("L"), QLatin1String(cod)},
             {QStringLiteral("Q"), std::int64_t(quantidade)},
             {QStringLiteral("V"), QDate::fromString(QLatin1String(validade), Qt::ISODate)}});
    }

    BancoTeste banco;
    std::unique_ptr<db::Conexao> conexao;
};

// A test suite over one such stock, built once for all its tests.
class TesteSeriaisLotes : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { fixture = new EstoqueSeriaisLotes; }
    static void TearDownTestSuite()
    {
        delete fixture;
        fixture = nullptr;
    }
    db::Conexao &cx() { return *fixture->conexao; }
    static shell::Sessao sessao() { return EstoqueSeriaisLotes::sessao(); }

    static inline EstoqueSeriaisLotes *fixture = nullptr;
};

} // namespace teste
