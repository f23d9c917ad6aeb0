#include "stock/ImportaOrcamento.h"

#include "shell/nucleo/Mensagens.h"
#include "stock/tests/ImportacoesTeste.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using estoque::FiltroPesqOrc;
using estoque::ModeloImpOrcam;
using estoque::TOrcamentoImportado;

namespace {

const QDate kHoje(2026, 6, 15);

class PesquisaOrcamento : public ::testing::Test, public teste::LojaImportacoes
{
};

TEST_F(PesquisaOrcamento, BlankDatesAreYesterdayAndTodayAndOnlyOpenQuotesAreListedHighestFirst)
{
    orcamento("00000001", kHoje.addDays(-1));
    orcamento("00000003", kHoje);
    orcamento("00000002", kHoje.addDays(-2)); // outside the period
    orcamento("00000004", kHoje);
    sql("UPDATE ORCCABE SET CODIGOFEED = '0001' WHERE CODORC = '00000004'");
    orcamento("00000005", kHoje);
    sql("UPDATE ORCCABE SET VENDATROCA = 'T', ORCVENDATROCA = '00000003' WHERE CODORC = '00000005'");
    orcamento("00000006", kHoje, "00000015", "02");

    FiltroPesqOrc filtro;
    estoque::PCompletaPeriodoPesqOrc(filtro, kHoje);
    EXPECT_EQ(filtro.dataIni, kHoje.addDays(-1));
    EXPECT_EQ(filtro.dataFim, kHoje);

    QStringList numeros;
    for (const auto &l : estoque::FPesquisaOrcamentos(*conexao, filtro))
        numeros << l.codEmpresa + QLatin1Char('/') + l.codOrc;
    // The exchange part 00000005 is skipped and the quotes after it still come.
    EXPECT_EQ(numeros, QStringList({S("02/00000006"), S("01/00000003"), S("01/00000001")}));

    filtro.codEmpresa = S("01");
    const auto linhas = estoque::FPesquisaOrcamentos(*conexao, filtro);
    ASSERT_EQ(linhas.size(), 2u);
    EXPECT_EQ(linhas[0].nomeCliente, S("JOAO"));
    EXPECT_EQ(linhas[0].contato, S("BALCAO"));
    EXPECT_EQ(linhas[0].totalOrcamento, D("100"));
}

TEST_F(PesquisaOrcamento, ClientFilterAndEmptyPeriodMessages)
{
    orcamento("00000001", kHoje, "00000016");
    const auto cliente = estoque::FClientePesqOrc(*conexao, S("15"));
    EXPECT_TRUE(cliente.encontrado);
    EXPECT_EQ(cliente.codCliente, S("00000015"));
    EXPECT_EQ(cliente.nome, S("JOAO"));
    EXPECT_TRUE(cliente.recusa.aceita());
    const auto semCadastro = estoque::FClientePesqOrc(*conexao, S("99"));
    EXPECT_FALSE(semCadastro.encontrado);
    EXPECT_EQ(semCadastro.recusa.texto, S("Cliente não cadastrado!"));

    FiltroPesqOrc filtro{kHoje.addDays(-1), kHoje, cliente.codCliente, {}};
    EXPECT_TRUE(estoque::FPesquisaOrcamentos(*conexao, filtro).empty());
    EXPECT_EQ(estoque::FMensagemSemOrcamentos(filtro), S("Não há registros no período especificado."));
    filtro.codEmpresa = S("02");
    EXPECT_EQ(estoque::FMensagemSemOrcamentos(filtro),
              S("Não há registro(s) para empresa 02 no período de 14/06/2026 até 15/06/2026."));
}

class ImportacaoOrcamento : public ::testing::Test, public teste::LojaImportacoes
{
protected:
    ImportacaoOrcamento()
    {
        orcamento("00000123", kHoje);
        item("00000123", 1, "000001", "2", "10");
    }

    // The first message shown by an OK of the quote, empty when it passed.
    QString recusa(ModeloImpOrcam::Origem origem, const QString &codOrc, const QString &empresa = S("01"))
    {
        ModeloImpOrcam modelo(*conexao, sessao(), origem, S("00000001"));
        TOrcamentoImportado r;
        const bool ok = modelo.confirma(empresa, codOrc, r);
        if (ok)
            return {};
        return modelo.mensagens.empty() ? S("(sem mensagem)") : modelo.mensagens.back().texto;
    }
};

TEST_F(ImportacaoOrcamento, TypedNumberIsPaddedAndTheResultNamesTheQuoteAndBranch)
{
    ModeloImpOrcam modelo(*conexao, sessao(), ModeloImpOrcam::Origem::NF, S("00000001"));
    TOrcamentoImportado r;
    ASSERT_TRUE(modelo.confirma(S("1"), S("123"), r));
    EXPECT_EQ(r.CodOrc, S("00000123"));
    EXPECT_EQ(r.CodEmpresa, S("01"));
    EXPECT_TRUE(r.Itens.empty()); // kits and item import off
    EXPECT_EQ(modelo.cabecalho().nomeCliente, S("JOAO"));
    EXPECT_EQ(modelo.cabecalho().numeroItens, 1);
    EXPECT_TRUE(ditos(modelo.mensagens).isEmpty());
}

TEST_F(ImportacaoOrcamento, RefusalsInTheirOrder)
{
    struct Caso
    {
        const char *nome;
        std::function<void(teste::LojaImportacoes &)> prepara;
        ModeloImpOrcam::Origem origem;
        const char *codOrc;
        QString esperado;
    };
    using O = ModeloImpOrcam::Origem;
    const std::vector<Caso> casos = {
        {"em branco", nullptr, O::NF, "", S("Código do orçamento não pode ficar em branco!")},
        {"inexistente", nullptr, O::NF, "999", S("Orçamento não localizado!")},
        {"cancelado", [](auto &l) { l.sql("UPDATE ORCCABE SET CANCELADO = 'S'"); }, O::NF, "123",
         S("Orçamento cancelado. Não será possível importar!")},
        {"não faturado", [](auto &l) { l.parametro("PARATLM", "IMPORTAORCAMENTOFAT", S("S")); }, O::NF, "123",
         S("Não é possível importar um orçamento não faturado. Passe-o na \r       rotina OSTAVAN -> CAIXA "
           "DE "
           "RECEBIMENTOS SIMPLES.")},
        {"troca", [](auto &l) { l.sql("UPDATE ORCCABE SET VENDATROCA = 'T', ORCVENDATROCA = '00000122'"); },
         O::NF, "123",
         S("Este orçamento é de troca, fazendo parte do orçamento de número 00000122 e não pode ser "
           "importado "
           "diretamente.")},
        {"cliente bloqueado a prazo",
         [](auto &l) { l.sql("UPDATE ORCCABE SET CODCLIENTE = '00000016', CODPRAZO = '002'"); }, O::NF, "123",
         S("Não é possível importar orçamentos para clientes bloqueados cujo prazo de pagamento \rseja "
           "diferente de "
           "à vista, financeira ou convênio.")},
        {"cliente bloqueado à vista", [](auto &l) { l.sql("UPDATE ORCCABE SET CODCLIENTE = '00000016'"); },
         O::NF, "123", QString()},
        {"número do PDV já usado",
         [](auto &l) {
             l.sql("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO) VALUES ('01', '55', '00000123')");
         },
         O::PDV, "123",
         S("Este orçamento não poderá ser importado!\rO PDV está configurado para \"o número do PDV ser "
           "igual ao do "
           "orçamento\",\re já existe um PDV com este número.")},
        {"já importado",
         [](auto &l) {
             l.sql("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODEMPRESAORC, CODORC) VALUES "
                   "('01', "
                   "'51', '00000007', '01', '00000123')");
         },
         O::NF, "123", S("Este orçamento já foi importado!")},
        {"estoque insuficiente",
         [](auto &l) {
             l.parametro("PARAFAT", "BLOQIMPORCINV", S("S"));
             l.item("00000123", 2, "000002", "11", "1");
         },
         O::NF, "123",
         S("Este orçamento não pode ser importado, pois os seguintes produtos não possuem estoque "
           "suficiente:\r"
           "000002.")},
        {"avulso",
         [](auto &l) {
             l.parametro("PARAPDV", "BLOQUEIAPRODUTOSAVULSOS", S("S"));
             l.item("00000123", 2, "A00001", "1", "1");
         },
         O::NF, "123", S("Este orçamento possui produtos avulsos e não será importado.")},
        {"sem custo",
         [](auto &l) {
             l.parametro("PARAPDV", "BLOQUEIAITENSSEMCUSTO", S("S"));
             l.sql("UPDATE COMPPROD SET PRECOCUSTO = 0 WHERE CODPROD = '000001'");
         },
         O::NF, "123",
         S("O orçamento não será importado porque os seguintes produtos não possuem preço de custo "
           "cadastrado.\r"
           "000001 - PARAFUSO\r")},
        {"DAV entre filiais",
         [](auto &l) {
             l.orcamento("00000123", kHoje, "00000015", "02");
             l.sql("INSERT INTO PARAMECF (CODEMPRESA, IMPORTAPEDIDO) VALUES ('01', 'S')");
         },
         O::NF, "123", S("Não é permitida a importação de pedidos entre filiais que utilizam DAV.")},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nome);
        conexao->iniciarTransacao();
        if (caso.prepara)
            caso.prepara(*this);
        const QString empresa = QByteArray(caso.nome) == "DAV entre filiais" ? S("02") : S("01");
        EXPECT_EQ(recusa(caso.origem, S(caso.codOrc), empresa), caso.esperado);
        conexao->desfazerTransacao();
    }
}

TEST_F(ImportacaoOrcamento, OneQuoteMayGoOnceToEachSideWhenAllowed)
{
    sql("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODEMPRESAORC, CODORC) VALUES ('01', '55', "
        "'00000900', '01', '00000123')");
    parametro("PARAFAT", "NUMERARPDVAUTO", S("S"));
    EXPECT_EQ(recusa(ModeloImpOrcam::Origem::NF, S("123")), S("Este orçamento já foi importado!"));
    parametro("PARANF", "PERMITEORCNFPDV", S("S"));
    EXPECT_EQ(recusa(ModeloImpOrcam::Origem::NF, S("123")), QString());
    EXPECT_EQ(recusa(ModeloImpOrcam::Origem::PDV, S("123")), S("Este orçamento já foi importado!"));
}

TEST_F(ImportacaoOrcamento, StockOfKitsConvertedProductsAndTheQuotesOwnReservation)
{
    ModeloImpOrcam modelo(*conexao, sessao(), ModeloImpOrcam::Origem::NF);
    // Components 10 / 2 and 7 / 1: five kits.
    EXPECT_EQ(modelo.FKitsDisponiveis(S("000010")), D("5"));
    item("00000123", 2, "000010", "5", "30");
    ASSERT_TRUE(modelo.validaOrcamento(S("123")));
    EXPECT_TRUE(modelo.FEstoqueInsuficiente().isEmpty());
    sql("UPDATE ORCITEM SET QUANTIDADE = 6 WHERE CODPROD = '000010'");
    EXPECT_EQ(modelo.FEstoqueInsuficiente(), QStringList(S("000010")));

    // ESTOQUE 5, all 5 blocked by this quote's own reservation: 5 still pass.
    sql("UPDATE ORCITEM SET QUANTIDADE = 5 WHERE CODPROD = '000001'");
    sql("UPDATE ORCITEM SET QUANTIDADE = 1 WHERE CODPROD = '000010'");
    sql("UPDATE COMPPROD SET QUANTBLOQUEADA = 5 WHERE CODPROD = '000001'");
    sql("INSERT INTO RESERVASC (CODRESERVA, CODORC) VALUES ('R1', '00000123')");
    sql("INSERT INTO RESERVASI (CODRESERVA, CODPROD, CODGRADE, QUANTIDADE) VALUES ('R1', '000001', '0000', "
        "5)");
    EXPECT_EQ(modelo.FEstoqueDisponivel(S("000001"), S("0000")), D("5"));
    EXPECT_TRUE(modelo.FEstoqueInsuficiente().isEmpty());
    // Blocked by another quote: nothing left.
    sql("UPDATE RESERVASC SET CODORC = '00000999'");
    EXPECT_EQ(modelo.FEstoqueInsuficiente(), QStringList(S("000001")));

    // Taken from another product: 2 units of 000003 per unit, 7 in stock.
    sql("UPDATE RESERVASC SET CODORC = '00000123'");
    sql("UPDATE PRODUTO SET CODPRODBAIXA = '000003', FATORCONVBAIXA = 2, MULTDIVBAIXA = 'M' WHERE CODPROD = "
        "'000001'");
    sql("UPDATE ORCITEM SET QUANTIDADE = 4 WHERE CODPROD = '000001'");
    EXPECT_EQ(modelo.FEstoqueInsuficiente(), QStringList(S("000003")));
    // Without a factor the notice is given and the product itself is checked.
    modelo.mensagens.clear();
    sql("UPDATE PRODUTO SET FATORCONVBAIXA = 0 WHERE CODPROD = '000001'");
    EXPECT_TRUE(modelo.FEstoqueInsuficiente().isEmpty());
    ASSERT_EQ(modelo.mensagens.size(), 1u);
    EXPECT_EQ(modelo.mensagens[0].tipo, shell::TipoMensagem::Erro);
}

class ItensNF : public ImportacaoOrcamento
{
protected:
    ItensNF()
    {
        parametro("PARAFAT", "USAKIT", S("S"));
        parametro("PARANF", "IMPORTCOMPITENS", S("S"));
    }
};

TEST_F(ItensNF, RowsOfOneProductMergeAtTheAveragePriceAndKitsComeAsTheirComponents)
{
    sql("DELETE FROM ORCITEM");
    item("00000123", 1, "000001", "2", "10.00");
    item("00000123", 2, "000001", "1", "13.00");
    item("00000123", 3, "000010", "1", "35");
    item("00000123", 4, "000011", "1", "35");
    produto("000011", "KIT DUPLO", -1);
    sql("INSERT INTO KITPADRAO (CODKIT, CODPROD, QUANTIDADE) VALUES ('000011', '000002', 3)");
    sql("INSERT INTO ORCITENSKIT (CODEMPRESA, CODORC, CODKIT, CODPROD, QUANTIDADE) VALUES ('01', '00000123', "
        "'000010', '000002', 2)");
    sql("INSERT INTO ORCITENSKIT (CODEMPRESA, CODORC, CODKIT, CODPROD, QUANTIDADE) VALUES ('01', '00000123', "
        "'000010', '000003', 1)");
    sql("INSERT INTO ORCITENSKIT (CODEMPRESA, CODORC, CODKIT, CODPROD, QUANTIDADE) VALUES ('01', '00000123', "
        "'000011', '000002', 3)");
    ModeloImpOrcam modelo(*conexao, sessao(), ModeloImpOrcam::Origem::NF, S("00000001"));
    TOrcamentoImportado r;
    ASSERT_TRUE(modelo.confirma(S("01"), S("123"), r));
    ASSERT_EQ(r.Itens.size(), 3u);
    // A component of two kits is one row with the summed quantity, at the product's price.
    EXPECT_EQ(r.Itens[0].codProd, S("000002"));
    EXPECT_EQ(r.Itens[0].quantidade, D("5"));
    EXPECT_EQ(r.Itens[0].total, D("50"));
    EXPECT_EQ(r.Itens[0].codGrade, S("0000"));
    EXPECT_EQ(r.Itens[1].codProd, S("000003"));
    // 2 at 10.00 and 1 at 13.00: 3 at 11.00, total 33.00.
    EXPECT_EQ(r.Itens[2].codProd, S("000001"));
    EXPECT_EQ(r.Itens[2].quantidade, D("3"));
    EXPECT_EQ(r.Itens[2].precoUnit, D("11"));
    EXPECT_EQ(r.Itens[2].total, D("33"));
    EXPECT_EQ(r.Itens[2].ordem, 1);
}

TEST_F(ItensNF, SerialsGoToTheEntrysOrderAndToTheItemsOwnGradeRow)
{
    sql("DELETE FROM ORCITEM");
    item("00000123", 1, "000020", "2", "500", "0102");
    QString pedidoVisto;
    int chamadas = 0;
    std::vector<std::unique_ptr<estoque::TColSerial>> listas;
    auto informa = [&](int quantos) {
        return [&, quantos](estoque::TComponentesKit &comps, const QString &codPedido) {
            ++chamadas;
            pedidoVisto = codPedido;
            auto s = std::make_unique<estoque::TColSerial>();
            for (int i = 0; i < quantos; ++i) {
                auto serie = std::make_unique<estoque::TSeries>();
                serie->PAtribuiNumSerie(QStringLiteral("SN%1").arg(i + 1));
                s->PAdiciona(std::move(serie));
            }
            comps.FRetornaComponente(0)->PAtribuiSeries(s.get());
            listas.push_back(std::move(s));
        };
    };
    {
        // No order number yet: refused before any serial is asked.
        ModeloImpOrcam modelo(*conexao, sessao(), ModeloImpOrcam::Origem::NF);
        modelo.defineInformaSeriais(informa(2));
        TOrcamentoImportado r;
        EXPECT_FALSE(modelo.confirma(S("01"), S("123"), r));
        EXPECT_EQ(chamadas, 0);
        EXPECT_EQ(ditos(modelo.mensagens),
                  QStringList(S("Antes de importar o orçamento, informe o número do pedido!")));
    }
    {
        ModeloImpOrcam modelo(*conexao, sessao(), ModeloImpOrcam::Origem::NF, S("77"));
        modelo.defineInformaSeriais(informa(1));
        TOrcamentoImportado r;
        EXPECT_FALSE(modelo.confirma(S("01"), S("123"), r));
        EXPECT_EQ(pedidoVisto, S("00000077"));
        EXPECT_EQ(ditos(modelo.mensagens),
                  QStringList(S("O(s) serial(is) do produto 000020 - CELULAR não foi(ram) totalmente "
                                "informado(s).\rQuantidade solicitada: 2,00\rQuantidade informada: "
                                "1,00\rO orçamento 00000123 não será importado.")));
    }
    {
        ModeloImpOrcam modelo(*conexao, sessao(), ModeloImpOrcam::Origem::NF, S("77"));
        modelo.defineInformaSeriais([&](estoque::TComponentesKit &, const QString &) {});
        TOrcamentoImportado r;
        EXPECT_FALSE(modelo.confirma(S("01"), S("123"), r));
        EXPECT_EQ(ditos(modelo.mensagens),
                  QStringList(S("O(s) serial(is) do produto 000020 - CELULAR não foi(ram) informado(s).\r"
                                "O orçamento 00000123 não será importado.")));
    }
    ModeloImpOrcam modelo(*conexao, sessao(), ModeloImpOrcam::Origem::NF, S("77"));
    modelo.defineInformaSeriais(informa(2));
    TOrcamentoImportado r;
    ASSERT_TRUE(modelo.confirma(S("01"), S("123"), r));
    ASSERT_EQ(r.Itens.size(), 1u);
    EXPECT_EQ(r.Itens[0].codGrade, S("0102"));
    EXPECT_EQ(r.Itens[0].seriais, S("SN1;SN2;"));
}

TEST_F(ImportacaoOrcamento, CounterOrderHandsOverTheCheckedItemsOnlyWhenTheCheckConfirms)
{
    parametro("PARAPDV", "VALIDAITENSORCAMENTO", S("S"));
    parametro("PARAFAT", "NUMERARPDVAUTO", S("S"));
    bool confirma = false;
    ModeloImpOrcam modelo(*conexao, sessao(), ModeloImpOrcam::Origem::PDV);
    modelo.defineValidaItens([&](const QString &codOrc, const QString &empresa, auto &itens) {
        EXPECT_EQ(codOrc, S("00000123"));
        EXPECT_EQ(empresa, S("01"));
        estoque::ItemOrcImportado i;
        i.codProd = S("000001");
        i.codGrade = S("0000");
        i.quantidade = D("1");
        itens.push_back(i);
        return confirma;
    });
    TOrcamentoImportado r;
    EXPECT_FALSE(modelo.confirma(S("01"), S("123"), r));
    EXPECT_TRUE(r.CodOrc.isEmpty());
    confirma = true;
    ASSERT_TRUE(modelo.confirma(S("01"), S("123"), r));
    ASSERT_EQ(r.Itens.size(), 1u);
    EXPECT_EQ(r.Itens[0].quantidade, D("1"));
}

} // namespace
