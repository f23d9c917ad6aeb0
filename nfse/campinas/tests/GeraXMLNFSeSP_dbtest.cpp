// The São Paulo and Campinas generators on a test database: the city choice, the RPS check, the
// batch written and recorded with its totals, the issuing through a stand-in transmitter, the
// consultations and the cancellation.
#include "nfe/servicos/AtualizarNFe.h"
#include "nfse/FuncoesNFSe.h"
#include "nfse/RetornoClasseNFSe.h"
#include "nfse/campinas/GeraXMLNFSeCMP.h"
#include "nfse/sp/ProcessaNFSeSP.h"

#include "tests/support/BancoTeste.h"
#include "tests/support/ErroDe.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/Valores.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace nfse;
using teste::linhasTexto;

namespace {

std::unique_ptr<faturamento::TObjRPS> rpsCompleto(const char *numNf = "00000100")
{
    auto r = std::make_unique<faturamento::TObjRPS>();
    r->PAtribuiCodCliente(S("00000007"));
    r->PAtribuiTipoPedido(S("51"));
    r->PAtribuiCodPedido(S("00000050"));
    r->PAtribuiNumNF(S(numNf));
    r->PAtribuiSerieNF(S("A"));
    r->PAtribuiDataEmissao(faturamento::TObjRPS::FFormataDataHora(S("05/03/2013")));
    r->PAtribuiStatusRPS(S("1"));
    r->PAtribuiIssRetido(S("2"));
    r->PAtribuiValorServicos(S("100.00"));
    r->PAtribuiBaseCalculo(S("100.00"));
    r->PAtribuiAliquota(S("0.05"));
    r->PAtribuiCodigoTributacaoMunicipio(S("2658"));
    r->PAtribuiIncentivadorCultural(S("2"));
    r->PAtribuiDiscriminacao(S(" 1 TROCA DE OLEO - R$100,00"));
    r->PAtribuiCodigoMunicipioServico(S("3550308"));
    r->PAtribuiCPFTomador(S("12345678901"));
    r->PAtribuiRazaoSocialTomador(S("JOAO DA SILVA"));
    r->PAtribuiEnderecoTomador(S("RUA A"));
    r->PAtribuiNumeroTomador(S("10"));
    r->PAtribuiBairroTomador(S("CENTRO"));
    r->PAtribuiCodigoMunicipioTomador(S("3550308"));
    r->PAtribuiUFTomador(S("SP"));
    r->PAtribuiCEPTomador(S("01001000"));
    return r;
}

// What a stand-in transmitter was asked, and how it answers.
struct Roteiro
{
    QStringList chamadas;
    QString recusa; // thrown by every call when set
    QStringList documentos;
};

class TransmissorTeste : public ITransmissorNFSeSP
{
public:
    explicit TransmissorTeste(Roteiro &r) : m_r(r) {}
    bool FEnviaLote(int lote) override { return registra(S("envia %1").arg(lote), {}); }
    bool FConsultaSituacaoLote(int lote, const QString &arquivo) override
    {
        return registra(S("situacao %1").arg(lote), arquivo);
    }
    bool FConsultaLoteRPS(int lote, const QString &arquivo) override
    {
        return registra(S("lote %1").arg(lote), arquivo);
    }
    bool FCancelaNFSe(const QString &numeroNFSe, const QString &numNF, const QString &arquivo,
                      const QString &serieNF) override
    {
        return registra(
            S("cancela %1 %2 %3 %4").arg(numeroNFSe, numNF, QFileInfo(arquivo).fileName(), serieNF), arquivo);
    }

private:
    bool registra(const QString &chamada, const QString &arquivo)
    {
        m_r.chamadas << chamada;
        if (!arquivo.isEmpty())
            m_r.documentos << FCarregaArquivo(arquivo);
        if (!m_r.recusa.isEmpty())
            throw shell::ErroNegocio(m_r.recusa);
        return true;
    }
    Roteiro &m_r;
};

template <class Gerador> class ComTransmissor : public Gerador
{
public:
    ComTransmissor(db::Conexao &cx, Roteiro *roteiro) : Gerador(cx, S("01")), m_roteiro(roteiro) {}

protected:
    std::unique_ptr<ITransmissorNFSeSP> FCriaTransmissor() override
    {
        return m_roteiro ? std::make_unique<TransmissorTeste>(*m_roteiro) : nullptr;
    }

private:
    Roteiro *m_roteiro;
};

class GeraXMLNFSeSP : public ::testing::Test
{
protected:
    QTemporaryDir pastas;
    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx = banco.conectar();
    Roteiro roteiro;

    void SetUp() override
    {
        const QString dados = pastas.filePath(S("dados")), xsd = pastas.filePath(S("xsd")),
                      programas = pastas.filePath(S("programas"));
        for (const QString &p : {dados, xsd, programas})
            QDir().mkpath(p);
        for (int p : {1, 3})
            for (const QString &f : nfe::FArquivosXsdPrefeitura(p)) {
                QFile a(xsd + u'/' + f);
                ASSERT_TRUE(a.open(QIODevice::WriteOnly));
                a.write("<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\"/>");
            }
        definePastasNFSe({dados, xsd, programas});
        registraGeradorNFSeSP();
        registraGeradorNFSeCMP();
        exec("INSERT INTO PARANFSE (CODEMPRESA, PREFEITURA, TIPOAMBIENTE, OPTANTESIMPLES, "
             "REGIMEESPECIALTRIBUTACAO) VALUES ('01', 1, '2', '2', '')");
        exec("DELETE FROM FILIAIS");
        exec("INSERT INTO CIDADES (CODCIDADE, CIDADE, CODMUNICIPIO, CODSIAFI) VALUES ('00001', 'SAO PAULO', "
             "'3550308', '7107')");
        exec("INSERT INTO FILIAIS (CODEMPRESA, CGC, INSCMUNICIPAL, RAZAOSOCIAL, CODCIDADE) VALUES ('01', "
             "'11222333000181', '12345678', 'POSTO TESTE', '00001')");
        exec("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000007', 'JOAO DA SILVA')");
        // The order 00000050 was invoiced in two notes; 00000300 is an invoice of no order.
        exec("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, DT_EMISSAO, TOTALNF, CODPEDIDO) VALUES ('01', "
             "'00000100', 'A', '2013-03-05', 100.5, '00000050')");
        exec("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, DT_EMISSAO, TOTALNF, CODPEDIDO) VALUES ('01', "
             "'00000101', 'A', '2013-03-01', 99.5, '00000050')");
        exec("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, DT_EMISSAO, TOTALNF, CODPEDIDO) VALUES ('01', "
             "'00000300', 'A', '2013-04-02', 42.1, '00000060')");
        exec("INSERT INTO NFEPEDI (CODEMPRESA, NUMNF, SERIE, CODEMPRESAPEDIDO, TIPOPEDIDO, CODPEDIDO) VALUES "
             "('01', '00000100', 'A', '01', '51', '00000050')");
        exec("INSERT INTO NFEPEDI (CODEMPRESA, NUMNF, SERIE, CODEMPRESAPEDIDO, TIPOPEDIDO, CODPEDIDO) VALUES "
             "('01', '00000101', 'A', '01', '51', '00000050')");
    }
    void TearDown() override
    {
        registraGeradorNFSe(RegraNFSe::SaoPaulo, {});
        registraGeradorNFSe(RegraNFSe::Campinas, {});
        instalaDespertaPublicacaoNFSe({});
        definePastasNFSe({});
    }
    void exec(const char *sql) { cx->executar(S(sql)); }
    void campinas()
    {
        exec("UPDATE PARANFSE SET PREFEITURA = 3");
        exec("INSERT INTO CIDADES (CODCIDADE, CIDADE, CODMUNICIPIO, CODSIAFI) VALUES ('00002', 'CAMPINAS', "
             "'3509502', '6291')");
        exec("UPDATE FILIAIS SET CODCIDADE = '00002'");
    }
    template <class G = TClassGeraXMLNFSeSP>
    std::unique_ptr<ComTransmissor<G>> gerador(int rps, bool transmite = true)
    {
        auto g = std::make_unique<ComTransmissor<G>>(*cx, transmite ? &roteiro : nullptr);
        for (int i = 0; i < rps; ++i)
            g->FAdicionaRPS(rpsCompleto());
        return g;
    }
    QStringList lotes()
    {
        return linhasTexto(*cx, S("SELECT LOTE, NUMERORPS, STATUS FROM LOTENFSE ORDER BY 1, 2"));
    }
    // What the run left in its work folder (none of the request files).
    static QStringList restos(const TClassGeraXMLNFSe &g)
    {
        return QDir(g.pastaTrabalho()).entryList(QStringList{S("temp_*")}, QDir::Files);
    }
};

} // namespace

TEST_F(GeraXMLNFSeSP, FabricaEscolheACidade)
{
    EXPECT_NE(dynamic_cast<TClassGeraXMLNFSeSP *>(FRetornaClasseGeraXMLNFSe(*cx, S("01")).get()), nullptr);
    EXPECT_EQ(dynamic_cast<TClassGeraXMLNFSeCMP *>(FRetornaClasseGeraXMLNFSe(*cx, S("01")).get()), nullptr);
    campinas();
    EXPECT_NE(dynamic_cast<TClassGeraXMLNFSeCMP *>(FRetornaClasseGeraXMLNFSe(*cx, S("01")).get()), nullptr);
}

TEST_F(GeraXMLNFSeSP, ValidacaoDoRps)
{
    struct Caso
    {
        const char *descricao;
        std::function<void(faturamento::TObjRPS &)> muda;
        const char *mensagem;
    } casos[] = {
        // The service list item is not São Paulo's.
        {"completo sem item da lista", [](faturamento::TObjRPS &) {}, ""},
        {"sem base de cálculo", [](faturamento::TObjRPS &r) { r.PAtribuiBaseCalculo({}); },
         "Base de Cálculo do Serviço Prestado vazio!"},
        {"sem discriminação", [](faturamento::TObjRPS &r) { r.PAtribuiDiscriminacao({}); },
         "Discriminação do Serviço Prestado vazia!"},
        {"sem bairro", [](faturamento::TObjRPS &r) { r.PAtribuiBairroTomador({}); },
         "Bairro do Cliente [00000007 - JOAO DA SILVA] vazio!"},
        {"sem estado", [](faturamento::TObjRPS &r) { r.PAtribuiUFTomador({}); },
         "Estado do Cliente [00000007 - JOAO DA SILVA] vazio!"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.descricao);
        auto g = gerador(0);
        auto r = rpsCompleto();
        c.muda(*r);
        faturamento::TObjRPS *rps = r.get();
        g->FAdicionaRPS(std::move(r));
        const QString esperado =
            *c.mensagem ? S("Erro ao gerar o XML da NFS-e: Erro ao validar Lote de RPS: ") + S(c.mensagem)
                        : QString();
        EXPECT_EQ(teste::erroDe([&] { g->PGeraNFSe(); }), esperado);
        if (*c.mensagem) {
            // Nothing numbered, recorded or sent.
            EXPECT_EQ(rps->NumeroRPS(), QString());
            EXPECT_EQ(lotes(), QStringList());
            EXPECT_EQ(roteiro.chamadas, QStringList());
        } else {
            EXPECT_EQ(rps->IncentivadorCultural(), QString());
        }
        exec("DELETE FROM LOTENFSE");
        exec("DELETE FROM COMPLNFSE");
        roteiro.chamadas.clear();
    }
}

TEST_F(GeraXMLNFSeSP, LoteGravadoComTotaisEEnviado)
{
    auto g = gerador(2);
    g->PGeraNFSe();
    ASSERT_EQ(g->documentosGerados().size(), 1);
    const QByteArray doc = g->documentosGerados().first();
    const QString lote = g->Lotes().FRetornaLote(0).FRetornaNumeroLote();
    EXPECT_EQ(roteiro.chamadas, QStringList{S("envia ") + lote});
    // The period of both notes of the order; the total of its two RPS, with a point and two decimals.
    EXPECT_TRUE(
        doc.contains("<transacao>true</transacao><dtInicio>2013-03-01</dtInicio><dtFim>2013-03-05</dtFim>"
                     "<QtdRPS>2</QtdRPS><ValorTotalServicos>200.00</ValorTotalServicos>"))
        << doc.constData();
    EXPECT_EQ(lotes(), (QStringList{lote + S("|1|0"), lote + S("|2|0")}));
    EXPECT_EQ(linhasTexto(*cx, S("SELECT LOTERPSASSINADO, QUANTIDADERPS FROM COMPLNFSE")),
              QStringList{QString::fromUtf8(doc) + S("|2")});
    EXPECT_EQ(restos(*g), QStringList());
}

TEST_F(GeraXMLNFSeSP, EnvioIndisponivelOuRecusado)
{
    // Without the city's transmitter nothing is numbered or recorded.
    auto sem = gerador(1, false);
    EXPECT_EQ(teste::erroDe([&] { sem->PGeraNFSe(); }),
              S("O envio de NFS-e para São Paulo não está disponível nesta versão."));
    EXPECT_EQ(lotes(), QStringList());
    EXPECT_EQ(sem->Lotes().FRetornaLote(0).FRetornaRPS(0).NumeroRPS(), QString());

    // Refused: the batch stays recorded, its RPS discarded.
    roteiro.recusa = S("Ao transmitir o lote, o seguinte erro foi encontrado: \rcertificado vencido");
    auto g = gerador(1);
    EXPECT_EQ(
        teste::erroDe([&] { g->PGeraNFSe(); }),
        S("Erro ao gerar o XML da NFS-e: Ao transmitir o lote, o seguinte erro foi encontrado: \rcertificado "
          "vencido"));
    const QString lote = g->Lotes().FRetornaLote(0).FRetornaNumeroLote();
    EXPECT_EQ(lotes(), QStringList{lote + S("|1|7")});
    EXPECT_EQ(restos(*g), QStringList());
}

TEST_F(GeraXMLNFSeSP, ConsultasECancelamento)
{
    auto g = gerador(0);
    EXPECT_EQ(teste::erroDe([&] { g->PConsultaLoteRPS(9); }), S("Lote não encontrado!"));
    exec("INSERT INTO COMPLNFSE (CODEMPRESA, LOTE, PROTOCOLO) VALUES ('01', 9, 'PROT-9')");
    g->PConsultaSituacaoLoteRPS(9);
    g->PConsultaLoteRPS(9);
    EXPECT_EQ(roteiro.chamadas, (QStringList{S("situacao 9"), S("lote 9")}));
    ASSERT_EQ(roteiro.documentos.size(), 2);
    EXPECT_TRUE(roteiro.documentos[0].contains(S("<ConsultarSituacaoLoteRpsEnvio xmlns=")));
    EXPECT_TRUE(
        roteiro.documentos[1].contains(S("<Protocolo xmlns=\"http://www.abrasf.org.br/nfse.xsd\">PROT-9<")));

    // Only this branch's issued note (4 or 5) is cancelled; anything else is refused, so that the
    // invoice's cancellation does not go on as if the note were cancelled.
    roteiro.chamadas.clear();
    roteiro.documentos.clear();
    exec("INSERT INTO LOTENFSE (LOTE, NUMERORPS, SERIERPS, TIPORPS, CODEMPRESA, STATUS, NUMERONFSE, NUMNF, "
         "SERIENF) VALUES (9, 1, 'A', '1', '01', '6', '4321', '00000100', 'A')");
    exec("INSERT INTO LOTENFSE (LOTE, NUMERORPS, SERIERPS, TIPORPS, CODEMPRESA, STATUS, NUMERONFSE, NUMNF, "
         "SERIENF) VALUES (10, 1, 'A', '1', '02', '5', '7777', '00000100', 'A')");
    const std::pair<const char *, const char *> recusas[] = {
        {"4321", "A NFS-e 4321 não pode ser cancelada: o lote dela está na situação 6."},
        {"9999", "NFS-e 9999 não encontrada nesta filial."},
        {"7777", "NFS-e 7777 não encontrada nesta filial."}};
    for (const auto &[numero, mensagem] : recusas)
        EXPECT_EQ(teste::erroDe([&] { g->PCancelaNFSe(S(numero), S("00000100"), S("A")); }), S(mensagem));
    EXPECT_EQ(roteiro.chamadas, QStringList());
    exec("DELETE FROM LOTENFSE WHERE CODEMPRESA = '02'");
    exec("UPDATE LOTENFSE SET STATUS = '5'");
    g->PCancelaNFSe(S("4321"), S("00000100"), S("A"));
    EXPECT_EQ(roteiro.chamadas,
              QStringList{S("cancela 4321 00000100 temp_solicita_cancelamento_4321.xml A")});
    ASSERT_EQ(roteiro.documentos.size(), 1);
    EXPECT_TRUE(roteiro.documentos[0].contains(S("<NumeroNFe>4321</NumeroNFe>")));
    EXPECT_EQ(restos(*g), QStringList());
}

TEST_F(GeraXMLNFSeSP, CampinasCabecalhoDaNotaSemPedidoESemSiafi)
{
    campinas();
    // An invoice no NfePedi row links to an order: the period is its own; the service total is the
    // RPS' value (100.00), not the invoice's TOTALNF (42.10).
    auto g = gerador<TClassGeraXMLNFSeCMP>(0);
    g->FAdicionaRPS(rpsCompleto("00000300"));
    g->PGeraNFSe();
    ASSERT_EQ(g->documentosGerados().size(), 1);
    EXPECT_TRUE(g->documentosGerados().first().contains(
        "<CodCidade>6291</CodCidade><CPFCNPJRemetente>11222333000181</"
        "CPFCNPJRemetente><RazaoSocialRemetente>POSTO "
        "TESTE</RazaoSocialRemetente><transacao>true</transacao><dtInicio>2013-04-02</"
        "dtInicio><dtFim>2013-04-02</"
        "dtFim><QtdRPS>1</QtdRPS><ValorTotalServicos>100.00</ValorTotalServicos>"));
    EXPECT_EQ(lotes().size(), 1);

    exec("DELETE FROM LOTENFSE");
    exec("UPDATE CIDADES SET CODSIAFI = NULL WHERE CODMUNICIPIO = '3509502'");
    auto semSiafi = gerador<TClassGeraXMLNFSeCMP>(1);
    EXPECT_EQ(teste::erroDe([&] { semSiafi->PGeraNFSe(); }),
              S("Erro ao gerar o XML da NFS-e: Falha ao criar cabeçalho do XML. Cadastre o código SIAFI no "
                "cadastro "
                "da cidade de CAMPINAS."));
    EXPECT_EQ(lotes(), QStringList());
    EXPECT_EQ(restos(*semSiafi), QStringList());
}

// Campinas cancels with São Paulo's request through its own transmitter.
TEST_F(GeraXMLNFSeSP, CampinasCancelaComOPedidoDeSaoPaulo)
{
    campinas();
    exec("INSERT INTO LOTENFSE (LOTE, NUMERORPS, SERIERPS, TIPORPS, CODEMPRESA, STATUS, NUMERONFSE, NUMNF, "
         "SERIENF) VALUES (9, 1, 'A', '1', '01', '5', '4321', '00000100', 'A')");
    auto g = gerador<TClassGeraXMLNFSeCMP>(0);
    g->PCancelaNFSe(S("4321"), S("00000100"), S("A"));
    EXPECT_EQ(roteiro.chamadas,
              QStringList{S("cancela 4321 00000100 temp_solicita_cancelamento_4321.xml A")});
    ASSERT_EQ(roteiro.documentos.size(), 1);
    EXPECT_TRUE(roteiro.documentos[0].contains(
        S("<PedidoCancelamentoNFe xmlns=\"http://www.prefeitura.sp.gov.br/nfe\"")));
    EXPECT_TRUE(roteiro.documentos[0].contains(S("<NumeroNFe>4321</NumeroNFe>")));
    EXPECT_EQ(restos(*g), QStringList());
}

namespace {

// The signer program as a script honouring its contract: the secrets on its input, then
// verbo url cabecalho pedido resposta; it writes the signed copies and the city's answer
// (resposta.xml of its folder) from the run "respondeNa" on, and before that fails with the marker
// and no answer, as when the city is out of reach.
class TransmissaoNFSeSP : public GeraXMLNFSeSP
{
protected:
    QString pastaAssinador;
    int despertadas = 0;

    void SetUp() override
    {
        GeraXMLNFSeSP::SetUp();
        exec("UPDATE PARANFSE SET URLWSHOMOLOGACAO = 'https://127.0.0.1:9/nfse', TIPORPS = '1', "
             "EXIBIRJANELACERTIFICADO = 'N'");
        instalaDespertaPublicacaoNFSe([this](db::Conexao &, const QString &) { ++despertadas; });
        const QString programa = FExecutavelAssinadorNFSe();
        pastaAssinador = QFileInfo(programa).absolutePath();
        QDir().mkpath(pastaAssinador);
        QFile s(programa);
        ASSERT_TRUE(s.open(QIODevice::WriteOnly));
        s.write(
            "#!/bin/sh\n"
            "read s1; read s2\n"
            "d=$(dirname \"$0\")\n"
            "n=$(( $(cat \"$d/execucoes\" 2>/dev/null || echo 0) + 1 )); echo $n > \"$d/execucoes\"\n"
            "echo \"$1 $2\" >> \"$d/verbos\"\n"
            "cp \"$(dirname \"$4\")/KVZ_NFSe.ini\" \"$d/ini\"\n"
            "[ -f \"$d/falha\" ] && { echo \"Erro Simplificado: $(cat \"$d/falha\")\"; exit 1; }\n"
            "if [ \"$n\" -lt \"$(cat \"$d/respondeNa\")\" ]; then echo 'Erro Simplificado: sem resposta'; "
            "exit 3; fi\n"
            "case \"$1\" in\n"
            "enviocompleto) cp \"$4\" \"${4%.xml}.assinado-rps.xml\"; cp \"$4\" "
            "\"${4%.xml}.assinado-rps.assinado-lote.xml\";;\n"
            "cancelamentocompleto) cp \"$4\" \"${4%.xml}.assinado.xml\";;\n"
            "esac\n"
            "cp \"$d/resposta.xml\" \"$5\"\n"
            "echo ok\n");
        s.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        cenario(1, "<RetornoEnvioRPS/>");
    }
    void cenario(int respondeNa, const QString &resposta)
    {
        PSalvaArquivo(pastaAssinador + S("/respondeNa"), QString::number(respondeNa) + u'\n');
        PSalvaArquivo(pastaAssinador + S("/resposta.xml"), resposta);
        QFile::remove(pastaAssinador + S("/execucoes"));
        QFile::remove(pastaAssinador + S("/verbos"));
        QFile::remove(pastaAssinador + S("/falha"));
    }
    int execucoes() { return FCarregaArquivo(pastaAssinador + S("/execucoes")).trimmed().toInt(); }
    // Two RPS (57 and 58, series A) of the invoices 00000100 and 00000101.
    template <class G = TClassGeraXMLNFSeSP> std::unique_ptr<G> emissor(std::vector<int> *esperas)
    {
        auto g = std::make_unique<G>(*cx, S("01"));
        g->defineEspera([esperas](int ms) { esperas->push_back(ms); });
        for (const char *n : {"57", "58"}) {
            auto r = rpsCompleto(n == QByteArray("57") ? "00000100" : "00000101");
            r->PAtribuiNumeroRPS(S(n));
            r->PAtribuiSerieRPS(S("A"));
            r->PAtribuiTipoRPS(S("1"));
            g->FAdicionaRPS(std::move(r));
        }
        return g;
    }
    static QString chave(const char *tag, const char *rps, const char *nfse)
    {
        return S("<%1><ChaveNFe><InscricaoPrestador>12345678</InscricaoPrestador><NumeroNFe>%3</NumeroNFe>"
                 "<CodigoVerificacao>V%3</CodigoVerificacao></ChaveNFe><ChaveRPS><SerieRPS>A</"
                 "SerieRPS><NumeroRPS>%2"
                 "</NumeroRPS></ChaveRPS></%1>")
            .arg(S(tag), S(rps), S(nfse));
    }
};

} // namespace

TEST_F(TransmissaoNFSeSP, RespostaNaTerceiraExecucaoGravaAsDuasNFSe)
{
    cenario(
        3,
        S("<?xml version=\"1.0\" encoding=\"UTF-8\"?><RetornoEnvioLoteRPS><Cabecalho><Sucesso>true</Sucesso>"
          "</Cabecalho><Alerta><Codigo>1</Codigo><Descricao>aviso</Descricao></Alerta>") +
            chave("ChaveNFeRPS", "57", "901") + chave("ChaveNFeRPS", "58", "902") +
            S("</RetornoEnvioLoteRPS>"));
    std::vector<int> esperas;
    auto g = emissor(&esperas);
    g->PGeraNFSe();
    EXPECT_EQ(execucoes(), 3);
    EXPECT_EQ(esperas, (std::vector<int>{10000, 10000}));
    const QString lote = g->Lotes().FRetornaLote(0).FRetornaNumeroLote();
    EXPECT_EQ(linhasTexto(
                  *cx, S("SELECT NUMERORPS, STATUS, NUMERONFSE, CODIGOVERIFICACAO FROM LOTENFSE ORDER BY 1")),
              (QStringList{S("57|5|901|V901"), S("58|5|902|V902")}));
    EXPECT_EQ(
        linhasTexto(*cx, S("SELECT NUMNF, NUMERONFSE FROM NFSAIDC WHERE NUMERONFSE IS NOT NULL ORDER BY 1")),
        (QStringList{S("00000100|901"), S("00000101|902")}));
    const QStringList docs = linhasTexto(*cx, S("SELECT NFSEGERADA FROM LOTENFSE ORDER BY NUMERORPS"));
    ASSERT_EQ(docs.size(), 2);
    EXPECT_TRUE(
        docs[0].startsWith(S("<?xml version=\"1.0\" encoding=\"UTF-8\"?><procNFSe><PedidoEnvioLoteRPS ")));
    EXPECT_TRUE(docs[0].endsWith(S("</RetornoEnvioLoteRPS></procNFSe>")));
    EXPECT_EQ(linhasTexto(*cx, S("SELECT NFSEGERADA FROM COMPLNFSE")), QStringList{docs[1]});
    EXPECT_EQ(despertadas, 2);
    const QString ini = FCarregaArquivo(pastaAssinador + S("/ini"));
    EXPECT_TRUE(ini.contains(
        S("arquivosXSD.lote=xmldsig-core-schema_v01.xsd;TiposNFe_v01.xsd;PedidoEnvioLoteRPS_v01.xsd")))
        << ini.toStdString();
    EXPECT_EQ(
        FCarregaArquivo(pastaAssinador + S("/verbos")).count(S("enviocompleto https://127.0.0.1:9/nfse")), 3);
    EXPECT_EQ(restos(*g), QStringList()) << lote.toStdString();
}

TEST_F(TransmissaoNFSeSP, RespostasQueNaoEmitem)
{
    const QString prefixo =
        S("Erro ao gerar o XML da NFS-e: Ao transmitir o lote, o seguinte erro foi encontrado: \r");
    struct Caso
    {
        const char *descricao;
        int respondeNa;
        QString resposta;
        QString mensagem;   // after the prefix; %1 the batch
        QString listaErros; // COMPLNFSE.LISTAERROS
        int execucoes;
    } casos[] = {
        // The last run's own reason goes with it.
        {"sem comunicação", 99, S(""),
         S("Não houve comunicação com a prefeitura.\rsem resposta\rA prefeitura pode ter recebido o lote %1: "
           "confira no portal da prefeitura se a NFS-e foi emitida antes de emitir a nota novamente."),
         S(""), 10},
        // A failure of the signer that is not the way to the city ends the runs at once, with its reason.
        {"senha errada", -1, S(""), S("A senha do certificado digital está incorreta."), S(""), 1},
        {"dois erros", 1,
         S("<Sucesso>false</Sucesso><Erro><Codigo>1</Codigo><Descricao>A</Descricao></Erro><Erro><Codigo>2</"
           "Codigo>"
           "<Descricao>B</Descricao></Erro>"),
         S("Erro: A\rB\r"), S("Erro: A\rB\r"), 1},
        {"sucesso sem NFS-e", 1, S("<Sucesso>true</Sucesso>"),
         S("A prefeitura não emitiu NFS-e para o lote %1.\r"),
         S("A prefeitura não emitiu NFS-e para o lote %1.\r"), 1},
        {"chave sem sucesso", 1,
         S("<Sucesso>false</Sucesso><Alerta><Descricao>RPS em análise</Descricao></Alerta>") +
             chave("ChaveNFeRPS", "57", "901"),
         S("Alerta: RPS em análise\r"), S("Alerta: RPS em análise\r"), 1},
        // An answer key of no RPS of ours: the whole recording is undone.
        {"chave desconhecida", 1,
         S("<Sucesso>true</Sucesso>") + chave("ChaveNFeRPS", "57", "901") + chave("ChaveNFeRPS", "77", "902"),
         S("Erro ao gravar NFS-e gerada no banco: Falha ao atualizar base de dados. Motivo: O número da NF "
           "não pode "
           "ficar em branco!"),
         S(""), 1},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.descricao);
        cenario(c.respondeNa, c.resposta);
        if (c.respondeNa < 0)
            PSalvaArquivo(pastaAssinador + S("/falha"), c.mensagem);
        std::vector<int> esperas;
        auto g = emissor(&esperas);
        const QString erro = teste::erroDe([&] { g->PGeraNFSe(); });
        const QString lote = g->Lotes().FRetornaLote(0).FRetornaNumeroLote();
        EXPECT_EQ(erro, prefixo + QString(c.mensagem).replace(S("%1"), lote));
        EXPECT_EQ(execucoes(), c.execucoes);
        EXPECT_EQ(int(esperas.size()), c.respondeNa == 99 ? 10 : 0);
        // Never issued: no NFS-e number anywhere, the RPS discarded.
        EXPECT_EQ(linhasTexto(*cx, S("SELECT DISTINCT STATUS, COALESCE(NUMERONFSE, '') FROM LOTENFSE")),
                  QStringList{S("7|")});
        EXPECT_EQ(linhasTexto(*cx, S("SELECT COUNT(*) FROM NFSAIDC WHERE NUMERONFSE IS NOT NULL")),
                  QStringList{S("0")});
        EXPECT_EQ(linhasTexto(*cx, S("SELECT COALESCE(LISTAERROS, '') FROM COMPLNFSE")),
                  QStringList{QString(c.listaErros).replace(S("%1"), lote)});
        EXPECT_EQ(restos(*g), QStringList());
        exec("DELETE FROM LOTENFSE");
        exec("DELETE FROM COMPLNFSE");
    }
}

TEST_F(TransmissaoNFSeSP, Cancelamento)
{
    exec("INSERT INTO LOTENFSE (LOTE, NUMERORPS, SERIERPS, TIPORPS, CODEMPRESA, STATUS, NUMERONFSE, NUMNF, "
         "SERIENF, "
         "TIPOAMBIENTE) VALUES (9, 57, 'A', '1', '01', '5', '901', '00000100', 'A', '2')");
    cenario(1, S("<RetornoCancelamentoNFe><Cabecalho><Sucesso>false</Sucesso></Cabecalho></"
                 "RetornoCancelamentoNFe>"));
    TClassGeraXMLNFSeSP g(*cx, S("01"));
    EXPECT_EQ(teste::erroDe([&] { g.PCancelaNFSe(S("901"), S("00000100"), S("A")); }),
              S("A prefeitura não autorizou o cancelamento da nota fiscal."));
    EXPECT_EQ(linhasTexto(*cx, S("SELECT STATUS FROM LOTENFSE")), QStringList{S("5")});

    cenario(1, S("<?xml version=\"1.0\" "
                 "encoding=\"UTF-8\"?><RetornoCancelamentoNFe><Cabecalho><Sucesso>true</Sucesso>"
                 "</Cabecalho></RetornoCancelamentoNFe>"));
    g.PCancelaNFSe(S("901"), S("00000100"), S("A"));
    EXPECT_EQ(FCarregaArquivo(pastaAssinador + S("/verbos")).trimmed(),
              S("cancelamentocompleto https://127.0.0.1:9/nfse"));
    const QStringList linha = linhasTexto(*cx, S("SELECT STATUS, CANCELXML FROM LOTENFSE"));
    ASSERT_EQ(linha.size(), 1);
    EXPECT_TRUE(linha[0].startsWith(
        S("6|<?xml version=\"1.0\" encoding=\"UTF-8\"?><procCancNFSe><PedidoCancelamentoNFe ")))
        << linha[0].toStdString();
    EXPECT_EQ(despertadas, 1);
    EXPECT_EQ(restos(g), QStringList());
    // The signer's ini goes with the cancellation.
    EXPECT_FALSE(QFileInfo::exists(g.pastaTrabalho() + S("/KVZ_NFSe.ini")));
}

// The Campinas cancellation through the signer: "cancelamentocompleto" with the city's schema list, the
// answer read as São Paulo's, the RPS cancelled with its "procCancNFSe" and queued for publication.
TEST_F(TransmissaoNFSeSP, CampinasCancelamento)
{
    campinas();
    exec("INSERT INTO LOTENFSE (LOTE, NUMERORPS, SERIERPS, TIPORPS, CODEMPRESA, STATUS, NUMERONFSE, NUMNF, "
         "SERIENF, TIPOAMBIENTE) VALUES (9, 57, 'A', '1', '01', '5', '901', '00000100', 'A', '2')");
    cenario(1, S("<ns1:RetornoCancelamentoNFSe><Cabecalho><Sucesso>true</Sucesso></Cabecalho>"
                 "</ns1:RetornoCancelamentoNFSe>"));
    TClassGeraXMLNFSeCMP g(*cx, S("01"));
    g.PCancelaNFSe(S("901"), S("00000100"), S("A"));
    EXPECT_EQ(FCarregaArquivo(pastaAssinador + S("/verbos")).trimmed(),
              S("cancelamentocompleto https://127.0.0.1:9/nfse"));
    EXPECT_TRUE(
        FCarregaArquivo(pastaAssinador + S("/ini"))
            .contains(S("arquivosXSD.rps=xmldsig-core-schema_v1.01.xsd;Tipos.xsd;ReqEnvioLoteRPS.xsd")));
    const QStringList linha = linhasTexto(*cx, S("SELECT STATUS, CANCELXML FROM LOTENFSE"));
    ASSERT_EQ(linha.size(), 1);
    EXPECT_TRUE(linha[0].startsWith(
        S("6|<?xml version=\"1.0\" encoding=\"UTF-8\"?><procCancNFSe><PedidoCancelamentoNFe ")))
        << linha[0].toStdString();
    EXPECT_EQ(despertadas, 1);
    EXPECT_EQ(restos(g), QStringList());
}

TEST_F(TransmissaoNFSeSP, CampinasLeAsChavesDaSuaResposta)
{
    campinas();
    // The city's own key tag; São Paulo's would not be read.
    cenario(1, S("<ns1:RetornoEnvioLoteRPS><Cabecalho><Sucesso>true</Sucesso></Cabecalho><ChavesNFSeRPS>") +
                   chave("ChaveNFSeRPS", "57", "701") + chave("ChaveNFSeRPS", "58", "702") +
                   S("</ChavesNFSeRPS></ns1:RetornoEnvioLoteRPS>"));
    std::vector<int> esperas;
    auto g = emissor<TClassGeraXMLNFSeCMP>(&esperas);
    g->PGeraNFSe();
    EXPECT_EQ(linhasTexto(*cx, S("SELECT NUMERORPS, STATUS, NUMERONFSE FROM LOTENFSE ORDER BY 1")),
              (QStringList{S("57|5|701"), S("58|5|702")}));
    const QString ini = FCarregaArquivo(pastaAssinador + S("/ini"));
    for (const char *chaveIni : {"arquivosXSD.rps", "arquivosXSD.lote"})
        EXPECT_TRUE(
            ini.contains(S(chaveIni) + S("=xmldsig-core-schema_v1.01.xsd;Tipos.xsd;ReqEnvioLoteRPS.xsd")))
            << ini.toStdString();
}

TEST(RetornoNFSeSP, LeituraPorTexto)
{
    const QString texto =
        S("<Retorno><Sucesso> true </Sucesso><Erro><Codigo>1</Codigo><Descricao> A </Descricao></Erro>"
          "<ErroGrave><Descricao>B</Descricao></ErroGrave><Alerta><Descricao>C</Descricao></Alerta>"
          "</Retorno>");
    EXPECT_EQ(TClassProcessaNFSeSP::FListaMensagens(S("Erro"), texto), (QStringList{S("Erro: A"), S("B")}));
    EXPECT_EQ(TClassProcessaNFSeSP::FListaMensagens(S("Alerta"), texto), QStringList{S("Alerta: C")});
    EXPECT_EQ(TClassProcessaNFSeSP::FListaMensagens(S("Erro"), S("<Retorno/>")), QStringList());
    EXPECT_EQ(FJuntaLinhasNFSe({S("Erro: A"), S("B")}), S("Erro: A\rB\r"));
}
