#include "shell/nucleo/Sessao.h"
#include "stock/RelKardex.h"
#include "stock/tests/LinhaKardexTeste.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Golden.h"
#include "tests/support/HistoricoPosto.h"
#include "tests/support/PlanoConsulta.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace estoque;

namespace {

class RelKardexTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        sessao.NomeFilialAtual = QStringLiteral("POSTO MATRIZ");
        sessao.TituloSistema = QStringLiteral("CORVANE POSTO");
        cx = banco.conectar();
        for (const char *t : {"MVGERAL_BI0", "MVGERAL_AI0"})
            cx->executarDireto(QStringLiteral("ALTER TRIGGER %1 INACTIVE").arg(QLatin1String(t)));
        for (const char *s : {
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE, CODGRUPO, PRINCIPALFORNEC) VALUES "
                 "('000001', 'GASOLINA COMUM', 0, '001', '000010')",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE, CODGRUPO) VALUES ('000002', 'ALCOOL', 0, "
                 "'001')",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE, CODGRUPO) VALUES ('000003', 'DIESEL S10', "
                 "0, "
                 "'002')",
                 "INSERT INTO FORNECE (CODFORNEC, NOME) VALUES ('000010', 'DISTRIBUIDORA NORTE "
                 "COMBUSTIVEIS')",
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000001', 'TRANSPORTES LIMA')",
                 "INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA, FILIALATIVA) VALUES ('02', 'POSTO CENTRO', "
                 "'S')",
             })
            cx->executar(QString::fromUtf8(s));
        // GASOLINA: an inventory entry before the purchase, a sale that takes the stock below zero.
        movimento("000001", "01", "02/01/2026", 1, "02", "A", "00000000", "INV01", "4", "0", "0", "5");
        movimento("000001", "01", "03/01/2026", 1, "01", "F", "000010", "000123", "10", "4", "5", "5.5");
        movimento("000001", "01", "04/01/2026", 1, "55", "C", "00000001", "P0000001", "3", "14", "5.5",
                  "5.5");
        movimento("000001", "01", "05/01/2026", 1, "51", "C", "00000099", "00000777", "20", "11", "5.5",
                  "5.5");
        movimento("000001", "01", "06/01/2026", 1, "54", "A", "00000000", "ES01", "1.5", "-9", "5.5", "5.5");
        // ALCOOL moved only in the other branch; DIESEL one sale here.
        movimento("000002", "02", "04/01/2026", 1, "55", "C", "00000001", "P0000002", "2", "8", "4", "4");
        movimento("000003", "01", "04/01/2026", 1, "55", "C", "00000001", "P0000003", "40", "100", "6", "6");
        movimento("000003", "01", "04/02/2026", 1, "55", "C", "00000001", "P0000004", "40", "60", "6", "6");
    }

    void movimento(const char *prod, const char *empresa, const char *data, int seq, const char *tipo,
                   const char *tipoAgente, const char *agente, const char *doc, const char *qtd,
                   const char *estoqAnt, const char *precMedAnt, const char *precoMedio)
    {
        // In the struct's order.
        teste::insereLinhaKardex(*cx, {empresa, prod, "0000", data, tipoAgente, agente, tipo, doc, seq, qtd,
                                       estoqAnt, precMedAnt, precoMedio});
    }

    // The pages as the preview gets them, one line each.
    QByteArray imprime(const FiltroRelKardex &f, int *impressos = nullptr)
    {
        impressao::TPrintFast pf;
        pf.Preview = true;
        pf.QtLines = 30;
        pf.relogio = [] { return QDateTime(QDate(2026, 12, 28), QTime(9, 30)); };
        PPreparaRelKardex(pf, sessao, f, false);
        EXPECT_TRUE(pf.FIniciaImpressao());
        const int n = PEscreveRelKardex(*cx, sessao, pf, f, false);
        if (impressos)
            *impressos = n;
        pf.PFinaliza();
        return pf.textoPreview().join(QLatin1Char('\n')).toUtf8() + '\n';
    }

    static FiltroRelKardex filtro(QStringList tipos)
    {
        FiltroRelKardex f;
        f.codEmpresa = QStringLiteral("01");
        f.dataIni = QStringLiteral("01/01/2026");
        f.dataFim = QStringLiteral("31/01/2026");
        f.tipos = std::move(tipos);
        return f;
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    shell::Sessao sessao;
};

// Nothing ticked: every product moved in the period (in any branch) with its heading and zero
// totals, no opening line.
TEST_F(RelKardexTest, NenhumTipoMarcado)
{
    int impressos = 0;
    const QByteArray texto = imprime(filtro({}), &impressos);
    EXPECT_EQ(impressos, 3);
    EXPECT_FALSE(texto.contains("SALDO ANTERIOR"));
    comparaComDados(QStringLiteral("relkardex_sem_tipos.txt"), texto);
}

// The opening is the stock before the first printed movement (the unticked inventory entry is
// already in it); the exit below zero prints negative; one product per page, also after the last.
TEST_F(RelKardexTest, TiposMarcadosUmProdutoPorPagina)
{
    FiltroRelKardex f = filtro({"01", "51", "54", "55"});
    f.umProdutoPorPagina = true;
    const QByteArray texto = imprime(f);
    EXPECT_TRUE(texto.contains("-9,00"));
    comparaComDados(QStringLiteral("relkardex_tipos_por_pagina.txt"), texto);
}

TEST_F(RelKardexTest, FiltrosDaSelecao)
{
    const struct
    {
        const char *caso;
        FiltroRelKardex filtro;
        int impressos;
    } casos[] = {
        // ALCOOL moved only elsewhere: skipped when only moved products are asked for.
        {"somente movimentados",
         [] {
             auto f = filtro({"55"});
             f.somenteMovimentados = true;
             return f;
         }(),
         2},
        {"faixa",
         [] {
             auto f = filtro({"55"});
             f.codProdInic = QStringLiteral("000002");
             f.codProdFim = QStringLiteral("000003");
             return f;
         }(),
         2},
        {"grupo",
         [] {
             auto f = filtro({});
             f.codGrupo = QStringLiteral("002");
             return f;
         }(),
         1},
        {"fornecedor",
         [] {
             auto f = filtro({});
             f.codFornec = QStringLiteral("000010");
             return f;
         }(),
         1},
        {"tipo sem linhas", filtro({"12"}), 0},
        // A quote in a code must stay a value.
        {"aspas",
         [] {
             auto f = filtro({"55"});
             f.codFornec = QStringLiteral("0'OR'1");
             return f;
         }(),
         0},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        int impressos = -1;
        imprime(c.filtro, &impressos);
        EXPECT_EQ(impressos, c.impressos);
    }
}

// The products are chosen in every branch: by code and date, not by a walk of the whole ledger.
TEST_F(RelKardexTest, SelecaoPeloIndiceDoProduto)
{
    FiltroRelKardex f = filtro({"01", "55"});
    f.codProdInic = f.codProdFim = QStringLiteral("000001");
    std::vector<std::pair<QString, db::Valor>> parametros;
    const QString plano = teste::planoConsulta(banco.parametros(), FMontaSelecaoRelKardex(f, parametros));
    EXPECT_TRUE(plano.contains(QLatin1String("MVGERAL_PRODUTO_DATA"))) << plano.toStdString();
}

// Every product of a period, or those of a group or a supplier: the ledger is reached by the
// period (or product by product within it), never walked whole.
TEST_F(RelKardexTest, SelecaoPeloPeriodo)
{
    const auto com = [&](QString FiltroRelKardex::*campo, const char *valor) {
        FiltroRelKardex f = filtro({"01", "55"});
        if (campo)
            f.*campo = QString::fromLatin1(valor);
        return f;
    };
    const struct
    {
        const char *caso;
        FiltroRelKardex filtro;
    } casos[] = {
        {"todos os produtos", com(nullptr, "")},
        {"um grupo", com(&FiltroRelKardex::codGrupo, "001")},
        {"um fornecedor", com(&FiltroRelKardex::codFornec, "000001")},
    };
    // On this test's database and on the grown ones, before and after their recompute.
    for (const teste::BancoDePlano &b : teste::bancosDePlano())
        for (const auto &c : casos) {
            SCOPED_TRACE(b.nome);
            SCOPED_TRACE(c.caso);
            std::vector<std::pair<QString, db::Valor>> parametros;
            const QString plano =
                teste::planoConsulta(b.banco->parametros(), FMontaSelecaoRelKardex(c.filtro, parametros));
            SCOPED_TRACE(plano.toStdString());
            EXPECT_FALSE(plano.contains(QLatin1String("M NATURAL")));
            EXPECT_TRUE(plano.contains(QLatin1String("M INDEX (MVGERAL_DATA")) ||
                        plano.contains(QLatin1String("M INDEX (MVGERAL_PRODUTO_DATA")));
        }
}

TEST_F(RelKardexTest, NomesDosTiposNaLinha)
{
    const struct
    {
        const char *tipo, *nome;
    } casos[] = {
        {"55", "SAIDA PDV"},
        {"08", "TROCA POR ORCAMENTO"},
        {"45", "ENT. MEDICãO FISICA"},
        {"03", ""},
    };
    for (const auto &c : casos)
        EXPECT_EQ(FNomeTipoRelKardex(S(c.tipo)), S(c.nome)) << c.tipo;
}

} // namespace
