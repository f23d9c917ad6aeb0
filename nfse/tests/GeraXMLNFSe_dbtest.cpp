// The batch generator's shared steps, the ABRASF check and issuing, and the choice of the city's
// generator, on a test database with a stand-in for the ABRASF documents and transmission.
#include "nfe/comum/SenhaCertificado.h"
#include "nfe/servicos/AtualizarNFe.h"
#include "nfse/FuncoesNFSe.h"
#include "nfse/GeraXMLNFSeBH.h"
#include "nfse/RetornoClasseNFSe.h"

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

// A complete RPS of the client 00000007, as invoicing fills it.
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
    r->PAtribuiCodigoTributacaoMunicipio(S("452"));
    r->PAtribuiItemListaServico(S("0701"));
    r->PAtribuiDiscriminacao(S(" 1 INSTALACAO - R$100,00"));
    r->PAtribuiCodigoMunicipioServico(S("3106200"));
    r->PAtribuiCPFTomador(S("12345678901"));
    r->PAtribuiEnderecoTomador(S("RUA A"));
    r->PAtribuiNumeroTomador(S("10"));
    r->PAtribuiBairroTomador(S("CENTRO"));
    r->PAtribuiCodigoMunicipioTomador(S("3106200"));
    r->PAtribuiUFTomador(S("MG"));
    r->PAtribuiCEPTomador(S("30100000"));
    return r;
}

// The ABRASF documents and transmission as a script: each batch is recorded as the real generator
// records it; sending and consulting follow what the test asks.
class GeradorRoteirizado : public TClassGeraXMLNFSeBH
{
public:
    using TClassGeraXMLNFSeBH::TClassGeraXMLNFSeBH;

    enum class Envio
    {
        Aceito,
        Recusado, // before it reached the city
        Incerto,  // the request went; no answer
    } envio = Envio::Aceito;
    int consultasAteProcessar = -1; // the consultation that finds the NFS-e; -1 never
    bool consultaFalha = false;
    int consultas = 0;
    std::vector<int> esperas;

    void iniciaEsperas()
    {
        defineEspera([this](int ms) { esperas.push_back(ms); });
    }

    bool FGeraXMLLoteRPS(bool opcao) override
    {
        PValidaLote();
        PNumeraLotes(opcao);
        for (int i = 0; i < Lotes().FQuantidadeLotes(); ++i) {
            const TObjLoteRPS &l = Lotes().FRetornaLote(i);
            const QString arquivo = FArquivoTrabalho(S("lote_"), l.FRetornaNumeroLote(), S(".xml"));
            PSalvaArquivo(arquivo, S("<?xml version=\"1.0\" encoding=\"UTF-8\"?><EnviarLoteRpsEnvio/>"));
            db::Transacao t(Conexao);
            PGravaLoteNFSe(l);
            PGravaComplNFSe(l, arquivo);
            t.confirmar();
        }
        return true;
    }

    using TClassGeraXMLNFSe::FArquivoTrabalho;
    using TClassGeraXMLNFSe::FAssinaXML;
    using TClassGeraXMLNFSe::PCarregaDadosFilial;
    using TClassGeraXMLNFSe::PDescartaLote;
    using TClassGeraXMLNFSe::PNumeraLotes;
    using TClassGeraXMLNFSe::PValidaLote;
    QString cnpj() const { return CNPJFilial; }
    QString municipio() const { return CodigoMunicipioFilial; }

protected:
    void FEnviaLote(int) override
    {
        switch (envio) {
        case Envio::Aceito:
            return;
        case Envio::Recusado:
            throw shell::ErroNegocio(
                S("Ao transmitir o lote, o seguinte erro foi encontrado: certificado vencido"));
        case Envio::Incerto:
            throw ErroEnvioIncerto(S("Não houve comunicação com a prefeitura."));
        }
    }
    void PConsultaLoteRPS(int lote) override
    {
        ++consultas;
        if (consultaFalha)
            throw shell::ErroNegocio(S("sem resposta"));
        if (consultas == consultasAteProcessar)
            Conexao.executar(S("UPDATE LOTENFSE SET STATUS = '5' WHERE LOTE = :L"),
                             {{S("L"), std::int64_t(lote)}});
    }
};

class GeraXMLNFSe : public ::testing::Test
{
protected:
    QTemporaryDir pastas;
    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx = banco.conectar();

    void SetUp() override
    {
        const QString dados = pastas.filePath(S("dados")), xsd = pastas.filePath(S("xsd")),
                      programas = pastas.filePath(S("programas"));
        for (const QString &p : {dados, xsd, programas})
            QDir().mkpath(p);
        QStringList arquivos;
        for (int p = 0; p <= 3; ++p)
            arquivos << nfe::FArquivosXsdPrefeitura(p);
        for (const QString &f : arquivos) {
            QFile a(xsd + u'/' + f);
            ASSERT_TRUE(a.open(QIODevice::WriteOnly));
            a.write("<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\"/>");
        }
        definePastasNFSe({dados, xsd, programas});
        exec("INSERT INTO PARANFSE (CODEMPRESA, PREFEITURA, TIPOAMBIENTE, OPTANTESIMPLES, "
             "REGIMEESPECIALTRIBUTACAO) "
             "VALUES ('01', 0, '2', '2', '')");
        exec("DELETE FROM FILIAIS");
        exec("INSERT INTO CIDADES (CODCIDADE, CIDADE, CODMUNICIPIO) VALUES ('00001', 'BELO HORIZONTE', "
             "'3106200')");
        exec("INSERT INTO FILIAIS (CODEMPRESA, CGC, INSCMUNICIPAL, RAZAOSOCIAL, CODCIDADE) VALUES ('01', "
             "'11222333000181', '123456', 'POSTO TESTE', '00001')");
        exec("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000007', 'JOAO DA SILVA')");
    }
    void TearDown() override { definePastasNFSe({}); }
    void exec(const char *sql) { cx->executar(S(sql)); }
    std::unique_ptr<GeradorRoteirizado> gerador(int rps = 1)
    {
        auto g = std::make_unique<GeradorRoteirizado>(*cx, S("01"));
        g->iniciaEsperas();
        for (int i = 0; i < rps; ++i)
            g->FAdicionaRPS(rpsCompleto());
        return g;
    }
    QStringList status()
    {
        return linhasTexto(*cx, S("SELECT DISTINCT LOTE, STATUS FROM LOTENFSE ORDER BY 1, 2"));
    }
};

} // namespace

TEST_F(GeraXMLNFSe, ValidacaoDoLoteEDoRps)
{
    struct Caso
    {
        const char *descricao;
        std::function<void(faturamento::TObjRPS &)> muda;
        const char *mensagem;
    } casos[] = {
        {"completo", [](faturamento::TObjRPS &) {}, ""},
        {"sem retenção", [](faturamento::TObjRPS &r) { r.PAtribuiIssRetido({}); },
         "Retenção de ISS não informada!"},
        {"sem data", [](faturamento::TObjRPS &r) { r.PAtribuiDataEmissao({}); },
         "Data de Emissão do RPS vazia!"},
        {"sem município do serviço", [](faturamento::TObjRPS &r) { r.PAtribuiCodigoMunicipioServico({}); },
         "Código do Município do Serviço vazio!"},
        {"sem documento do tomador",
         [](faturamento::TObjRPS &r) {
             r.PAtribuiCPFTomador({});
             r.PAtribuiCNPJTomador({});
         },
         "CPF/CNPJ do Cliente [00000007 - JOAO DA SILVA] vazio!"},
        {"sem número", [](faturamento::TObjRPS &r) { r.PAtribuiNumeroTomador({}); },
         "Número do Cliente [00000007 - JOAO DA SILVA] vazio!"},
        {"sem CEP", [](faturamento::TObjRPS &r) { r.PAtribuiCEPTomador({}); },
         "CEP do Cliente [00000007 - JOAO DA SILVA] vazio!"},
    };
    for (const Caso &c : casos) {
        auto g = gerador(0);
        auto r = rpsCompleto();
        c.muda(*r);
        g->FAdicionaRPS(std::move(r));
        const QString esperado = *c.mensagem ? S("Erro ao validar Lote de RPS: ") + S(c.mensagem) : QString();
        EXPECT_EQ(teste::erroDe([&] { g->PValidaLote(); }), esperado) << c.descricao;
    }
    auto vazio = gerador(0);
    EXPECT_EQ(teste::erroDe([&] { vazio->PValidaLote(); }),
              S("Erro ao validar Lote de RPS: Não existem RPS para enviar!"));
    // Wrapped once more by the issuing.
    EXPECT_EQ(teste::erroDe([&] { vazio->PGeraNFSe(); }),
              S("Erro ao gerar o XML da NFS-e: Erro ao validar Lote de RPS: Não existem RPS para enviar!"));
}

TEST_F(GeraXMLNFSe, PadroesDaFilialNoRps)
{
    struct Caso
    {
        const char *optante, *regime, *natureza, *incentivador;
        const char *mensagem;
        const char *esperado; // natureza|optante|regime|incentivador
    } casos[] = {
        {"2", "", "", "", "", "1|2||2"},
        {"", "", "", "",
         "Código de identificação do Regime Especial de Tributação não informado para Optante Simples "
         "Nacional",
         ""},
        {"1", "3", "2", "1", "", "2|1|3|1"},
    };
    for (const Caso &c : casos) {
        cx->executar(S("UPDATE PARANFSE SET OPTANTESIMPLES = :O, REGIMEESPECIALTRIBUTACAO = :R, "
                       "NATUREZAOPERACAO = :N, "
                       "INCENTIVADORCULTURAL = :I"),
                     {{S("O"), S(c.optante)},
                      {S("R"), S(c.regime)},
                      {S("N"), S(c.natureza)},
                      {S("I"), S(c.incentivador)}});
        auto g = gerador(0);
        faturamento::TObjRPS r = *rpsCompleto();
        EXPECT_EQ(teste::erroDe([&] { g->PValidaRPS(r); }), S(c.mensagem)) << c.optante << c.regime;
        if (!*c.mensagem) {
            EXPECT_EQ(QStringList({r.NaturezaOperacao(), r.OptanteSimplesNacional(),
                                   r.RegimeEspecialTributacao(), r.IncentivadorCultural()})
                          .join(u'|'),
                      S(c.esperado));
        }
    }
}

TEST_F(GeraXMLNFSe, LoteGravadoComSeusRps)
{
    auto g = gerador(0);
    auto r = rpsCompleto();
    r->PAtribuiTipoDocto(S("DR"));
    r->PAtribuiCodDocto(S("000123"));
    g->FAdicionaRPS(std::move(r));
    g->FAdicionaRPS(rpsCompleto("00000101"));
    g->defineDataMovimento(QDate(2026, 3, 10));
    ASSERT_TRUE(g->FGeraXMLLoteRPS(false));
    EXPECT_EQ(linhasTexto(
                  *cx, S("SELECT LOTE, NUMERORPS, SERIERPS, TIPORPS, CODCLIENTE, TIPODOCTO, CODDOCTO, "
                         "TIPOPEDIDO, CODPEDIDO, NUMNF, SERIENF, STATUS, TIPOAMBIENTE FROM LOTENFSE ORDER BY "
                         "NUMERORPS")),
              (QStringList{S("1|1|00001|1|00000007|DR|000123|51|00000050|00000100|A|0|2"),
                           S("1|2|00001|1|00000007|||51|00000050|00000101|A|0|2")}));
    EXPECT_EQ(
        linhasTexto(*cx, S("SELECT LOTE, QUANTIDADERPS, DT_CRIACAO, LOTERPSASSINADO FROM COMPLNFSE")),
        QStringList{S("1|2|10/03/2026|<?xml version=\"1.0\" encoding=\"UTF-8\"?><EnviarLoteRpsEnvio/>")});
    // A failed batch: the RPS without a document are removed, by the batch.
    g->PDescartaLote(g->Lotes().FRetornaLote(0));
    EXPECT_EQ(status(), QStringList{S("1|7")});
}

TEST_F(GeraXMLNFSe, NumeracaoDeTesteNaoSorteiaOLote)
{
    auto g = gerador(51);
    g->PNumeraLotes(true);
    EXPECT_EQ(g->Lotes().FRetornaLote(0).FRetornaNumeroLote(), S("1"));
    EXPECT_EQ(g->Lotes().FRetornaLote(1).FRetornaNumeroLote(), S("1"));
    // RPS numbers are drawn even in a trial; series and type from PARANFSE's defaults.
    EXPECT_EQ(g->Lotes().FRetornaLote(1).FRetornaRPS(0).NumeroRPS(), S("51"));
    EXPECT_EQ(g->Lotes().FRetornaLote(1).FRetornaRPS(0).SerieRPS(), S("00001"));
    EXPECT_EQ(g->Lotes().FRetornaLote(1).FRetornaRPS(0).TipoRPS(), S("1"));
    g->PNumeraLotes(false);
    EXPECT_EQ(g->Lotes().FRetornaLote(0).FRetornaNumeroLote(), S("1"));
    EXPECT_EQ(g->Lotes().FRetornaLote(1).FRetornaNumeroLote(), S("2"));
    // Numbers already given stay.
    EXPECT_EQ(g->Lotes().FRetornaLote(1).FRetornaRPS(0).NumeroRPS(), S("51"));
}

TEST_F(GeraXMLNFSe, DadosDaFilial)
{
    struct Caso
    {
        const char *sql, *mensagem;
    } casos[] = {
        {"UPDATE FILIAIS SET CGC = ''", "CNPJ da FILIAL está em branco!"},
        {"UPDATE FILIAIS SET INSCMUNICIPAL = NULL", "Inscrição Municipal da FILIAL está em branco!"},
        {"UPDATE FILIAIS SET CODCIDADE = '99999'", "Código do Município da FILIAL está em branco!"},
        // No branch row: nothing loaded, nothing refused.
        {"DELETE FROM FILIAIS", ""},
    };
    auto g = gerador(0);
    g->PCarregaDadosFilial();
    EXPECT_EQ(g->cnpj(), S("11222333000181"));
    EXPECT_EQ(g->municipio(), S("3106200"));
    for (const Caso &c : casos) {
        cx->iniciarTransacao();
        exec(c.sql);
        auto outro = gerador(0);
        EXPECT_EQ(teste::erroDe([&] { outro->PCarregaDadosFilial(); }), S(c.mensagem)) << c.sql;
        cx->desfazerTransacao();
    }
}

TEST_F(GeraXMLNFSe, EmissaoConsultaOLoteSoQuandoARespostaVemDepois)
{
    struct Caso
    {
        int prefeitura, rps, processaNa;
        int consultas;
        bool avisa;
    } casos[] = {
        {0, 3, -1, 0, false}, // Belo Horizonte answers 3 RPS at once
        {0, 4, 2, 2, false},  // above 3 it is consulted until processed
        {0, 4, -1, 5, true},  // five times at most, then the user is told
        {2, 1, 1, 1, false},  // Rio de Janeiro always answers later
    };
    for (const Caso &c : casos) {
        cx->executar(S("UPDATE PARANFSE SET PREFEITURA = :P"), {{S("P"), std::int64_t(c.prefeitura)}});
        auto g = gerador(c.rps);
        g->consultasAteProcessar = c.processaNa;
        g->PGeraNFSe();
        EXPECT_EQ(g->consultas, c.consultas) << c.prefeitura << "/" << c.rps;
        EXPECT_EQ(g->esperas, std::vector<int>(std::size_t(c.consultas), 15000))
            << c.prefeitura << "/" << c.rps;
        const QString lote = g->Lotes().FRetornaLote(0).FRetornaNumeroLote();
        EXPECT_EQ(
            g->avisos(),
            c.avisa
                ? QStringList{S("Foram efetuadas várias tentativas de consulta do lote.\rDentro de alguns "
                                "minutos, consulte o lote ") +
                              lote + S(", através da opção status NFS-e.")}
                : QStringList{})
            << c.prefeitura << "/" << c.rps;
    }
}

TEST_F(GeraXMLNFSe, ConsultaQueFalhaDepoisDoEnvioNaoDesfazNada)
{
    auto g = gerador(4);
    g->consultaFalha = true;
    EXPECT_NO_THROW(g->PGeraNFSe());
    EXPECT_EQ(g->consultas, 1);
    EXPECT_EQ(g->avisos().size(), 1);
    EXPECT_EQ(status(), QStringList{S("1|0")});
}

TEST_F(GeraXMLNFSe, EnvioRecusadoDescartaOLote)
{
    auto g = gerador(2);
    g->envio = GeradorRoteirizado::Envio::Recusado;
    EXPECT_EQ(
        teste::erroDe([&] { g->PGeraNFSe(); }),
        S("Erro ao gerar o XML da NFS-e: Ao transmitir o lote, o seguinte erro foi encontrado: certificado "
          "vencido"));
    // The batch stays recorded with its signed document, its RPS removed.
    EXPECT_EQ(status(), QStringList{S("1|7")});
    EXPECT_EQ(linhasTexto(*cx, S("SELECT LOTE, QUANTIDADERPS FROM COMPLNFSE")), QStringList{S("1|2")});
}

TEST_F(GeraXMLNFSe, EnvioIncertoNaoDescartaEConsultaPrimeiro)
{
    struct Caso
    {
        const char *descricao;
        int processaNa;
        bool consultaFalha;
        const char *situacao; // the status the city's answer left, when not processed
        const char *erro;
        const char *status;
        bool avisa;
        int consultas;
    } casos[] = {
        {"a cidade tinha o lote", 1, false, nullptr, "", "1|5", false, 1},
        {"sem resposta da consulta", -1, true, nullptr, "", "1|0", true, 1},
        {"a cidade não recebeu", -1, false, "1",
         "Erro ao gerar o XML da NFS-e: Não houve comunicação com a prefeitura.", "1|7", false, 1},
        // Its errors are the city's answer: nothing to consult, the caller gets the error.
        {"a cidade respondeu com erros", -1, false, "3",
         "Erro ao gerar o XML da NFS-e: Não houve comunicação com a prefeitura.", "1|7", false, 0},
    };
    for (const Caso &c : casos) {
        exec("DELETE FROM LOTENFSE");
        exec("DELETE FROM COMPLNFSE");
        auto g = gerador(1);
        g->envio = GeradorRoteirizado::Envio::Incerto;
        g->consultasAteProcessar = c.processaNa;
        g->consultaFalha = c.consultaFalha;
        if (c.situacao)
            cx->executarDireto(
                S("CREATE OR ALTER TRIGGER TESTE_SITUACAO FOR COMPLNFSE ACTIVE AFTER INSERT AS BEGIN "
                  "UPDATE LOTENFSE SET STATUS = '%1' WHERE LOTE = NEW.LOTE; END")
                    .arg(S(c.situacao)));
        EXPECT_EQ(teste::erroDe([&] { g->PGeraNFSe(); }), S(c.erro)) << c.descricao;
        if (c.situacao)
            cx->executarDireto(S("DROP TRIGGER TESTE_SITUACAO"));
        EXPECT_EQ(linhasTexto(*cx, S("SELECT DISTINCT 1, STATUS FROM LOTENFSE")), QStringList{S(c.status)})
            << c.descricao;
        EXPECT_EQ(g->avisos().size(), c.avisa ? 1 : 0) << c.descricao;
        EXPECT_EQ(g->consultas, c.consultas) << c.descricao;
    }
}

TEST_F(GeraXMLNFSe, FabricaPelaPrefeitura)
{
    struct Caso
    {
        const char *prefeitura; // null: no PARANFSE row
        const char *mensagem;
    } casos[] = {
        {"1", "O envio de NFS-e para São Paulo não está disponível nesta versão."},
        {"3", "O envio de NFS-e para Campinas não está disponível nesta versão."},
        {"7", ""},
        {"0", ""},
        {"2", ""},
        {nullptr, ""},
    };
    for (const Caso &c : casos) {
        exec("DELETE FROM PARANFSE");
        if (c.prefeitura)
            cx->executar(S("INSERT INTO PARANFSE (CODEMPRESA, PREFEITURA) VALUES ('01', :P)"),
                         {{S("P"), S(c.prefeitura)}});
        auto g = FRetornaClasseGeraXMLNFSe(*cx, S("01"));
        const bool abrasf = dynamic_cast<TClassGeraXMLNFSeBH *>(g.get()) != nullptr;
        EXPECT_EQ(abrasf, !*c.mensagem) << (c.prefeitura ? c.prefeitura : "sem linha");
        g->FAdicionaRPS(rpsCompleto());
        // The city not built yet refuses clearly, behind the issuing's prefix for ABRASF.
        const QString e = teste::erroDe([&] { g->PGeraNFSe(); });
        const QString esperado = *c.mensagem
                                     ? S(c.mensagem)
                                     : S("Erro ao gerar o XML da NFS-e: O envio de NFS-e para Belo Horizonte "
                                         "e Rio de Janeiro não está disponível nesta versão.");
        EXPECT_EQ(e, esperado);
    }
    // A registered city's generator replaces the refusal.
    registraGeradorNFSe(RegraNFSe::SaoPaulo, [](db::Conexao &c, const QString &e) {
        return std::make_unique<GeradorRoteirizado>(c, e);
    });
    exec("INSERT INTO PARANFSE (CODEMPRESA, PREFEITURA) VALUES ('01', 1)");
    EXPECT_NE(dynamic_cast<GeradorRoteirizado *>(FRetornaClasseGeraXMLNFSe(*cx, S("01")).get()), nullptr);
    registraGeradorNFSe(RegraNFSe::SaoPaulo, {});
}

TEST_F(GeraXMLNFSe, AssinaturaPeloProgramaAssinador)
{
    // A stand-in for the NFS-e signer honouring its contract: "assina" Tag File File Certificate, its ini
    // beside the file, the certificate password on the first line of its input; the file signed in place;
    // a failure printed after "Erro Simplificado:" with exit code 1.
    const QString programa = FExecutavelAssinadorNFSe();
    {
        QFile s(programa);
        ASSERT_TRUE(s.open(QIODevice::WriteOnly));
        s.write("#!/bin/sh\n"
                "read senha\n"
                "ini=\"$(dirname \"$3\")/KVZ_NFSe.ini\"\n"
                "[ \"$1\" = assina ] && [ \"$3\" = \"$4\" ] && [ -f \"$ini\" ] || { echo 'Erro Simplificado: "
                "linha de comando'; exit 2; }\n"
                "grep -q FALHA \"$3\" && { echo 'Erro Simplificado: Certificado nao encontrado'; exit 1; }\n"
                "sed -i \"s|</$2>|<Signature>$5/$senha</Signature></$2>|\" \"$3\"\n"
                "echo assinado\n");
        s.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    ConfiguracaoAssinadorNFSe config;
    config.ini.nomeCertificado = S("POSTO; $(rm -rf x)");
    config.ini.tipoNota = S("BH");
    config.segredos.senhaCertificado = S("s3nha");
    config.segredos.senhaProxy = S("proxy!");
    instalaConfiguracaoAssinadorNFSe([&](db::Conexao &, const QString &) { return config; });
    auto g = gerador(0);
    const QString arquivo = g->pastaTrabalho() + S("/lote 1.xml");
    PSalvaArquivo(arquivo, S("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Lote><Rps/></Lote>"));
    // The certificate name stays one argument: the shell of no one reads it.
    EXPECT_EQ(g->FAssinaXML(arquivo, S("Lote")),
              S("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Lote><Rps/><Signature>POSTO; $(rm -rf "
                "x)/s3nha</Signature></Lote>"));
    // The ini beside the work files names the certificate; no password is written there.
    const QString ini = FCarregaArquivo(g->pastaTrabalho() + S("/KVZ_NFSe.ini"));
    EXPECT_TRUE(ini.contains(S("nomeCertificado=POSTO; $(rm -rf x)"))) << ini.toStdString();
    EXPECT_FALSE(ini.contains(S("s3nha")) || ini.contains(S("proxy!"))) << ini.toStdString();
    PSalvaArquivo(arquivo, S("<Lote>FALHA</Lote>"));
    EXPECT_EQ(teste::erroDe([&] { g->FAssinaXML(arquivo, S("Lote")); }), S("Certificado nao encontrado"));
    instalaConfiguracaoAssinadorNFSe({});
}

TEST_F(GeraXMLNFSe, ConfiguracaoDoAssinadorDaFilial)
{
    exec("INSERT INTO NFECERT (CODEMPRESA, TEXTOCERTIFICADO) VALUES ('01', 'nomeCertificado=POSTO "
         "LTDA\r\nnomeCSP=x\r\n"
         "proxyURL=10.0.0.1:3128\r\nproxyUsuario=joao\r\nproxySenha=segredo\r\nserieCertificado=1')");
    exec("UPDATE PARANFSE SET TIPOAMBIENTE = '1'");
    QStringList perguntas;
    nfe::PEsqueceSenhaProxy();
    nfe::instalaPerguntaSenhaProxy(
        [&](const QString &proxy, const QString &usuario, bool) -> std::optional<QString> {
            perguntas << proxy + S(" ") + usuario;
            return S("digitada");
        });
    const ConfiguracaoAssinadorNFSe c = FConfiguracaoAssinadorNFSe(*cx, S("01"));
    EXPECT_EQ(QStringList({c.ini.nomeCertificado, c.ini.proxyURL, c.ini.proxyUsuario, c.ini.tipoNota,
                           c.ini.tipoAmb, c.ini.pastaXSD}),
              QStringList(
                  {S("POSTO LTDA"), S("10.0.0.1:3128"), S("joao"), S("BH"), S("PRD"), FDiretorioXSDNFSe()}));
    // The proxy password is asked once for the run (the text's stored one is not read) and goes to the
    // signer's input, never into the file.
    EXPECT_EQ(c.segredos.senhaProxy, S("digitada"));
    exec("UPDATE PARANFSE SET TIPOAMBIENTE = '2'");
    EXPECT_EQ(FConfiguracaoAssinadorNFSe(*cx, S("01")).ini.tipoAmb, S("HOM"));
    EXPECT_EQ(FConfiguracaoAssinadorNFSe(*cx, S("02")).ini.nomeCertificado, QString());
    EXPECT_EQ(perguntas, QStringList{S("10.0.0.1:3128 joao")});
    nfe::instalaPerguntaSenhaProxy({});
    nfe::PEsqueceSenhaProxy();
}

TEST_F(GeraXMLNFSe, PastaDeTrabalhoPrivadaSaiComOGerador)
{
    QString pasta;
    {
        auto g = gerador(0);
        pasta = g->pastaTrabalho();
        EXPECT_TRUE(pasta.startsWith(FDiretorioXSDNFSe()));
        EXPECT_EQ(QFile::permissions(pasta) & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
                  QFileDevice::Permissions());
        PSalvaArquivo(FArquivoIniNFSe(), S("[NFSe]"));
        // Work files are named from digits only.
        EXPECT_EQ(g->FArquivoTrabalho(S("lote_"), S("12"), S(".xml")), pasta + S("/lote_12.xml"));
        EXPECT_THROW(g->FArquivoTrabalho(S("lote_"), S("1/../../x"), S(".xml")), shell::ErroNegocio);
    }
    EXPECT_FALSE(QFile::exists(pasta));
    EXPECT_FALSE(QFile::exists(FArquivoIniNFSe()));
}
