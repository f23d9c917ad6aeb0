#include "pdv/OrcamentoPdv.h"

#include "pdv/tests/support/BancoPdv.h"

using namespace pdv;

namespace {

// Quote 00000077 of branch 01 for client 00000007 and seller 0001: kit 000020 (2 units, its component
// 000010 stored for the whole quantity) and product 000011; its exchange quote 00000078.
class OrcamentoPdvBanco : public teste::BancoPdv
{
protected:
    void SetUp() override
    {
        BancoPdv::SetUp();
        cliente("00000007");
        vendedor("0001");
        for (const char *p : {"000010", "000011", "000020"})
            exec(S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO, UNIDADESAIDA, PRECO, GRADE) VALUES (:C, "
                   "'PRODUTO', 'S', 'UN', 10, 0)"),
                 {{S("C"), QString::fromLatin1(p)}});
        exec("INSERT INTO ORCCABE (CODEMPRESA, CODORC, CODCLIENTE, CODVENDEDOR, DATAORCAMENTO, "
             "TOTALORCAMENTO, "
             "ORCVENDATROCA, TAXASERVICO, CODFORMA) VALUES ('01', '00000077', '00000007', '0001', "
             "'2026-03-15', "
             "24, '00000078', 2, '04')");
        exec("INSERT INTO ORCITENSKIT (CODEMPRESA, CODORC, CODKIT, CODPROD, QUANTIDADE, PRECOUNIT) VALUES "
             "('01', '00000077', '000020', '000010', 6, 1.5)");
        exec("INSERT INTO ORCITEM (CODEMPRESA, CODORC, CODPROD, CODGRADE, ORDEM, QUANTIDADE, PRECOUNIT) "
             "VALUES "
             "('01', '00000077', '000020', '0000', 1, 2, 9)");
        exec("INSERT INTO ORCITEM (CODEMPRESA, CODORC, CODPROD, CODGRADE, ORDEM, QUANTIDADE, PRECOUNIT) "
             "VALUES "
             "('01', '00000077', '000011', '0000', 2, 1, 6)");
        exec("INSERT INTO ORCCABE (CODEMPRESA, CODORC, CODCLIENTE, CODVENDEDOR, DATAORCAMENTO, VENDATROCA, "
             "DESCONTOPERC) VALUES ('01', '00000078', '00000007', '0001', '2026-03-15', 'T', 10)");
        exec("INSERT INTO ORCITEM (CODEMPRESA, CODORC, CODPROD, CODGRADE, ORDEM, QUANTIDADE, PRECOUNIT, "
             "DESCONTOVLR) VALUES ('01', '00000078', '000011', '0000', 1, 2, 10, 0)");
    }
    estoque::TOrcamentoImportado escolhido() const
    {
        estoque::TOrcamentoImportado e;
        e.CodOrc = S("00000077");
        e.CodEmpresa = S("01");
        estoque::ItemOrcImportado kit, outro;
        kit.codProd = S("000020");
        kit.codGrade = S("0000");
        kit.quantidade = D("2");
        kit.precoUnit = D("9");
        outro.codProd = S("000011");
        outro.codGrade = S("0000");
        outro.quantidade = D("1");
        outro.precoUnit = D("6");
        e.Itens = {kit, outro};
        return e;
    }
    CargaOrcamento carrega()
    {
        TelaOrcamento t;
        t.dataTrabalho = QDate(2026, 3, 20);
        return FCarregaOrcamento(*cx, sessao, escolhido(), t);
    }
};

TEST_F(OrcamentoPdvBanco, CabecalhoItensKitsETrocaDoOrcamento)
{
    const CargaOrcamento c = carrega();
    ASSERT_TRUE(c.aceita()) << c.texto.toStdString();
    EXPECT_EQ(c.cabecalho.codCliente, S("00000007"));
    EXPECT_EQ(c.cabecalho.taxaServico, D("2"));
    EXPECT_EQ(c.cabecalho.codForma, S("04"));
    EXPECT_EQ(c.cabecalho.dataEntrega, QDate(2026, 3, 20)); // none on the quote: the working date
    ASSERT_EQ(c.itens.size(), 2u);
    // A kit item of 2 whose component holds 6 for the whole: 3 per kit.
    ASSERT_EQ(c.itens[0].kit.componentes.size(), 1u);
    EXPECT_EQ(c.itens[0].kit.componentes[0].quantidade, D("3"));
    EXPECT_EQ(c.itens[0].kit.componentes[0].precoUnit, D("1.5"));
    // An item without components still brings its (empty) kit.
    EXPECT_EQ(c.itens[1].kit.codKit, S("000011"));
    EXPECT_TRUE(c.itens[1].kit.componentes.empty());
    // The exchange quote's 2 x 10 less its 10 %.
    ASSERT_TRUE(c.troca.carregada);
    ASSERT_EQ(c.troca.itens.size(), 1u);
    EXPECT_EQ(c.troca.itens[0].precoUnit, D("9"));
    EXPECT_EQ(c.troca.totalPedido, D("18"));
}

// The picker of the counter order hands no list: every item of the quote at its own quantity; a
// list keeps only the items it names, at its quantities.
TEST_F(OrcamentoPdvBanco, ItensDoOrcamentoOuDaLista)
{
    estoque::TOrcamentoImportado e = escolhido();
    e.Itens.clear();
    CargaOrcamento c = FCarregaOrcamento(*cx, sessao, e, {});
    ASSERT_EQ(c.itens.size(), 2u);
    EXPECT_EQ(c.itens[1].linha.quantidade, D("1"));
    e = escolhido();
    e.Itens.pop_back();
    e.Itens[0].quantidade = D("4");
    c = FCarregaOrcamento(*cx, sessao, e, {});
    ASSERT_EQ(c.itens.size(), 1u);
    EXPECT_EQ(c.itens[0].linha.quantidade, D("4"));
}

TEST_F(OrcamentoPdvBanco, RecusasDoCabecalho)
{
    const struct
    {
        const char *nome, *sql, *desfaz, *empresa, *texto;
    } casos[] = {
        {"no client", "UPDATE ORCCABE SET CODCLIENTE = NULL WHERE CODORC = '00000077'",
         "UPDATE ORCCABE SET CODCLIENTE = '00000007' WHERE CODORC = '00000077'", "01",
         "O orçamento que você deseja importar não é de um cliente cadastrado!\rVocê terá que colocar uma "
         "código "
         "de cliente no orçamento\rantes de fazer a importação."},
        {"seller of another branch", "UPDATE VENDEND SET CODEMPRESA = '02' WHERE CODVENDEDOR = '0001'",
         "UPDATE VENDEND SET CODEMPRESA = '01' WHERE CODVENDEDOR = '0001'", "01",
         "O vendedor do orçamento importado está ligado a uma empresa diferente da\rempresa que está "
         "importando. Esta operação não é permitida."},
        {"reservation of another branch",
         "UPDATE ORCCABE SET GERARESERVA = 'S', CODEMPRESA = '02' WHERE CODORC = '00000077'",
         "UPDATE ORCCABE SET GERARESERVA = 'N', CODEMPRESA = '01' WHERE CODORC = '00000077'", "02",
         "Este orçamento gerou reserva e origina-se de outra filial, não será possível importar este "
         "orçamento.\rO PDV só importará um orçamento que gerou reserva na mesma filial em que o orçamento "
         "foi "
         "criado."},
        {"average price", "UPDATE ORCCABE SET CODTVENDA = '0007' WHERE CODORC = '00000077'",
         "UPDATE ORCCABE SET CODTVENDA = NULL WHERE CODORC = '00000077'", "01",
         "Este tipo de venda está configurado para utilizar preço médio e o PDV não trata.\rNão será "
         "permitido "
         "importar o orçamento."},
    };
    tipoVenda("0007", 7);
    for (const auto &k : casos) {
        SCOPED_TRACE(k.nome);
        exec(k.sql);
        estoque::TOrcamentoImportado e = escolhido();
        e.CodEmpresa = S(k.empresa);
        const CargaOrcamento c = FCarregaOrcamento(*cx, sessao, e, {});
        EXPECT_EQ(c.texto, S(k.texto));
        EXPECT_EQ(c.cancelaPdv, QByteArray(k.nome) == "average price");
        exec(k.desfaz);
    }
}

TEST_F(OrcamentoPdvBanco, AvisosDeVendedorEPrazoDiferentes)
{
    exec("UPDATE ORCCABE SET CODPRAZO = '030' WHERE CODORC = '00000077'");
    TelaOrcamento t;
    t.codVendedor = S("2");
    t.codPrazo = S("000");
    const CargaOrcamento c = FCarregaOrcamento(*cx, sessao, escolhido(), t);
    EXPECT_TRUE(c.aceita());
    ASSERT_EQ(c.avisos.size(), 2u);
    EXPECT_TRUE(c.avisos[0].texto.startsWith(S("O vendedor do orçamento é diferente")));
    EXPECT_TRUE(c.avisos[1].texto.startsWith(S("O prazo do orçamento é diferente")));
}

TEST_F(OrcamentoPdvBanco, GradeManualNaoTrazItens)
{
    parametro("PARAFAT", "GRIDMANUALIMPORC", "S");
    const CargaOrcamento c = carrega();
    EXPECT_TRUE(c.gridManual);
    EXPECT_TRUE(c.itens.empty());
}

} // namespace
