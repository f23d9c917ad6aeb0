// The NFS-e helpers that need no database: answer texts, the signer's failure marker, work files.
#include "nfse/FuncoesNFSe.h"
#include "shell/nucleo/ErroNegocio.h"

#include "tests/support/Valores.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace nfse;

TEST(FuncoesNFSe, ExtraiValorEntreMarcas)
{
    struct Caso
    {
        const char *inicio, *fim, *texto, *esperado;
    } casos[] = {
        {"<Numero>", "</Numero>", "<a><Numero> 123 </Numero></a>", "123"},
        {"<Numero>", "</Numero>", "<Numero>1</Numero><Numero>2</Numero>", "1"},
        {"<Numero>", "</Numero>", "<a>sem marca</a>", ""},
        {"<Numero>", "</Numero>", "<Numero>sem fim", ""},
        // The closing marker before the opening one is no value.
        {"<Numero>", "</Numero>", "</Numero>x<Numero>", ""},
        {"nomeCertificado=", "nomeCSP=", "nomeCertificado=EMPRESA LTDA\r\nnomeCSP=x", "EMPRESA LTDA"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(FExtraiValor(S(c.inicio), S(c.fim), S(c.texto)), S(c.esperado)) << c.texto;
}

TEST(FuncoesNFSe, ErroDoAssinadorViraAMensagem)
{
    EXPECT_NO_THROW(PVerificaErroAssinador(S("Arquivo assinado com sucesso")));
    EXPECT_NO_THROW(PVerificaErroAssinador(QString()));
    try {
        PVerificaErroAssinador(S("Iniciando...\nErro Simplificado: Certificado não encontrado"));
        FAIL() << "sem exceção";
    } catch (const shell::ErroNegocio &e) {
        EXPECT_EQ(e.texto(), S("Certificado não encontrado"));
    }
}

TEST(FuncoesNFSe, ArquivoLidoEGravadoGuardaOsBytes)
{
    QTemporaryDir pasta;
    const QString a = pasta.filePath(S("lote.xml"));
    const QByteArray original = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Lote>Servi\xc3\xa7o\n</Lote>";
    {
        QFile f(a);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(original);
    }
    PSalvaArquivo(a, FCarregaArquivo(a));
    QFile f(a);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), original);
    PApagaArquivo(a);
    EXPECT_FALSE(QFile::exists(a));
    EXPECT_NO_THROW(PApagaArquivo(a));
    EXPECT_THROW(FCarregaArquivo(a), shell::ErroNegocio);
}

TEST(FuncoesNFSe, CaminhosDoAssinador)
{
    definePastasNFSe({S("/tmp/dados/"), S("/opt/xsd"), S("/opt/assinadores")});
    EXPECT_EQ(FDiretorioExecutavel(), S("/tmp/dados/"));
    EXPECT_EQ(FArquivoIniNFSe(), S("/tmp/dados/KVZ_NFSe.ini"));
    EXPECT_EQ(FDiretorioXSDNFSe(), S("/tmp/dados/nfse_xsd"));
    EXPECT_EQ(FExecutavelAssinadorNFSe(), S("/opt/assinadores/KVZ_Assinatura_NFS-e"));
    definePastasNFSe({});
}

namespace {

struct ProgressoGravado : IProgressoNFSe
{
    QStringList chamadas;
    void mostra() override { chamadas << S("mostra"); }
    void fecha() override { chamadas << S("fecha"); }
    void inicia(int m) override { chamadas << S("inicia %1").arg(m); }
    void mensagem(const QString &t) override { chamadas << t; }
    void avanca() override { chamadas << S("avanca"); }
};

} // namespace

TEST(FuncoesNFSe, ProgressoSoComAJanelaAberta)
{
    PMensagemProgresso(S("sem janela"));
    ProgressoGravado p;
    instalaProgressoNFSe(&p);
    PMensagemProgresso(S("antes de mostrar"));
    PFechaProgresso();
    PMostraProgresso();
    PIniciaProgressoNFSe(3);
    PMensagemProgresso(S("Transmitindo"));
    PAvancaProgressoNFSe();
    PFechaProgresso();
    PAvancaProgressoNFSe();
    instalaProgressoNFSe(nullptr);
    EXPECT_EQ(p.chamadas,
              (QStringList{S("mostra"), S("inicia 3"), S("Transmitindo"), S("avanca"), S("fecha")}));
}
