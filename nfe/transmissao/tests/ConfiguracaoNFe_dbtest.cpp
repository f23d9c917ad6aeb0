// A branch's certificate text and its state's addresses as the configuration form writes them: what the
// NF-e's readers then take, the refusals before anything is written, and the proxy password never kept.
#include "nfe/transmissao/ConfiguracaoNFe.h"
#include "nfe/transmissao/ContextoNFe.h"
#include "shell/db/Conexao.h"
#include "shell/inicio/Sondas.h"
#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/BancoTeste.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace nfe;

namespace {

void arquivo(const QString &caminho)
{
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
}

class ConfiguracaoNFeBanco : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        cx->executar(QStringLiteral(
            "UPDATE OR INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00001', 'SAO PAULO', 'SP') "
            "MATCHING (CODCIDADE)"));
        cx->executar(
            QStringLiteral("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA, CGC, CODCIDADE) VALUES "
                           "('01', 'POSTO', '12.345.678/0001-95', '00001') MATCHING (CODEMPRESA)"));
        arquivo(pasta.filePath(QStringLiteral("posto.pfx")));
        arquivo(pasta.filePath(QStringLiteral("Loja Centro.p12")));
        arquivo(pasta.filePath(QStringLiteral("leiame.txt")));
    }

    QString texto() const
    {
        const db::Resultado r =
            cx->consultar(QStringLiteral("SELECT TEXTOCERTIFICADO FROM NFECERT WHERE CODEMPRESA = '01'"));
        return r.vazio() ? QStringLiteral("<nenhum>") : r.primeira().texto(u"TEXTOCERTIFICADO");
    }
    QString url(const QString &servico, const QString &ambiente = QStringLiteral("2"),
                const QString &emissao = QStringLiteral("1")) const
    {
        const db::Resultado r = cx->consultar(
            QStringLiteral(
                "SELECT URL FROM ENDERECOSNFE WHERE SERVICO = :S AND UF = 'SP' AND TIPOAMBIENTE = :A "
                "AND TIPOEMISSAO = :E"),
            {{QStringLiteral("S"), servico},
             {QStringLiteral("A"), ambiente},
             {QStringLiteral("E"), emissao}});
        return r.vazio() ? QStringLiteral("<nenhum>") : r.primeira().texto(u"URL");
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    QTemporaryDir dir;
    QDir pasta{dir.path()};
};

TEST(ConfiguracaoNFe, TextoLidoEmQualquerOrdemEEscritoComoOsLeitoresEsperam)
{
    // Texts other programs and older versions left: keys in any order, line ends, a password.
    const CertificadoNFe a = FLeTextoCertificadoNFe(QStringLiteral(
        "serieCertificado=12AB\r\nnomeCertificado= POSTO LTDA \r\nnomeCSP=Provedor X\r\nproxyURL="
        "10.0.0.1:3128 proxyUsuario=joao proxySenha=segredo"));
    EXPECT_EQ(a.nomeCertificado, QStringLiteral("POSTO LTDA"));
    EXPECT_EQ(a.nomeCSP, QStringLiteral("Provedor X"));
    EXPECT_EQ(a.proxyUrl, QStringLiteral("10.0.0.1:3128"));
    EXPECT_EQ(a.proxyUsuario, QStringLiteral("joao"));
    EXPECT_EQ(a.serieCertificado, QStringLiteral("12AB"));
    EXPECT_TRUE(a.senhaProxyGravada);

    // Written back: the password gone, every key there in the readers' order.
    const QString t = FTextoCertificadoNFe(a);
    EXPECT_FALSE(t.contains(QStringLiteral("segredo")));
    EXPECT_EQ(t, QStringLiteral("nomeCertificado=POSTO LTDA nomeCSP=Provedor X proxyURL=10.0.0.1:3128 "
                                "proxyUsuario=joao proxySenha= serieCertificado=12AB"));
    QString nome;
    shell::FTextoEntre(QStringLiteral("nomeCertificado="), QStringLiteral("nomeCSP="), t, nome);
    EXPECT_EQ(nome, QStringLiteral("POSTO LTDA"));
    const CertificadoNFe b = FLeTextoCertificadoNFe(t);
    EXPECT_FALSE(b.senhaProxyGravada);
    EXPECT_EQ(FTextoCertificadoNFe(b), t);

    // A key's name inside another value is no key ("xnomeCSP=").
    EXPECT_EQ(
        FLeTextoCertificadoNFe(QStringLiteral("nomeCertificado=A xnomeCSP=B nomeCSP=C")).nomeCertificado,
        QStringLiteral("A xnomeCSP=B"));
    EXPECT_EQ(FLeTextoCertificadoNFe(QString()).nomeCertificado, QString());
}

TEST_F(ConfiguracaoNFeBanco, CertificadoEscolhidoEntreOsArquivosA1DaPasta)
{
    EXPECT_EQ(FCertificadosA1NFe(pasta.path()),
              (QStringList{QStringLiteral("Loja Centro.p12"), QStringLiteral("posto.pfx")}));
    struct Caso
    {
        QString nome;
        const char *recusa; // "" accepted
    };
    const Caso casos[] = {
        {QStringLiteral("posto.pfx"), ""},
        {QStringLiteral(" Loja Centro.p12 "), ""},
        {QString(), "Escolha o certificado"},
        {QStringLiteral("leiame.txt"), "não está na pasta"},
        {QStringLiteral("outro.pfx"), "não está na pasta"},
        {pasta.filePath(QStringLiteral("posto.pfx")), "não por um caminho"},
        {QStringLiteral("../posto.pfx"), "não por um caminho"},
        {QStringLiteral("..\\posto.pfx"), "não por um caminho"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome.toStdString());
        const RecusaConfiguracaoNFe r = FVerificaNomeCertificadoNFe(c.nome, pasta.path());
        if (!*c.recusa) {
            EXPECT_TRUE(r.aceita()) << r.texto.toStdString();
            continue;
        }
        EXPECT_TRUE(r.texto.contains(QString::fromUtf8(c.recusa))) << r.texto.toStdString();
        EXPECT_EQ(r.campo, kCampoCertificadoNFe);
    }
    QTemporaryDir vazia;
    EXPECT_TRUE(FVerificaNomeCertificadoNFe(QStringLiteral("posto.pfx"), vazia.path())
                    .texto.contains(QStringLiteral("Não há certificado A1")));
}

TEST_F(ConfiguracaoNFeBanco, GravadoOCertificadoEOsEnderecosOsLeitoresDaNFeOsTomam)
{
    std::vector<EnderecoNFe> enderecos = FEnderecosNFe(*cx, QStringLiteral("SP"));
    // Every service in each environment and emission it is called in, the seeded addresses filled.
    ASSERT_EQ(enderecos.size(), 28U);
    for (const EnderecoNFe &e : enderecos)
        EXPECT_TRUE(e.url.startsWith(QStringLiteral("https://"))) << e.servico.toStdString();
    EXPECT_EQ(enderecos.front().tipoAmbiente, QStringLiteral("1"));
    EXPECT_EQ(enderecos.front().servico, QStringLiteral("NfeStatusServico2"));

    CertificadoNFe c;
    c.nomeCertificado = QStringLiteral("posto.pfx");
    c.proxyUrl = QStringLiteral("10.0.0.1:3128");
    c.proxyUsuario = QStringLiteral("caixa");
    const EnderecoNFe novo{QStringLiteral("NfeRecepcao2"), QStringLiteral("SP"), QStringLiteral("2"),
                           QStringLiteral("1"), QStringLiteral("https://127.0.0.1:8443/ws/NfeRecepcao2")};
    ASSERT_TRUE(PGravaConfiguracaoNFe(*cx, QStringLiteral("01"), c, {novo}, pasta.path()).aceita());

    EXPECT_FALSE(texto().contains(QStringLiteral("proxySenha=c")));
    QString nome;
    shell::FNomeCertificadoNFe(*cx, QStringLiteral("01"), nome);
    EXPECT_EQ(nome, QStringLiteral("posto.pfx"));
    EXPECT_EQ(FProxyNFe(*cx, QStringLiteral("01")), QStringLiteral("10.0.0.1:3128"));
    EXPECT_EQ(FUsuarioProxyNFe(*cx, QStringLiteral("01")), QStringLiteral("caixa"));
    const transporte::ConfiguracaoTransporte t =
        FConfiguracaoTransporteNFe(*cx, QStringLiteral("01"), pasta.path(), "senha", "proxy");
    EXPECT_EQ(t.certificadoPkcs12, pasta.filePath(QStringLiteral("posto.pfx")));

    ContextoNFe contexto;
    contexto.uf = QStringLiteral("SP");
    EXPECT_EQ(FUrlServicoNFe(*cx, contexto, QStringLiteral("NfeRecepcao2")), novo.url);
    // Only the address given changed.
    EXPECT_TRUE(url(QStringLiteral("NfeStatusServico2")).startsWith(QStringLiteral("https://homologacao.")));

    // Saved again over a row of its own: one row, the same text.
    const QString antes = texto();
    ASSERT_TRUE(PGravaConfiguracaoNFe(*cx, QStringLiteral("01"), c, {}, pasta.path()).aceita());
    EXPECT_EQ(texto(), antes);
    EXPECT_EQ(FCertificadoNFe(*cx, QStringLiteral("01"))->proxyUsuario, QStringLiteral("caixa"));

    PExcluiCertificadoNFe(*cx, QStringLiteral("01"));
    EXPECT_FALSE(FCertificadoNFe(*cx, QStringLiteral("01")).has_value());
    EXPECT_EQ(FUrlServicoNFe(*cx, contexto, QStringLiteral("NfeRecepcao2")), novo.url);
}

TEST_F(ConfiguracaoNFeBanco, UmaSenhaDeProxyGravadaAntesNaoEMostradaESaiNaGravacao)
{
    cx->executar(QStringLiteral(
        "INSERT INTO NFECERT (CODEMPRESA, TEXTOCERTIFICADO) VALUES ('01', 'nomeCertificado=posto.pfx "
        "nomeCSP=CSP proxyURL=10.0.0.1:3128 proxyUsuario=caixa proxySenha=segredo serieCertificado=99')"));
    const std::optional<CertificadoNFe> lido = FCertificadoNFe(*cx, QStringLiteral("01"));
    ASSERT_TRUE(lido);
    EXPECT_TRUE(lido->senhaProxyGravada);
    EXPECT_EQ(lido->proxyUsuario, QStringLiteral("caixa"));
    ASSERT_TRUE(PGravaConfiguracaoNFe(*cx, QStringLiteral("01"), *lido, {}, pasta.path()).aceita());
    EXPECT_FALSE(texto().contains(QStringLiteral("segredo"))) << texto().toStdString();
    // What the form does not edit is kept.
    EXPECT_TRUE(texto().contains(QStringLiteral("nomeCSP=CSP "))) << texto().toStdString();
    EXPECT_TRUE(texto().contains(QStringLiteral("serieCertificado=99"))) << texto().toStdString();
}

TEST_F(ConfiguracaoNFeBanco, RecusaNadaGrava)
{
    cx->executar(QStringLiteral("INSERT INTO NFECERT (CODEMPRESA, TEXTOCERTIFICADO) VALUES ('01', "
                                "'nomeCertificado=posto.pfx nomeCSP= proxyURL= proxyUsuario= proxySenha=')"));
    const QString antes = texto();
    const QString enderecoAntes = url(QStringLiteral("NfeRecepcao2"));
    const EnderecoNFe bom{QStringLiteral("NfeRecepcao2"), QStringLiteral("SP"), QStringLiteral("2"),
                          QStringLiteral("1"), QStringLiteral("https://127.0.0.1:8443/ws/NfeRecepcao2")};
    auto comUrl = [&](const QString &u) {
        EnderecoNFe e = bom;
        e.servico = QStringLiteral("NfeConsulta2");
        e.url = u;
        return e;
    };
    struct Caso
    {
        const char *nome;
        QString certificado, proxy, usuario;
        std::vector<EnderecoNFe> enderecos;
        const char *recusa;
        QString campo;
        int endereco;
    };
    const QString pfx = QStringLiteral("posto.pfx");
    const Caso casos[] = {
        {"caminho", pasta.filePath(pfx), {}, {}, {bom}, "não por um caminho", kCampoCertificadoNFe, -1},
        {"fora da pasta",
         QStringLiteral("outro.pfx"),
         {},
         {},
         {bom},
         "não está na pasta",
         kCampoCertificadoNFe,
         -1},
        {"proxy com branco",
         pfx,
         QStringLiteral("10.0.0.1 3128"),
         {},
         {bom},
         "Endereço do proxy inválido",
         kCampoProxyNFe,
         -1},
        {"proxy com =",
         pfx,
         QStringLiteral("p=1:3128"),
         {},
         {bom},
         "Endereço do proxy inválido",
         kCampoProxyNFe,
         -1},
        {"usuário sem proxy",
         pfx,
         {},
         QStringLiteral("caixa"),
         {bom},
         "Informe o endereço do proxy",
         kCampoProxyNFe,
         -1},
        {"usuário com =",
         pfx,
         QStringLiteral("10.0.0.1:3128"),
         QStringLiteral("a=b"),
         {bom},
         "não pode ter",
         kCampoUsuarioProxyNFe,
         -1},
        {"http",
         pfx,
         {},
         {},
         {bom, comUrl(QStringLiteral("http://nfe.sp.gov.br/ws"))},
         "só é feita por https://",
         {},
         1},
        {"sem servidor",
         pfx,
         {},
         {},
         {comUrl(QStringLiteral("https:///ws")), bom},
         "não tem o nome do servidor",
         {},
         0},
        {"em branco", pfx, {}, {}, {bom, comUrl(QString())}, "não foi informado", {}, 1},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        CertificadoNFe cert;
        cert.nomeCertificado = c.certificado;
        cert.proxyUrl = c.proxy;
        cert.proxyUsuario = c.usuario;
        const RecusaConfiguracaoNFe r =
            PGravaConfiguracaoNFe(*cx, QStringLiteral("01"), cert, c.enderecos, pasta.path());
        EXPECT_TRUE(r.texto.contains(QString::fromUtf8(c.recusa))) << r.texto.toStdString();
        EXPECT_EQ(r.campo, c.campo);
        EXPECT_EQ(r.endereco, c.endereco);
        if (c.endereco >= 0) {
            EXPECT_TRUE(r.texto.contains(QStringLiteral("NfeConsulta2 de SP (Homologação, Normal)")))
                << r.texto.toStdString();
        }
        EXPECT_EQ(texto(), antes);
        EXPECT_EQ(url(QStringLiteral("NfeRecepcao2")), enderecoAntes);
    }
    EXPECT_THROW(PGravaConfiguracaoNFe(*cx, QStringLiteral("07"), {}, {}, pasta.path()), shell::ErroNegocio);
}

TEST_F(ConfiguracaoNFeBanco, EstadoSemEnderecosListaOsServicosEmBrancoEGravaOsNovos)
{
    cx->executar(QStringLiteral("DELETE FROM ENDERECOSNFE WHERE UF = 'SP'"));
    std::vector<EnderecoNFe> e = FEnderecosNFe(*cx, QStringLiteral("SP"));
    ASSERT_EQ(e.size(), 28U);
    for (const EnderecoNFe &x : e)
        EXPECT_TRUE(x.url.isEmpty());
    EXPECT_EQ(FEstadoFilialNFe(*cx, QStringLiteral("01")), QStringLiteral("SP"));
    EXPECT_EQ(FEstadoFilialNFe(*cx, QStringLiteral("09")), QString());
    e[0].url = QStringLiteral("https://127.0.0.1:8443/ws/NfeStatusServico2");
    CertificadoNFe c;
    c.nomeCertificado = QStringLiteral("posto.pfx");
    ASSERT_TRUE(PGravaConfiguracaoNFe(*cx, QStringLiteral("01"), c, {e[0]}, pasta.path()).aceita());
    EXPECT_EQ(url(e[0].servico, e[0].tipoAmbiente, e[0].tipoEmissao), e[0].url);
}

} // namespace
