// The city's answers read through the bindings: fixtures valid against the published answer
// schema, values read back exactly as held, and what is stored never gaining the elements a read
// appended.

#include "nfse/ligacao/RetCancelamentoNFSE.h"
#include "nfse/ligacao/RetLoteNFSE.h"
#include "nfse/ligacao/RetProcessamentoNFSE.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "tests/support/Valores.h"

#include <gtest/gtest.h>

#include <functional>

using namespace nfse;

namespace {

QString dados(const char *arquivo)
{
    return QStringLiteral(NFSE_DADOS_TESTE) + QLatin1Char('/') + QLatin1String(arquivo);
}

QString texto(const char *arquivo)
{
    QFile f(dados(arquivo));
    if (!f.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "fixture missing: " << arquivo;
    return QString::fromUtf8(f.readAll());
}

// The failure's text, or "" when the call went through.
QString falha(const std::function<void()> &chamada)
{
    try {
        chamada();
    } catch (const nfe::ErroXml &e) {
        return e.mensagem();
    }
    return {};
}

const QString kSemInterface = QStringLiteral("Interface not supported");

TEST(RespostasNfse, FixturesValidasNoEsquemaDeBH)
{
    const QString esquema = QStringLiteral(NFSE_ESQUEMAS_BH "/nfse.xsd");
    ASSERT_TRUE(QFile::exists(esquema)) << esquema.toStdString();
    for (const QString &arquivo :
         QDir(QStringLiteral(NFSE_DADOS_TESTE)).entryList({QStringLiteral("*.xml")})) {
        QProcess xmllint;
        xmllint.start(QStringLiteral("xmllint"),
                      {QStringLiteral("--noout"), QStringLiteral("--nonet"), QStringLiteral("--schema"),
                       esquema, QStringLiteral(NFSE_DADOS_TESTE "/") + arquivo});
        ASSERT_TRUE(xmllint.waitForFinished(60000)) << arquivo.toStdString();
        EXPECT_EQ(xmllint.exitCode(), 0)
            << arquivo.toStdString() << ": " << xmllint.readAllStandardError().toStdString();
    }
}

TEST(RespostasNfse, TextoVazioCarregaRaizVazia)
{
    for (const QString &vazio : {QString(), QStringLiteral("  \r\n")}) {
        auto gerar = LoadGerarNfseResposta(vazio);
        EXPECT_EQ(gerar->ChildCount(), 0);
        EXPECT_EQ(gerar->NamespaceURI(), QLatin1String(kNamespaceAbrasf));
        EXPECT_EQ(gerar->ListaMensagemRetorno()->Count(), 0);
        EXPECT_EQ(gerar->ListaMensagemRetornoLote()->Count(), 0);
        EXPECT_EQ(gerar->ListaNfse()->Count(), 0);
        EXPECT_EQ(gerar->Protocolo(), QString());
        EXPECT_EQ(FXmlOriginalDoNo(gerar->ListaNfse()), QString()); // nothing came, nothing to store

        EXPECT_EQ(LoadConsultarLoteRpsResposta(vazio)->ListaNfse()->Count(), 0);
        EXPECT_EQ(LoadEnviarLoteRpsResposta(vazio)->Protocolo(), QString());
        auto situacao = LoadConsultarSituacaoLoteRpsResposta(vazio);
        EXPECT_EQ(situacao->ListaMensagemRetorno()->Count(), 0);
        EXPECT_EQ(falha([&] { situacao->Situacao(); }),
                  QStringLiteral("Could not convert variant of type (Null) into type (Integer)"));
    }
}

TEST(RespostasNfse, NfseGeradaLidaComoEsta)
{
    auto resposta = LoadGerarNfseResposta(texto("gerar-nfse.xml"));
    ASSERT_EQ(resposta->ListaMensagemRetorno()->Count(), 0);
    ASSERT_EQ(resposta->ListaNfse()->Count(), 1);
    TXMLTRetTcInfNfse *inf = resposta->ListaNfse()->Items(0)->Nfse()->InfNfse();
    TXMLTRetTcValores *valores = inf->Servico()->Valores();

    const struct
    {
        const char *oQue;
        std::function<QString()> le;
        QString esperado;
    } casos[] = {
        {"NumeroLote keeps its zeros", [&] { return QString::fromUtf8(resposta->NumeroLote()); },
         QStringLiteral("000000000000042")},
        {"Protocolo", [&] { return resposta->Protocolo(); }, QStringLiteral("0042ABC")},
        {"Numero keeps its zeros", [&] { return QString::fromUtf8(inf->Numero()); },
         QStringLiteral("000000000012345")},
        {"RPS beyond 32 bits", [&] { return QString::fromUtf8(inf->IdentificacaoRps()->Numero()); },
         QStringLiteral("98765432109")},
        {"Serie", [&] { return inf->IdentificacaoRps()->Serie(); }, QStringLiteral("A")},
        {"Tipo", [&] { return QString::number(inf->IdentificacaoRps()->Tipo()); }, QStringLiteral("1")},
        {"CodigoVerificacao", [&] { return inf->CodigoVerificacao(); }, QStringLiteral("a1b2-c3d4")},
        {"DataEmissao", [&] { return inf->DataEmissao(); }, QStringLiteral("2027-01-01T10:00:05")},
        {"DataEmissaoRps", [&] { return inf->DataEmissaoRps(); }, QStringLiteral("2027-01-01")},
        {"OutrasInformacoes", [&] { return inf->OutrasInformacoes(); },
         QStringLiteral("Emitida em homologação")},
        {"Discriminacao", [&] { return inf->Servico()->Discriminacao(); },
         QStringLiteral("Troca de óleo e lubrificação")},
        {"ValorServicos", [&] { return valores->ValorServicos(); }, QStringLiteral("1000.00")},
        {"IssRetido", [&] { return QString::number(valores->IssRetido()); }, QStringLiteral("2")},
        {"ValorLiquidoNfse", [&] { return valores->ValorLiquidoNfse(); }, QStringLiteral("1000.00")},
        {"absent ValorPis", [&] { return valores->ValorPis(); }, QString()},
        {"absent ValorCofins", [&] { return valores->ValorCofins(); }, QString()},
        {"absent ValorIr", [&] { return valores->ValorIr(); }, QString()},
        {"absent ValorCsll", [&] { return valores->ValorCsll(); }, QString()},
        {"provider's zeros",
         [&] { return inf->PrestadorServico()->IdentificacaoPrestador()->InscricaoMunicipal(); },
         QStringLiteral("0012345")},
        {"provider's CEP", [&] { return QString::number(inf->PrestadorServico()->Endereco()->Cep()); },
         QStringLiteral("30180001")},
        {"taker's CPF", [&] { return inf->TomadorServico()->IdentificacaoTomador()->CpfCnpj()->Cpf(); },
         QStringLiteral("12345678909")},
        {"Id", [&] { return inf->Id(); }, QStringLiteral("nfse1")},
    };
    for (const auto &c : casos)
        EXPECT_EQ(c.le(), c.esperado) << c.oQue;

    // A local name never holds the prefix the signature list looks for.
    EXPECT_EQ(resposta->ListaNfse()->Items(0)->Nfse()->Signature()->Count(), 0);
    EXPECT_FALSE(falha([&] { resposta->ListaNfse()->Items(1); }).isEmpty());
}

TEST(RespostasNfse, XmlGuardadoEhODaResposta)
{
    const QString original = texto("gerar-nfse.xml");
    auto resposta = LoadGerarNfseResposta(original);
    TXMLTRetTcCompNfse *comp = resposta->ListaNfse()->Items(0);
    TXMLTRetTcValores *valores = comp->Nfse()->InfNfse()->Servico()->Valores();
    valores->ValorPis();
    valores->ValorIr();

    // In memory the reads left their empty elements at the end of Valores ...
    const QString atual = FXmlDoNo(comp);
    EXPECT_TRUE(atual.contains(QStringLiteral("<ValorPis></ValorPis><ValorIr></ValorIr></Valores>")))
        << atual.toStdString();
    // ... what is stored is the answer's own element: layout, accents and signature untouched.
    const qsizetype inicio = original.indexOf(QStringLiteral("<CompNfse>"));
    const QString fim = QStringLiteral("</CompNfse>");
    QString esperado = original.mid(inicio, original.indexOf(fim) + fim.size() - inicio);
    esperado.replace(QStringLiteral("<CompNfse>"),
                     QStringLiteral("<CompNfse xmlns=\"http://www.abrasf.org.br/nfse.xsd\">"));
    EXPECT_EQ(FXmlOriginalDoNo(comp), esperado);
    EXPECT_FALSE(FXmlOriginalDoNo(resposta->ListaNfse()).contains(QStringLiteral("ValorPis")));
    EXPECT_EQ(QString::fromUtf8(resposta->XMLOriginal()), original);
}

TEST(RespostasNfse, RecusaSoComMensagens)
{
    auto resposta = LoadGerarNfseResposta(texto("gerar-nfse-erros.xml"));
    ASSERT_EQ(resposta->ListaMensagemRetorno()->Count(), 1);
    TXMLTRetTcMensagemRetorno *m = resposta->ListaMensagemRetorno()->Items(0);
    EXPECT_EQ(m->Codigo(), QStringLiteral("E160"));
    EXPECT_EQ(m->Mensagem(), QStringLiteral("CNPJ do prestador não autorizado"));
    EXPECT_EQ(m->Correcao(), QStringLiteral("Confira o cadastro"));
    EXPECT_EQ(resposta->ListaMensagemRetornoLote()->Count(), 0);
    EXPECT_EQ(resposta->ListaNfse()->Count(), 0);
    EXPECT_TRUE(FXmlDoNo(resposta.get())
                    .endsWith(QStringLiteral("<ListaMensagemRetornoLote/><ListaNfse/></GerarNfseResposta>")));
    EXPECT_FALSE(QString::fromUtf8(resposta->XMLOriginal()).contains(QStringLiteral("ListaNfse")));
}

TEST(RespostasNfse, MensagemDoLoteTrazORps)
{
    auto resposta = LoadConsultarLoteRpsResposta(texto("consultar-lote-erros-rps.xml"));
    EXPECT_EQ(resposta->ListaMensagemRetorno()->Count(), 0);
    ASSERT_EQ(resposta->ListaMensagemRetornoLote()->Count(), 1);
    TXMLTRetTcMensagemRetornoLote *m = resposta->ListaMensagemRetornoLote()->Items(0);
    EXPECT_EQ(m->IdentificacaoRps()->Numero(), QByteArray("7"));
    EXPECT_EQ(m->Codigo(), QStringLiteral("E10"));
    EXPECT_EQ(m->Mensagem(), QStringLiteral("RPS já informado"));
}

TEST(RespostasNfse, RaizDeOutroNomeOuEspacoRecusada)
{
    const struct
    {
        const char *oQue;
        QString texto;
        QString esperado;
    } casos[] = {
        {"another namespace", QStringLiteral("<GerarNfseResposta xmlns=\"http://outra\"/>"), kSemInterface},
        {"no namespace", QStringLiteral("<GerarNfseResposta><Protocolo>1</Protocolo></GerarNfseResposta>"),
         kSemInterface},
        {"another answer",
         QStringLiteral("<EnviarLoteRpsResposta xmlns=\"http://www.abrasf.org.br/nfse.xsd\"/>"),
         kSemInterface},
    };
    for (const auto &c : casos)
        EXPECT_EQ(falha([&] { LoadGerarNfseResposta(c.texto); }), c.esperado) << c.oQue;
    const QString quebrado = falha([] { LoadGerarNfseResposta(QStringLiteral("<GerarNfseResposta>")); });
    EXPECT_FALSE(quebrado.isEmpty());
    EXPECT_NE(quebrado, kSemInterface);
}

TEST(RespostasNfse, DeclaracaoDeOutraCodificacaoNaoEstragaOTexto)
{
    // The stored text is characters already; the declaration it once carried must not re-decode it.
    auto resposta = LoadEnviarLoteRpsResposta(QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><EnviarLoteRpsResposta "
        "xmlns=\"http://www.abrasf.org.br/nfse.xsd\"><ListaMensagemRetorno><MensagemRetorno><Codigo>E4</"
        "Codigo><Mensagem>Situação inválida</Mensagem></MensagemRetorno></ListaMensagemRetorno></"
        "EnviarLoteRpsResposta>"));
    ASSERT_EQ(resposta->ListaMensagemRetorno()->Count(), 1);
    EXPECT_EQ(resposta->ListaMensagemRetorno()->Items(0)->Mensagem(), QStringLiteral("Situação inválida"));
}

TEST(RespostasNfse, EnvioDoLote)
{
    auto protocolo = LoadEnviarLoteRpsResposta(texto("enviar-lote-protocolo.xml"));
    EXPECT_EQ(protocolo->ListaMensagemRetorno()->Count(), 0);
    EXPECT_EQ(protocolo->Protocolo(), QStringLiteral("0001PROT"));
    EXPECT_TRUE(FXmlDoNo(protocolo.get())
                    .endsWith(QStringLiteral("<ListaMensagemRetorno/></EnviarLoteRpsResposta>")));

    auto erros = LoadEnviarLoteRpsResposta(texto("enviar-lote-erros.xml"));
    ASSERT_EQ(erros->ListaMensagemRetorno()->Count(), 2);
    EXPECT_EQ(erros->ListaMensagemRetorno()->Items(0)->Codigo(), QStringLiteral("E1"));
    EXPECT_EQ(erros->ListaMensagemRetorno()->Items(1)->Mensagem(), QStringLiteral("Segunda"));
}

TEST(RespostasNfse, SituacaoDoLoteComoInteiro)
{
    const QString modelo = QStringLiteral("<ConsultarSituacaoLoteRpsResposta "
                                          "xmlns=\"http://www.abrasf.org.br/nfse.xsd\">%1"
                                          "</ConsultarSituacaoLoteRpsResposta>");
    const QString naoConverte = QStringLiteral("Could not convert variant of type (%1) into type (Integer)");
    const struct
    {
        const char *oQue;
        QString conteudo;
        int situacao;
        QString erro;
    } casos[] = {
        {"four", QStringLiteral("<Situacao>4</Situacao>"), 4, {}},
        {"out of the schema's range, passed on", QStringLiteral("<Situacao>9</Situacao>"), 9, {}},
        {"letters", QStringLiteral("<Situacao>quatro</Situacao>"), 0,
         naoConverte.arg(QLatin1String("String"))},
        {"beyond 32 bits", QStringLiteral("<Situacao>4294967296</Situacao>"), 0,
         naoConverte.arg(QLatin1String("String"))},
        {"empty", QStringLiteral("<Situacao/>"), 0, naoConverte.arg(QLatin1String("Null"))},
        {"absent", QStringLiteral("<NumeroLote>1</NumeroLote>"), 0, naoConverte.arg(QLatin1String("Null"))},
    };
    for (const auto &c : casos) {
        auto resposta = LoadConsultarSituacaoLoteRpsResposta(modelo.arg(c.conteudo));
        int lido = 0;
        EXPECT_EQ(falha([&] { lido = resposta->Situacao(); }), c.erro) << c.oQue;
        EXPECT_EQ(lido, c.situacao) << c.oQue;
    }
    EXPECT_EQ(LoadConsultarSituacaoLoteRpsResposta(texto("situacao-lote-4.xml"))->Situacao(), 4);
}

TEST(RespostasNfse, EscritasELista)
{
    auto resposta = LoadConsultarSituacaoLoteRpsResposta(QString());
    resposta->Set_Situacao(3);
    resposta->Set_NumeroLote("0007");
    EXPECT_EQ(resposta->Situacao(), 3);
    EXPECT_EQ(resposta->NumeroLote(), QByteArray("0007"));
    auto *lista = resposta->ListaMensagemRetorno();
    lista->Add()->Set_Codigo(QStringLiteral("B"));
    lista->Insert(0)->Set_Codigo(QStringLiteral("A"));
    ASSERT_EQ(lista->Count(), 2);
    EXPECT_EQ(lista->Items(0)->Codigo(), QStringLiteral("A"));
    EXPECT_EQ(lista->Items(1)->Codigo(), QStringLiteral("B"));
}

TEST(RespostasNfse, CancelamentoDoArquivo)
{
    auto resposta = LoadCancelarNfseResposta(dados("cancelar-duas.xml"));
    EXPECT_EQ(resposta->ListaMensagemRetorno()->Count(), 0);
    ASSERT_EQ(resposta->RetCancelamento()->Count(), 2);
    TXMLTRetTcInfPedidoCancelamento *inf =
        resposta->RetCancelamento()->Items(1)->Confirmacao()->Pedido()->InfPedidoCancelamento();
    EXPECT_EQ(inf->IdentificacaoNfse()->Numero(), QByteArray("102"));
    EXPECT_EQ(inf->IdentificacaoNfse()->CodigoMunicipio(), 3106200);
    EXPECT_EQ(inf->CodigoCancelamento(), QStringLiteral("2"));

    const QString atual = FXmlDoNo(resposta.get());
    EXPECT_TRUE(atual.contains(QStringLiteral("Id=\"c101\"")) &&
                atual.contains(QStringLiteral("Id=\"c102\"")));
    EXPECT_TRUE(atual.endsWith(QStringLiteral("<ListaMensagemRetorno/></CancelarNfseResposta>")));
    const QString guardado = FXmlOriginalDoNo(resposta.get());
    EXPECT_TRUE(guardado.contains(QStringLiteral("Id=\"c102\"")));
    EXPECT_FALSE(guardado.contains(QStringLiteral("ListaMensagemRetorno")));
}

TEST(RespostasNfse, CancelamentoRecusado)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString outro = pasta.filePath(QStringLiteral("outro.xml"));
    QFile f(outro);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<CancelarNfseResposta xmlns=\"http://www.abrasf.org.br/ABRASF/arquivos/nfse.xsd\"/>");
    f.close();
    EXPECT_EQ(falha([&] { LoadCancelarNfseResposta(outro); }), kSemInterface);
    const QString semArquivo =
        falha([&] { LoadCancelarNfseResposta(pasta.filePath(QStringLiteral("nada.xml"))); });
    EXPECT_FALSE(semArquivo.isEmpty());
    EXPECT_NE(semArquivo, kSemInterface);
}

} // namespace
