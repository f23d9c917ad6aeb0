#include "prescriptions/ImpressaoReceitas.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/nucleo/Sessao.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#define CORVANE_DADOS_IMPRESSAO CORVANE_DADOS_RECEITAS
#include "tests/support/Golden.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace receitas;

namespace {

ReceitaImpressa receitaExemplo()
{
    ReceitaImpressa r;
    r.Codigo = QStringLiteral("00000001");
    r.CodPedido = QStringLiteral("00000123");
    r.TipoPedido = QStringLiteral("55");
    r.CodEmpresa = QStringLiteral("01");
    r.NomeEmpresa = QStringLiteral("OTICA MATRIZ");
    r.CodVendedor = QStringLiteral("000007");
    r.NomeVendedor = QStringLiteral("MARIA SOUZA");
    r.NumReceita = 15;
    r.DataReceita = QDate(2025, 3, 8);
    r.DataProgLaboratorio = QDate(2025, 3, 14);
    r.CodStatusReceita = QStringLiteral("01");
    r.StatusReceita = QStringLiteral("STAND BY");
    r.CodCliente = QStringLiteral("00000042");
    r.NomePaciente = QStringLiteral("JOAO DA SILVA");
    r.CodMedico = QStringLiteral("00000003");
    r.NomeMedico = QStringLiteral("DRA. ANA PAULA CARVALHO DE MELO");
    r.Tratamento = QStringLiteral("ANTIRREFLEXO");
    r.Cor = QStringLiteral("INCOLOR");
    r.Observacao = QStringLiteral("ENTREGAR COM ESTOJO");
    GrupoImpresso &lod = r.grupos[0];
    lod.produto = QStringLiteral("000101 - LENTE MONOFOCAL 1.56 -- 0000 | GRADE PADRÃO");
    lod.esferico = D("2");
    lod.cilindrico = D("-1.25");
    lod.eixo = D("90");
    lod.dp = D("31.5");
    lod.adicao = D("2.5");
    lod.lenteEquilibrio = 1;
    GrupoImpresso &loe = r.grupos[1];
    loe.produto = lod.produto;
    loe.esferico = D("-0.75");
    loe.eixo = D("0");
    GrupoImpresso &pod = r.grupos[2];
    pod.produto = QStringLiteral("000102 - LENTE PERTO -- 0102 | 1.50 INCOLOR");
    pod.esferico = D("3");
    pod.adicao = D("1"); // a near group has no addition column value
    return r;
}

} // namespace

TEST(MedidaTexto, SeisColunasComVirgula)
{
    const struct
    {
        const char *valor;
        bool eixo;
        const char *esperado;
    } casos[] = {
        {"2", false, " 02,00"},        {"-1.25", false, "-01,25"}, {"0", false, " 00,00"},
        {"99999", false, "      "},    {"90", true, "   090"},     {"0", true, "   000"},
        {"180", true, "   180"},       {"99999", true, "      "},  {"-12.5", false, "-12,50"},
        {"1234.5", false, "1.234,50"}, // a longer text is not cut
    };
    for (const auto &c : casos)
        EXPECT_EQ(FMedidaTexto(D(c.valor), c.eixo), S(c.esperado)) << c.valor;
}

class ImpressaoReceitasTest : public ::testing::Test
{
protected:
    QByteArray imprime(const std::function<void(impressao::TPrintFast &)> &escreve)
    {
        impressao::TPrintFast pf;
        pf.Preview = true;
        pf.PageHeader = false;
        pf.QtLines = 200;
        EXPECT_TRUE(pf.FIniciaImpressao());
        escreve(pf);
        pf.PFinaliza();
        return pf.textoPreview().join(QLatin1Char('\n')).toUtf8() + '\n';
    }
};

// The sheet of a numbered prescription and one without number, cancelled and without lenses.
TEST_F(ImpressaoReceitasTest, FolhaTextoDasReceitas)
{
    ReceitaImpressa sem = receitaExemplo();
    sem.NumReceita = 0;
    sem.Cancelada = true;
    sem.DataProgLaboratorio = QDate();
    sem.grupos = {};
    const QByteArray texto = imprime([&](impressao::TPrintFast &pf) {
        PEscreveReceitasTexto(pf, {receitaExemplo(), sem});
    });
    comparaComDados(QStringLiteral("folha_receitas.txt"), texto);

    const QStringList linhas = QString::fromUtf8(texto).split(QLatin1Char('\n'));
    EXPECT_EQ(linhas.filter(QStringLiteral("N. Receita: ")).size(), 1);
    EXPECT_EQ(linhas.filter(QStringLiteral("Medico: 00000003 - DRA. ANA PAULA CARVAL ")).size(), 2);
    // The near groups print six blanks as addition, whatever the record holds.
    EXPECT_TRUE(linhas.contains(
        S("| Perto  |OD| 03,00|         |        |         |         |          |         |  Nao    |")));
}

TEST_F(ImpressaoReceitasTest, ListaVaziaAvisaENaoImprime)
{
    const shell::Recusa vazia = recusaSemReceitas({});
    EXPECT_TRUE(vazia.recusada());
    EXPECT_EQ(vazia.texto, QStringLiteral("Nenhuma receita para imprimir."));
    EXPECT_TRUE(recusaSemReceitas({receitaExemplo()}).aceita());
}

namespace {

class PedidosImpressosTest : public ImpressaoReceitasTest
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        for (const char *s : {
                 "UPDATE FILIAIS SET NOMEEMPRESA = 'OTICA MATRIZ', ENDERECO = 'RUA DIREITA, 10', TELEFONE = "
                 "'(19) 3232-0000' WHERE CODEMPRESA = '01'",
                 "INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00001', 'CAMPINAS', 'SP')",
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME, CGCCPF, ENDERECO, CEP, BAIRRO, CODCIDADE, ESTADO, "
                 "CELULAR, "
                 "DT_NASCIMENTO) VALUES ('00000042', 'JOAO DA SILVA', '123.456.789-09', 'RUA DAS FLORES, "
                 "100', "
                 "'13010000', 'CENTRO', '00001', 'SP', '99999-0000', '1980-05-17')",
                 "INSERT INTO VENDEND (CODVENDEDOR, NOME) VALUES ('0007', 'MARIA SOUZA')",
                 "INSERT INTO FAMILIA (CODIGO, DESCRICAO) VALUES ('10', 'LENTES')",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODFAMILIA, PRECO) VALUES ('000101', 'LENTE "
                 "MONOFOCAL', "
                 "'10', 150)",
                 "INSERT INTO FORPGTO (CODFORMA, DESCFORMA) VALUES ('01', 'CARTAO DE DEBITO')",
                 "INSERT INTO CARTCON (CODIGO, NOME) VALUES ('0001', 'CONVENIO DOS METALURGICOS DE CAMPINAS "
                 "SP')",
             })
            cx->executar(QString::fromUtf8(s));
        for (const char *ped : {"00000123", "00000124"}) {
            cx->executar(
                QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, CODPEDIDO, TIPOPEDIDO, CODCLIENTE, "
                               "CODVENDEDOR, DATAPEDIDO, DATAPREVISTAENTREGA) VALUES ('01', :P, '55', "
                               "'00000042', '0007', '2025-03-08', '2025-03-15')"),
                {{QStringLiteral("P"), S(ped)}});
            cx->executar(
                QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, CODPEDIDO, TIPOPEDIDO, CODCLIENTE, CODPROD, "
                               "CODGRADE, QUANTIDADE, PRECOUNIT) VALUES ('01', :P, '55', '00000042', "
                               "'000101', '0000', 2, 140)"),
                {{QStringLiteral("P"), S(ped)}});
        }
    }
    void encerramento(const char *ped, const char *dinheiro, const char *troco)
    {
        cx->executar(
            QStringLiteral("INSERT INTO ENCEFAT (CODEMPRESA, CODPEDIDO, TIPOPEDIDO, CODCLIENTE, VLRDINHEIRO, "
                           "VLRTROCO, DT_MOVIMENTO) VALUES ('01', :P, '55', '00000042', :D, :T, "
                           "'2025-03-08')"),
            {{QStringLiteral("P"), S(ped)},
             {QStringLiteral("D"), D(dinheiro)},
             {QStringLiteral("T"), D(troco)}});
    }
    void titulo(const char *ped, const char *doc, const char *valor, QDate venc, const char *situacao = "0",
                const char *pago = "0", const char *vinculo = "")
    {
        cx->executar(
            QStringLiteral("INSERT INTO DOCUREC (CODEMPRESA, CODDOCTO, TIPODOCTO, CODCLIENTE, NUMDOCORIG, "
                           "VALORDOCTO, VALORPAGO, SITUACAO, DT_VENCIMENTO, CODVINCULO) VALUES ('01', :C, "
                           "'DP', '00000042', :O, :V, :G, :S, :D, :L)"),
            {{QStringLiteral("C"), S(doc)},
             {QStringLiteral("O"), QStringLiteral("55") + S(ped)},
             {QStringLiteral("V"), D(valor)},
             {QStringLiteral("G"), D(pago)},
             {QStringLiteral("S"), S(situacao)},
             {QStringLiteral("D"), venc},
             {QStringLiteral("L"), S(vinculo)}});
    }
    void recebimento(const char *doc, const char *valor, const char *numOrd)
    {
        cx->executar(
            QStringLiteral("INSERT INTO MOVIREC (CODEMPRESA, CODDOCTO, TIPODOCTO, CODCLIENTE, NUMORD, "
                           "TIPOMOV, VALORMOV, CODFORMAPGTO) VALUES ('01', :C, 'DP', '00000042', :N, '04', "
                           ":V, '01')"),
            {{QStringLiteral("C"), S(doc)},
             {QStringLiteral("V"), D(valor)},
             {QStringLiteral("N"), S(numOrd)}});
    }
    static QStringList resumo(const std::vector<ParcelaPedido> &ps)
    {
        QStringList r;
        for (const auto &p : ps)
            r << QStringLiteral("%1 %2 (%3)")
                     .arg(p.FormaPagamento, p.ValorParcela.texto(2, QLatin1Char(',')))
                     .arg(p.NumeroParcela);
        return r;
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
};

TEST_F(PedidosImpressosTest, PagamentosNumeradosEntreTodosOsTipos)
{
    encerramento("00000123", "100", "20");
    titulo("00000123", "0000012301", "50", QDate(2025, 4, 8));
    titulo("00000123", "0000012302", "50", QDate(2025, 5, 8));
    EXPECT_EQ(resumo(PCarregaPagamentos(*cx, S("00000123"), S("55"), S("01"))),
              (QStringList{S("Dinheiro 80,00 (1)"), S("Contas a Receber 50,00 (2)"),
                           S("Contas a Receber 50,00 (3)")}));

    // A receipt of a listed instalment takes its number; one of a settled (unlisted) instalment takes the
    // next number. A settled title, an agreement title and a cheque: the agreement's name cut to 50.
    titulo("00000123", "0000012300", "30", QDate(2025, 3, 20), "2", "30");
    titulo("00000123", "0000012303", "40", QDate(2025, 6, 8), "0", "0", "0001");
    recebimento("0000012301", "20", "000000000001");
    recebimento("0000012300", "30", "000000000002");
    cx->executar(
        S("INSERT INTO PRETERC (CODEMPRESA, CODBANCO, CODAGEN, CONTA, NUMCHEQUE, NUMDOCORIG, VLRCHEQUE, "
          "DT_ENTRADA, SACADO) VALUES ('01', '001', '0001', '1234', '000100', '5500000123', 25, "
          "'2025-03-08', 'JOSE EMITENTE')"));
    const auto ps = PCarregaPagamentos(*cx, S("00000123"), S("55"), S("01"));
    EXPECT_EQ(resumo(ps), (QStringList{S("Dinheiro 80,00 (1)"), S("Contas a Receber 50,00 (2)"),
                                       S("CARTAO DE DEBITO 20,00 (2)"), S("Contas a Receber 50,00 (3)"),
                                       S("Convênio - CONVENIO DOS METALURGICOS DE CAMPINAS S 40,00 (4)"),
                                       S("Cheque 25,00 (5)"), S("CARTAO DE DEBITO 30,00 (6)")}));
    EXPECT_EQ(ps[5].Sacado, S("JOSE EMITENTE"));
    EXPECT_EQ(ps[1].CodPedido, S("00000123"));

    // Another order, type or branch has none of them.
    EXPECT_TRUE(PCarregaPagamentos(*cx, S("00000124"), S("55"), S("01")).empty());
    EXPECT_TRUE(PCarregaPagamentos(*cx, S("00000123"), S("55"), S("02")).empty());
}

// An order that became a fiscal coupon lists the cheques of the coupon (origin "56" + the cash register's
// characters 3-4 + the coupon); without a coupon, or none under it, those of the order's own origin.
TEST_F(PedidosImpressosTest, ChequesPeloCupomFiscalDoPedido)
{
    const auto cheque = [&](const char *numero, const char *origem, const char *valor,
                            const char *empresa = "01") {
        cx->executar(S("INSERT INTO PRETERC (CODEMPRESA, CODBANCO, CODAGEN, CONTA, NUMCHEQUE, NUMDOCORIG, "
                       "VLRCHEQUE, DT_ENTRADA, SACADO) VALUES (:E, '001', '0001', '1234', :N, :O, :V, "
                       "'2025-03-08', 'EMITENTE')"),
                     {{S("E"), S(empresa)}, {S("N"), S(numero)}, {S("O"), S(origem)}, {S("V"), D(valor)}});
    };
    const auto cheques = [&] {
        QStringList r;
        for (const auto &p : PCarregaPagamentos(*cx, S("00000123"), S("55"), S("01")))
            if (p.FormaPagamento == S("Cheque"))
                r << p.ValorParcela.texto(2, QLatin1Char(','));
        return r;
    };
    cheque("000001", "5500000123", "10");
    EXPECT_EQ(cheques(), QStringList{S("10,00")}); // no coupon: the order's origin

    cx->executar(S("UPDATE PEDIDOC SET NUMCUPOM = '004321', MAQUINA = '0003' WHERE CODPEDIDO = '00000123'"));
    EXPECT_EQ(cheques(), QStringList{S("10,00")}); // a coupon without its closing row: the order's origin
    cx->executar(
        S("INSERT INTO ENCERRA (CODEMPRESA, PDV, CUPOM, MAQUINA) VALUES ('01', '0107', '004321', '0003')"));
    // Another machine's coupon of the same number and another branch's cheque do not count.
    cx->executar(
        S("INSERT INTO ENCERRA (CODEMPRESA, PDV, CUPOM, MAQUINA) VALUES ('01', '0109', '004321', '0004')"));
    cheque("000002", "5609004321", "99");
    cheque("000003", "5607004321", "77", "02");
    EXPECT_EQ(cheques(), QStringList{S("10,00")}); // nothing under the coupon yet
    cheque("000004", "5607004321", "30");
    cheque("000005", "5607004321", "45");
    EXPECT_EQ(cheques(), (QStringList{S("30,00"), S("45,00")}));
}

// Two orders named by the prescriptions print each with its own items, payments and prescriptions.
TEST_F(PedidosImpressosTest, DoisPedidosComSeusPagamentosEReceitas)
{
    encerramento("00000123", "100", "20");
    titulo("00000123", "0000012301", "50", QDate(2025, 4, 8));
    encerramento("00000124", "60", "0");
    ReceitaImpressa a = receitaExemplo(), b = receitaExemplo(), c = receitaExemplo();
    b.CodPedido = S("00000124");
    b.NumReceita = 16;
    c.NumReceita = 17;
    c.CodPedido = S("00000124");
    const auto pedidos = FCarregaPedidos(*cx, {b, c, a}, {}, {}, {});
    ASSERT_EQ(pedidos.size(), 2u);
    EXPECT_EQ(pedidos[0].pedido.CodPedido, S("00000124"));
    EXPECT_EQ(resumo(pedidos[0].parcelas), QStringList{S("Dinheiro 60,00 (1)")});
    EXPECT_EQ(pedidos[0].receitas.size(), 2u);
    EXPECT_EQ(resumo(pedidos[1].parcelas),
              (QStringList{S("Dinheiro 80,00 (1)"), S("Contas a Receber 50,00 (2)")}));
    EXPECT_EQ(pedidos[1].receitas.size(), 1u);
    ASSERT_TRUE(pedidos[1].pedido.ValorPago);
    EXPECT_EQ(*pedidos[1].pedido.ValorPago, D("80"));
    ASSERT_EQ(pedidos[1].itens.size(), 1u);
    EXPECT_EQ(pedidos[1].itens[0].PrecoProduto, D("150"));
    EXPECT_EQ(pedidos[1].itens[0].DescrFamilia, S("LENTES"));

    comparaComDados(S("pedidos_receitas.txt"),
                    imprime([&](impressao::TPrintFast &pf) { PEscrevePedidosTexto(pf, pedidos, true); }));

    // Without prescriptions: the order given; an order without closing has no paid value.
    const auto so = FCarregaPedidos(*cx, {}, S("00000124"), S("55"), S("01"));
    ASSERT_EQ(so.size(), 1u);
    EXPECT_TRUE(so[0].receitas.empty());
    cx->executar(S("DELETE FROM ENCEFAT WHERE CODPEDIDO = '00000124'"));
    EXPECT_FALSE(FCarregaPedido(*cx, S("00000124"), S("55"), S("01"))->ValorPago);
    EXPECT_FALSE(FCarregaPedido(*cx, S("00000999"), S("55"), S("01")));
}

} // namespace

namespace {

QGuiApplication &aplicacaoGrafica()
{
    static int argc = 1;
    static char nome[] = "prescriptions_db_tests";
    static char *argv[] = {nome, nullptr};
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication *app = QCoreApplication::instance() ? nullptr : new QGuiApplication(argc, argv);
    return app ? *app : *static_cast<QGuiApplication *>(QCoreApplication::instance());
}

// The PDF drawn by `desenha`, and its text as pdftotext reads it (layout kept).
std::pair<QByteArray, QString> pdf(const std::function<void(QPagedPaintDevice &)> &desenha)
{
    aplicacaoGrafica();
    QTemporaryDir dir;
    const QString caminho = dir.filePath(QStringLiteral("relatorio.pdf"));
    {
        QPdfWriter w(caminho);
        w.setResolution(300);
        desenha(w);
    }
    QProcess pr;
    pr.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), caminho, QStringLiteral("-")});
    EXPECT_TRUE(pr.waitForFinished(30000));
    QFile f(caminho);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return {f.readAll(), QString::fromUtf8(pr.readAllStandardOutput())};
}

} // namespace

TEST(RelatoriosGraficos, ReceitasComSeusCampos)
{
    ReceitaImpressa sem = receitaExemplo();
    sem.NumReceita = 0;
    sem.CodMedico = S("12345678");
    std::vector<ReceitaImpressa> lista{receitaExemplo(), sem, receitaExemplo()};
    const auto [bytes, texto] = pdf([&](QPagedPaintDevice &d) { PDesenhaReceitas(d, lista); });
    for (const char *campo : {"Receita(s)",
                              "Nro. Venda:",
                              "00000123",
                              "15",
                              "01 - OTICA MATRIZ",
                              "0007",
                              "MARIA SOUZA",
                              "14/03/2025",
                              "00000042 JOAO DA SILVA",
                              "00000003 DRA. ANA PAULA",
                              "12345678 DRA. ANA PAULA",
                              "08/03/2025",
                              "Esférico",
                              "Lente Eq.",
                              "Longe",
                              "Perto",
                              "000101 - LENTE MONOFOCAL 1.56 -- 0000 | GRADE PADRÃO",
                              "2,00",
                              "-1,25",
                              "90,00",
                              "31,50",
                              "ANTIRREFLEXO",
                              "INCOLOR",
                              "ENTREGAR COM ESTOJO",
                              "Página 1",
                              "Página 2"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(campo))) << campo;
    // Balance texts only for the groups with a lens (LOD yes, LOE and POD no, POE without lens); no
    // additions.
    EXPECT_EQ(texto.count(S("SIM")), 3);
    EXPECT_EQ(texto.count(QString::fromUtf8("NÃO")), 6);
    EXPECT_FALSE(texto.contains(S("2,50")));
    EXPECT_EQ(texto.count(S("Nro. Receita:")), 3);
}

TEST_F(PedidosImpressosTest, RelatorioGraficoDosPedidos)
{
    encerramento("00000123", "100", "20");
    titulo("00000123", "0000012301", "50", QDate(2025, 4, 8));
    encerramento("00000124", "60", "0");
    ReceitaImpressa a = receitaExemplo(), b = receitaExemplo();
    a.NumReceita = 0;
    b.CodPedido = S("00000124");
    b.NumReceita = 16;
    const auto pedidos = FCarregaPedidos(*cx, {a, b}, {}, {}, {});
    ASSERT_EQ(pedidos.size(), 2u);
    const auto [bytes, texto] = pdf([&](QPagedPaintDevice &d) { PDesenhaPedidos(d, pedidos); });
    for (const char *campo : {"Venda",
                              "Nro. Venda:",
                              "00000123",
                              "00000124",
                              "0007 - MARIA SOUZA",
                              "00000042 - JOAO DA SILVA",
                              "123.456.789-09",
                              "RUA DAS FLORES, 100",
                              "13010000",
                              "CAMPINAS",
                              "CENTRO",
                              "17/05/1980",
                              "08/03/2025",
                              "15/03/2025",
                              "01 - OTICA MATRIZ",
                              "Forma de Pagamento",
                              "Dinheiro",
                              "80,00",
                              "Contas a Receber",
                              "50,00",
                              "08/04/2025",
                              "60,00",
                              "Qtd.",
                              "10 - LENTES",
                              "000101",
                              "150,00",
                              "140,00",
                              "Observacao:",
                              "RUA DIREITA, 10",
                              "(19) 3232-0000",
                              "Receita Cancelada:",
                              "Página 1"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(campo))) << campo;
    // Each order lists its own payments; the unnumbered prescription shows no number label.
    EXPECT_EQ(texto.count(S("Contas a Receber")), 1);
    EXPECT_EQ(texto.count(S("Nro. Receita:")), 1);
    EXPECT_EQ(texto.count(S("Forma de Pagamento")), 2);
    EXPECT_FALSE(bytes.contains("/Subtype /Image"));

    // The configured footer picture is drawn when given.
    QImage img(90, 45, QImage::Format_RGB32);
    img.fill(Qt::blue);
    QByteArray png;
    QBuffer buf(&png);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    const auto comFigura = pdf([&](QPagedPaintDevice &d) { PDesenhaPedidos(d, pedidos, png); });
    EXPECT_TRUE(comFigura.first.contains("/Subtype /Image"));
}

namespace {

ReceitaPtr receitaNaLista(TColReceitas &lista, const char *codigo, const char *pedido)
{
    auto r = std::make_shared<TReceita>();
    r->Codigo = S(codigo);
    r->CodEmpresa = S("01");
    r->CodPedido = S(pedido);
    r->TipoPedido = S("55");
    lista.PAdiciona(r);
    return r;
}

QStringList codigos(const std::vector<ReceitaPtr> &v)
{
    QStringList r;
    for (const auto &p : v)
        r << p->Codigo;
    return r;
}

} // namespace

TEST(EscolhaReceitas, ParcialPelasMarcasEComDuasCopias)
{
    TColReceitas lista;
    receitaNaLista(lista, "00000001", "00000123");
    receitaNaLista(lista, "00000002", "00000123");
    receitaNaLista(lista, "00000003", "00000124");
    const MarcaReceita m1{false, S("01"), S("00000001"), S("00000123")},
        m2{true, S("01"), S("00000002"), S("00000123")}, m3{true, S("01"), S("00000003"), S("00000124")},
        fora{true, S("01"), S("00000009"), S("00000124")};
    const struct
    {
        std::vector<MarcaReceita> marcas;
        bool duas;
        QStringList esperado;
    } casos[] = {
        {{}, false, {S("00000001"), S("00000002"), S("00000003")}},
        {{},
         true,
         {S("00000001"), S("00000001"), S("00000002"), S("00000002"), S("00000003"), S("00000003")}},
        {{m1, {false, S("01"), S("00000002"), S("00000123")}},
         false,
         {S("00000001"), S("00000002"), S("00000003")}},
        // Marked rows in the rows' order; a row the list does not hold is skipped.
        {{m3, m1, m2, fora}, false, {S("00000003"), S("00000002")}},
        {{m1, m2, m3}, true, {S("00000002"), S("00000002"), S("00000003"), S("00000003")}},
    };
    for (const auto &c : casos)
        EXPECT_EQ(codigos(FReceitasMarcadas(lista, c.marcas, c.duas)), c.esperado);
}

TEST_F(PedidosImpressosTest, ReceitasDosPedidosMarcados)
{
    // Lens-record codes differ from their headers' codes: the header's code is the one the list knows.
    for (const auto &[cab, rec, ped] :
         {std::tuple{"00000001", "00000051", "00000123"}, std::tuple{"00000002", "00000052", "00000123"},
          std::tuple{"00000003", "00000053", "00000124"}, std::tuple{"00000004", "00000054", "00000124"}}) {
        cx->executar(S("INSERT INTO CAB_RECEITAOFTALMOLOGICA (CODEMPRESA, CODIGO, CODPEDIDO, TIPOPEDIDO, "
                       "CODCLIENTE, NUMRECEITA) VALUES ('01', :C, :P, '55', '00000042', 0)"),
                     {{S("C"), S(cab)}, {S("P"), S(ped)}});
        cx->executar(
            S("INSERT INTO RECEITAOFTALMOLOGICA (CODEMPRESA, CODIGO, CODCABRECEITAOFT) VALUES ('01', "
              ":R, :C)"),
            {{S("R"), S(rec)}, {S("C"), S(cab)}});
    }
    TColReceitas lista;
    receitaNaLista(lista, "00000001", "00000123");
    receitaNaLista(lista, "00000002", "00000123");
    receitaNaLista(lista, "00000003", "00000124"); // 00000004 is not in the working list
    const MarcaReceita a{true, S("01"), S("00000003"), S("00000124")},
        b{true, S("01"), S("00000001"), S("00000123")}, b2{true, S("01"), S("00000002"), S("00000123")},
        nao{false, S("01"), S("00000001"), S("00000123")};
    EXPECT_EQ(codigos(FReceitasPedidosMarcados(*cx, lista, {a, b, b2}, S("00000123"), S("01"))),
              (QStringList{S("00000003"), S("00000001"), S("00000002")}));
    EXPECT_EQ(codigos(FReceitasPedidosMarcados(*cx, lista, {nao}, S("00000123"), S("01"))),
              (QStringList{S("00000001"), S("00000002"), S("00000003")}));
    EXPECT_EQ(codigos(FReceitasPedidosMarcados(*cx, lista, {a}, S(""), S("01"))).size(), 3);

    // Names looked up for the printout; a missing doctor prints empty.
    cx->executar(
        S("INSERT INTO MEDICO (CODIGO, NOME, CRM, ENDERECO, BAIRRO, CEP, CODCIDADE, CODESTADO) VALUES "
          "('00000003', 'DRA. ANA', '12345', 'RUA A', 'CENTRO', '13010000', '00001', 'SP')"));
    TReceita r;
    r.CodCliente = S("00000042");
    r.CodMedico = S("00000003");
    r.Itens.LOD.codProd = S("000101");
    r.Itens.LOD.produto = S("000101 - LENTE -- 0000 | GRADE PADRÃO");
    r.Itens.LOD.eixo = D("90");
    const ReceitaImpressa imp = FReceitaImpressa(*cx, r);
    EXPECT_EQ(imp.NomePaciente, S("JOAO DA SILVA"));
    EXPECT_EQ(imp.NomeMedico, S("DRA. ANA"));
    EXPECT_TRUE(imp.NomeEmpresa.isEmpty()); // no branch given
    r.CodEmpresa = S("01");
    EXPECT_EQ(FReceitaImpressa(*cx, r).NomeEmpresa, S("OTICA MATRIZ"));
    EXPECT_EQ(imp.grupos[0].produto, r.Itens.LOD.produto);
    EXPECT_EQ(imp.grupos[0].eixo, D("90"));
    EXPECT_EQ(imp.grupos[1].esferico, D("99999"));
    r.CodMedico = S("00000099");
    EXPECT_TRUE(FReceitaImpressa(*cx, r).NomeMedico.isEmpty());
}

TEST(ImagemRodape, VaziaSemConfiguracaoEOArquivoConfigurado)
{
    QTemporaryDir dir;
    shell::Sessao sessao;
    sessao.DiretorioExecutavel = dir.path();
    EXPECT_TRUE(FImagemRodapePedido(sessao).isEmpty());
    const auto grava = [&](const QString &nome, const QByteArray &conteudo) {
        QFile f(dir.filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
    };
    grava(S("Corvane.ini"), "[Receitas]\nImagemRodapePedido=logo.png\n");
    EXPECT_TRUE(FImagemRodapePedido(sessao).isEmpty()); // configured but missing
    grava(S("logo.png"), "PNGDATA");
    EXPECT_EQ(FImagemRodapePedido(sessao), QByteArray("PNGDATA"));
}

TEST(TextoProdutoPedido, CodigoDescricaoGradeEDescricaoDaGrade)
{
    const struct
    {
        const char *exibido, *esperado;
    } casos[] = {
        {"000101 - LENTE MONOFOCAL 1.56 -- 0000 | GRADE PADRÃO",
         "000101 - LENTE MONOFOCAL 1.56 - 0000 - GRADE PADRAO"},
        {"000102 - LENTE PERTO -- 0102 | 1.50 INCOLOR", "000102 - LENTE PERTO - 0102 - 1.50 INCOLOR"},
        {"000103 - LENTE - CR39 -- 0203 | AR | AZUL", "000103 - LENTE - CR39 - 0203 - AR | AZUL"},
        {"", ""},
        {"   ", ""},
    };
    for (const auto &c : casos)
        EXPECT_EQ(FTextoProdutoPedido(QString::fromUtf8(c.exibido)), QString::fromUtf8(c.esperado))
            << c.exibido;
}
