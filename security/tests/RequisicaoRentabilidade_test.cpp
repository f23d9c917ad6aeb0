#include "security/LiberaPedido.h"

#include <gtest/gtest.h>

using namespace seguranca;

namespace {

Decimal D(const char *t)
{
    return Decimal::doTexto(QString::fromLatin1(t));
}

LinhaRentabilidadeRequisicao linha(const char *produto, std::initializer_list<const char *> figuras)
{
    std::vector<Decimal> v;
    for (const char *f : figuras)
        v.push_back(D(f));
    return {QString::fromUtf8(produto),
            v[0],
            v[1],
            v[2],
            v[3],
            v[4],
            v[5],
            v[6],
            v[7],
            v[8],
            v[9],
            v[10],
            v[11],
            v[12],
            v[13]};
}

DadosRequisicaoVenda venda()
{
    DadosRequisicaoVenda d;
    d.codigo = 42;
    d.usuario = QStringLiteral("CAIXA");
    d.codTVenda = QStringLiteral("01");
    d.descTVenda = QStringLiteral("A VISTA");
    d.codVendedor = QStringLiteral("0001");
    d.nomeVendedor = QStringLiteral("JOAO");
    d.dataPedido = QStringLiteral("10/03/26");
    d.codCliente = QStringLiteral("00000007");
    d.nomeCliente = QStringLiteral("ANA");
    d.itens = {{QStringLiteral("000010"),
                QStringLiteral("OLEO"),
                QStringLiteral("UN"),
                {},
                QStringLiteral("1"),
                QStringLiteral("1.234,50"),
                QStringLiteral("1.234,50"),
                {},
                D("800")}};
    d.totalGeral = QStringLiteral("1.269,50");
    // A discount the plain layout would show: the profitability block sums no gross total.
    d.valorDesconto = D("100");
    return d;
}

} // namespace

// Two items and the freight: every heading, both lines of each line and the totals, column for
// column; a description longer than its column is cut.
TEST(RequisicaoRentabilidade, DoisItensEFrete)
{
    DadosRequisicaoVenda d = venda();
    RentabilidadeRequisicao r;
    r.linhas = {linha("000010 - OLEO LUBRIFICANTE SINTETICO 5W30 1 LITRO",
                      {"1234.5", "800", "80", "12.35", "61.73", "5.1", "0.5", "1.25", "354.5", "193.57",
                       "880", "1040.93", "28.72", "15.68"}),
                linha("000011 - ARLA 32",
                      {"20", "18", "1.8", "0.2", "1", "0", "0", "0", "0.2", "-1", "19.8", "21", "1", "-5"}),
                linha("FRETE", {"15", "15", "0", "0", "0", "0", "0", "0", "0", "0", "15", "15", "0", "0"})};
    r.venda = D("1269.5");
    r.aquisicao = D("914.8");
    r.custoTotal = D("1076.93");
    r.margemBruta = D("354.7");
    r.margemOper = D("192.57");
    d.rentabilidade = r;
    const QStringList esperado = {
        "Nº Liberação: 00000042",
        "Usuário.....: CAIXA",
        "Tipo Venda..: 01 - A VISTA",
        "",
        "Vendedor....: 0001     JOAO                                              ",
        "Data Pedido.: 10/03/26 ",
        "Cliente.....: 00000007 ANA                                               ",
        "",
        "Itens do Pedido:",
        "                                        --- Venda ---  ----- Custos Compra -----  -------------- "
        "Custos Venda -------------------  -----[ Lucratividade ]------",
        "Produto                                  Valor Bruto      Aquisicao  Operacional    Comissão   "
        "Impostos Desc. Tx+PV  Tx Fin Outros     Mrg Bruta      Mrg Oper.",
        "\t\t\t\t\t               Custo Parcial                Custo Total                                   "
        "      % Bruto           % Op.",
        "----------------------------------------------------------------------------------------------------"
        "-----------------------------------------------------------",
        "000010 - OLEO LUBRIFICANTE SINTETICO        1.234,50         800,00        80,00       12,35      "
        "61,73        5,10    0,50   1,25        354,50         193,57",
        "\t\t\t\t\t                     880,00                   1.040,93                                    "
        "        28,72           15,68",
        "000011 - ARLA 32                               20,00          18,00         1,80        0,20       "
        "1,00        0,00    0,00   0,00          0,20          -1,00",
        "\t\t\t\t\t                      19,80                      21,00                                    "
        "         1,00           -5,00",
        "FRETE                                          15,00          15,00         0,00        0,00       "
        "0,00        0,00    0,00   0,00          0,00           0,00",
        "\t\t\t\t\t                      15,00                      15,00                                    "
        "         0,00            0,00",
        "",
        "",
        " == FATURAMENTO ==================  == CUSTOS =======================  == RENTABILIDADE "
        "=================================================",
        " Venda R$:       1.269,50           Aquis. (%):          72,06          Mrg. Bruta R$:         "
        "354,70 Rtb. Bruta % :          27,94",
        " Custo R$:       1.076,93           Venda  (%):          12,77          Mrg. Oper. R$:         "
        "192,57 Rtb. Oper. % :          15,17",
        "",
        "Valor Pedido...:     1.269,50 ",
        "% Desconto.....:         0,00",
        "",
    };
    const QStringList obtido = FMontaDadosRequis(d).split(QStringLiteral("\r\n"));
    ASSERT_EQ(obtido.size(), esperado.size());
    for (qsizetype i = 0; i < esperado.size(); ++i)
        EXPECT_EQ(obtido[i], esperado[i]) << "linha " << i;
}

// A sale worth nothing (only zero-priced items) has no shares: 0 instead of a division.
TEST(RequisicaoRentabilidade, VendaZeradaDaPercentuaisZero)
{
    DadosRequisicaoVenda d = venda();
    RentabilidadeRequisicao r;
    r.linhas = {
        linha("000010 - OLEO", {"0", "8", "0", "0", "0", "0", "0", "0", "-8", "-8", "8", "8", "0", "0"})};
    r.aquisicao = r.custoTotal = D("8");
    r.margemBruta = r.margemOper = D("-8");
    d.rentabilidade = r;
    const QStringList l = FMontaDadosRequis(d).split(QStringLiteral("\r\n"));
    const qsizetype i = l.indexOf(QStringLiteral(
        " == FATURAMENTO ==================  == CUSTOS =======================  == RENTABILIDADE "
        "================================================="));
    ASSERT_GE(i, 0);
    EXPECT_EQ(l.value(i + 1),
              QStringLiteral(" Venda R$:           0,00           Aquis. (%):           0,00    "
                             "      Mrg. Bruta R$:          -8,00 Rtb. Bruta % :           0,00"));
    EXPECT_EQ(l.value(i + 2),
              QStringLiteral(" Custo R$:           8,00           Venda  (%):           0,00    "
                             "      Mrg. Oper. R$:          -8,00 Rtb. Oper. % :           0,00"));
}

// Without the block the plain item list with the cost column and the discount share stays.
TEST(RequisicaoRentabilidade, SemRentabilidadeListaOsItens)
{
    const QStringList l = FMontaDadosRequis(venda()).split(QStringLiteral("\r\n"));
    EXPECT_EQ(l.value(9), QString());
    EXPECT_TRUE(l.value(10).endsWith(QStringLiteral("Pr.Custo")));
    EXPECT_FALSE(l.join(u'|').contains(QStringLiteral("FATURAMENTO")));
    EXPECT_TRUE(l.contains(QStringLiteral("% Desconto.....:         8,10")));
}
