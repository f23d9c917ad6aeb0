#include "pdv/ItemOrcamento.h"

#include "pdv/tests/support/BancoPdv.h"

namespace {

using namespace pdv;

class ItemOrcamentoBanco : public teste::BancoPdv
{
protected:
    void SetUp() override
    {
        BancoPdv::SetUp();
        produto("000001");
        produto("000002", "CONTROLESERIE");
        produto("000003", "CONTROLELOTE");
        produto("000004");
        exec("UPDATE PRODUTO SET MULTIPLO = 6 WHERE CODPROD = '000004'");
        produto("000005");
        exec("UPDATE PRODUTO SET ATIVO = 'N' WHERE CODPROD = '000005'");
        produto("000006");
        exec("UPDATE PRODUTO SET GRADE = 1 WHERE CODPROD = '000006'");
        consulta = FConsultaProdutosBanco(*cx, S("01"), S("N"));
    }
    void produto(const char *cod, const char *controle = nullptr)
    {
        exec(S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, REFERENCIA, ATIVO, UNIDADESAIDA, PRECO, GRADE) "
               "VALUES (:C, 'PRODUTO', :C, 'S', 'UN', 12, 0)"),
             {{S("C"), QString::fromLatin1(cod)}});
        if (controle)
            exec(S("UPDATE PRODUTO SET %1 = 'S' WHERE CODPROD = :C").arg(QString::fromLatin1(controle)),
                 {{S("C"), QString::fromLatin1(cod)}});
    }
    static LinhaOrcItem orcItem(const char *cod, const char *qtd = "2", const char *grade = "0000")
    {
        return {S("01"), S(cod), S(grade), S("2"), D(qtd), D("10"), D("1")};
    }

    std::unique_ptr<IConsultaProdutos> consulta;
};

TEST_F(ItemOrcamentoBanco, QuoteLinesGoThroughTheItemSteps)
{
    const QString serie = S("Produto usa controle de série, não é permitida a venda no PDV.\r"
                            "Utilize a Digitação e Emissão de Nota Fiscal.");
    const QString lote = S("Produto usa controle de lote, não é permitida a venda no PDV.\r"
                           "Utilize a Digitação e Emissão de Nota Fiscal.");
    const struct
    {
        const char *nome, *codigo, *quantidade;
        bool precoDoOrcamento, precoAtual, permiteLote, multiplos, alteraPreco;
        const char *quantidades; // Quantidades' row for the product, "" none
        bool aceito;
        const char *codFinal, *qtdFinal, *precoFinal, *recusa;
    } casos[] = {
        {"quote price less discount +5%", "000001", "2", true, false, false, false, false, "", true, "000001",
         "2", "9.45", ""},
        {"current price asked", "000001", "2", true, true, false, false, false, "", true, "000001", "2", "12",
         ""},
        {"beyond the price limit", "000001", "2", false, false, false, false, false, "", true, "000001", "2",
         "12", ""},
        {"quantities dataset wins", "000001", "2", true, false, false, false, false, "5", true, "000001", "5",
         "9.45", ""},
        {"price checked when editable", "000001", "2", true, false, false, false, true, "", true, "000001",
         "2", "9.45", ""},
        {"serial refused", "000002", "2", true, false, false, false, false, "", false, "", "0", "0", ""},
        {"lot refused", "000003", "2", true, false, false, false, false, "", false, "", "0", "0", ""},
        {"lot allowed", "000003", "2", true, false, true, false, false, "", true, "000003", "2", "9.45", ""},
        {"multiple accepted", "000004", "12", true, false, false, true, false, "", true, "000004", "12",
         "9.45", ""},
        {"multiple refused", "000004", "7", true, false, false, true, false, "", false, "000004", "1", "9.45",
         "Quantidade informada não é múltiplo de 6,000."},
        {"excluded product", "000099", "2", true, false, false, false, false, "", false, "", "0", "0",
         "O Produto 000099 foi excluído do cadastro.\nNão poderá portanto fazer parte da venda."},
        {"inactive product", "000005", "2", true, false, false, false, false, "", false, "", "0", "0",
         "Produto desativado."},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        std::vector<ItemPedido> itens(1);
        CargaItemOrcamento carga;
        carga.precoDoOrcamento = c.precoDoOrcamento;
        carga.importaPrecoAtual = c.precoAtual;
        carga.taxaAcrescimo = D("5");
        carga.permiteLoteNoPdv = c.permiteLote;
        if (*c.quantidades)
            carga.quantidade = [&](const QString &cod, const QString &grade) -> std::optional<Decimal> {
                if (cod == S(c.codigo) && grade == S("0000"))
                    return D(c.quantidades);
                return std::nullopt;
            };
        carga.regras = [&](const ProdutoPdv &p) {
            RegrasLinha r;
            r.validarMultiplos = c.multiplos;
            r.multiplo = p.multiplo;
            r.podeAlterarPreco = c.alteraPreco;
            return r;
        };
        ContextoCodigo ctx;
        ctx.validarEstoque = S("S"); // no stock anywhere: an import does not check it
        ctx.alteraPrecoPdv = S("S");
        const ResultadoItemOrcamento r =
            FCarregaItemOrcamento(itens, orcItem(c.codigo, c.quantidade), *consulta, ctx, carga);
        EXPECT_EQ(r.aceito, c.aceito);
        ASSERT_EQ(itens.size(), 1u);
        const ItemPedido &i = itens[0];
        EXPECT_EQ(i.codProd, S(c.codFinal));
        EXPECT_EQ(i.quantidade, D(c.qtdFinal));
        EXPECT_EQ(i.precoUnit, D(c.precoFinal));
        const QString esperado = QByteArray(c.nome).startsWith("serial")        ? serie
                                 : QByteArray(c.nome).startsWith("lot refused") ? lote
                                                                                : S(c.recusa);
        EXPECT_EQ(r.recusa.texto, esperado);
        if (c.aceito) {
            EXPECT_EQ(i.tipoPreco, S("2"));
            EXPECT_EQ(i.textoGrade, kTextoGradePadrao);
            EXPECT_EQ(i.descricao, S("PRODUTO"));
        } else if (!*c.codFinal) {
            // A refused code fills nothing after the code column.
            EXPECT_TRUE(i.descricao.isEmpty());
            EXPECT_TRUE(i.codGrade.isEmpty());
        }
        EXPECT_EQ(r.linhaRecusada, QByteArray(c.nome).endsWith("product"));
    }
}

TEST_F(ItemOrcamentoBanco, LinesFollowOneAnotherAndGradesAreChecked)
{
    std::vector<ItemPedido> itens(1);
    CargaItemOrcamento carga;
    carga.descricaoGrade = [](const QString &cod, const QString &grade) {
        return cod == S("000006") && grade == S("0002") ? S("AZUL") : QString();
    };
    ContextoCodigo ctx;
    ASSERT_TRUE(FCarregaItemOrcamento(itens, orcItem("000001"), *consulta, ctx, carga).aceito);
    ASSERT_TRUE(FCarregaItemOrcamento(itens, orcItem("000006", "1", "2"), *consulta, ctx, carga).aceito);
    ASSERT_EQ(itens.size(), 2u);
    EXPECT_EQ(itens[1].codGrade, S("0002"));
    EXPECT_EQ(itens[1].textoGrade, S("0002 | AZUL"));
    EXPECT_EQ(itens[1].precoUnit, D("9"));

    const ResultadoItemOrcamento r =
        FCarregaItemOrcamento(itens, orcItem("000006", "1", "0009"), *consulta, ctx, carga);
    EXPECT_FALSE(r.aceito);
    EXPECT_EQ(r.recusa.texto, S("Grade não cadastrada para este produto."));
    EXPECT_EQ(itens.size(), 3u);
    EXPECT_TRUE(itens[2].codGrade.isEmpty());
}

TEST_F(ItemOrcamentoBanco, DollarPriceAndCostFromTheDatabase)
{
    exec("INSERT INTO IDENMOE (CODMOEDA, DESCRICAO, MULTDIV) VALUES ('02', 'DOLAR', 'M')");
    exec("INSERT INTO VLMOEDA (CODMOEDA, DATACOTACAO, VALORCOTACAO) VALUES ('02', '2026-03-01', 5)");
    exec("UPDATE PRODUTO SET PRECO = 0, PRECODOLAR = 2 WHERE CODPROD = '000001'");
    exec("INSERT INTO COMPPROD (CODEMPRESA, CODPROD, CODGRADE, PRECOCUSTO) VALUES ('01', '000004', '0000', "
         "3)");

    EXPECT_FALSE(FConversorDolar(*cx, sessao, S(" "), S("10/03/2026")));
    EXPECT_FALSE(FConversorDolar(*cx, sessao, S("09"), S("10/03/2026"))(D("2")));
    EXPECT_EQ(FConversorDolar(*cx, sessao, S("02"), S("10/03/2026"))(D("2")), D("10"));
    // A date that is no date: the conversion fails and the line keeps its own price.
    EXPECT_FALSE(FConversorDolar(*cx, sessao, S("02"), S("xx"))(D("2")));

    ContextoCodigo ctx;
    ctx.converteDolar = FConversorDolar(*cx, sessao, S("02"), S("10/03/2026"));
    const ResolucaoCodigo r = FProcCodProd(*consulta, S("1"), ctx);
    EXPECT_EQ(r.precoLinha, D("10"));
    EXPECT_EQ(r.preco, D("10"));

    EXPECT_EQ(FPrecoCustoFilial(*cx, S("01"), S("000004")), D("3"));
    EXPECT_EQ(FPrecoCustoFilial(*cx, S("01"), S("000001")), D("0"));
}

} // namespace
