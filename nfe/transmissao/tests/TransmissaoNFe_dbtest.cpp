#include "ServidorSoap.h"
#include "nfe/transmissao/RequisicoesNFe.h"
#include "nfe/transmissao/TransmissaoNFe.h"
#include "nfe/validacao/ValidadorXml.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/ErroNegocio.h"
#include "signer/Assinatura.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace nfe;

namespace {

const QString kChave = QStringLiteral("35110112345678000195550010000001231000001235");
const char *const kNs = "xmlns=\"http://www.portalfiscal.inf.br/nfe\"";

QString ret(const char *raiz, const QString &corpo, const char *versao = "2.00")
{
    return QStringLiteral("<%1 %2 versao=\"%3\">%4</%1>")
        .arg(QLatin1String(raiz), QLatin1String(kNs), QLatin1String(versao), corpo);
}

QString protocolo(const QString &cStat, const QString &xMotivo, const QString &chave = kChave)
{
    const QString nProt =
        cStat == QLatin1String("100") || cStat == QLatin1String("110")
            ? QStringLiteral("<nProt>135110000123456</nProt><digVal>b3qGC3AW/A1d8xHRmLzxN1bdQk0=</digVal>")
            : QString();
    return QStringLiteral(
               "<protNFe versao=\"2.00\"><infProt Id=\"ID135110000123456\"><tpAmb>2</tpAmb>"
               "<verAplic>SP_NFE_PL_006</verAplic><chNFe>%1</chNFe><dhRecbto>2011-05-10T14:32:05</dhRecbto>"
               "%2<cStat>%3</cStat><xMotivo>%4</xMotivo></infProt></protNFe>")
        .arg(chave, nProt, cStat, xMotivo);
}

QJsonObject r(const QString &xml)
{
    return teste::ServidorSoap::resposta(xml);
}

QJsonObject statServ(const char *cStat, const char *xMotivo)
{
    return r(ret("retConsStatServ",
                 QStringLiteral("<tpAmb>2</tpAmb><verAplic>SP</verAplic><cStat>%1</cStat>"
                                "<xMotivo>%2</xMotivo><cUF>35</cUF><dhRecbto>2011-05-10T10:00:00"
                                "</dhRecbto>")
                     .arg(QLatin1String(cStat), QString::fromUtf8(xMotivo))));
}

QJsonObject enviNFe(const char *cStat, const char *xMotivo)
{
    return r(
        ret("retEnviNFe", QStringLiteral("<tpAmb>2</tpAmb><verAplic>SP</verAplic><cStat>%1</cStat><xMotivo>%2"
                                         "</xMotivo><cUF>35</cUF><infRec><nRec>351000000012345</nRec>"
                                         "<dhRecbto>2011-05-10T14:32:00</dhRecbto><tMed>1</tMed></infRec>")
                              .arg(QLatin1String(cStat), QString::fromUtf8(xMotivo))));
}

QJsonObject sitNFe(const char *cStat, const char *xMotivo, bool comProtocolo)
{
    return r(ret(
        "retConsSitNFe",
        QStringLiteral("<tpAmb>2</tpAmb><verAplic>SP</verAplic><cStat>%1</cStat><xMotivo>%2</xMotivo><cUF>35"
                       "</cUF><chNFe>%3</chNFe>%4")
            .arg(QLatin1String(cStat), QString::fromUtf8(xMotivo), kChave,
                 comProtocolo ? protocolo(QStringLiteral("100"), QStringLiteral("Autorizado o uso da NF-e"))
                              : QString()),
        "2.01"));
}

QJsonObject cancNFe(const char *cStat, const char *xMotivo)
{
    return r(ret("retCancNFe",
                 QStringLiteral(
                     "<infCanc><tpAmb>2</tpAmb><verAplic>SP</verAplic><cStat>%1</cStat><xMotivo>%2</xMotivo>"
                     "<cUF>35</cUF><chNFe>%3</chNFe><dhRecbto>2011-05-11T09:15:30</dhRecbto>"
                     "<nProt>135110000999999</nProt></infCanc>")
                     .arg(QLatin1String(cStat), QString::fromUtf8(xMotivo), kChave)));
}

QJsonObject inutNFe(const char *cStat, const char *xMotivo)
{
    return r(ret("retInutNFe",
                 QStringLiteral(
                     "<infInut><tpAmb>2</tpAmb><verAplic>SP</verAplic><cStat>%1</cStat><xMotivo>%2</xMotivo>"
                     "<cUF>35</cUF><dhRecbto>2011-05-12T08:00:00</dhRecbto><nProt>135110000777777</nProt>"
                     "</infInut>")
                     .arg(QLatin1String(cStat), QString::fromUtf8(xMotivo))));
}

const QJsonObject kFecha{{"fechar", true}};

class TransmissaoNFeBanco : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        cx->executar(QStringLiteral(
            "INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00001', 'SAO PAULO', 'SP')"));
        cx->executar(QStringLiteral(
            "UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA, CGC, CODCIDADE) VALUES ('01', "
            "'POSTO', '12.345.678/0001-95', '00001') MATCHING (CODEMPRESA)"));
        cx->executar(QStringLiteral("UPDATE OR INSERT INTO PARANFE (CODEMPRESA, TIPOAMBIENTE) VALUES ('01', "
                                    "'2') MATCHING (CODEMPRESA)"));
        cx->executar(QStringLiteral(
                         "UPDATE ENDERECOSNFE SET URL = :BASE || SERVICO WHERE UF = 'SP' AND TIPOAMBIENTE = "
                         "'2' AND TIPOEMISSAO = '1'"),
                     {{QStringLiteral("BASE"), servidor.url(QString())}});
        transporte::ConfiguracaoTransporte t;
        t.certificadoPkcs12 = servidor.certificadoCliente();
        t.senhaCertificado = teste::ServidorSoap::senhaCertificado();
        t.caBundle = servidor.caBundle();
        t.tempoTotalMs = 20000;
        contexto = FContextoNFe(*cx, QStringLiteral("01"), t, pasta.path(),
                                QStringLiteral(NFE_TRANSMISSAO_ESQUEMAS));
        contexto.pausa = [](int) {};
    }

    QByteArray nfeAssinada() const
    {
        QFile f(QStringLiteral(NFE_TRANSMISSAO_DADOS "/NFe-sem-assinatura.xml"));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        const auto cert = assinador::FCarregaCertificadoA1(servidor.certificadoCliente(), "1234");
        return assinador::FAssinaXml(f.readAll(), QStringLiteral("infNFe"), *cert);
    }

    db::Linha complNFe() const
    {
        const db::Resultado r = cx->consultar(QStringLiteral(
            "SELECT * FROM COMPLNFE WHERE CODEMPRESA = '01' AND NUMNF = '00000123' AND SERIE = '1'"));
        EXPECT_FALSE(r.vazio());
        return r.primeira();
    }

    void autorizada()
    {
        cx->executar(QStringLiteral(
                         "INSERT INTO COMPLNFE (CODEMPRESA, NUMNF, SERIE, CHAVEACESSO, NUMPROTOCOLO) VALUES "
                         "('01', '00000123', '1', :CHAVE, '135110000123456')"),
                     {{QStringLiteral("CHAVE"), kChave}});
    }

    // Every request the server got was a well-formed envelope of a valid, and where due signed, body.
    void todasValidas()
    {
        for (const QJsonObject &c : servidor.chamadas())
            EXPECT_TRUE(c["erro"].toString().isEmpty())
                << c["servico"].toString().toStdString() << ": " << c["erro"].toString().toStdString();
    }

    teste::ServidorSoap &servidor = teste::ServidorSoap::compartilhado();
    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    QTemporaryDir pasta;
    ContextoNFe contexto;
};

TEST_F(TransmissaoNFeBanco, StatusDoServico)
{
    servidor.cenario(
        {{"NfeStatusServico2", QJsonArray{statServ("107", "Serviço em Operação"),
                                          statServ("108", "Serviço Paralisado Momentaneamente")}}});
    bool falha = true;
    EXPECT_EQ(FStatusServicoNFe(*cx, contexto, &falha), "");
    EXPECT_FALSE(falha);
    EXPECT_EQ(FStatusServicoNFe(*cx, contexto, &falha), "Serviço Paralisado Momentaneamente");
    EXPECT_FALSE(falha);
    todasValidas();
}

// What the NF-e menu's status item tells: in operation, the authority's reason, or the failure.
TEST_F(TransmissaoNFeBanco, AvisoDoStatusDoServico)
{
    servidor.cenario(
        {{"NfeStatusServico2", QJsonArray{statServ("107", "Serviço em Operação"),
                                          statServ("108", "Serviço Paralisado Momentaneamente")}}});
    AvisoStatusServicoNFe a = FAvisoStatusServicoNFe(*cx, contexto);
    EXPECT_TRUE(a.emOperacao);
    EXPECT_EQ(a.texto, "O serviço da NF-e está em operação.");
    a = FAvisoStatusServicoNFe(*cx, contexto);
    EXPECT_FALSE(a.emOperacao);
    EXPECT_FALSE(a.falhaTransmissao);
    EXPECT_EQ(a.texto, "O serviço da NF-e não está em operação: Serviço Paralisado Momentaneamente");
    ContextoNFe outra = contexto;
    outra.transporte.certificadoPkcs12 = servidor.certificadoOutraCa();
    a = FAvisoStatusServicoNFe(*cx, outra);
    EXPECT_FALSE(a.emOperacao);
    EXPECT_TRUE(a.falhaTransmissao);
    EXPECT_TRUE(a.texto.startsWith("Não foi possível consultar o serviço da NF-e.\r"))
        << a.texto.toStdString();
    EXPECT_TRUE(a.texto.contains("recusou o CERTIFICADO")) << a.texto.toStdString();
}

// The TLS client's failures reach the caller as such, with the hint, and never as the authority's word.
TEST_F(TransmissaoNFeBanco, FalhasDoClienteTlsComDica)
{
    servidor.cenario({{"NfeStatusServico2", QJsonArray{statServ("107", "Serviço em Operação")}}});
    struct Caso
    {
        const char *nome;
        std::function<void(ContextoNFe &)> prepara;
        const char *dica;
    };
    const Caso casos[] = {
        {"certificado de outra autoridade",
         [this](ContextoNFe &c) { c.transporte.certificadoPkcs12 = servidor.certificadoOutraCa(); },
         "recusou o CERTIFICADO"},
        {"senha do proxy errada",
         [this](ContextoNFe &c) {
             c.transporte.proxyUrl = servidor.proxy();
             c.transporte.proxyUsuario = teste::ServidorSoap::proxyUsuario();
             c.transporte.proxySenha = "errada";
         },
         "PROXY recusou"},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        ContextoNFe c = contexto;
        caso.prepara(c);
        bool falha = false;
        const QString m = FStatusServicoNFe(*cx, c, &falha);
        EXPECT_TRUE(falha);
        EXPECT_TRUE(m.contains(QString::fromUtf8(caso.dica))) << m.toStdString();
        EXPECT_TRUE(m.contains(QStringLiteral("Este erro acontece quando")));
    }
    EXPECT_EQ(servidor.chamadas(QStringLiteral("NfeStatusServico2")), 0);
}

// A status query that finds the protocol of an invoice still without one records it, the reply kept as
// a batch receipt would read.
TEST_F(TransmissaoNFeBanco, ProtocoloRecuperadoGuardadoComoUmRecibo)
{
    const QByteArray nfe = nfeAssinada();
    cx->executar(
        QStringLiteral("INSERT INTO COMPLNFE (CODEMPRESA, NUMNF, SERIE, CHAVEACESSO, XMLASSINADO) VALUES "
                       "('01', '00000123', '1', :CHAVE, :XML)"),
        {{QStringLiteral("CHAVE"), kChave}, {QStringLiteral("XML"), nfe}});
    servidor.cenario({{"NfeConsulta2", QJsonArray{sitNFe("100", "Autorizado o uso da NF-e", true)}}});

    EXPECT_EQ(int(FConsultaSituacaoNFe(*cx, contexto, QStringLiteral("00000123"), QStringLiteral("1"))),
              int(SituacaoNFe::Autorizada));
    todasValidas();
    const db::Linha linha = complNFe();
    EXPECT_EQ(linha.texto(u"STATUSPROC").trimmed(), "100");
    EXPECT_EQ(linha.texto(u"NUMPROTOCOLO"), "135110000123456");
    EXPECT_EQ(linha.dataHora(u"DTHRPROTOCOLO"), QDateTime(QDate(2011, 5, 10), QTime(14, 32, 5)));
    EXPECT_EQ(FErrosEsquema(linha.bytes(u"XMLPROTNFE"),
                            QStringLiteral(NFE_TRANSMISSAO_ESQUEMAS "/procNFe_v2.00.xsd")),
              QStringList());
    const QByteArray recibo = linha.bytes(u"XMLRETORNO");
    EXPECT_TRUE(recibo.startsWith("<retConsReciNFe ")) << recibo.constData();
    EXPECT_TRUE(recibo.contains("<chNFe>" + kChave.toUtf8() + "</chNFe>"));
    EXPECT_TRUE(recibo.contains("<cStat>100</cStat>"));
}

// A request that fails its schema is refused before it leaves: the server never sees it.
TEST_F(TransmissaoNFeBanco, PedidoForaDoEsquemaNuncaSai)
{
    servidor.cenario({{"NfeRecepcao2", QJsonArray{enviNFe("103", "Lote recebido com sucesso")}},
                      {"NfeConsulta2", QJsonArray{sitNFe("100", "Autorizado o uso da NF-e", true)}}});
    QByteArray quebrada = nfeAssinada();
    quebrada.replace("<natOp>VENDA DE MERCADORIA</natOp>", "");
    EXPECT_THROW(FLoteNFe(*cx, contexto, quebrada), shell::ErroNegocio);

    cx->executar(QStringLiteral("INSERT INTO COMPLNFE (CODEMPRESA, NUMNF, SERIE, CHAVEACESSO) VALUES ('01', "
                                "'00000124', '1', '3511')"));
    try {
        FConsultaSituacaoNFe(*cx, contexto, QStringLiteral("00000124"), QStringLiteral("1"));
        ADD_FAILURE() << "consulta com chave inválida enviada";
    } catch (const shell::ErroNegocio &e) {
        EXPECT_TRUE(e.texto().contains(QStringLiteral("não passou na validação do esquema"))) << e.what();
    }
    EXPECT_TRUE(servidor.chamadas().isEmpty());
}

TEST_F(TransmissaoNFeBanco, ConsultaDaSituacao)
{
    struct Caso
    {
        const char *nome;
        QJsonObject resposta;
        SituacaoNFe esperada;
    };
    const Caso casos[] = {
        {"autorizada", sitNFe("100", "Autorizado o uso da NF-e", true), SituacaoNFe::Autorizada},
        {"cancelada", sitNFe("101", "Cancelamento de NF-e homologado", false), SituacaoNFe::Cancelada},
        {"denegada", sitNFe("110", "Uso Denegado", false), SituacaoNFe::Denegada},
        {"não consta", sitNFe("217", "Rejeição: NF-e não consta na base de dados da SEFAZ", false),
         SituacaoNFe::NaoEncontrada},
        {"sem resposta", kFecha, SituacaoNFe::Desconhecida},
        {"resposta ilegível", r(QStringLiteral("<html>manutenção</html>")), SituacaoNFe::Desconhecida},
    };
    autorizada();
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        servidor.cenario({{"NfeConsulta2", QJsonArray{c.resposta}}});
        EXPECT_EQ(int(FConsultaSituacaoNFe(*cx, contexto, QStringLiteral("00000123"), QStringLiteral("1"))),
                  int(c.esperada));
        EXPECT_EQ(servidor.chamadas(QStringLiteral("NfeConsulta2")), 1);
    }
    servidor.cenario({});
    EXPECT_EQ(int(FConsultaSituacaoNFe(*cx, contexto, QStringLiteral("00000999"), QStringLiteral("1"))),
              int(SituacaoNFe::NaoEncontrada));
    EXPECT_TRUE(servidor.chamadas().isEmpty());
}

TEST_F(TransmissaoNFeBanco, Cancelamento)
{
    autorizada();
    const QString justificativa = QStringLiteral("Cliente desistiu da compra");

    // Refused before anything is sent.
    servidor.cenario({{"NfeCancelamento2", QJsonArray{cancNFe("101", "Cancelamento de NF-e homologado")}}});
    EXPECT_TRUE(
        PCancelaNFe(*cx, contexto, QStringLiteral("00000123"), QStringLiteral("1"), QStringLiteral("curta"))
            .mensagem.contains(QStringLiteral("de 15 a 255 caracteres")));
    EXPECT_EQ(
        PCancelaNFe(*cx, contexto, QStringLiteral("00000999"), QStringLiteral("1"), justificativa).mensagem,
        "A nota fiscal informada não é uma nota eletrônica.");
    EXPECT_TRUE(servidor.chamadas().isEmpty());

    servidor.cenario(
        {{"NfeCancelamento2",
          QJsonArray{cancNFe("220", "Rejeição: Prazo de Cancelamento superior ao previsto na Legislação")}}});
    ResultadoCancelamento c =
        PCancelaNFe(*cx, contexto, QStringLiteral("00000123"), QStringLiteral("1"), justificativa);
    EXPECT_FALSE(c.aceito);
    EXPECT_EQ(c.mensagem, "Rejeição: Prazo de Cancelamento superior ao previsto na Legislação");
    EXPECT_TRUE(complNFe().texto(u"NUMPROTCANCELAMENTO").isEmpty());

    servidor.cenario({{"NfeCancelamento2", QJsonArray{cancNFe("101", "Cancelamento de NF-e homologado")}}});
    c = PCancelaNFe(*cx, contexto, QStringLiteral("00000123"), QStringLiteral("1"), justificativa);
    EXPECT_TRUE(c.aceito) << c.mensagem.toStdString();
    EXPECT_EQ(c.mensagem, "");
    EXPECT_EQ(c.resumo,
              "Cancelamento em 11/05/2011 09:15:30\rProtocolo: 135110000999999\rCancelamento de NF-e "
              "homologado\rChave de acesso: " +
                  kChave);
    todasValidas();
    const QJsonObject pedido = servidor.chamadas().last();
    EXPECT_TRUE(pedido["assinatura"].toBool());
    EXPECT_TRUE(
        pedido["documento"].toString().contains(QStringLiteral("<xJust>Cliente desistiu da compra</xJust>")));
    const db::Linha linha = complNFe();
    EXPECT_EQ(linha.texto(u"NUMPROTCANCELAMENTO"), "135110000999999");
    EXPECT_EQ(linha.texto(u"STATUSPROC"), "101");
    EXPECT_TRUE(linha.bytes(u"XMLCANCELAMENTO").contains("<cStat>101</cStat>"));

    EXPECT_EQ(
        PCancelaNFe(*cx, contexto, QStringLiteral("00000123"), QStringLiteral("1"), justificativa).mensagem,
        "A nota fiscal já foi cancelada.");
}

TEST_F(TransmissaoNFeBanco, InutilizacaoGravaALinhaQueOsArquivosFiscaisLeem)
{
    const QString justificativa = QStringLiteral("Numeração pulada por falha do sistema");
    servidor.cenario(
        {{"NfeInutilizacao2", QJsonArray{inutNFe("241", "Rejeição: Um número da faixa já foi utilizado"),
                                         inutNFe("102", "Inutilização de número homologado")}}});
    ResultadoInutilizacao i = PInutilizaNFe(*cx, contexto, 1, 130, 135, justificativa);
    EXPECT_FALSE(i.aceito);
    EXPECT_EQ(i.mensagem, "Rejeição: Um número da faixa já foi utilizado");
    EXPECT_TRUE(cx->consultar(QStringLiteral("SELECT * FROM INUTILIZACAONFE")).vazio());

    i = PInutilizaNFe(*cx, contexto, 1, 130, 135, justificativa);
    ASSERT_TRUE(i.aceito) << i.mensagem.toStdString();
    todasValidas();
    const QJsonObject pedido = servidor.chamadas().last();
    EXPECT_TRUE(pedido["assinatura"].toBool());
    const QString ano = QDate::currentDate().toString(QStringLiteral("yy"));
    EXPECT_TRUE(pedido["documento"].toString().contains(
        QStringLiteral("Id=\"ID35%1%2%3%4%5\"")
            .arg(ano, QStringLiteral("12345678000195"), QStringLiteral("55001"), QStringLiteral("000000130"),
                 QStringLiteral("000000135"))))
        << pedido["documento"].toString().toStdString();

    const db::Resultado linhas =
        cx->consultar(QStringLiteral("SELECT * FROM INUTILIZACAONFE WHERE STATUS = 'A'"));
    ASSERT_EQ(linhas.quantidade(), 1);
    EXPECT_EQ(linhas[0].inteiro(u"IDINUTILIZACAONFE"), i.id);
    EXPECT_EQ(linhas[0].texto(u"CODEMPRESA"), "01") << "each branch's fiscal file lists its own numbers";
    EXPECT_EQ(linhas[0].data(u"DATA"), QDate(2011, 5, 12));
    EXPECT_EQ(linhas[0].texto(u"SERIE"), "1");
    EXPECT_EQ(linhas[0].inteiro(u"LIMITEINICIAL"), 130);
    EXPECT_EQ(linhas[0].inteiro(u"LIMITEFINAL"), 135);
    EXPECT_TRUE(linhas[0].bytes(u"XMLPEDIDO").contains("<Signature"));
    EXPECT_TRUE(linhas[0].bytes(u"XMLRETORNO").contains("<cStat>102</cStat>"));

    struct Caso
    {
        int serie;
        qint64 inicial, final;
        const char *justificativa, *mensagem;
    };
    const Caso recusas[] = {
        {1, 10, 9, "Numeração pulada por falha", "O número final não pode ser menor que o inicial."},
        {1000, 1, 2, "Numeração pulada por falha", "A série deve estar entre 0 e 999."},
        {1, 0, 2, "Numeração pulada por falha", "Os números devem estar entre 1 e 999999999."},
        {1, 1, 2, "   curta   ", "A justificativa deve ter de 15 a 255 caracteres (tem 5)."},
    };
    servidor.cenario({});
    for (const Caso &c : recusas) {
        SCOPED_TRACE(c.mensagem);
        EXPECT_EQ(
            PInutilizaNFe(*cx, contexto, c.serie, c.inicial, c.final, QString::fromUtf8(c.justificativa))
                .mensagem,
            QString::fromUtf8(c.mensagem));
    }
    EXPECT_TRUE(servidor.chamadas().isEmpty());
}

TEST_F(TransmissaoNFeBanco, VerificaInternet)
{
    EXPECT_EQ(FVerificaInternetNFe(*cx, contexto), "");
    cx->executar(QStringLiteral("UPDATE ENDERECOSNFE SET URL = 'https://127.0.0.1:1/ws' WHERE UF = 'SP'"));
    const QString m = FVerificaInternetNFe(*cx, contexto);
    EXPECT_TRUE(m.startsWith(QStringLiteral("Sem conexão com a INTERNET"))) << m.toStdString();
    EXPECT_TRUE(m.contains(QStringLiteral("Este erro acontece quando")));
}

// The published addresses: every state, service, environment and emission type has one.
TEST_F(TransmissaoNFeBanco, EnderecosPublicados)
{
    EXPECT_EQ(cx->consultar(QStringLiteral(
                                "SELECT COUNT(*) AS N FROM ENDERECOSNFE WHERE URL STARTING WITH 'https://'"))
                  .primeira()
                  .inteiro(u"N"),
              27 * 6 * 2 * 2 + 27 * 2 * 2); // and the national DPEC service, emission "4"
    struct Caso
    {
        const char *uf, *ambiente, *emissao, *servico, *url;
    };
    const Caso casos[] = {
        {"SP", "1", "1", "NfeStatusServico2",
         "https://nfe.fazenda.sp.gov.br/nfeweb/services/nfestatusservico2.asmx"},
        {"SC", "2", "1", "NfeRecepcao2",
         "https://homologacao.nfe.sefazvirtual.rs.gov.br/ws/Nferecepcao/NFeRecepcao2.asmx"},
        {"MA", "1", "1", "NfeConsulta2",
         "https://www.sefazvirtual.fazenda.gov.br/NfeConsulta2/NfeConsulta2.asmx"},
        {"MG", "1", "3", "NfeCancelamento2",
         "https://www.scan.fazenda.gov.br/NfeCancelamento2/NfeCancelamento2.asmx"},
        {"RS", "2", "4", "SCERecepcaoRFB",
         "https://hom.nfe.fazenda.gov.br/SCERecepcaoRFB/SCERecepcaoRFB.asmx"},
        {"SP", "1", "4", "SCEConsultaRFB",
         "https://www.nfe.fazenda.gov.br/SCEConsultaRFB/SCEConsultaRFB.asmx"},
    };
    for (const Caso &c : casos) {
        ContextoNFe ctx;
        ctx.uf = QString::fromLatin1(c.uf);
        ctx.tpAmb = QString::fromLatin1(c.ambiente);
        ctx.tpEmis = QString::fromLatin1(c.emissao);
        EXPECT_EQ(FUrlServicoNFe(*cx, ctx, QString::fromLatin1(c.servico)), QString::fromLatin1(c.url));
    }
    ContextoNFe ctx;
    ctx.uf = QStringLiteral("XX");
    EXPECT_THROW(FUrlServicoNFe(*cx, ctx, QStringLiteral("NfeStatusServico2")), shell::ErroNegocio);
}

} // namespace

// The national DPEC service: its own header without the state, the declaration signed and valid,
// the registration and the consultation read from the replies.
TEST_F(TransmissaoNFeBanco, DpecNoServicoNacional)
{
    cx->executar(QStringLiteral("UPDATE ENDERECOSNFE SET URL = :BASE || SERVICO WHERE UF = 'SP' AND "
                                "TIPOAMBIENTE = '2' AND TIPOEMISSAO = '4'"),
                 {{QStringLiteral("BASE"), servidor.url(QString())}});
    const QByteArray envDpec =
        "<envDPEC xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.01\"><infDPEC "
        "Id=\"DPEC12345678000195\"><ideDec><cUF>35</cUF><tpAmb>2</tpAmb><verProc>2.00</verProc>"
        "<CNPJ>12345678000195</CNPJ><IE>110042490114</IE></ideDec><resNFe><chNFe>" +
        kChave.toLatin1() +
        "</chNFe><CNPJ>99999999000191</CNPJ><UF>SP</UF><vNF>10.00</vNF><vICMS>1.80</vICMS><vST>0.00</vST>"
        "</resNFe></infDPEC></envDPEC>";
    const QString reg =
        QStringLiteral(
            "<retDPEC %1 versao=\"1.01\"><infDPECReg "
            "Id=\"RETDPEC12345678000195\"><tpAmb>2</tpAmb><verAplic>AN"
            "</verAplic><cStat>124</cStat><xMotivo>DPEC recebido</xMotivo><dhRegDPEC>2011-05-10T15:01:02"
            "</dhRegDPEC><nRegDPEC>135110000000777</nRegDPEC></infDPECReg></retDPEC>")
            .arg(QLatin1String(kNs));
    servidor.cenario(
        {{"SCERecepcaoRFB", QJsonArray{r(reg)}},
         {"SCEConsultaRFB",
          QJsonArray{
              r(ret("retConsDPEC",
                    QStringLiteral("<tpAmb>2</tpAmb><verAplic>AN</verAplic><cStat>125</cStat><xMotivo>DPEC "
                                   "localizado</xMotivo>") +
                        QString(reg).replace(QStringLiteral(" %1").arg(QLatin1String(kNs)), QString()),
                    "1.01"))}}});

    const RetornoDpecNFe d =
        FEnviaDpecNFe(*cx, contexto, FAssinaDocumentoNFe(contexto, envDpec, QStringLiteral("infDPEC")));
    EXPECT_TRUE(d.respondeu) << d.mensagem.toStdString();
    EXPECT_EQ(d.cStat, "124");
    EXPECT_EQ(d.nRegDPEC, "135110000000777");
    EXPECT_EQ(d.dhRegDPEC, QDateTime(QDate(2011, 5, 10), QTime(15, 1, 2)));
    const RetornoDpecNFe q = FConsultaDpecNFe(*cx, contexto, kChave);
    EXPECT_TRUE(q.respondeu) << q.mensagem.toStdString();
    EXPECT_EQ(q.cStat, "125");
    EXPECT_EQ(q.nRegDPEC, "135110000000777");

    todasValidas();
    const QList<QJsonObject> chamadas = servidor.chamadas();
    ASSERT_EQ(chamadas.size(), 2);
    EXPECT_TRUE(chamadas[0]["assinatura"].toBool());
    for (const QJsonObject &c : chamadas) {
        EXPECT_TRUE(c["esquema"].toBool());
        EXPECT_EQ(c["versaoDados"].toString(), "1.01");
        EXPECT_TRUE(c["cUF"].isNull()) << c["servico"].toString().toStdString();
    }
}
