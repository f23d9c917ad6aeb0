// Workstations saving entries of one supplier at once: the supplier's titles are keyed by branch, type,
// document and supplier, so two invoices typed with the same supplier document meet there; the cash
// purchases each book their own cash debit.
#include "purchases/entrada/GravacaoEntrada.h"
#include "purchases/entrada/PagarEntrada.h"
#include "purchases/entrada/tests/BancoGravacao.h"
#include "shell/db/EscopoTransacao.h"
#include "shell/financeiro/Caixa.h"
#include "tests/support/ProcessosFilhos.h"

#include <gtest/gtest.h>

#include <iostream>

using shell::ModoTela;

namespace {

constexpr int kProcessos = 4;
constexpr int kEntradas = 12;

} // namespace

// Each child saves its entries in order: even ones with a typed instalment whose supplier document is the
// same for every child, odd ones paid in cash.
TEST(PagarConcorrente, ProcessoFilho)
{
    TESTE_SO_COMO_FILHO_DE("VariosProcessosPeloServidor");
    auto c = teste::conexaoDoFilho();
    const int filho = teste::numeroDoFilho();
    const shell::Sessao sessao = teste::sessaoGravacao();
    compras::PagarEntrada pagar;
    int recusadas = 0;
    for (int k = 0; k < teste::gravacoesDoFilho(); ++k) {
        const QByteArray numero = QByteArray::number(filho * 1000 + k);
        const bool aVista = k % 2 == 1;
        auto e =
            teste::entradaGravacao(sessao, ModoTela::Inclusao, numero.constData(), aVista ? "901" : "902");
        for (compras::OperacaoEntrada &op : e->parametros().operacoes)
            op.colunas[S("INTCXA")] = S("2");
        if (aVista) {
            e->defineTexto(S("CodPrazo"), S("AV"));
            e->defineTexto(S("ContaCxa"), S("1010001"));
        } else {
            e->parcelas[0] = {S("10/04/2026"), D("1000"), S("DUP%1").arg(k)};
        }
        compras::RespostasGravacao r;
        r.alteracaoLiberada = true;
        const shell::Recusa g = compras::FGravaCabecalhoEntrada(*c, *e, r, {.pagar = &pagar});
        if (g.aceita())
            continue;
        ++recusadas;
        // Only the shared document refuses, and with the entry's own text.
        ASSERT_FALSE(aVista) << g.texto.toStdString();
        EXPECT_TRUE(g.texto.startsWith(compras::kMsgFalhaGravacaoNota)) << g.texto.toStdString();
        EXPECT_TRUE(g.texto.contains(compras::kMsgDocumentosPagarExistentes)) << g.texto.toStdString();
    }
    std::cout << "filho " << filho << ": " << recusadas << " recusadas\n";
}

TEST(PagarConcorrente, VariosProcessosPeloServidor)
{
    TESTE_SO_PELO_SERVIDOR();
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    teste::preparaBancoGravacao(*cx);
    cx->executarDireto(S("UPDATE PARAFAT SET GERACONTASPAGARFINAL = 'N'"));
    QString colunas, zeros;
    for (int i = 1; i <= 13; ++i) {
        colunas += S(", PRAZO%1").arg(i);
        zeros += S(", 0");
    }
    cx->executarDireto(
        S("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, NUMPARCELAS%1) VALUES ('AV', 'A VISTA', 1%2)")
            .arg(colunas, zeros));
    {
        db::TransacaoDona t(*cx, S("PagarConcorrente"));
        shell::PIniciaSaldoCaixa(*cx, S("01"), QDate(2026, 3, 1));
        t.confirmar();
    }
    teste::rodaFilhos(S("PagarConcorrente.ProcessoFilho"), banco.parametros().banco, kProcessos, kEntradas);

    const auto conta = [&](const QString &sql) { return int(cx->consultar(sql).primeira().inteiro(u"N")); };
    for (int k = 0; k < kEntradas; k += 2) {
        const QString doc = S("DUP%1").arg(k);
        // One workstation's invoice holds the document; the others saved nothing at all.
        EXPECT_EQ(conta(S("SELECT COUNT(*) AS N FROM DOCUPAG WHERE CODDOCTO = '%1'").arg(doc)), 1)
            << doc.toStdString();
        EXPECT_EQ(conta(S("SELECT COUNT(*) AS N FROM NFENTRC WHERE DOCTOFORNEC01 = '%1'").arg(doc)), 1)
            << doc.toStdString();
    }
    // Every header with instalments has its title, and every title its header.
    EXPECT_EQ(
        conta(S("SELECT COUNT(*) AS N FROM NFENTRC C WHERE C.CODOPER = '902' AND NOT EXISTS (SELECT 1 FROM "
                "DOCUPAG D WHERE D.NUMORD = C.NUMORD)")),
        0);
    EXPECT_EQ(conta(S("SELECT COUNT(*) AS N FROM DOCUPAG D WHERE NOT EXISTS (SELECT 1 FROM NFENTRC C WHERE "
                      "C.NUMORD = D.NUMORD)")),
              0);
    // Each cash purchase booked once, by its own operation number.
    const int aVista = kProcessos * (kEntradas / 2);
    EXPECT_EQ(conta(S("SELECT COUNT(*) AS N FROM NFENTRC")), aVista + kEntradas / 2);
    EXPECT_EQ(conta(S("SELECT COUNT(*) AS N FROM MOVIMEN WHERE DC = 'D'")), aVista);
    EXPECT_EQ(conta(S("SELECT COUNT(DISTINCT NUMORD) AS N FROM MOVIMEN WHERE DC = 'D'")), aVista);
    EXPECT_EQ(
        cx->consultar(S("SELECT SUM(VALORMOV) AS T FROM MOVIMEN WHERE DC = 'D'")).primeira().decimal(u"T"),
        Decimal(1000 * aVista));
}
