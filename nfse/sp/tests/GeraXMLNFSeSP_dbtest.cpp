// The São Paulo and Campinas generators on a test database: the city choice, the RPS check, the
// batch written and recorded with its totals, the issuing through a stand-in transmitter, the
// consultations and the cancellation.
#include "nfe/servicos/AtualizarNFe.h"
#include "nfse/FuncoesNFSe.h"
#include "nfse/RetornoClasseNFSe.h"
#include "nfse/campinas/GeraXMLNFSeCMP.h"

#include "tests/support/BancoTeste.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/Valores.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace nfse;
using teste::linhasTexto;

namespace {

std::unique_ptr<TObjRPS> rpsCompleto(const char *numNf = "00000100")
{
    auto r = std::make_unique<TObjRPS>();
    r->PAtribuiCodCliente(S("00000007"));
    r->PAtribuiTipoPedido(S("51"));
    r->PAtribuiCodPedido(S("00000050"));
    r->PAtribuiNumNF(S(numNf));
    r->PAtribuiSerieNF(S("A"));
    r->PAtribuiDataEmissao(TObjRPS::FFormataDataHora(S("05/03/2013")));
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
    static QString erroDe(const std::function<void()> &f)
    {
        try {
            f();
        } catch (const shell::ErroNegocio &e) {
            return e.texto();
        }
        return {};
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
        std::function<void(TObjRPS &)> muda;
        const char *mensagem;
    } casos[] = {
        // The service list item is not São Paulo's.
        {"completo sem item da lista", [](TObjRPS &) {}, ""},
        {"sem base de cálculo", [](TObjRPS &r) { r.PAtribuiBaseCalculo({}); },
         "Base de Cálculo do Serviço Prestado vazio!"},
        {"sem discriminação", [](TObjRPS &r) { r.PAtribuiDiscriminacao({}); },
         "Discriminação do Serviço Prestado vazia!"},
        {"sem bairro", [](TObjRPS &r) { r.PAtribuiBairroTomador({}); },
         "Bairro do Cliente [00000007 - JOAO DA SILVA] vazio!"},
        {"sem estado", [](TObjRPS &r) { r.PAtribuiUFTomador({}); },
         "Estado do Cliente [00000007 - JOAO DA SILVA] vazio!"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.descricao);
        auto g = gerador(0);
        auto r = rpsCompleto();
        c.muda(*r);
        TObjRPS *rps = r.get();
        g->FAdicionaRPS(std::move(r));
        const QString esperado =
            *c.mensagem ? S("Erro ao gerar o XML da NFS-e: Erro ao validar Lote de RPS: ") + S(c.mensagem)
                        : QString();
        EXPECT_EQ(erroDe([&] { g->PGeraNFSe(); }), esperado);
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
    // The period and total of both notes of the order, with a point and two decimals.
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
    EXPECT_EQ(erroDe([&] { sem->PGeraNFSe(); }),
              S("O envio de NFS-e para São Paulo não está disponível nesta versão."));
    EXPECT_EQ(lotes(), QStringList());
    EXPECT_EQ(sem->Lotes().FRetornaLote(0).FRetornaRPS(0).NumeroRPS(), QString());

    // Refused: the batch stays recorded, its RPS discarded.
    roteiro.recusa = S("Ao transmitir o lote, o seguinte erro foi encontrado: \rcertificado vencido");
    auto g = gerador(1);
    EXPECT_EQ(
        erroDe([&] { g->PGeraNFSe(); }),
        S("Erro ao gerar o XML da NFS-e: Ao transmitir o lote, o seguinte erro foi encontrado: \rcertificado "
          "vencido"));
    const QString lote = g->Lotes().FRetornaLote(0).FRetornaNumeroLote();
    EXPECT_EQ(lotes(), QStringList{lote + S("|1|7")});
    EXPECT_EQ(restos(*g), QStringList());
}

TEST_F(GeraXMLNFSeSP, ConsultasECancelamento)
{
    auto g = gerador(0);
    EXPECT_EQ(erroDe([&] { g->PConsultaLoteRPS(9); }), S("Lote não encontrado!"));
    exec("INSERT INTO COMPLNFSE (CODEMPRESA, LOTE, PROTOCOLO) VALUES ('01', 9, 'PROT-9')");
    g->PConsultaSituacaoLoteRPS(9);
    g->PConsultaLoteRPS(9);
    EXPECT_EQ(roteiro.chamadas, (QStringList{S("situacao 9"), S("lote 9")}));
    ASSERT_EQ(roteiro.documentos.size(), 2);
    EXPECT_TRUE(roteiro.documentos[0].contains(S("<ConsultarSituacaoLoteRpsEnvio xmlns=")));
    EXPECT_TRUE(
        roteiro.documentos[1].contains(S("<Protocolo xmlns=\"http://www.abrasf.org.br/nfse.xsd\">PROT-9<")));

    // Only an issued note (4 or 5) is cancelled; any other silently stays.
    roteiro.chamadas.clear();
    roteiro.documentos.clear();
    exec("INSERT INTO LOTENFSE (LOTE, NUMERORPS, SERIERPS, TIPORPS, CODEMPRESA, STATUS, NUMERONFSE) VALUES "
         "(9, 1, "
         "'A', '1', '01', '6', '4321')");
    EXPECT_EQ(erroDe([&] { g->PCancelaNFSe(S("4321"), S("00000100"), S("A")); }), QString());
    EXPECT_EQ(erroDe([&] { g->PCancelaNFSe(S("9999"), S("00000100"), S("A")); }), QString());
    EXPECT_EQ(roteiro.chamadas, QStringList());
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
    // An invoice no NfePedi row links to an order: the totals are its own.
    auto g = gerador<TClassGeraXMLNFSeCMP>(0);
    g->FAdicionaRPS(rpsCompleto("00000300"));
    g->PGeraNFSe();
    ASSERT_EQ(g->documentosGerados().size(), 1);
    EXPECT_TRUE(g->documentosGerados().first().contains(
        "<CodCidade>6291</CodCidade><CPFCNPJRemetente>11222333000181</"
        "CPFCNPJRemetente><RazaoSocialRemetente>POSTO "
        "TESTE</RazaoSocialRemetente><transacao>true</transacao><dtInicio>2013-04-02</"
        "dtInicio><dtFim>2013-04-02</"
        "dtFim><QtdRPS>1</QtdRPS><ValorTotalServicos>42.10</ValorTotalServicos>"));
    EXPECT_EQ(lotes().size(), 1);

    exec("DELETE FROM LOTENFSE");
    exec("UPDATE CIDADES SET CODSIAFI = NULL WHERE CODMUNICIPIO = '3509502'");
    auto semSiafi = gerador<TClassGeraXMLNFSeCMP>(1);
    EXPECT_EQ(erroDe([&] { semSiafi->PGeraNFSe(); }),
              S("Erro ao gerar o XML da NFS-e: Falha ao criar cabeçalho do XML. Cadastre o código SIAFI no "
                "cadastro "
                "da cidade de CAMPINAS."));
    EXPECT_EQ(lotes(), QStringList());
    EXPECT_EQ(restos(*semSiafi), QStringList());
}

TEST_F(GeraXMLNFSeSP, CampinasRecusaOCancelamento)
{
    campinas();
    exec("INSERT INTO LOTENFSE (LOTE, NUMERORPS, SERIERPS, TIPORPS, CODEMPRESA, STATUS, NUMERONFSE) VALUES "
         "(9, 1, "
         "'A', '1', '01', '5', '4321')");
    auto g = gerador<TClassGeraXMLNFSeCMP>(0);
    EXPECT_EQ(
        erroDe([&] { g->PCancelaNFSe(S("4321"), S("00000100"), S("A")); }),
        S("O cancelamento da NFS-e 4321 de Campinas não pode ser enviado por este sistema: cancele a nota no "
          "portal da prefeitura."));
    EXPECT_EQ(roteiro.chamadas, QStringList());
}
