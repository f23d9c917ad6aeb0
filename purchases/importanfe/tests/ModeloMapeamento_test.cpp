#include "purchases/importanfe/ModeloMapeamento.h"

#include "purchases/importanfe/DadosGeraisNFe.h"

#include <functional>

#include <gtest/gtest.h>

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

// A reader of a few items that keeps what the mapping writes back into it.
class Itens : public compras::TClassNFeImportaXML
{
public:
    struct Item
    {
        QString cProd, uCom, xProd, cfop, vUnCom, qCom, vProd;
        QString cst = {};
    };
    std::vector<Item> itens;
    QString dEmi, vNF, vFrete, modFrete, cnpj;
    int dups = 0;
    int FDetCount() override { return static_cast<int>(itens.size()); }
    QString FDetCProd(int i) override { return itens.at(i).cProd; }
    QString FDetUCom(int i) override { return itens.at(i).uCom; }
    QString FDetXProd(int i) override { return itens.at(i).xProd; }
    QString FDetCFOP(int i) override { return itens.at(i).cfop; }
    QString FDetVUnCom(int i) override { return itens.at(i).vUnCom; }
    QString FDetQCom(int i) override { return itens.at(i).qCom; }
    QString FDetVProd(int i) override { return itens.at(i).vProd; }
    QString FDetICMSOrigCST(int i) override { return itens.at(i).cst; }
    void PSetDetCProd(int i, const QString &v) override { itens.at(i).cProd = v; }
    void PSetDetVUnCom(int i, const QString &v) override { itens.at(i).vUnCom = v; }
    void PSetDetQCom(int i, const QString &v) override { itens.at(i).qCom = v; }
    QString FIdeDEmi() override { return dEmi; }
    QString FIdeNNF() override { return S("4512"); }
    QString FTotalVNF() override { return vNF; }
    QString FTotalVFrete() override { return vFrete; }
    QString FTranspModFrete() override { return modFrete; }
    int FDupCount() override { return dups; }
    QString FDupDVenc(int i) override
    {
        return QStringLiteral("2027-02-%1").arg(i + 1, 2, 10, QLatin1Char('0'));
    }
    QString FDupVDup(int i) override { return QString::number(100 + i) + S(".50"); }
    QString FDupNDup(int i) override { return S("DUP-") + QString::number(i + 1); }
};

// Products 000010 (entry unit "UN") and 000020 ("CX"); the supplier's "A-1" linked to 000020; CFOPs and CSTs
// as a test sets them.
class Cadastros : public compras::ICadastrosMapeamento
{
public:
    QStringList cfops{S("1102"), S("2102"), S("1403"), S("2403"), S("1910")};
    QStringList csts{S("000"), S("060")};
    QMap<QString, QStringList> cfopsCst{{S("060"), {S("1403")}}};
    bool FExisteProduto(const QString &c) override { return c == S("000010") || c == S("000020"); }
    bool FCfopCadastrado(const QString &c) override { return cfops.contains(c.trimmed()); }
    QString FProdutoVinculado(const QString &ref, const QString &fornec) override
    {
        return ref == S("A-1") && fornec == S("000012") ? S("000020") : QString();
    }
    QString FUnidadeEntrada(const QString &c) override
    {
        return c == S("000010") ? S("UN") : c == S("000020") ? S("CX") : QString();
    }
    bool FCstCadastrado(const QString &c) override { return csts.contains(c); }
    QStringList FCfopsDoCst(const QString &c) override { return cfopsCst.value(c); }
};

compras::ParametrosMapeamento parametros(bool transferencia = false)
{
    compras::ParametrosMapeamento p;
    p.transferencia = transferencia;
    p.geraPagar = true;
    p.ufFilial = S("SP");
    p.hoje = QDate(2027, 1, 10);
    return p;
}

// A linked box of 12 ("A-1": 1 CX at 30.00) and an unlinked item in another unit ("B-2": 2 PC at 5.00).
void duasLinhas(Itens &l)
{
    l.itens = {{S("A-1"), S("CX"), S("CAIXA DE OLEO"), S("5102"), S("30.00"), S("1.0000"), S("30.00")},
               {S("B-2"), S("PC"), S("FILTRO"), S("6102"), S("5.00"), S("2"), S("10.00")}};
    l.dEmi = S("2027-01-08");
}

} // namespace

// The rows as first shown: a linked item shows our product, its unit and the file's values, its code not
// editable; an unlinked one its own unit and an empty code; a transfer takes the sender's codes as ours.
TEST(ModeloMapeamento, GradeInicialPelosVinculos)
{
    Cadastros cadastros;
    Itens leitor;
    duasLinhas(leitor);
    compras::MapeamentoNFe m(leitor, parametros());
    m.codFornec = S("000012");
    ASSERT_TRUE(m.FIniciaCfops(cadastros).aceita());
    EXPECT_EQ(m.ccfop, S("1102/2102"));
    EXPECT_EQ(m.ccfop2, S("    /    "));
    ASSERT_EQ(m.linhas.size(), 2u);
    const compras::LinhaGradeNFe &a = m.linhas[0], &b = m.linhas[1];
    EXPECT_EQ(a.codigo, S("000020"));
    EXPECT_EQ(a.unidade, S("CX"));
    EXPECT_EQ(a.valorUnitario, S("30,00"));
    EXPECT_EQ(a.quantidade, S("1,0000"));
    EXPECT_EQ(a.cfop, S("1102"));
    EXPECT_EQ(a.tipoFiscal, S("2 - ICMS NÃO INCIDE SOBRE IPI"));
    EXPECT_EQ(b.codigo, QString());
    EXPECT_EQ(b.unidade, S("PC"));
    EXPECT_EQ(b.totalItem, S("10,00"));
    EXPECT_EQ(m.numeroNf, S("4512"));

    m.PAlteraConsulta();
    EXPECT_FALSE(m.FCodigoEditavel(0, cadastros));
    EXPECT_TRUE(m.FCodigoEditavel(1, cadastros));

    Itens transferencia;
    duasLinhas(transferencia);
    transferencia.itens[0].cProd = S("10");
    transferencia.itens[1].cProd = S("20");
    compras::MapeamentoNFe t(transferencia, parametros(true));
    ASSERT_TRUE(t.FIniciaCfops(cadastros).aceita());
    EXPECT_EQ(t.linhas[0].codigo, S("000010"));
    EXPECT_EQ(t.linhas[1].codigo, S("000020"));
    EXPECT_EQ(t.linhas[1].quantidade, S("2"));
}

// Typing a code, confirming in another unit, writing back into the reader and handing over to the entry.
TEST(ModeloMapeamento, ConfirmacaoEscreveNoLeitorEPassaAEntrada)
{
    Cadastros cadastros;
    Itens leitor;
    duasLinhas(leitor);
    leitor.vNF = S("40.00");
    compras::MapeamentoNFe m(leitor, parametros());
    m.codFornec = S("000012");
    ASSERT_TRUE(m.FIniciaCfops(cadastros).aceita());
    m.PAlteraConsulta();

    // The same product as another row, then one not registered, then ours in another unit.
    m.linhas[1].codigo = S("20");
    EXPECT_EQ(m.FCodigoDigitado(1, cadastros).texto, S("Produto já incluído no grid."));
    EXPECT_EQ(m.linhas[1].codigo, QString());
    m.linhas[1].codigo = S("77");
    EXPECT_EQ(m.FCodigoDigitado(1, cadastros).texto, S("Código do produto não cadastrado."));
    m.linhas[1].codigo = S("10");
    ASSERT_TRUE(m.FCodigoDigitado(1, cadastros).aceita());
    EXPECT_EQ(m.linhas[1].codigo, S("000010"));
    EXPECT_EQ(m.linhas[1].unidade, S("UN"));
    EXPECT_EQ(m.linhas[1].valorUnitario, QString()) << "another unit: the clerk types ours";

    // 20 units at 0,49 do not make the item's 10,00; at 0,50 they do.
    m.linhas[1].valorUnitario = S("0,49");
    m.linhas[1].quantidade = S("20");
    const compras::RecusaGrade r = m.PConfirmaConsulta(cadastros);
    EXPECT_EQ(r.texto,
              S("Valores informados para o produto 000010 não conferem com o total do produto na NF-e!"));
    EXPECT_EQ(r.linha, 1);
    EXPECT_FALSE(m.confirmado);
    m.linhas[1].valorUnitario = S("0,50");
    m.linhas[1].tipoFiscal = S("1 - ICMS INCIDE SOBRE IPI");
    ASSERT_TRUE(m.PConfirmaConsulta(cadastros).aceita());
    EXPECT_TRUE(m.confirmado);
    EXPECT_EQ(m.modo, compras::ModoMapeamento::Consulta);
    EXPECT_EQ(leitor.itens[1].cProd, S("000010"));
    EXPECT_EQ(leitor.itens[1].vUnCom, S("0,50"));
    EXPECT_EQ(leitor.itens[1].qCom, S("20"));
    ASSERT_EQ(m.mapa.size(), 2u);
    EXPECT_EQ(m.mapa[1].referencia, S("B-2"));
    // The rebuilt grid keeps what was confirmed, in our unit, and the hidden columns the supplier's.
    EXPECT_EQ(m.linhas[1].codigo, S("000010"));
    EXPECT_EQ(m.linhas[1].valorUnitario, S("0,50"));
    EXPECT_EQ(m.linhas[1].tipoFiscal, S("1 - ICMS INCIDE SOBRE IPI"));
    EXPECT_EQ(m.linhas[1].referencia, S("B-2"));

    // A cancelled alteration goes back to the confirmed rows.
    m.PAlteraConsulta();
    m.linhas[1].quantidade = S("999");
    m.PCancelaAlteracao(cadastros);
    EXPECT_EQ(m.linhas[1].quantidade, S("20"));

    compras::EntradaProdutos e(shell::Sessao{}, compras::ParametrosEntradaProdutos{}, S("3"));
    m.codPrazo = S("001");
    m.PTransfereEntrada(e);
    EXPECT_EQ(e.texto(S("NumeroNf")), S("4512"));
    EXPECT_EQ(e.texto(S("CodFornec")), S("000012"));
    EXPECT_EQ(e.texto(S("CCFOP")), S("1102/2102"));
    EXPECT_EQ(e.cfopsImportados, S("1102/2102    /    "));
    EXPECT_EQ(e.texto(S("Dt_Emissao")), S("08/01/2027"));
    EXPECT_EQ(e.texto(S("Dt_Entrada")), S("10/01/2027"));
    EXPECT_EQ(e.texto(S("TipoDocto")), S("NF"));
    EXPECT_EQ(e.texto(S("TotalNf")), S("40,00"));
    EXPECT_EQ(e.texto(S("CodPrazo")), S("001"));
    ASSERT_EQ(e.mapaImportado.size(), 2u);
    EXPECT_EQ(e.mapaImportado[1].produto, S("000010"));
}

// The start-up's CFOPs: an entry CFOP in the file cancels as not outgoing; five CFOPs show only four.
TEST(ModeloMapeamento, CfopsIniciais)
{
    Cadastros cadastros;
    Itens entrada;
    duasLinhas(entrada);
    entrada.itens[0].cfop = S("1102");
    compras::MapeamentoNFe m(entrada, parametros());
    const shell::Recusa r = m.FIniciaCfops(cadastros);
    EXPECT_EQ(r.texto,
              S("A natureza de operação do XML não é de saida por isso esta importação será cancelada. "));
    EXPECT_TRUE(m.linhas.empty()) << "no grid for a cancelled import";

    Itens cinco;
    for (const char *c : {"5102", "6102", "5403", "6403", "5910"})
        cinco.itens.push_back({S("X"), S("UN"), S("X"), S(c), S("1"), S("1"), S("1")});
    compras::MapeamentoNFe n(cinco, parametros());
    ASSERT_TRUE(n.FIniciaCfops(cadastros).aceita());
    EXPECT_EQ(n.ccfop + S(" ") + n.ccfop2, S("1102/2102 1403/2403"));
}

// The CFOP fields' checks, in their order, each with the field to focus and whether it is cleared.
TEST(ModeloMapeamento, ChecagensDosCfops)
{
    const struct
    {
        const char *ccfop, *ccfop2, *ufFornecedor, *texto, *campo;
        bool limpa;
    } casos[] = {
        {"    /    ", "    /    ", "SP", "O campo \"CFOP\" não pode ficar em branco.", "CCFOP", false},
        {"1102/1102", "    /    ", "SP",
         "Você está utilizando a Natureza de Operação \"1102\" duas vezes. Favor informar este campo "
         "corretamente.",
         "CCFOP", true},
        {"1999/    ", "    /    ", "SP",
         "A natureza de operação \"1999\" não está cadastrada, por isso não pode ser utilizada. Favor "
         "utilizar "
         "uma natureza de operação que já esteja cadastrada.",
         "CCFOP", true},
        {"1102/    ", "1403/    ", "SP",
         "Caso queira entrar com no máximo duas CFOPs, utilize o campo a esquerda.", "CCFOP", false},
        {"1102/1403", "1403/    ", "SP",
         "Você está utilizando a mesma Natureza de Operação duas vezes. Favor verificar estes campos "
         "corretamente.",
         "CCFOP2", true},
        {"1102/1403", "1910/2999", "SP",
         "A Natureza de Operação \"2999\" não está cadastrada, por isso não pode ser utilizada. Favor "
         "utilizar "
         "uma natureza de operação que já esteja cadastrada.",
         "CCFOP2", true},
        {"1102/2102", "    /    ", "SP", "CFOP inválido! \rPara DENTRO do estado deve começar com 1.\r",
         "CCFOP", false},
        {"1102/    ", "    /    ", "RJ", "CFOP inválido! \rPara FORA do estado deve começar com 2 OU 3.\r",
         "CCFOP", false},
        {"2102/2403", "    /    ", "RJ", "", "", false},
        {"1102/1403", "1910/    ", "SP", "", "", false},
    };
    Cadastros cadastros;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.ccfop + std::string(" ") + c.ccfop2 + " " + c.ufFornecedor);
        Itens leitor;
        compras::MapeamentoNFe m(leitor, parametros());
        m.ccfop = S(c.ccfop);
        m.ccfop2 = S(c.ccfop2);
        m.ufFornecedor = S(c.ufFornecedor);
        const shell::Recusa r = m.FValidaCFOPEstado(cadastros);
        EXPECT_EQ(r.texto, S(c.texto));
        EXPECT_EQ(r.campo, S(c.campo));
        EXPECT_EQ(r.limpaCampo, c.limpa);
    }
}

// The CSTs: the unregistered listed once each and joined by " | "; then those CST_CFOP does not admit for
// the first CFOP (a CST without rows there admits any).
TEST(ModeloMapeamento, CstsDosItens)
{
    Cadastros cadastros;
    Itens leitor;
    duasLinhas(leitor);
    leitor.itens.push_back(leitor.itens[1]);
    leitor.itens[0].cst = S("010");
    leitor.itens[1].cst = S("041");
    leitor.itens[2].cst = S("010");
    compras::MapeamentoNFe m(leitor, parametros());
    m.ccfop = S("1102/    ");
    EXPECT_EQ(m.FValidaCSTs(cadastros).texto,
              S("Os seguintes CST's não estão cadastrados:\r010 | 041 | \rPara "
                "cadastrar CST acesse: \"Menu->Cadastros->Produtos->CST\". "));
    leitor.itens[0].cst = S("000");
    leitor.itens[1].cst = S("060");
    leitor.itens[2].cst = S("");
    EXPECT_EQ(
        m.FValidaCSTs(cadastros).texto,
        S("Os seguintes CST's não estão vinculados ao CFOP 1102:\r060 | \rPara vincular um CFOP a um CST "
          "acesse: \"Menu->Cadastros->Produtos->CST\". "));
    m.ccfop = S("1403/    ");
    EXPECT_TRUE(m.FValidaCSTs(cadastros).aceita());
}

// "&OK"'s checks before the grid: the freight bill's date, the term, the cost centre; and the entry date.
TEST(ModeloMapeamento, ChecagensDoOk)
{
    Cadastros cadastros;
    Itens leitor;
    duasLinhas(leitor);
    compras::ParametrosMapeamento p = parametros();
    p.centroCustoObrigatorio = true;
    compras::MapeamentoNFe m(leitor, p);
    m.codFornec = S("000012");
    m.ufFornecedor = S("RJ");
    ASSERT_TRUE(m.FIniciaCfops(cadastros).aceita());
    m.ccfop = S("2102/    ");
    m.dados.numeroConhec = S("123");
    m.dados.dtConhecFrete = S("07/01/2027");
    EXPECT_EQ(m.FValidaDados(cadastros).texto,
              S("Data de emissão de conhecimento não pode ser menor que a data de emissão da NF."));
    m.dados.dtConhecFrete = S("08/01/2027");
    EXPECT_EQ(m.FValidaDados(cadastros).texto, S("Prazo não pode ficar em branco."));
    m.parcelas[0].vencimento = S("10/02/2027");
    EXPECT_EQ(m.FValidaDados(cadastros).texto, S("Centro de custo não pode ficar em branco."));
    m.dados.centroCusto = S("0000001");
    const compras::RecusaGrade g = m.FValidaDados(cadastros);
    EXPECT_EQ(g.texto, S("Código do produto não pode ficar em branco!")) << "the unmapped second row";
    EXPECT_EQ(g.linha, 1);

    m.dtEntrada = S("  /  /    ");
    EXPECT_TRUE(m.FValidaDataEntrada().aceita());
    EXPECT_EQ(m.dtEntrada, S("10/01/2027"));
    m.dtEntrada = S("07/01/2027");
    EXPECT_EQ(
        m.FValidaDataEntrada().texto,
        S("Data de entrada não pode ser menor do que a data de emissão.\rData de emissão foi: 08/01/2027"));

    // An operation without payables takes the term "000", disabled; duplicatas in the file disable it too.
    p.geraPagar = false;
    compras::MapeamentoNFe semPagar(leitor, p);
    EXPECT_EQ(semPagar.codPrazo, S("000"));
    EXPECT_FALSE(semPagar.prazoHabilitado);
    leitor.dups = 3;
    compras::MapeamentoNFe comDuplicatas(leitor, parametros());
    EXPECT_FALSE(comDuplicatas.prazoHabilitado);
}

// The invoice's duplicatas become the instalments: three fill slots 1 to 3 and leave the term closed; fifteen
// fill the twelve slots and the clerk is told of the three left out. F12 is refused while a term is typed.
TEST(ModeloMapeamento, DuplicatasComoParcelas)
{
    const struct
    {
        int duplicatas, preenchidas;
        bool avisa;
    } casos[] = {{3, 3, false}, {12, 12, false}, {15, 12, true}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.duplicatas);
        Itens leitor;
        leitor.dups = c.duplicatas;
        compras::MapeamentoNFe m(leitor, parametros());
        EXPECT_FALSE(m.prazoHabilitado);
        int preenchidas = 0;
        for (const compras::ParcelaEntrada &p : m.parcelas)
            preenchidas += p.vencimento.isEmpty() ? 0 : 1;
        EXPECT_EQ(preenchidas, c.preenchidas);
        EXPECT_EQ(m.parcelas[2].vencimento, S("03/02/2027"));
        EXPECT_EQ(m.parcelas[2].valor, Decimal::doTexto(u"102.5"));
        EXPECT_EQ(m.parcelas[2].doctoFornec, S("DUP-3"));
        ASSERT_EQ(m.avisosIniciais.size(), c.avisa ? 1u : 0u);
        if (c.avisa) {
            EXPECT_EQ(m.avisosIniciais[0].texto,
                      S("A NF-e tem 15 duplicatas; somente as 12 primeiras foram "
                        "carregadas como parcelas. Lance as demais no contas a pagar."));
        }
    }
    Itens semDuplicatas;
    compras::MapeamentoNFe m(semDuplicatas, parametros());
    EXPECT_TRUE(m.prazoHabilitado);
    EXPECT_TRUE(m.FRecusaParcelasAvulsas().aceita());
    m.codPrazo = S("001");
    EXPECT_EQ(m.FRecusaParcelasAvulsas().texto,
              S("Código do prazo informado!\rVocê não pode informar parcelas avulsas."));
}

// "Dados Gerais": its checks in order, the bill's ICMS computed, and what was typed reaching the entry.
TEST(ModeloMapeamento, DadosGeraisDoConhecimento)
{
    const auto base = [] {
        compras::DadosGeraisNFe d;
        d.numeroConhec = S("123");
        d.codTranspt = S("0001");
        d.cifFob = S("C");
        d.freteConhec = S("100,00");
        d.baseIcmConhec = S("100,00");
        d.aliqIcmConhec = S("12");
        d.sitFreteConhec = S("1");
        return d;
    };
    const struct
    {
        const char *nome;
        std::function<void(compras::DadosGeraisNFe &)> muda;
        const char *texto, *campo;
    } casos[] = {
        {"aceito", [](auto &) {}, "", ""},
        {"frete negativo", [](auto &d) { d.freteConhec = S("-1"); },
         "Valor inválido. Não é permitido valor negativo para o campo Frete!", "FreteConhec"},
        {"encargos acima da nota", [](auto &d) { d.encargos = S("40,01"); },
         "O valor de encargos não pode ser maior que o total da NF!", "Encargos"},
        {"conhecimento sem transportadora", [](auto &d) { d.codTranspt.clear(); },
         "É necessário informar a trasnportadora caso tenha número de conhecimento!", "CodTranspt"},
        {"base acima do frete", [](auto &d) { d.baseIcmConhec = S("100,01"); },
         "A base de Icms do conhecimento não pode ser maior que o valor do frete.", "BaseIcmConhec"},
        {"FOB sem frete",
         [](auto &d) {
             d.cifFob = S("F");
             d.freteConhec = S("0,00");
             d.baseIcmConhec = S("0");
         },
         "O Valor do frete de conhecimento não pode ser zero pois o \rtipo do seu frete é FOB.",
         "FreteConhec"},
        {"FOB sem vencimento", [](auto &d) { d.cifFob = S("F"); },
         "Vencimento do frete não pode ficar em branco!", "VencFreteConh"},
        {"FOB vencendo antes da emissão",
         [](auto &d) {
             d.cifFob = S("F");
             d.vencFreteConh = S("07/01/2027");
         },
         "Vencimento do frete não pode ser menor que a data de emissão!", "VencFreteConh"},
        {"situação em branco", [](auto &d) { d.sitFreteConhec.clear(); },
         "Situação tributária não pode fica em branco!", "SitFreteConhec"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        compras::DadosGeraisNFe d = base();
        c.muda(d);
        const shell::Recusa r = compras::FValidaDadosGerais(d, Decimal(40), QDate(2027, 1, 8));
        EXPECT_EQ(r.texto, S(c.texto));
        EXPECT_EQ(r.campo, S(c.campo));
        if (r.aceita()) {
            EXPECT_EQ(d.icmConhec, S("12,00"));
        }
    }

    Itens leitor;
    duasLinhas(leitor);
    compras::MapeamentoNFe m(leitor, parametros());
    m.dados = base();
    m.dados.stConhec = S("7,50");
    m.dados.encargos = S("3");
    m.dados.desconto = S("1,25");
    compras::EntradaProdutos e(shell::Sessao{}, compras::ParametrosEntradaProdutos{}, S("3"));
    m.PTransfereEntrada(e);
    EXPECT_EQ(e.texto(S("IcmSubstit")), S("7,50"));
    EXPECT_EQ(e.texto(S("Encargos")), S("3,00"));
    EXPECT_EQ(e.texto(S("DescVlrNf")), S("1,25"));
    EXPECT_EQ(e.texto(S("NumeroConhec")), S("123"));
    EXPECT_EQ(e.texto(S("CodTranspt")), S("0001"));
}
