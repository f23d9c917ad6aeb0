// The purchase orders of the supplier history: their value, their order, the summary and the
// items of one order.
#include "shell/texto/Funcoes.h"
#include "suppliers/Fornecedores.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace fornecedores;

namespace {

// Supplier 000001 with three orders: 000010 (two items of 45.00 net, freight 10.00), 000011
// without items, 000012 (one item of 100.00, freight empty, additions 5.00, discount 5.00); 000013
// belongs to another supplier.
class HistoricoFornecedorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        for (const char *sql : {
                 "INSERT INTO FORNECE (CODFORNEC, NOME) VALUES ('000001', 'UM')",
                 "INSERT INTO FORNECE (CODFORNEC, NOME) VALUES ('000002', 'DOIS')",
                 "INSERT INTO COMPRADOR (CODCOMPRADOR, NOME) VALUES ('001', 'JOSE')",
                 "INSERT INTO CONDPAG (CODPRAZO, DESCRICAO) VALUES ('030', '30 DIAS')",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000100', 'OLEO 20W50')",
                 "INSERT INTO OCCABEC (NUMEROOC, CODFORNEC, CODCOMPRADOR, DT_EMISSAO, CODPRAZO, FECHADO, "
                 "VLRFRETE, ACRESCIMO, DESCONTOVLR) VALUES ('000010', '000001', '001', '2026-01-05', '030', "
                 "'N', 10, 0, 0)",
                 "INSERT INTO OCCABEC (NUMEROOC, CODFORNEC, DT_EMISSAO, VLRFRETE) VALUES ('000011', "
                 "'000001', '2026-01-06', 3)",
                 "INSERT INTO OCCABEC (NUMEROOC, CODFORNEC, DT_EMISSAO, ACRESCIMO, DESCONTOVLR) VALUES "
                 "('000012', '000001', '2026-01-07', 5, 5)",
                 "INSERT INTO OCCABEC (NUMEROOC, CODFORNEC, DT_EMISSAO) VALUES ('000013', '000002', "
                 "'2026-01-01')",
                 "INSERT INTO OCITENS (NUMEROOC, CODEMPRESA, CODITEM, CODGRADE, QUANTIDADE, PRECOUNIT, "
                 "DESCONTO, QUANTENTREGUE) VALUES ('000010', '02', '000100', '0000', 1, 50, 5, 1)",
                 "INSERT INTO OCITENS (NUMEROOC, CODEMPRESA, CODITEM, CODGRADE, QUANTIDADE, PRECOUNIT, "
                 "DESCONTO) VALUES ('000010', '01', '000100', '0000', 1, 50, 5)",
                 "INSERT INTO OCITENS (NUMEROOC, CODEMPRESA, CODITEM, CODGRADE, QUANTIDADE, PRECOUNIT) "
                 "VALUES ('000012', '01', '000100', '0000', 1, 100)",
                 "INSERT INTO OCITENS (NUMEROOC, CODEMPRESA, CODITEM, CODGRADE, QUANTIDADE, PRECOUNIT) "
                 "VALUES ('000013', '01', '000100', '0000', 9, 9)",
             })
            cx->executar(QLatin1String(sql));
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
};

TEST_F(HistoricoFornecedorTest, OrdensValoresEResumo)
{
    const std::vector<OrdemCompra> ordens = FOrdensFornecedor(*cx, QStringLiteral("000001"));
    ASSERT_EQ(ordens.size(), 3u);
    EXPECT_EQ(ordens[0].numero, QStringLiteral("000010"));
    EXPECT_EQ(ordens[0].nomeComprador, QStringLiteral("JOSE"));
    EXPECT_EQ(ordens[0].descPrazo, QStringLiteral("30 DIAS"));
    EXPECT_EQ(ordens[0].valor, D("100"));
    EXPECT_EQ(ordens[1].numero, QStringLiteral("000011"));
    EXPECT_FALSE(ordens[1].valor.has_value()); // no items, no value
    EXPECT_EQ(ordens[2].valor, D("100"));      // an empty freight counts as 0

    // The two equal largest: the earlier stays; the order without value counts with 0.
    const ResumoHistorico r = FResumoHistorico(FDocumentosDasOrdens(ordens));
    EXPECT_EQ(r.quantidade, 3);
    EXPECT_EQ(r.total, D("200"));
    EXPECT_EQ(r.media, D("66.67"));
    ASSERT_TRUE(r.primeiro && r.ultimo && r.maior);
    EXPECT_EQ(r.primeiro->numero, QStringLiteral("000010"));
    EXPECT_EQ(r.ultimo->numero, QStringLiteral("000012"));
    EXPECT_EQ(r.maior->numero, QStringLiteral("000010"));

    EXPECT_TRUE(FOrdensFornecedor(*cx, QStringLiteral("000003")).empty());
    EXPECT_EQ(FResumoHistorico({}).media, D("0"));
}

TEST_F(HistoricoFornecedorTest, ItensDaOrdemPorFilialComADescricao)
{
    const std::vector<ItemOrdemCompra> itens = FItensOrdemCompra(*cx, QStringLiteral("000010"));
    ASSERT_EQ(itens.size(), 2u);
    EXPECT_EQ(itens[0].empresa, QStringLiteral("01"));
    EXPECT_EQ(itens[1].empresa, QStringLiteral("02"));
    EXPECT_EQ(itens[1].descricao, QStringLiteral("OLEO 20W50"));
    EXPECT_EQ(itens[1].quantEntregue, D("1"));
    EXPECT_TRUE(FItensOrdemCompra(*cx, QStringLiteral("000011")).empty());
}

// The invoices by date and number with their operation and term, the summary over their totals,
// and the items of one invoice of this supplier in that branch only.
TEST_F(HistoricoFornecedorTest, NotasDeEntradaEItens)
{
    for (
        const char *sql :
        {"INSERT INTO CDOPERC (CODOPER, DESCRICAO) VALUES ('101', 'COMPRA')",
         "INSERT INTO NFENTRC (CODEMPRESA, CODFORNEC, NUMERONF, DT_EMISSAO, DT_ENTRADA, CODOPER, TOTALNF) "
         "VALUES ('01', '000001', '20', '2026-02-02', '2026-02-03', '101', 50)",
         "INSERT INTO NFENTRC (CODEMPRESA, CODFORNEC, NUMERONF, DT_EMISSAO, TOTALNF) VALUES ('02', '000001', "
         "'10', '2026-02-02', 80)",
         "INSERT INTO NFENTRC (CODEMPRESA, CODFORNEC, NUMERONF, DT_EMISSAO, TOTALNF) VALUES ('01', '000001', "
         "'30', '2026-01-15', 80)",
         "INSERT INTO NFENTRC (CODEMPRESA, CODFORNEC, NUMERONF, DT_EMISSAO, TOTALNF) VALUES ('01', '000002', "
         "'20', '2026-01-01', 999)",
         "INSERT INTO NFENTRI (CODEMPRESA, CODFORNEC, NUMERONF, CODPROD, CODGRADE, QUANTIDADE, PRECONF, "
         "DESCVLR) VALUES ('01', '000001', '20', '000100', '0000', 2, 25, 1)",
         "INSERT INTO NFENTRI (CODEMPRESA, CODFORNEC, NUMERONF, CODPROD, CODGRADE, QUANTIDADE, PRECONF) "
         "VALUES ('02', '000001', '20', '000100', '0000', 7, 7)",
         "INSERT INTO NFENTRI (CODEMPRESA, CODFORNEC, NUMERONF, CODPROD, CODGRADE, QUANTIDADE, PRECONF) "
         "VALUES ('01', '000002', '20', '000100', '0000', 9, 9)"})
        cx->executar(QLatin1String(sql));
    const std::vector<NotaEntrada> notas = FNotasEntradaFornecedor(*cx, QStringLiteral("000001"));
    ASSERT_EQ(notas.size(), 3u);
    QStringList ordem;
    for (const NotaEntrada &n : notas)
        ordem << n.empresa + u'/' + n.numero;
    EXPECT_EQ(ordem.join(u','), QStringLiteral("01/30,02/10,01/20"));
    EXPECT_EQ(notas[2].operacao, QStringLiteral("COMPRA"));
    EXPECT_EQ(notas[2].entrada, QDate(2026, 2, 3));
    EXPECT_TRUE(notas[2].numeroOC.isEmpty()); // a column this database lacks reads as empty
    const ResumoHistorico r = FResumoHistorico(FDocumentosDasNotas(notas));
    EXPECT_EQ(r.primeiro->numero, QStringLiteral("30"));
    EXPECT_EQ(r.ultimo->numero, QStringLiteral("20"));
    EXPECT_EQ(r.maior->numero, QStringLiteral("30")); // 80 twice: the earlier stays
    EXPECT_EQ(r.total, D("210"));
    EXPECT_EQ(r.media, D("70"));

    const std::vector<ItemNotaEntrada> itens =
        FItensNotaEntrada(*cx, QStringLiteral("01"), QStringLiteral("20"), QStringLiteral("000001"));
    ASSERT_EQ(itens.size(), 1u);
    EXPECT_EQ(itens[0].descricao, QStringLiteral("OLEO 20W50"));
    EXPECT_EQ(itens[0].quantidade, D("2"));
    EXPECT_EQ(itens[0].precoNF, D("25"));
    EXPECT_EQ(itens[0].descVlr, D("1"));
    EXPECT_TRUE(FNotasEntradaFornecedor(*cx, QStringLiteral("000003")).empty());
}

// Open payables: every situation but "2", by due date, with the type's description, the amounts,
// what remains and the situation's text; the movements with the movement type's text.
TEST_F(HistoricoFornecedorTest, TitulosAbertosEMovimentos)
{
    for (
        const char *sql :
        {"INSERT INTO TIPODOC (TIPODOCTO, DESCTIPO) VALUES ('DP', 'DUPLICATA')",
         "INSERT INTO DOCUPAG (CODEMPRESA, TIPODOCTO, CODDOCTO, CODFORNEC, DT_VENCIMENTO, VALORDOCTO, "
         "VALORDESC, VALORPAGO, JUROSMULTA, SITUACAO) VALUES ('01', 'DP', 'B', '000001', '2026-03-01', 100, "
         "10, "
         "20, 2, '3')",
         "INSERT INTO DOCUPAG (CODEMPRESA, TIPODOCTO, CODDOCTO, CODFORNEC, DT_VENCIMENTO, VALORDOCTO, "
         "SITUACAO) VALUES ('01', 'DP', 'A', '000001', '2026-02-01', 40, NULL)",
         "INSERT INTO DOCUPAG (CODEMPRESA, TIPODOCTO, CODDOCTO, CODFORNEC, DT_VENCIMENTO, VALORDOCTO, "
         "SITUACAO) VALUES ('01', 'DP', 'C', '000001', '2026-01-01', 40, '2')",
         "INSERT INTO MOVIPAG (CODEMPRESA, TIPODOCTO, CODDOCTO, CODFORNEC, NUMORD, TIPOMOV, VALORMOV) VALUES "
         "('01', 'DP', 'B', '000001', '1', '1', 20)",
         "INSERT INTO MOVIPAG (CODEMPRESA, TIPODOCTO, CODDOCTO, CODFORNEC, NUMORD, TIPOMOV, VALORMOV) VALUES "
         "('01', 'DP', 'X', '000002', '1', '1', 5)"})
        cx->executar(QLatin1String(sql));
    const std::vector<TituloAberto> t = FTitulosAbertos(*cx, QStringLiteral("000001"));
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].codDocto, QStringLiteral("A"));
    EXPECT_EQ(t[0].valor, D("40"));
    EXPECT_EQ(t[1].descTipo, QStringLiteral("DUPLICATA"));
    EXPECT_EQ(t[1].valorDocto, D("100"));
    EXPECT_EQ(t[1].jurosMulta, D("2"));
    EXPECT_EQ(t[1].valor, D("70"));
    EXPECT_EQ(t[1].situacao, QStringLiteral("Parc. Liquidado"));

    const std::vector<MovimentoPagar> m = FMovimentosPagar(*cx, QStringLiteral("000001"));
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].descTipo, QStringLiteral("DUPLICATA"));
    EXPECT_EQ(m[0].tipoMov, shell::FDescTipoMovPag(QStringLiteral("1")).trimmed());
    EXPECT_FALSE(m[0].tipoMov.isEmpty());
    EXPECT_EQ(m[0].valorMov, D("20"));
    EXPECT_EQ(m[0].valorDesc, D("0")); // a column this database lacks reads as 0
}

// The search grid's query: the configured columns (a name that is no column of the table left
// out, the code always first), the name or trade name from its start or anywhere, by name.
TEST_F(HistoricoFornecedorTest, PesquisaDosFornecedores)
{
    cx->executar(QStringLiteral("UPDATE FORNECE SET NOMEFANTASIA = 'POSTO UM' WHERE CODFORNEC = '000001'"));
    cx->executar(QStringLiteral(
        "INSERT INTO CONFPESQUISA (TABELA, CAMPOS, DECIMAIS) VALUES ('FORNECE', 'NOME#NADA) --#FONE#', 3)"));
    const PesquisaFornecedor p =
        FPesquisaFornecedores(*cx, CampoPesquisaFornecedor::Nome, QStringLiteral("o"), true);
    EXPECT_EQ(p.colunas,
              (QStringList{QStringLiteral("CODFORNEC"), QStringLiteral("NOME"), QStringLiteral("FONE")}));
    EXPECT_EQ(p.decimais, 3);
    ASSERT_EQ(p.linhas.quantidade(), 1); // DOIS
    EXPECT_EQ(p.linhas[0].texto(u"CODFORNEC"), QStringLiteral("000002"));
    const auto codigos = [this](CampoPesquisaFornecedor campo, const char *texto, bool contendo) {
        QStringList c;
        for (const db::Linha &l : FPesquisaFornecedores(*cx, campo, QLatin1String(texto), contendo).linhas)
            c << l.texto(u"CODFORNEC").trimmed();
        return c.join(u',');
    };
    EXPECT_EQ(codigos(CampoPesquisaFornecedor::Nome, "u", false), QStringLiteral("000001"));
    EXPECT_EQ(codigos(CampoPesquisaFornecedor::Nome, "", false), QStringLiteral("000002,000001")); // DOIS, UM
    EXPECT_EQ(codigos(CampoPesquisaFornecedor::Fantasia, "posto", false), QStringLiteral("000001"));
    EXPECT_EQ(codigos(CampoPesquisaFornecedor::Fantasia, "UM", false), QString());
    EXPECT_EQ(codigos(CampoPesquisaFornecedor::Fantasia, "UM", true), QStringLiteral("000001"));
}

} // namespace
