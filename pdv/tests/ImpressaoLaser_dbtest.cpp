#include "pdv/impressao/ImpressaoLaser.h"
#include "pdv/tests/support/BasePedidosPdv.h"
#include "printing/ModeloRelatorio.h"

#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace pdv;

namespace {

QGuiApplication &app()
{
    // One application object per program: another suite of it may have made one already, and two
    // are both destroyed at exit.
    if (auto *existente = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return *existente;
    static int argc = 1;
    static char nome[] = "impressao_laser";
    static char *argv[] = {nome, nullptr};
    static QGuiApplication a(argc, argv);
    return a;
}

// Order 00000042 of ANA: coffee 2 x 100,00 and a service 50,00; three receivables, the first due on the
// issue day; a TABPDV page of 10 lines.
class ImpressaoLaserBanco : public teste::BasePedidosPdv
{
protected:
    void SetUp() override
    {
        BasePedidosPdv::SetUp();
        sessao.NomeFilialAtual = S("LOJA CENTRO");
        exec("UPDATE FILIAIS SET NOMEEMPRESA = 'LOJA CENTRO', CIDADE = 'CURITIBA', ESTADO = 'PR', CGC = "
             "'12345678000199', ENDERECO = 'RUA DA LOJA', BAIRRO = 'CENTRO', TELEFONE = '4133330000' WHERE "
             "CODEMPRESA = '01'");
        exec("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00001', 'CURITIBA', 'PR')");
        exec("UPDATE CLIENTE SET ENDERECO = 'RUA UM', BAIRRO = 'BATEL', CODCIDADE = '00001', CODCIDADECOB = "
             "'00001', "
             "CEP = '80000123', CGCCPF = '12345678901', PESSOA_FJ = 'F', ESTADO = 'PR' WHERE CODCLIENTE = "
             "'00000007'");
        exec("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD, PESO) VALUES ('000010', 'CAFE', 'P', 1)");
        exec("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD) VALUES ('000011', 'MAO DE OBRA', 'S')");
        exec("DELETE FROM TABPDV");
        exec("INSERT INTO TABPDV (POSICAO, NOME, TAMANHO) VALUES (1, 'Qtd. De Itens', 10)");
        pedido("00000042", "N", {}, {}, "2026-03-10", S("00000007"));
        item("00000042", "000010", "2", "100");
        item("00000042", "000011", "1", "50");
        exec("UPDATE PEDIDOC SET TOTALPEDIDO = 250, DESCONTOPERC = 0, VEZESIMPRESSO = 1, OBSERVACAO1 = "
             "'ENTREGAR' "
             "WHERE CODPEDIDO = '00000042'");
        const char *parcelas[][3] = {
            {"A1", "2026-03-10", "50"}, {"A2", "2026-04-10", "100"}, {"A3", "2026-05-10", "100"}};
        for (const auto &p : parcelas)
            cx->executar(
                S("INSERT INTO DOCUREC (CODEMPRESA, TIPODOCTO, CODDOCTO, CODCLIENTE, SITUACAO, NUMDOCORIG, "
                  "DT_EMISSAO, DT_VENCIMENTO, VALORDOCTO) VALUES ('01', 'DP', :D, '00000007', '0', "
                  "'5500000042', "
                  "'2026-03-10', :V, :VL)"),
                {{S("D"), S(p[0])}, {S("V"), QDate::fromString(S(p[1]), Qt::ISODate)}, {S("VL"), D(p[2])}});
    }
};

QString textoPdf(const QString &arquivo)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), arquivo, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

TEST_F(ImpressaoLaserBanco, LeOPedidoEMontaAsVisoes)
{
    const ResultadoLaser r =
        TFPDVLaser::PImprime(*cx, sessao, S("01"), S("00000042"), S("55"), S("00000007"), S("PdvLaser.rav"));
    const auto &d = r.dados;
    EXPECT_EQ(d.achaVisao(S("DSPedidoC"))->valor(0, S("CODPEDIDO")), S("00000042"));
    EXPECT_EQ(d.achaVisao(S("DSPedidoC"))->valor(0, S("TOTALPEDIDO")), S("250,00"));
    EXPECT_EQ(d.achaVisao(S("DSPedidoC"))->valor(0, S("VENDEDOR")), S("0001 -- BETO"));
    EXPECT_EQ(d.achaVisao(S("DSPedidoC"))->valor(0, S("CIDADE")), S("00001 -- CURITIBA"));
    EXPECT_EQ(d.achaVisao(S("DSPedidoI"))
                  ->textos({S("CODPROD"), S("DESCRICAO"), S("QUANTIDADE"), S("TipoProduto")})
                  .mid(0, 3),
              (QStringList{S("000010|CAFE|      2,00|P"), S("000011|MAO DE OBRA|      1,00|S"), S("|||")}));
    EXPECT_EQ(d.achaVisao(S("DSPedidoI"))->linhas.size(), 10u);
    EXPECT_EQ(d.parametro(S("NumParcela")), S("3 VEZES"));
    EXPECT_EQ(d.parametro(S("TotalNp")), S("200,00"));
    EXPECT_EQ(d.parametro(S("NroDocto")), S("A1\rA2\rA3\r"));
    EXPECT_EQ(d.parametro(S("CidadeData")), S("CURITIBA, 10 de Março de 2026"));
    EXPECT_EQ(d.achaVisao(S("DsTemp"))->valor(0, S("Reimpressao")), S("2ª VIA"));
    EXPECT_EQ(d.achaVisao(S("dscCidadeCob"))->textos({S("CIDADECOB")}), QStringList{S("00001 -- CURITIBA")});
    EXPECT_EQ(d.achaVisao(S("DSFilial"))->valor(0, S("NOMEEMPRESA")), S("LOJA CENTRO"));
    EXPECT_EQ(d.achaVisao(S("DsDocuRec2"))->linhas.size(), 3u);
    EXPECT_EQ(d.achaVisao(S("dscCredito"))->textos({S("CREDITO")}), QStringList{S("0,00")});
}

// The grade's description comes from the database beside each line: none for a product without
// grades, the grade's own for one kept by grade.
TEST_F(ImpressaoLaserBanco, DescricaoDaGradeDeCadaLinha)
{
    exec("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD, GRADE) VALUES ('000012', 'CAMISA', 'P', 1)");
    exec("INSERT INTO GRADE (CODGRADE, DESCRICAO) VALUES ('0101', 'AZUL')");
    exec("INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES ('000012', '0101')");
    item("00000042", "000012", "1", "30", "0101");
    const ResultadoLaser r =
        TFPDVLaser::PImprime(*cx, sessao, S("01"), S("00000042"), S("55"), S("00000007"), S("PdvLaser.rav"));
    EXPECT_EQ(r.dados.achaVisao(S("DSPedidoI"))->textos({S("CODPROD"), S("DescricaoGrade")}).mid(0, 3),
              (QStringList{S("000010|"), S("000012|AZUL"), S("000011|")}));
}

// Without the client the order is found by its key, and the views keyed by the client stay empty.
TEST_F(ImpressaoLaserBanco, ClienteVazio)
{
    const ResultadoLaser r =
        TFPDVLaser::PImprime(*cx, sessao, S("01"), S("00000042"), S("55"), {}, S("PdvLaser.rav"));
    EXPECT_EQ(r.dados.achaVisao(S("DSPedidoC"))->linhas.size(), 1u);
    EXPECT_TRUE(r.dados.achaVisao(S("dscCidadeCob"))->linhas.empty());
    EXPECT_TRUE(r.dados.achaVisao(S("dscTransportadora"))->linhas.empty());
    EXPECT_EQ(r.dados.parametro(S("NumParcela")), S("3 VEZES")); // the order's own client from then on
}

TEST_F(ImpressaoLaserBanco, MeiaPaginaMarcaOPedidoELeAFormaImportada)
{
    exec("INSERT INTO FORPGTO (CODFORMA, DESCFORMA) VALUES ('07', ' BOLETO ')");
    exec("INSERT INTO TAFCAB (NUM_PED_INC, COD_FORMAPG) VALUES ('00000900', '07')");
    exec("UPDATE PEDIDOC SET CODPEDIDOIMPORTADO = '00000900', TIPOPEDIDOIMPORTADO = '50' WHERE CODPEDIDO = "
         "'00000042'");
    sessao.VariantesInstalacao = {kVarianteLaserMeiaPagina};
    struct Caso
    {
        bool faturamento;
        const char *codigo;
    } casos[] = {{false, "00000042 ***"}, {true, "00000042"}};
    for (const Caso &c : casos) {
        const ResultadoLaser r = TFPDVLaser::PImprime(*cx, sessao, S("01"), S("00000042"), S("55"),
                                                      S("00000007"), S("PdvLaser.rav"), c.faturamento);
        EXPECT_EQ(r.dados.achaVisao(S("DSPedidoC"))->valor(0, S("CODPEDIDO")), S(c.codigo));
        EXPECT_EQ(r.dados.achaVisao(S("DsFormaPgto"))->textos({S("FormaPgto")}),
                  QStringList{S("Forma Pgto: BOLETO")});
    }
}

// The shipped template prints the fixture order.
TEST_F(ImpressaoLaserBanco, PdfDoPedido)
{
    app();
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "sem pdftotext";
    QTemporaryDir pasta;
    const ResultadoLaser r =
        TFPDVLaser::PImprime(*cx, sessao, S("01"), S("00000042"), S("55"), S("00000007"), S("PdvLaser.rav"));
    const impressao::ModeloRelatorio m =
        impressao::FCarregaModelo(pasta.path(), r.modelo, modelosLaserPadrao());
    const QString pdf = pasta.path() + S("/laser.pdf");
    const impressao::ResultadoRelatorio saida = impressao::FGeraPdfRelatorio(pdf, m, r.dados);
    EXPECT_EQ(saida.paginas, 1);
    EXPECT_TRUE(saida.avisos.isEmpty()) << saida.avisos.join(S(", ")).toStdString();
    const QString texto = textoPdf(pdf);
    for (const char *t :
         {"LOJA CENTRO", "PEDIDO 00000042", "2ª VIA", "00000007 - - ANA", "CAFE", "MAO DE OBRA", "200,00",
          "3 VEZES", "A2", "10/05/2026", "CURITIBA, 10 de Março de 2026", "123.456.789-01"})
        EXPECT_TRUE(texto.contains(S(t))) << t << "\n" << texto.toStdString();
}

// The optical installation prints the seller's and the city's names alone and the client's optical record;
// the standard one the second client.
TEST_F(ImpressaoLaserBanco, VarianteOtica)
{
    exec("INSERT INTO CLIENTE (CODCLIENTE, NOME, CGCCPF) VALUES ('00000008', 'BIA', '98765432100')");
    exec("UPDATE PEDIDOC SET CODCLIENTE2 = '00000008' WHERE CODPEDIDO = '00000042'");
    const auto cabecalho = [this] {
        return TFPDVLaser::PImprime(*cx, sessao, S("01"), S("00000042"), S("55"), S("00000007"),
                                    S("PdvLaser.rav"))
            .dados.achaVisao(S("DSPedidoC"))
            ->textos({S("VENDEDOR"), S("CIDADE"), S("NOMECLIENTE2"), S("CGCCPFCLIENTE2"), S("MEDICO")});
    };
    EXPECT_EQ(cabecalho(), QStringList{S("0001 -- BETO|00001 -- CURITIBA|BIA|98765432100|")});
    parametro("PARACAD", "DADOSOFTALMOLOGICOSCLI", "S");
    exec("INSERT INTO CLIENTEOFTALMOLOGICO (CODCLIENTE, DATACONS, PACIENTE, MEDICO) VALUES ('00000007', "
         "'2026-03-01', 'ANA', 'DR. LUZ')");
    EXPECT_EQ(cabecalho(), QStringList{S("BETO|CURITIBA|||DR. LUZ")});
}
