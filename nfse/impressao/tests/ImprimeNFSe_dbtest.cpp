// The NFS-e printout on a test database: the views of a recorded NFS-e, what is never printed, the
// refusals, the due dates by the invoice's kind, the document road, the service-list block and the PDF.
#include "nfse/impressao/ImprimeNFSe.h"
#include "nfse/impressao/tests/NFSeGravadas.h"
#include "shell/nucleo/ErroNegocio.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QProcess>

namespace {

using teste::NotaGravada;

// What the printout asked of its screen.
class SaidaTeste : public nfse::ISaidaImpressaoNFSe
{
public:
    void imprime(const impressao::ModeloRelatorio &modelo, const impressao::DadosRelatorio &dados) override
    {
        titulos << modelo.nome;
        numeros << dados.achaVisao(S("DvNota_0"))->valor(0, S("NUMERONFSE"));
        ultimo = dados;
    }
    void informa(const QString &texto) override { informacoes << texto; }
    QStringList titulos, numeros, informacoes;
    impressao::DadosRelatorio ultimo;
};

QString textoPdf(const QString &pdf)
{
    QProcess p;
    p.start(S("pdftotext"), {S("-layout"), pdf, S("-")});
    EXPECT_TRUE(p.waitForFinished(60000));
    return QString::fromUtf8(p.readAllStandardOutput());
}

class ImprimeNFSe : public teste::NFSeGravadas
{
protected:
    nfse::TDmImprimeNFSe modulo(const char *numeroNfse = "201300000000123", const char *numNf = "00000100")
    {
        nfse::TDmImprimeNFSe dm(*cx);
        dm.PastaRelatorios = pastas.filePath(S("relatorios"));
        dm.CodEmpresa = S("01");
        dm.NumeroNFSe = S(numeroNfse);
        dm.NumNFInicial = dm.NumNFFinal = S(numNf);
        dm.SerieNF = S("A");
        return dm;
    }
    QString vencimentos()
    {
        nfse::TDmImprimeNFSe dm = modulo();
        dm.PAbreNFSe();
        EXPECT_EQ(dm.sdsNFSE.linhas.size(), 1u);
        return dm.sdsNFSE.valor(0, S("VENCIMENTOS_RECEBER"));
    }
};

TEST_F(ImprimeNFSe, ViewsOfARecordedNFSe)
{
    nota();
    complemento("00000100", "JOAO DA SILVA ME", "compras@nota.com.br");
    titulo("5100000050", "000001", "2013-04-05", "75.25");
    titulo("5100000050", "000002", "2013-05-05", "75.25");
    titulo("5100000099", "000003", "2013-04-05", "9.99"); // another order's
    nfse::TDmImprimeNFSe dm = modulo();
    dm.PAbreDatasets();
    ASSERT_EQ(dm.sdsNFSE.linhas.size(), 1u);
    EXPECT_EQ(dm.sdsNFSE.textos({S("NUMERONFSE"), S("CODIGOVERIFICACAO"), S("NUMNF"), S("DT_EMISSAO"),
                                 S("TOTALNF"), S("TOTALBRUTO"), S("RETENCOES"), S("VALORISSRETIDO")}),
              QStringList{S("201300000000123|AB12CD34|00000100|05/03/2013|150,50|200,00|39,50|10,00")});
    // Each item: a blank, the quantity, a blank, its text, its amount and the separator.
    EXPECT_EQ(dm.sdsNFSE.valor(0, S("DESCRICAOSERVICO")),
              S(" 2 TROCA DE OLEO - R$120,00 /  1 ALINHAMENTO E BALANCEAMENTO - R$80,00 / "));
    EXPECT_EQ(dm.sdsNFSE.valor(0, S("VENCIMENTOS_RECEBER")),
              S("05/04/2013  -  R$75,25; 05/05/2013  -  R$75,25"));
    EXPECT_TRUE(dm.sdsNFSE.valor(0, S("VALOREXTENSO")).startsWith(S("CENTO E CINQUENTA REAIS")))
        << dm.sdsNFSE.valor(0, S("VALOREXTENSO")).toStdString();
    // The taker as the invoice names it, over the master data.
    EXPECT_EQ(
        dm.sdsCLIENTE.textos(
            {S("NUMERONFSE"), S("NOME"), S("EMAIL"), S("ENDERECONFE"), S("CGCCPF"), S("CIDADE")}),
        QStringList{S("201300000000123|JOAO DA SILVA ME|compras@nota.com.br|RUA DA NOTA||BELO HORIZONTE")});
    EXPECT_EQ(
        dm.sdsPRODUTODETALHE.textos({S("NUMERONFSE"), S("CODIGOATIVIDADE"), S("DESCRICAOATIVIDADE"),
                                     S("CODIGOLISTASERVICO"), S("DESCRICAOLISTASERVICO")}),
        (QStringList{S("201300000000123||||"),
                     S("201300000000123|4520001|MANUTENCAO DE VEICULOS|14.01|LUBRIFICACAO E LIMPEZA")}));
    // The printout's activity block leaves out the item with no code.
    EXPECT_EQ(dm.FDadosRelatorio().achaVisao(S("DvProdutoDetalhe_0"))->textos({S("CODIGOATIVIDADE")}),
              QStringList{S("4520001")});
    EXPECT_EQ(dm.sdsFILIAL.valor(0, S("RAZAOSOCIAL")), S("POSTO EXEMPLO LTDA"));
    EXPECT_EQ(dm.sdsPARANFSE.valor(0, S("PORTALFISCAL")), S("https://bhissdigital.pbh.gov.br/nfse"));
    EXPECT_EQ(dm.sdsPARANFE.valor(0, S("URLCONSKVZINFORMATICA")), S("https://consulta.exemplo"));
}

TEST_F(ImprimeNFSe, TakerWithoutComplementIsTheClientsMasterData)
{
    nota();
    nfse::TDmImprimeNFSe dm = modulo();
    dm.PAbreDatasets();
    EXPECT_EQ(dm.sdsCLIENTE.textos({S("NOME"), S("EMAIL"), S("ENDERECO"), S("CGCCPF"), S("CIDADE")}),
              QStringList{S("JOAO DA SILVA|joao@cadastro.com.br|RUA A|12345678901|BELO HORIZONTE")});
}

TEST_F(ImprimeNFSe, OnlyRecordedNFSeArePrinted)
{
    nota();
    nota({.numNf = "00000101", .numeroNfse = "201300000000124", .rps = "2", .status = "6"});
    nota({.numNf = "00000102", .numeroNfse = "201300000000125", .rps = "3", .status = "3"});
    struct Caso
    {
        const char *numero, *numNf;
        QStringList impressos;
    } casos[] = {
        {"201300000000123", "00000100", {S("201300000000123")}},
        {"201300000000124", "00000101", {}}, // cancelled
        {"201300000000125", "00000102", {}}, // refused by the city
        {"201300000000123", "00000101", {}}, // the number with another invoice
        // The filters reach the statement bound, never as its text.
        {"1' OR '1'='1", "00000100", {}},
    };
    for (const Caso &c : casos) {
        SaidaTeste saida;
        nfse::TDmImprimeNFSe dm(*cx);
        dm.PastaRelatorios = pastas.filePath(S("relatorios"));
        dm.PImprimeNFSe(S("01"), {}, S(c.numero), S(c.numNf), S("A"), saida);
        EXPECT_EQ(saida.numeros, c.impressos) << c.numero << " " << c.numNf;
        EXPECT_TRUE(saida.informacoes.isEmpty());
        if (!c.impressos.isEmpty()) {
            EXPECT_EQ(saida.titulos, QStringList{S("Nota Fiscal de Serviço Eletrônica")});
        }
    }
}

TEST_F(ImprimeNFSe, ABatchPrintsEachNFSeInItsOwnSection)
{
    nota();
    nota({.numNf = "00000101", .numeroNfse = "201300000000124", .rps = "2", .cliente = "00000008"});
    SaidaTeste saida;
    nfse::TDmImprimeNFSe dm(*cx);
    dm.PastaRelatorios = pastas.filePath(S("relatorios"));
    dm.PImprimeNFSe(S("01"), S("57"), {}, {}, {}, saida);
    ASSERT_EQ(saida.numeros.size(), 1);
    const impressao::DadosRelatorio &d = saida.ultimo;
    EXPECT_EQ(d.achaVisao(S("DvNota_1"))->valor(0, S("NUMERONFSE")), S("201300000000124"));
    EXPECT_EQ(d.achaVisao(S("DvCliente_0"))->valor(0, S("NOME")), S("JOAO DA SILVA"));
    EXPECT_EQ(d.achaVisao(S("DvCliente_1"))->valor(0, S("NOME")), S("MARIA SOUZA"));
    EXPECT_EQ(d.achaVisao(S("DvNota_2")), nullptr);
    const QString pdf = pastas.filePath(S("lote.pdf"));
    EXPECT_EQ(impressao::FGeraPdfRelatorio(pdf, dm.FModeloRelatorio(), d).paginas, 2);
}

TEST_F(ImprimeNFSe, NoBranchIsToldAndNothingPrinted)
{
    nota();
    SaidaTeste saida;
    nfse::TDmImprimeNFSe(*cx).PImprimeNFSe({}, {}, S("201300000000123"), S("00000100"), S("A"), saida);
    EXPECT_EQ(saida.informacoes, QStringList{S("Código da Filial não informado!")});
    EXPECT_TRUE(saida.numeros.isEmpty());
}

TEST_F(ImprimeNFSe, PdfRefusesWhatItCannotFind)
{
    nota();
    struct Caso
    {
        const char *empresa, *numero, *numNf, *mensagem;
    } casos[] = {
        {"", "201300000000123", "00000100", "Código da Filial não informado!"},
        {"01", " ", "00000100", "Número da NFS-e não informado!"},
        {"01", "201300000000123", "", "Número da NF não informado!"},
    };
    const QString pdf = pastas.filePath(S("recusado.pdf"));
    for (const Caso &c : casos) {
        QString erro;
        try {
            nfse::TDmImprimeNFSe(*cx).PGeraPDFNFSe(S(c.empresa), S(c.numero), S(c.numNf), S("A"), pdf);
        } catch (const shell::ErroNegocio &e) {
            erro = e.texto();
        }
        EXPECT_EQ(erro, S(c.mensagem));
        EXPECT_FALSE(QFile::exists(pdf)) << c.mensagem;
    }
}

TEST_F(ImprimeNFSe, PdfShowsTheNFSe)
{
    nota();
    titulo("5100000050", "000001", "2013-04-05", "150.50");
    const QString pdf = pastas.filePath(S("nfse.pdf"));
    nfse::TDmImprimeNFSe dm(*cx);
    dm.PastaRelatorios = pastas.filePath(S("relatorios"));
    dm.PGeraPDFNFSe(S("01"), S("201300000000123"), S("00000100"), S("A"), pdf);
    const QString texto = textoPdf(pdf).simplified();
    for (const char *esperado :
         {"NOTA FISCAL DE SERVIÇO ELETRÔNICA", "201300000000123", "AB12CD34", "JOAO DA SILVA", "12345678901",
          "2 TROCA DE OLEO - R$120,00 / 1 ALINHAMENTO E BALANCEAMENTO - R$80,00", "200,00", "150,50", "39,50",
          "10,00", "05/04/2013 - R$150,50", "CENTO E CINQUENTA REAIS", "POSTO EXEMPLO LTDA", "11222333000181",
          "Endereço: RUA A", "4520001 - MANUTENCAO DE VEICULOS", "14.01 - LUBRIFICACAO E LIMPEZA",
          "SERVICO NA LOJA", "https://bhissdigital.pbh.gov.br/nfse"})
        EXPECT_TRUE(texto.contains(S(esperado))) << esperado << "\n" << texto.toStdString();
}

TEST_F(ImprimeNFSe, AnInstallationsOwnLayoutIsUsed)
{
    nota();
    QDir().mkpath(pastas.filePath(S("relatorios")));
    QFile f(pastas.filePath(S("relatorios/NFSE_IMPRESSA.json")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(R"({"elementos": [{"tipo": "texto", "x": 0, "y": 0, "texto": "PROPRIO {DvNota.NUMERONFSE}"}]})");
    f.close();
    const QString pdf = pastas.filePath(S("proprio.pdf"));
    nfse::TDmImprimeNFSe dm(*cx);
    dm.PastaRelatorios = pastas.filePath(S("relatorios"));
    dm.PGeraPDFNFSe(S("01"), S("201300000000123"), S("00000100"), S("A"), pdf);
    EXPECT_EQ(textoPdf(pdf).simplified(), S("PROPRIO 201300000000123"));
}

TEST_F(ImprimeNFSe, DueDatesByTheInvoicesKind)
{
    nota();
    titulo("5100000050", "000001", "2013-04-05", "150.50");
    titulo("VP00000100", "000002", "2013-06-05", "150.50");
    EXPECT_EQ(vencimentos(), S("05/04/2013  -  R$150,50"));
    // An invoice of several orders bills its receivables under its own number.
    exec("INSERT INTO NFEPEDI (CODEMPRESA, NUMNF, SERIE, CODEMPRESAPEDIDO, TIPOPEDIDO, CODPEDIDO) VALUES "
         "('01', "
         "'00000100', 'A', '01', '51', '00000050')");
    EXPECT_EQ(vencimentos(), S("05/06/2013  -  R$150,50"));
    // Also an NF-e: its due dates are on the DANFE.
    exec("INSERT INTO COMPLNFE (CODEMPRESA, NUMNF, SERIE, STATUSPROC) VALUES ('01', '00000100', 'A', '100')");
    EXPECT_EQ(vencimentos(), QString());
    // Unless the invoice was cancelled.
    exec("UPDATE NFSAIDC SET CANCELADO = 'S'");
    EXPECT_EQ(vencimentos(), S("05/06/2013  -  R$150,50"));
}

TEST_F(ImprimeNFSe, TheDocumentRoadPrintsItsFixedServiceWithoutAmounts)
{
    nota({.tipoDocto = "OS", .codDocto = "123"});
    nfse::TDmImprimeNFSe dm = modulo();
    dm.PAbreDatasets();
    EXPECT_EQ(dm.sdsNFSE.valor(0, S("DESCRICAOSERVICO")),
              S(" 2 TROCA DE OLEO 1 ALINHAMENTO E BALANCEAMENTO"));
    EXPECT_EQ(dm.sdsPRODUTODETALHE.textos({S("CODIGOATIVIDADE"), S("CODIGOLISTASERVICO")}),
              QStringList{S("620310000|1.05")});
}

TEST_F(ImprimeNFSe, SaoPauloAndCampinasHideTheServiceList)
{
    nota();
    struct Caso
    {
        int prefeitura;
        const char *exibe;
        std::size_t itensLista;
    } casos[] = {{0, "S", 1}, {1, "N", 0}, {2, "S", 1}, {3, "N", 0}};
    for (const Caso &c : casos) {
        cx->executar(S("UPDATE PARANFSE SET PREFEITURA = :P"), {{S("P"), std::int64_t(c.prefeitura)}});
        nfse::TDmImprimeNFSe dm = modulo();
        dm.PAbreDatasets();
        const impressao::DadosRelatorio d = dm.FDadosRelatorio();
        EXPECT_EQ(d.parametro(S("ExibirListaServico")), S(c.exibe)) << c.prefeitura;
        EXPECT_EQ(d.achaVisao(S("DvListaServico_0"))->linhas.size(), c.itensLista) << c.prefeitura;
        EXPECT_EQ(d.parametro(S("TituloListaServico")).isEmpty(), c.itensLista == 0) << c.prefeitura;
    }
}

} // namespace

// The branch's logo stored in PARANFSE is drawn in the header; none, or bytes that are no picture,
// draw nothing and still print.
TEST_F(ImprimeNFSe, TheBranchsLogoIsDrawnWhenItIsAPicture)
{
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::darkBlue);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(logo.save(&buffer, "PNG"));
    nota();
    const std::pair<QByteArray, int> casos[] = {{png, 1}, {QByteArray(), 0}, {QByteArray("nao e imagem"), 0}};
    for (const auto &[bytes, imagens] : casos) {
        SCOPED_TRACE(imagens ? "png" : bytes.isEmpty() ? "vazio" : "lixo");
        cx->executar(S("UPDATE PARANFSE SET LOGOTIPO = :L WHERE CODEMPRESA = '01'"),
                     {{S("L"), bytes.isEmpty() ? db::Valor() : db::Valor(bytes)}});
        const QString pdf = pastas.filePath(S("logo.pdf"));
        QFile::remove(pdf);
        nfse::TDmImprimeNFSe dm(*cx);
        dm.PastaRelatorios = pastas.filePath(S("relatorios"));
        dm.PGeraPDFNFSe(S("01"), S("201300000000123"), S("00000100"), S("A"), pdf);
        EXPECT_TRUE(textoPdf(pdf).contains(S("201300000000123")));
        QProcess p;
        p.start(S("pdfimages"), {S("-list"), pdf});
        ASSERT_TRUE(p.waitForFinished(60000));
        // Two heading lines, then one line per picture.
        const QStringList linhas =
            QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        EXPECT_EQ(linhas.size() - 2, imagens) << linhas.join(QLatin1Char('\n')).toStdString();
    }
}
