// São Paulo's and Campinas's road with the real NFS-e signer program over the loopback server: the
// invoicing's port (or the city factory's generator for a batch of several RPS) signs, sends to the
// city's address, and the city's answer ends as issued or cancelled NFS-e, or as the city's errors.
#include "nfse/ConsultaLoteNFSe.h"
#include "nfse/MensagensNFSe.h"
#include "nfse/ReservaEnvioNFSe.h"
#include "nfse/campinas/GeraXMLNFSeCMP.h"
#include "nfse/emissor/EmissorNFSe.h"
#include "nfse/emissor/tests/EstradaPrograma.h"
#include "nfse/sp/GeraXMLNFSeSP.h"
#include "tests/support/ProcessosFilhos.h"

#include <QElapsedTimer>
#include <QThread>

using namespace nfse;
using teste::linhasTexto;

namespace {

const QString kNamespaceSP = QStringLiteral("http://www.prefeitura.sp.gov.br/nfe");

// The city's answer to a batch (Raiz with its namespace declaration): its success flag, the keys of
// the NFS-e issued for RPS (number, NFS-e number) under the city's key tag, and any errors.
QString respostaEnvio(const QString &raiz, const QString &tagChave, bool sucesso,
                      const std::vector<std::pair<QString, QString>> &nfse, const QString &erros = {})
{
    QString chaves;
    for (const auto &[rps, numero] : nfse)
        chaves +=
            QStringLiteral("<%1 xmlns=\"\"><ChaveNFe><InscricaoPrestador>12345678</InscricaoPrestador>"
                           "<NumeroNFe>%3</NumeroNFe><CodigoVerificacao>CV%3</CodigoVerificacao></ChaveNFe>"
                           "<ChaveRPS><InscricaoPrestador>12345678</InscricaoPrestador><SerieRPS>A"
                           "</SerieRPS><NumeroRPS>%2</NumeroRPS></ChaveRPS></%1>")
                .arg(tagChave, rps, numero);
    const QString nome = raiz.section(u' ', 0, 0);
    return QStringLiteral("<%1><Cabecalho Versao=\"1\" xmlns=\"\"><Sucesso>%2</Sucesso></Cabecalho>%3%4</%5>")
        .arg(raiz, sucesso ? QStringLiteral("true") : QStringLiteral("false"), erros, chaves, nome);
}

const QString kEnvioSP = QStringLiteral("RetornoEnvioRPS xmlns=\"http://www.prefeitura.sp.gov.br/nfe\"");
const QString kLoteSP = QStringLiteral("RetornoEnvioLoteRPS xmlns=\"http://www.prefeitura.sp.gov.br/nfe\"");
const QString kEnvioCMP =
    QStringLiteral("ns1:RetornoEnvioLoteRPS xmlns:ns1=\"http://localhost:8080/WsNFe2/lote\"");

class EstradaSPCampinasPrograma : public teste::EstradaProgramaBase
{
protected:
    void SetUp() override
    {
        EstradaProgramaBase::SetUp();
        registraGeradorNFSeSP();
        registraGeradorNFSeCMP();
        // The installed generators, their pauses recorded here instead of waited.
        for (const RegraNFSe regra : {RegraNFSe::SaoPaulo, RegraNFSe::Campinas})
            registraGeradorNFSe(regra, [this, regra](db::Conexao &c, const QString &e) {
                std::unique_ptr<TClassGeraXMLNFSe> g;
                if (regra == RegraNFSe::SaoPaulo)
                    g = std::make_unique<TClassGeraXMLNFSeSP>(c, e);
                else
                    g = std::make_unique<TClassGeraXMLNFSeCMP>(c, e);
                g->defineEspera([this](int ms) { esperas.push_back(ms); });
                return g;
            });
        // São Paulo's prestador inscription has eight digits.
        cx->executar(QStringLiteral("UPDATE FILIAIS SET INSCMUNICIPAL = '12345678'"));
    }
    void TearDown() override
    {
        registraGeradorNFSe(RegraNFSe::SaoPaulo, {});
        registraGeradorNFSe(RegraNFSe::Campinas, {});
        EstradaProgramaBase::TearDown();
    }
    void saoPaulo()
    {
        cx->executar(QStringLiteral("UPDATE PARANFSE SET PREFEITURA = 1"));
        cx->executar(QStringLiteral("UPDATE CIDADES SET CIDADE = 'SAO PAULO', CODMUNICIPIO = '3550308'"));
        endereco(QStringLiteral("SP"));
    }
    void campinas()
    {
        cx->executar(QStringLiteral("UPDATE PARANFSE SET PREFEITURA = 3"));
        cx->executar(QStringLiteral(
            "UPDATE CIDADES SET CIDADE = 'CAMPINAS', CODMUNICIPIO = '3509502', CODSIAFI = '6291'"));
        endereco(QStringLiteral("Campinas"));
    }
    // The RPS as the city's service codes want it.
    faturamento::TObjRPS rpsCidade(int numero, const QString &numNf)
    {
        faturamento::TObjRPS r = rps(numero, numNf);
        r.PAtribuiCodigoTributacaoMunicipio(QStringLiteral("2658"));
        return r;
    }
    std::unique_ptr<TClassGeraXMLNFSe> geradorLote(int quantidade)
    {
        auto g = FRetornaClasseGeraXMLNFSe(*cx, QStringLiteral("01"));
        g->defineEspera([this](int ms) { esperas.push_back(ms); });
        for (int i = 1; i <= quantidade; ++i)
            g->FAdicionaRPS(std::make_unique<faturamento::TObjRPS>(
                rpsCidade(i, QString::number(100 + i).rightJustified(8, u'0'))));
        return g;
    }
};

} // namespace

TEST_F(EstradaSPCampinasPrograma, SaoPauloUmRpsEmitidoECancelado)
{
    saoPaulo();
    cenario({{"SP.EnvioRPS", respostaEnvio(kEnvioSP, QStringLiteral("ChaveNFeRPS"), true,
                                           {{QStringLiteral("1"), QStringLiteral("187")}})}});
    EmissorNFSe emissor(*cx, [] { return sessao(); });
    EXPECT_EQ(emissor.PGeraNFSe(*cx, QStringLiteral("01"), rpsCidade(1, QStringLiteral("00000101"))),
              QString());
    EXPECT_EQ(recebidas(), QStringList{QStringLiteral("SP.EnvioRPS envelope esquema assinatura")});
    EXPECT_EQ(lote(), QStringList{QStringLiteral("1|1|5|187|CV187")});
    EXPECT_EQ(notas(), QStringList{QStringLiteral("00000101|187")});
    EXPECT_EQ(sobras(), QStringList());

    cenario({{"SP.CancelamentoNFe",
              QStringLiteral("<RetornoCancelamentoNFe xmlns=\"%1\"><Cabecalho Versao=\"1\" xmlns=\"\">"
                             "<Sucesso>true</Sucesso></Cabecalho></RetornoCancelamentoNFe>")
                  .arg(kNamespaceSP)}});
    emissor.PCancelaNFSe(QStringLiteral("01"), QStringLiteral("187"), QStringLiteral("motivo"));
    EXPECT_EQ(recebidas(), QStringList{QStringLiteral("SP.CancelamentoNFe envelope esquema assinatura")});
    EXPECT_EQ(linhasTexto(*cx, QStringLiteral("SELECT STATUS FROM LOTENFSE")),
              QStringList{QStringLiteral("6")});
    EXPECT_EQ(sobras(), QStringList());
}

TEST_F(EstradaSPCampinasPrograma, SaoPauloDoisRpsNumLoteComTotais)
{
    saoPaulo();
    cenario({{"SP.EnvioLoteRPS", respostaEnvio(kLoteSP, QStringLiteral("ChaveNFeRPS"), true,
                                               {{QStringLiteral("1"), QStringLiteral("301")},
                                                {QStringLiteral("2"), QStringLiteral("302")}})}});
    auto g = geradorLote(2);
    // Both invoices of one order: the header's period and total cover them.
    cx->executar(QStringLiteral("UPDATE NFSAIDC SET CODPEDIDO = '00000050'"));
    g->PGeraNFSe();
    const auto *sp = dynamic_cast<TClassGeraXMLNFSeSP *>(g.get());
    ASSERT_NE(sp, nullptr);
    ASSERT_EQ(sp->documentosGerados().size(), 1);
    EXPECT_TRUE(sp->documentosGerados().first().contains(
        "<transacao>true</transacao><dtInicio>2027-01-01</dtInicio><dtFim>2027-01-01</dtFim><QtdRPS>2</"
        "QtdRPS>"
        "<ValorTotalServicos>200.00</ValorTotalServicos><ValorTotalDeducoes>0</ValorTotalDeducoes>"))
        << sp->documentosGerados().first().toStdString();
    EXPECT_TRUE(g->avisos().isEmpty()) << g->avisos().join(u'|').toStdString();
    EXPECT_EQ(recebidas(), QStringList{QStringLiteral("SP.EnvioLoteRPS envelope esquema assinatura")});
    EXPECT_EQ(lote(), (QStringList{QStringLiteral("1|1|5|301|CV301"), QStringLiteral("1|2|5|302|CV302")}));
    EXPECT_EQ(notas(), (QStringList{QStringLiteral("00000101|301"), QStringLiteral("00000102|302")}));
    g.reset();
    EXPECT_EQ(sobras(), QStringList());
}

// A fresh database and the schema folder the build installs beside the program, no stand-ins: the
// generator's set-up installs what Campinas needs (its signature schema; the city's own schemas are not
// published and nothing reads them) and the RPS is issued through the loopback server.
TEST_F(EstradaSPCampinasPrograma, CampinasPelaInstalacaoDoPrograma)
{
    campinas();
    nfse::definePastasNFSe(
        {dados, QStringLiteral(NFSE_XSD_PROGRAMA), QStringLiteral(NFSE_PASTA_ASSINADORES)});
    cenario({{"Campinas.enviar", respostaEnvio(kEnvioCMP, QStringLiteral("ChaveNFSeRPS"), true,
                                               {{QStringLiteral("1"), QStringLiteral("901")}})}});
    EmissorNFSe emissor(*cx, [] { return sessao(); });
    EXPECT_EQ(emissor.PGeraNFSe(*cx, QStringLiteral("01"), rpsCidade(1, QStringLiteral("00000101"))),
              QString());
    EXPECT_EQ(recebidas(), QStringList{QStringLiteral("Campinas.enviar envelope - assinatura")});
    EXPECT_EQ(lote(), QStringList{QStringLiteral("1|1|5|901|CV901")});
    EXPECT_EQ(notas(), QStringList{QStringLiteral("00000101|901")});
    const QDir instalados(QDir(dados).filePath(QStringLiteral("nfse_xsd")));
    EXPECT_TRUE(instalados.exists(QStringLiteral("xmldsig-core-schema_v1.01.xsd")));
    EXPECT_FALSE(instalados.exists(QStringLiteral("Tipos.xsd")));
    EXPECT_EQ(sobras(), QStringList());
}

// Two RPS in one Campinas batch: one "Lote" holding both, signed by the signer program and verified by
// the city (a repeated Id could not be signed), both issued; the header's total is the RPS' sum.
TEST_F(EstradaSPCampinasPrograma, CampinasDoisRpsNumLoteAssinado)
{
    campinas();
    cenario({{"Campinas.enviar", respostaEnvio(kEnvioCMP, QStringLiteral("ChaveNFSeRPS"), true,
                                               {{QStringLiteral("1"), QStringLiteral("401")},
                                                {QStringLiteral("2"), QStringLiteral("402")}})}});
    auto g = geradorLote(2);
    g->PGeraNFSe();
    const auto *cmp = dynamic_cast<TClassGeraXMLNFSeCMP *>(g.get());
    ASSERT_NE(cmp, nullptr);
    ASSERT_EQ(cmp->documentosGerados().size(), 1);
    const QByteArray doc = cmp->documentosGerados().first();
    EXPECT_EQ(doc.count("<Lote "), 1) << doc.constData();
    EXPECT_TRUE(doc.contains("<QtdRPS>2</QtdRPS><ValorTotalServicos>200.00</ValorTotalServicos>"));
    EXPECT_TRUE(g->avisos().isEmpty()) << g->avisos().join(u'|').toStdString();
    EXPECT_EQ(recebidas(), QStringList{QStringLiteral("Campinas.enviar envelope - assinatura")});
    EXPECT_EQ(lote(), (QStringList{QStringLiteral("1|1|5|401|CV401"), QStringLiteral("1|2|5|402|CV402")}));
    EXPECT_EQ(notas(), (QStringList{QStringLiteral("00000101|401"), QStringLiteral("00000102|402")}));
    g.reset();
    EXPECT_EQ(sobras(), QStringList());
}

TEST_F(EstradaSPCampinasPrograma, CampinasLoteEmitidoECancelamentoRecusado)
{
    campinas();
    cenario({{"Campinas.enviar", respostaEnvio(kEnvioCMP, QStringLiteral("ChaveNFSeRPS"), true,
                                               {{QStringLiteral("1"), QStringLiteral("901")}})}});
    EmissorNFSe emissor(*cx, [] { return sessao(); });
    EXPECT_EQ(emissor.PGeraNFSe(*cx, QStringLiteral("01"), rpsCidade(1, QStringLiteral("00000101"))),
              QString());
    EXPECT_EQ(recebidas(), QStringList{QStringLiteral("Campinas.enviar envelope - assinatura")});
    EXPECT_EQ(lote(), QStringList{QStringLiteral("1|1|5|901|CV901")});
    EXPECT_EQ(notas(), QStringList{QStringLiteral("00000101|901")});
    EXPECT_EQ(sobras(), QStringList());

    // The cancellation goes with São Paulo's request, which the city's service does not take: the
    // signer refuses it before sending, with its reason, and the note stays issued.
    servidor.cenario(QJsonObject{});
    EXPECT_EQ(
        teste::erroDe([&] {
            emissor.PCancelaNFSe(QStringLiteral("01"), QStringLiteral("901"), QStringLiteral("motivo"));
        }),
        QStringLiteral("Erro ao solicitar cancelamento de NFS-e: A operação cancelamentocompleto não se "
                       "aplica ao documento PedidoCancelamentoNFe (temp_solicita_cancelamento_901.xml) de "
                       "Campinas."));
    EXPECT_EQ(recebidas(), QStringList());
    EXPECT_EQ(linhasTexto(*cx, QStringLiteral("SELECT STATUS FROM LOTENFSE")),
              QStringList{QStringLiteral("5")});
}

// The city refuses the batch: its errors raised and kept in COMPLNFSE, the batch's RPS removed (7) so
// the invoicing is undone, no NFS-e on the invoice.
TEST_F(EstradaSPCampinasPrograma, ErrosDaPrefeituraDeixamOLoteComErro)
{
    struct Caso
    {
        const char *nome;
        bool saoPaulo;
        const char *servico;
        QString raiz, tagChave;
    };
    const Caso casos[] = {
        {"SP", true, "SP.EnvioRPS", kEnvioSP, QStringLiteral("ChaveNFeRPS")},
        {"Campinas", false, "Campinas.enviar", kEnvioCMP, QStringLiteral("ChaveNFSeRPS")},
    };
    int nota = 100;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        c.saoPaulo ? saoPaulo() : campinas();
        cx->executar(QStringLiteral("DELETE FROM LOTENFSE"));
        cx->executar(QStringLiteral("DELETE FROM COMPLNFSE"));
        cenario({{c.servico, respostaEnvio(c.raiz, c.tagChave, false, {},
                                           QStringLiteral("<Erro xmlns=\"\"><Codigo>1205</Codigo><Descricao>"
                                                          "Inscricao invalida</Descricao></Erro>"))}});
        EmissorNFSe emissor(*cx, [] { return sessao(); });
        const QString numNf = QString::number(++nota).rightJustified(8, u'0');
        const QString erro =
            teste::erroDe([&] { emissor.PGeraNFSe(*cx, QStringLiteral("01"), rpsCidade(nota, numNf)); });
        EXPECT_EQ(erro,
                  QStringLiteral("Erro ao gerar o XML da NFS-e: Ao transmitir o lote, o seguinte erro foi "
                                 "encontrado: \rErro: Inscricao invalida\r"));
        EXPECT_EQ(linhasTexto(*cx, QStringLiteral("SELECT LISTAERROS FROM COMPLNFSE")),
                  QStringList{QStringLiteral("Erro: Inscricao invalida\r")});
        EXPECT_EQ(recebidas().size(), 1);
        EXPECT_EQ(linhasTexto(*cx, QStringLiteral("SELECT STATUS FROM LOTENFSE")),
                  QStringList{QStringLiteral("7")});
        EXPECT_EQ(
            linhasTexto(*cx, QStringLiteral("SELECT COUNT(*) FROM NFSAIDC WHERE NUMERONFSE IS NOT NULL")),
            QStringList{QStringLiteral("0")});
        EXPECT_EQ(sobras(), QStringList());
    }
}

// The last run's own reason when the city's service answers only its failure page.
const QString kFalhaServicoIndisponivel = QStringLiteral(
    "A resposta do WebService não pôde ser lida.\r(HTTP 500: O WebService recusou a mensagem: "
    "servico indisponivel)\rEste erro acontece quando\r   - o endereço configurado não é o do "
    "WebService deste serviço\r   - o WebService está em manutenção e respondeu uma página de aviso");

// A send the city never answers, or an answer naming an RPS not of this batch: the batch's RPS removed
// (7), the invoice without an NFS-e, the work files gone.
TEST_F(EstradaSPCampinasPrograma, SaoPauloEnvioSemNotaGravada)
{
    struct Caso
    {
        const char *nome;
        QJsonValue resposta;
        int chamadas;
        std::vector<int> esperas;
        QString erro;
    };
    const QString prefixo = QStringLiteral(
        "Erro ao gerar o XML da NFS-e: Ao transmitir o lote, o seguinte erro foi encontrado: \r");
    const Caso casos[] = {
        {"falha em toda execucao",
         QJsonObject{{QStringLiteral("falha"), QStringLiteral("servico indisponivel")}}, 10,
         std::vector<int>(10, 10000),
         prefixo + QStringLiteral("Não houve comunicação com a prefeitura.\r") + kFalhaServicoIndisponivel +
             QStringLiteral("\r") + FMsgLoteTalvezRecebido(QStringLiteral("%1"))},
        {"chave de RPS desconhecido",
         teste::ServidorSoap::resposta(respostaEnvio(kEnvioSP, QStringLiteral("ChaveNFeRPS"), true,
                                                     {{QStringLiteral("99"), QStringLiteral("187")}})),
         1,
         {},
         prefixo + QStringLiteral("Erro ao gravar NFS-e gerada no banco: Falha ao atualizar base de dados. "
                                  "Motivo: O número da NF não pode ficar em branco!")},
    };
    saoPaulo();
    int nota = 100;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        cx->executar(QStringLiteral("DELETE FROM LOTENFSE"));
        esperas.clear();
        servidor.cenario({{QStringLiteral("SP.EnvioRPS"), QJsonArray{c.resposta}}});
        EmissorNFSe emissor(*cx, [] { return sessao(); });
        const QString numNf = QString::number(++nota).rightJustified(8, u'0');
        const QString erro =
            teste::erroDe([&] { emissor.PGeraNFSe(*cx, QStringLiteral("01"), rpsCidade(nota, numNf)); });
        const QString lote = linhasTexto(*cx, QStringLiteral("SELECT MAX(LOTE) FROM LOTENFSE")).value(0);
        EXPECT_EQ(erro, QString(c.erro).replace(QStringLiteral("%1"), lote));
        EXPECT_EQ(servidor.chamadas(QStringLiteral("SP.EnvioRPS")), c.chamadas);
        EXPECT_EQ(esperas, c.esperas);
        EXPECT_EQ(linhasTexto(*cx, QStringLiteral("SELECT STATUS FROM LOTENFSE")),
                  QStringList{QStringLiteral("7")});
        EXPECT_EQ(
            linhasTexto(*cx, QStringLiteral("SELECT COUNT(*) FROM NFSAIDC WHERE NUMERONFSE IS NOT NULL")),
            QStringList{QStringLiteral("0")});
        EXPECT_EQ(sobras(), QStringList());
    }
}

// A Cancel in the pause after a run the city failed ends the send: not removed as a failed send is (the
// city may hold the batch), the invoice kept, the clerk told; the status screen sends it again later.
TEST_F(EstradaSPCampinasPrograma, SaoPauloCanceladoFicaPendenteEEnviadoDeNovo)
{
    saoPaulo();
    teste::aplicacaoSemJanelas();
    auto janela = std::make_unique<teste::CancelaNaPausa>();
    registraGeradorNFSe(RegraNFSe::SaoPaulo, [](db::Conexao &c, const QString &e) {
        auto g = std::make_unique<TClassGeraXMLNFSeSP>(c, e);
        g->defineEspera(&teste::CancelaNaPausa::pausa);
        return std::unique_ptr<TClassGeraXMLNFSe>(std::move(g));
    });
    servidor.cenario(
        {{QStringLiteral("SP.EnvioRPS"),
          QJsonArray{QJsonObject{{QStringLiteral("falha"), QStringLiteral("servico indisponivel")}}}}});
    EmissorNFSe emissor(*cx, [] { return sessao(); });
    EXPECT_EQ(emissor.PGeraNFSe(*cx, QStringLiteral("01"), rpsCidade(1, QStringLiteral("00000101"))),
              FMsgEnvioInterrompido(QStringLiteral("1")));
    EXPECT_EQ(janela->esperas.last(), teste::CancelaNaPausa::kPausa);
    EXPECT_EQ(servidor.chamadas(QStringLiteral("SP.EnvioRPS")), 1);
    EXPECT_EQ(lote(), QStringList{QStringLiteral("1|1|0||")});
    EXPECT_EQ(sobras(), QStringList());

    janela.reset();
    cenario({{"SP.EnvioRPS", respostaEnvio(kEnvioSP, QStringLiteral("ChaveNFeRPS"), true,
                                           {{QStringLiteral("1"), QStringLiteral("187")}})}});
    EXPECT_EQ(FConsultaLotePendenteNFSe(*cx, sessao(), 1), QStringLiteral("Lote 1: NFS-e gravada."));
    EXPECT_EQ(recebidas(), QStringList{QStringLiteral("SP.EnvioRPS envelope esquema assinatura")});
    EXPECT_EQ(lote(), QStringList{QStringLiteral("1|1|5|187|CV187")});
    EXPECT_EQ(notas(), QStringList{QStringLiteral("00000101|187")});
    EXPECT_EQ(sobras(), QStringList());
}

// A certificate password the signer refuses: one run, no pause, nothing sent, and the signer's own
// reason in the message; the batch is removed (7) as one the city never saw.
TEST_F(EstradaSPCampinasPrograma, SenhaRecusadaNumaExecucaoComOMotivoDoAssinador)
{
    segredos.segredos.senhaCertificado = QStringLiteral("errada");
    int nota = 200;
    for (const bool ehCampinas : {false, true}) {
        SCOPED_TRACE(ehCampinas ? "Campinas" : "São Paulo");
        if (ehCampinas)
            campinas();
        else
            saoPaulo();
        cx->executar(QStringLiteral("DELETE FROM LOTENFSE"));
        esperas.clear();
        servidor.cenario(QJsonObject{});
        EmissorNFSe emissor(*cx, [] { return sessao(); });
        const QString numNf = QString::number(++nota).rightJustified(8, u'0');
        const QString erro =
            teste::erroDe([&] { emissor.PGeraNFSe(*cx, QStringLiteral("01"), rpsCidade(nota, numNf)); });
        EXPECT_TRUE(erro.startsWith(QStringLiteral("Erro ao gerar o XML da NFS-e: Ao transmitir o lote, o "
                                                   "seguinte erro foi encontrado: \rA senha do certificado "
                                                   "digital ")))
            << erro.toStdString();
        EXPECT_TRUE(erro.endsWith(QStringLiteral(" está incorreta."))) << erro.toStdString();
        EXPECT_EQ(recebidas(), QStringList());
        EXPECT_EQ(esperas, std::vector<int>{});
        EXPECT_EQ(linhasTexto(*cx, QStringLiteral("SELECT STATUS FROM LOTENFSE")),
                  QStringList{QStringLiteral("7")});
        EXPECT_EQ(sobras(), QStringList());
    }
}

TEST_F(EstradaSPCampinasPrograma, SaoPauloCancelamentoNaoAutorizadoDeixaANota)
{
    saoPaulo();
    cenario({{"SP.EnvioRPS", respostaEnvio(kEnvioSP, QStringLiteral("ChaveNFeRPS"), true,
                                           {{QStringLiteral("1"), QStringLiteral("187")}})}});
    EmissorNFSe emissor(*cx, [] { return sessao(); });
    ASSERT_EQ(emissor.PGeraNFSe(*cx, QStringLiteral("01"), rpsCidade(1, QStringLiteral("00000101"))),
              QString());
    cenario({{"SP.CancelamentoNFe",
              QStringLiteral("<RetornoCancelamentoNFe xmlns=\"%1\"><Cabecalho Versao=\"1\" xmlns=\"\">"
                             "<Sucesso>false</Sucesso></Cabecalho></RetornoCancelamentoNFe>")
                  .arg(kNamespaceSP)}});
    EXPECT_EQ(teste::erroDe([&] {
                  emissor.PCancelaNFSe(QStringLiteral("01"), QStringLiteral("187"), QStringLiteral("motivo"));
              }),
              QStringLiteral("A prefeitura não autorizou o cancelamento da nota fiscal."));
    EXPECT_EQ(recebidas(), QStringList{QStringLiteral("SP.CancelamentoNFe envelope esquema assinatura")});
    EXPECT_EQ(lote(), QStringList{QStringLiteral("1|1|5|187|CV187")});
    EXPECT_EQ(sobras(), QStringList());
}

// The claim the issue records its batch with (another station's "Status NFS-e" refused meanwhile) goes
// when the issue ends, however it ends: issued, refused by the city, or cancelled with the batch left
// pending for the status screen.
TEST_F(EstradaSPCampinasPrograma, ReservaDoLoteLiberadaAoFimDaEmissao)
{
    struct Caso
    {
        const char *nome;
        QJsonValue resposta;
        bool cancela;
        QString status;
    };
    const Caso casos[] = {
        {"emitida",
         teste::ServidorSoap::resposta(respostaEnvio(kEnvioSP, QStringLiteral("ChaveNFeRPS"), true,
                                                     {{QStringLiteral("1"), QStringLiteral("187")}})),
         false, QStringLiteral("5")},
        {"recusada pela prefeitura",
         teste::ServidorSoap::resposta(respostaEnvio(
             kEnvioSP, QStringLiteral("ChaveNFeRPS"), false, {},
             QStringLiteral("<Erro xmlns=\"\"><Codigo>1205</Codigo><Descricao>Inscricao invalida</Descricao>"
                            "</Erro>"))),
         false, QStringLiteral("7")},
        {"cancelada na pausa", QJsonObject{{QStringLiteral("falha"), QStringLiteral("servico indisponivel")}},
         true, QStringLiteral("0")},
    };
    saoPaulo();
    teste::aplicacaoSemJanelas();
    int nota = 100;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        cx->executar(QStringLiteral("DELETE FROM LOTENFSE"));
        cx->executar(QStringLiteral("DELETE FROM COMPLNFSE"));
        auto janela = c.cancela ? std::make_unique<teste::CancelaNaPausa>() : nullptr;
        if (c.cancela)
            registraGeradorNFSe(RegraNFSe::SaoPaulo, [](db::Conexao &cn, const QString &e) {
                auto g = std::make_unique<TClassGeraXMLNFSeSP>(cn, e);
                g->defineEspera(&teste::CancelaNaPausa::pausa);
                return std::unique_ptr<TClassGeraXMLNFSe>(std::move(g));
            });
        servidor.cenario({{QStringLiteral("SP.EnvioRPS"), QJsonArray{c.resposta}}});
        EmissorNFSe emissor(*cx, [] { return sessao(); });
        const QString numNf = QString::number(++nota).rightJustified(8, u'0');
        teste::erroDe([&] { emissor.PGeraNFSe(*cx, QStringLiteral("01"), rpsCidade(1, numNf)); });
        EXPECT_EQ(linhasTexto(*cx, QStringLiteral("SELECT DISTINCT STATUS FROM LOTENFSE")),
                  QStringList{c.status});
        EXPECT_EQ(
            linhasTexto(*cx, QStringLiteral("SELECT COUNT(*), COUNT(ESTACAOENVIO), COUNT(DT_INICIOENVIO) "
                                            "FROM COMPLNFSE")),
            QStringList{QStringLiteral("1|0|0")});
    }
}

// Two stations: the first invoices and its NFS-e goes to a city that takes seconds to answer; the second
// finds the recorded batch pending in "Status NFS-e" meanwhile and tries to send it again.
TEST_F(EstradaSPCampinasPrograma, ProcessoFilhoFaturaOuReenvia)
{
    TESTE_SO_COMO_FILHO_DE("EstradaSPCampinasPrograma.ReenvioRecusadoDuranteOEnvioDaFatura");
    cx = teste::conexaoDoFilho();
    if (teste::numeroDoFilho() == 0) {
        endereco(QStringLiteral("SP"));
        servidor.cenario(
            {{QStringLiteral("SP.EnvioRPS"),
              QJsonArray{QJsonObject{
                  {QStringLiteral("atraso"), 6},
                  {QStringLiteral("xml"), respostaEnvio(kEnvioSP, QStringLiteral("ChaveNFeRPS"), true,
                                                        {{QStringLiteral("1"), QStringLiteral("187")}})}}}}});
        EmissorNFSe emissor(*cx, [] { return sessao(); });
        EXPECT_EQ(emissor.PGeraNFSe(*cx, QStringLiteral("01"), rpsCidade(1, QStringLiteral("00000101"))),
                  QString());
        EXPECT_EQ(servidor.chamadas(QStringLiteral("SP.EnvioRPS")), 1);
        return;
    }
    // The batch is seen as soon as the invoicing station has recorded it.
    QElapsedTimer relogio;
    relogio.start();
    while (linhasTexto(*cx, QStringLiteral("SELECT COUNT(*) FROM COMPLNFSE")).value(0) == u"0" &&
           relogio.elapsed() < 60000)
        QThread::msleep(50);
    EXPECT_EQ(teste::erroDe([&] { FConsultaLotePendenteNFSe(*cx, sessao(), 1); }),
              QStringLiteral("O lote 1 está sendo enviado por outra estação (%1).\rAguarde e consulte o lote "
                             "novamente dentro de alguns minutos.")
                  .arg(FEstacaoEnvioNFSe()));
    EXPECT_EQ(servidor.chamadas(QStringLiteral("SP.EnvioRPS")), 0);
    cx->executar(QStringLiteral("INSERT INTO RECUSAS_REENVIO (LOTE) VALUES (1)"));
}

TEST_F(EstradaSPCampinasPrograma, ReenvioRecusadoDuranteOEnvioDaFatura)
{
    TESTE_SO_PELO_SERVIDOR();
    saoPaulo();
    cx->executarDireto(QStringLiteral("CREATE TABLE RECUSAS_REENVIO (LOTE INTEGER)"));
    teste::rodaFilhos(QStringLiteral("EstradaSPCampinasPrograma.ProcessoFilhoFaturaOuReenvia"),
                      banco.parametros().banco, 2, 1);
    // Issued once, by the invoicing station; the other was told the batch was being sent.
    EXPECT_EQ(linhasTexto(*cx, QStringLiteral("SELECT COUNT(*) FROM RECUSAS_REENVIO")),
              QStringList{QStringLiteral("1")});
    EXPECT_EQ(lote(), QStringList{QStringLiteral("1|1|5|187|CV187")});
    EXPECT_EQ(notas(), QStringList{QStringLiteral("00000101|187")});
    EXPECT_EQ(linhasTexto(*cx, QStringLiteral("SELECT COUNT(*), COUNT(ESTACAOENVIO) FROM COMPLNFSE")),
              QStringList{QStringLiteral("1|0")});
}
