// The NFS-e signer program's web-service verbs, run as the system runs them against the loopback server:
// the city from the ini's tipoNota, the address on the command line, the documents as SOAP text.
#include "ServidorSoap.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <utility>

namespace {

bool grava(const QString &caminho, const QByteArray &bytes)
{
    QFile f(caminho);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

QByteArray lido(const QString &caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray dado(const char *nome)
{
    return lido(QStringLiteral(TRANSPORTE_DADOS_ASSINADOR "/") + QLatin1String(nome));
}

struct Execucao
{
    int codigo = -1;
    QString saida;
};

const QByteArray kLoteRio =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><EnviarLoteRpsEnvio "
    "xmlns=\"http://www.abrasf.org.br/ABRASF/arquivos/nfse.xsd\"><LoteRps "
    "Id=\"lote31\"><NumeroLote>31</NumeroLote>"
    "<Cnpj>12345678000195</Cnpj><InscricaoMunicipal>01234567</InscricaoMunicipal><QuantidadeRps>1</"
    "QuantidadeRps>"
    "<ListaRps><Rps><InfRps "
    "Id=\"rps31A1\"><IdentificacaoRps><Numero>31</Numero><Serie>A</Serie><Tipo>1</Tipo>"
    "</IdentificacaoRps><DataEmissao>2012-12-10T10:00:00</DataEmissao><Status>1</Status></InfRps></Rps>"
    "</ListaRps></LoteRps></EnviarLoteRpsEnvio>";
const QByteArray kCancelamentoRio =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><CancelarNfseEnvio "
    "xmlns=\"http://www.abrasf.org.br/ABRASF/arquivos/nfse.xsd\"><Pedido><InfPedidoCancelamento "
    "Id=\"pedidocancelamento_77\"><IdentificacaoNfse><Numero>77</Numero><Cnpj>12345678000195</Cnpj>"
    "<InscricaoMunicipal>01234567</InscricaoMunicipal><CodigoMunicipio>3304557</CodigoMunicipio>"
    "</IdentificacaoNfse><CodigoCancelamento>2</CodigoCancelamento></InfPedidoCancelamento></Pedido>"
    "</CancelarNfseEnvio>";
const QByteArray kLoteCampinas =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><ns1:ReqEnvioLoteRPS "
    "xmlns:ns1=\"http://localhost:8080/WsNFe2/lote\">"
    "<Cabecalho><CodCidade>6291</CodCidade><QtdRPS>1</QtdRPS></Cabecalho><Lote Id=\"lote:57\"><RPS "
    "Id=\"rps:57A1\"><InscricaoMunicipalPrestador>1234567</InscricaoMunicipalPrestador><TipoRPS>RPS</TipoRPS>"
    "<SerieRPS>NF</SerieRPS><NumeroRPS>57</NumeroRPS><DataEmissaoRPS>2012-12-10T10:00:00</DataEmissaoRPS>"
    "<SituacaoRPS>N</SituacaoRPS><CPFCNPJTomador>98765432000198</CPFCNPJTomador><CodigoAtividade>412040000"
    "</CodigoAtividade><TipoRecolhimento>A</TipoRecolhimento><Tributacao>T</"
    "Tributacao><Itens><Item><ValorTotal>"
    "100.00</ValorTotal></Item></Itens></RPS></Lote></ns1:ReqEnvioLoteRPS>";
const QByteArray kCancelamentoCampinas =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><ns1:ReqCancelamentoNFSe "
    "xmlns:ns1=\"http://localhost:8080/WsNFe2/lote\"><Cabecalho><CodCidade>6291</CodCidade><transacao>true"
    "</transacao></Cabecalho><Lote Id=\"lote:58\"><Nota Id=\"nota:311\"><InscricaoMunicipalPrestador>1234567"
    "</InscricaoMunicipalPrestador><NumeroNota>311</NumeroNota><MotivoCancelamento>Erro de digitacao"
    "</MotivoCancelamento></Nota></Lote></ns1:ReqCancelamentoNFSe>";
const QByteArray kConsultaLoteBH =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><ConsultarLoteRpsEnvio "
    "xmlns=\"http://www.abrasf.org.br/nfse.xsd\">"
    "<Prestador><Cnpj>12345678000195</Cnpj><InscricaoMunicipal>01234560012</InscricaoMunicipal></Prestador>"
    "<Protocolo>PROTO-15</Protocolo></ConsultarLoteRpsEnvio>";

class VerbosAssinadorNFSe : public ::testing::Test
{
protected:
    void ini(const QByteArray &cidade)
    {
        const QFileInfo p12(servidor.certificadoCliente());
        ASSERT_TRUE(grava(pasta.filePath(QStringLiteral("KVZ_NFSe.ini")),
                          "[NFSe]\nnomeCertificado=" + p12.fileName().toUtf8() +
                              "\nproxyURL=\nproxyUsuario=\n"
                              "proxySenha=\ntipoNota=" +
                              cidade + "\ntipoAmb=HOM\npastaCertificados=" + p12.absolutePath().toUtf8() +
                              "\narquivoCA=" + servidor.caBundle().toUtf8() + "\n"));
    }
    QString arquivo(const char *nome) const { return pasta.filePath(QLatin1String(nome)); }

    // The system's command line: verb, the city's address, header, request and answer files.
    Execucao roda(const QString &verbo, const QString &url, const QByteArray &pedido,
                  const QByteArray &cabecalho = {})
    {
        EXPECT_TRUE(grava(arquivo("cabecalho_envio.xml"), cabecalho));
        EXPECT_TRUE(grava(arquivo("temp_envio.xml"), pedido));
        QFile::remove(arquivo("temp_retorno.xml"));
        QProcess p;
        p.start(QStringLiteral(TRANSPORTE_ASSINADOR_NFSE),
                {verbo, url, arquivo("cabecalho_envio.xml"), arquivo("temp_envio.xml"),
                 arquivo("temp_retorno.xml")});
        p.write(teste::ServidorSoap::senhaCertificado() + "\n\n");
        p.closeWriteChannel();
        EXPECT_TRUE(p.waitForFinished(60000));
        return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput())};
    }

    teste::ServidorSoap &servidor = teste::ServidorSoap::compartilhado();
    QTemporaryDir pasta;
};

TEST_F(VerbosAssinadorNFSe, EnvioECancelamentoDeCadaCidade)
{
    const QByteArray cabecalhoBH =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><cabecalho "
        "xmlns=\"http://www.abrasf.org.br/nfse.xsd\" versao=\"1.00\"><versaoDados>1.00"
        "</versaoDados></cabecalho>";
    struct Caso
    {
        const char *cidade, *verbo;
        QByteArray pedido;
        const char *servico; // the server's name of the operation reached
        QByteArray resposta; // the city's answer document
        bool assinado, validado;
    };
    const Caso casos[] = {
        {"BH", "enviocompleto", dado("LoteRpsBH.xml"), "BH.RecepcionarLoteRps",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<EnviarLoteRpsResposta "
         "xmlns=\"http://www.abrasf.org.br/"
         "nfse.xsd\"><NumeroLote>15</NumeroLote><Protocolo>PROTO-15 &amp; "
         "1</Protocolo></EnviarLoteRpsResposta>",
         true, true},
        {"BH", "cancelamentocompleto", dado("CancelarNfseBH.xml"), "BH.CancelarNfse",
         "<CancelarNfseResposta xmlns=\"http://www.abrasf.org.br/nfse.xsd\"><Cancelamento><Confirmacao>"
         "<DataHoraCancelamento>2012-12-11T09:00:00</DataHoraCancelamento></Confirmacao></Cancelamento>"
         "</CancelarNfseResposta>",
         true, true},
        {"BH", "consultalote", kConsultaLoteBH, "BH.ConsultarLoteRps",
         "<ConsultarLoteRpsResposta xmlns=\"http://www.abrasf.org.br/nfse.xsd\"><ListaMensagemRetorno>"
         "<MensagemRetorno><Codigo>E4</Codigo><Mensagem>Lote não processado</Mensagem></MensagemRetorno>"
         "</ListaMensagemRetorno></ConsultarLoteRpsResposta>",
         false, true},
        {"RJ", "enviocompleto", kLoteRio, "RJ.RecepcionarLoteRps",
         "<EnviarLoteRpsResposta xmlns=\"http://www.abrasf.org.br/ABRASF/arquivos/nfse.xsd\"><NumeroLote>31"
         "</NumeroLote><Protocolo>RJ-31</Protocolo></EnviarLoteRpsResposta>",
         true, false},
        {"RJ", "cancelamentocompleto", kCancelamentoRio, "RJ.CancelarNfse",
         "<CancelarNfseResposta xmlns=\"http://www.abrasf.org.br/ABRASF/arquivos/nfse.xsd\"><Cancelamento/>"
         "</CancelarNfseResposta>",
         true, false},
        {"SP", "enviocompleto", dado("PedidoEnvioRPS-SP.xml"), "SP.EnvioRPS",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><RetornoEnvioRPS "
         "xmlns=\"http://www.prefeitura.sp.gov.br/nfe\">"
         "<Cabecalho Versao=\"1\" xmlns=\"\"><Sucesso>true</Sucesso></Cabecalho><ChaveNFeRPS "
         "xmlns=\"\"><ChaveNFe>"
         "<NumeroNFe>187</NumeroNFe><CodigoVerificacao>ABCD1234</CodigoVerificacao></ChaveNFe></ChaveNFeRPS>"
         "</RetornoEnvioRPS>",
         true, true},
        {"SP", "cancelamentocompleto", dado("PedidoCancelamentoNFe-SP.xml"), "SP.CancelamentoNFe",
         "<RetornoCancelamentoNFe xmlns=\"http://www.prefeitura.sp.gov.br/nfe\"><Cabecalho Versao=\"1\" "
         "xmlns=\"\"><Sucesso>false</Sucesso></Cabecalho><Erro "
         "xmlns=\"\"><Codigo>1057</Codigo><Descricao>Nota já "
         "cancelada</Descricao></Erro></RetornoCancelamentoNFe>",
         true, true},
        {"Campinas", "enviocompleto", kLoteCampinas, "Campinas.enviar",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><ns1:RetornoEnvioLoteRPS "
         "xmlns:ns1=\"http://localhost:8080/"
         "WsNFe2/lote\"><Cabecalho><Sucesso>true</Sucesso></Cabecalho></ns1:RetornoEnvioLoteRPS>",
         true, false},
        {"Campinas", "cancelamentocompleto", kCancelamentoCampinas, "Campinas.cancelar",
         "<ns1:RetCancelamentoNFSe xmlns:ns1=\"http://localhost:8080/WsNFe2/lote\"><Cabecalho><Sucesso>true"
         "</Sucesso></Cabecalho></ns1:RetCancelamentoNFSe>",
         true, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.cidade) + " " + c.verbo);
        ini(c.cidade);
        servidor.cenario({{QLatin1String(c.servico),
                           QJsonArray{teste::ServidorSoap::resposta(QString::fromUtf8(c.resposta))}}});
        const QString endereco = servidor.url(QStringLiteral("nfse/") + QLatin1String(c.cidade));
        const Execucao e = roda(QLatin1String(c.verbo), endereco, c.pedido, cabecalhoBH);

        EXPECT_EQ(e.codigo, 0) << e.saida.toStdString();
        EXPECT_EQ(lido(arquivo("temp_retorno.xml")), c.resposta);
        const QList<QJsonObject> chamadas = servidor.chamadas();
        ASSERT_EQ(chamadas.size(), 1);
        const QJsonObject chamada = chamadas[0];
        EXPECT_EQ(chamada["servico"].toString(), QLatin1String(c.servico));
        EXPECT_TRUE(chamada["envelope"].toBool()) << chamada["erro"].toString().toStdString();
        if (c.validado) {
            EXPECT_TRUE(chamada["esquema"].toBool()) << chamada["erro"].toString().toStdString();
        }
        if (c.assinado) {
            EXPECT_TRUE(chamada["assinatura"].toBool()) << chamada["erro"].toString().toStdString();
            // What went is what the signer left beside the request, as the transmitters read it back.
            const bool lote = QLatin1String(c.verbo) == QLatin1String("enviocompleto");
            const QByteArray copia =
                lido(arquivo(lote ? "temp_envio.assinado-rps.assinado-lote.xml" : "temp_envio.assinado.xml"));
            EXPECT_EQ(chamada["documento"].toString().toUtf8(), copia.trimmed());
            if (lote) {
                EXPECT_FALSE(lido(arquivo("temp_envio.assinado-rps.xml")).isEmpty());
            }
        } else {
            EXPECT_EQ(chamada["documento"].toString().toUtf8(), c.pedido);
        }
        if (QLatin1String(c.cidade) == QLatin1String("BH")) {
            EXPECT_EQ(chamada["cabecalho"].toString().toUtf8(), cabecalhoBH);
        }
    }
}

// The generator's road for a small BH batch: signed by the "assina" verb (RPS, then the batch), then sent
// as it stands by "enviarps", which reaches GerarNfse; the A3 road sends the same batch unsigned with
// "enviocompleto" and reaches the same operation.
TEST_F(VerbosAssinadorNFSe, LotePequenoDeBHAssinadoAntesOuNoEnvio)
{
    ini("BH");
    const QByteArray gerar =
        QByteArray(dado("LoteRpsBH.xml")).replace("EnviarLoteRpsEnvio", "GerarNfseEnvio");
    const QString resposta = QStringLiteral("<GerarNfseResposta xmlns=\"http://www.abrasf.org.br/nfse.xsd\">"
                                            "<NumeroLote>15</NumeroLote></GerarNfseResposta>");
    const QString bh = servidor.url(QStringLiteral("nfse/BH"));

    const QString assinado = arquivo("lote_assinado.xml");
    ASSERT_TRUE(grava(assinado, gerar));
    for (const char *tag : {"InfRps", "LoteRps"}) {
        QProcess p;
        p.start(QStringLiteral(TRANSPORTE_ASSINADOR_NFSE),
                {QStringLiteral("assina"), QLatin1String(tag), assinado, assinado,
                 QFileInfo(servidor.certificadoCliente()).fileName()});
        p.write(teste::ServidorSoap::senhaCertificado() + "\n\n");
        p.closeWriteChannel();
        ASSERT_TRUE(p.waitForFinished(60000));
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardOutput().toStdString();
    }
    for (const auto &[verbo, pedido] : {std::pair{QStringLiteral("enviarps"), lido(assinado)},
                                        std::pair{QStringLiteral("enviocompleto"), gerar}}) {
        SCOPED_TRACE(verbo.toStdString());
        servidor.cenario({{"BH.GerarNfse", QJsonArray{teste::ServidorSoap::resposta(resposta)}}});
        const Execucao e = roda(verbo, bh, pedido);
        EXPECT_EQ(e.codigo, 0) << e.saida.toStdString();
        EXPECT_EQ(lido(arquivo("temp_retorno.xml")), resposta.toUtf8());
        ASSERT_EQ(servidor.chamadas().size(), 1);
        const QJsonObject chamada = servidor.chamadas()[0];
        EXPECT_EQ(chamada["servico"].toString(), QStringLiteral("BH.GerarNfse"));
        EXPECT_TRUE(chamada["esquema"].toBool()) << chamada["erro"].toString().toStdString();
        EXPECT_TRUE(chamada["assinatura"].toBool()) << chamada["erro"].toString().toStdString();
        // The header file was empty: the row's own header went.
        EXPECT_TRUE(
            chamada["cabecalho"].toString().contains(QStringLiteral("<versaoDados>1.00</versaoDados>")));
    }
    EXPECT_EQ(servidor.chamadas().size(), 1);
}

TEST_F(VerbosAssinadorNFSe, RespostaEmOutraCodificacaoEDeclaracaoAjustada)
{
    ini("Campinas");
    const QString resposta =
        QStringLiteral("<?xml version='1.0' encoding='ISO-8859-1'?><ns1:RetornoConsultaLote "
                       "xmlns:ns1=\"http://localhost:8080/WsNFe2/lote\"><Descricao>Não "
                       "há notas</Descricao></ns1:RetornoConsultaLote>");
    servidor.cenario({{"Campinas.consultarLote", QJsonArray{teste::ServidorSoap::resposta(resposta)}}});
    const Execucao e = roda(QStringLiteral("consultasituacao"), servidor.url(QStringLiteral("nfse/Campinas")),
                            "<ns1:ReqConsultaLote xmlns:ns1=\"http://localhost:8080/WsNFe2/lote\"><Cabecalho>"
                            "<NumeroLote>57</NumeroLote></Cabecalho></ns1:ReqConsultaLote>");
    EXPECT_EQ(e.codigo, 0) << e.saida.toStdString();
    // The text came as UTF-8 inside the envelope: so it is written, and so the declaration says.
    EXPECT_EQ(lido(arquivo("temp_retorno.xml")),
              QString(resposta).replace(QStringLiteral("ISO-8859-1"), QStringLiteral("UTF-8")).toUtf8());
}

TEST_F(VerbosAssinadorNFSe, FalhasComOMarcadorENenhumaResposta)
{
    constexpr int kSaidaComunicacao = 3; // the program's code of a failed exchange (signer/Programas.h)
    struct Caso
    {
        const char *nome, *cidade, *verbo;
        QJsonObject resposta; // of BH.RecepcionarLoteRps
        QString endereco;
        const char *texto;
        int chamadas;
    };
    const QString bh = servidor.url(QStringLiteral("nfse/BH"));
    const Caso casos[] = {
        {"falha SOAP", "BH", "enviocompleto", QJsonObject{{"falha", "Lote com erro de estrutura"}}, bh,
         "O WebService recusou a mensagem: Lote com erro de estrutura", 1},
        {"conexão encerrada", "BH", "enviocompleto", QJsonObject{{"fechar", true}}, bh,
         "sem resposta do WebService", 1},
        {"http",
         "BH",
         "enviocompleto",
         {},
         QString(bh).replace(QStringLiteral("https:"), QStringLiteral("http:")),
         "só é feita por https://",
         0},
        {"sem servidor",
         "BH",
         "enviocompleto",
         {},
         QStringLiteral("https:///ws/nfse/BH"),
         "não tem o nome do servidor",
         0},
        {"cidade desconhecida", "Contagem", "enviocompleto", {}, bh, "não tem webservice neste assinador", 0},
        {"verbo de outro documento",
         "BH",
         "cancela",
         {},
         bh,
         "não se aplica ao documento EnviarLoteRpsEnvio",
         0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        ini(c.cidade);
        servidor.cenario({{"BH.RecepcionarLoteRps", QJsonArray{c.resposta}}});
        const Execucao e = roda(QLatin1String(c.verbo), c.endereco, dado("LoteRpsBH.xml"));
        // What failed on the way to the city ends with the code the system runs again on; a request
        // refused before it left (address, city, verb) with the plain failure.
        EXPECT_EQ(e.codigo, c.chamadas > 0 ? kSaidaComunicacao : 1);
        EXPECT_TRUE(e.saida.startsWith(QStringLiteral("Erro Simplificado:"))) << e.saida.toStdString();
        EXPECT_TRUE(e.saida.contains(QString::fromUtf8(c.texto))) << e.saida.toStdString();
        EXPECT_FALSE(QFile::exists(arquivo("temp_retorno.xml")));
        EXPECT_EQ(servidor.chamadas(QStringLiteral("BH.RecepcionarLoteRps")), c.chamadas);
    }
}

} // namespace
