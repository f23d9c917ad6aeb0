// The certificate's password asked once per run and per certificate, a cancel refused, and a password the
// signer refused asked again.
#include "nfe/comum/ExecutaAssinador.h"
#include "nfe/comum/SenhaCertificado.h"
#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/ErroDe.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct Perguntas
{
    QStringList feitas;
    std::optional<QString> resposta = QStringLiteral("segredo");
    Perguntas()
    {
        nfe::PEsqueceSenhaCertificado();
        nfe::instalaPerguntaSenhaCertificado([this](const QString &nome) {
            feitas << nome;
            return resposta;
        });
    }
    ~Perguntas()
    {
        nfe::instalaPerguntaSenhaCertificado({});
        nfe::PEsqueceSenhaCertificado();
    }
};

} // namespace

TEST(SenhaCertificado, PerguntadaUmaVezPorCertificado)
{
    Perguntas p;
    EXPECT_EQ(nfe::FSenhaCertificado(QStringLiteral("POSTO A")), QStringLiteral("segredo"));
    EXPECT_EQ(nfe::FSenhaCertificado(QStringLiteral("POSTO A")), QStringLiteral("segredo"));
    p.resposta = QStringLiteral("outra");
    EXPECT_EQ(nfe::FSenhaCertificado(QStringLiteral("POSTO B")), QStringLiteral("outra"));
    EXPECT_EQ(p.feitas, (QStringList{QStringLiteral("POSTO A"), QStringLiteral("POSTO B")}));

    nfe::PEsqueceSenhaCertificado(QStringLiteral("POSTO A"));
    EXPECT_EQ(nfe::FSenhaCertificado(QStringLiteral("POSTO A")), QStringLiteral("outra"));
    EXPECT_EQ(nfe::FSenhaCertificado(QStringLiteral("POSTO B")), QStringLiteral("outra"));
    EXPECT_EQ(p.feitas.size(), 3);
}

TEST(SenhaCertificado, CanceladaRecusaESemDialogoVazia)
{
    {
        Perguntas p;
        p.resposta.reset();
        EXPECT_EQ(teste::erroDe([] { nfe::FSenhaCertificado(QStringLiteral("POSTO A")); }),
                  QStringLiteral("Senha do certificado digital POSTO A não informada."));
        // A cancel is not remembered.
        p.resposta = QStringLiteral("segredo");
        EXPECT_EQ(nfe::FSenhaCertificado(QStringLiteral("POSTO A")), QStringLiteral("segredo"));
    }
    EXPECT_EQ(nfe::FSenhaCertificado(QStringLiteral("POSTO A")), QString());
}

// The signer says the password is wrong: the next signing asks it again; another failure keeps it.
TEST(SenhaCertificado, RecusadaPeloAssinadorEPerguntadaDeNovo)
{
    Perguntas p;
    QTemporaryDir pasta;
    const struct
    {
        const char *saida;
        int perguntas;
    } casos[] = {
        {"Erro Simplificado: A senha do certificado digital POSTO A está incorreta.", 2},
        {"Erro Simplificado: Falha na conexão", 1},
    };
    for (const auto &c : casos) {
        nfe::PEsqueceSenhaCertificado();
        p.feitas.clear();
        ASSERT_EQ(nfe::FSenhaCertificado(QStringLiteral("POSTO A")), QStringLiteral("segredo"));
        const QString falso = pasta.filePath(QStringLiteral("falso.sh"));
        QFile f(falso);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray("#!/bin/sh\ncat > /dev/null\necho '") + c.saida + "'; exit 1\n");
        f.close();
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        nfe::ChamadaAssinador chamada;
        chamada.programa = falso;
        chamada.argumentos = {QStringLiteral("assina")};
        EXPECT_FALSE(teste::erroDe([&] { nfe::FExecutaAssinador(chamada); }).isEmpty());
        nfe::FSenhaCertificado(QStringLiteral("POSTO A"));
        EXPECT_EQ(p.feitas.size(), c.perguntas) << c.saida;
    }
}

// The proxy's password: nothing asked without a user, asked once per user and proxy, a typed one kept
// without asking, a cancel refused, and forgotten only on the proxy's refusal (also from a signer run).
TEST(SenhaProxy, PerguntadaPorUsuarioEEsquecidaSoNaRecusa)
{
    QStringList feitas;
    std::optional<QString> resposta = QStringLiteral("segredo");
    nfe::PEsqueceSenhaProxy();
    nfe::instalaPerguntaSenhaProxy([&](const QString &proxy, const QString &usuario, bool recusada) {
        feitas << usuario + QLatin1Char('@') + proxy + (recusada ? QStringLiteral("!") : QString());
        return resposta;
    });
    const QString proxy = QStringLiteral("10.0.0.1:3128");
    EXPECT_EQ(nfe::FSenhaProxy(proxy, QString()), QString());
    EXPECT_EQ(nfe::FSenhaProxy(QString(), QStringLiteral("  ")), QString());
    EXPECT_TRUE(feitas.isEmpty());

    EXPECT_EQ(nfe::FSenhaProxy(proxy, QStringLiteral("joao")), QStringLiteral("segredo"));
    EXPECT_EQ(nfe::FSenhaProxy(proxy, QStringLiteral("joao")), QStringLiteral("segredo"));
    EXPECT_EQ(feitas, QStringList{QStringLiteral("joao@10.0.0.1:3128")});

    nfe::PInformaSenhaProxy(proxy, QStringLiteral("maria"), QStringLiteral("digitada"));
    EXPECT_EQ(nfe::FSenhaProxy(proxy, QStringLiteral("maria")), QStringLiteral("digitada"));
    EXPECT_EQ(feitas.size(), 1);

    // What does not say the proxy refused keeps the password.
    for (const char *m : {"Falha na conexão", "Erro Simplificado: O servidor recusou o CERTIFICADO"})
        EXPECT_FALSE(nfe::FEsqueceSenhaProxyRecusada(QString::fromUtf8(m)));
    EXPECT_EQ(nfe::FSenhaProxy(proxy, QStringLiteral("joao")), QStringLiteral("segredo"));
    EXPECT_EQ(feitas.size(), 1);

    // The signer program tells the refusal on its output.
    QTemporaryDir pasta;
    const QString falso = pasta.filePath(QStringLiteral("falso.sh"));
    QFile f(falso);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("#!/bin/sh\ncat > /dev/null\necho 'Erro Simplificado: O PROXY recusou o usuário ou a senha.'; "
            "exit 1\n");
    f.close();
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    nfe::ChamadaAssinador chamada;
    chamada.programa = falso;
    chamada.argumentos = {QStringLiteral("envio")};
    EXPECT_TRUE(
        teste::erroDe([&] { nfe::FExecutaAssinador(chamada); }).contains(QStringLiteral("PROXY recusou")));
    resposta = QStringLiteral("nova");
    EXPECT_EQ(nfe::FSenhaProxy(proxy, QStringLiteral("joao")), QStringLiteral("nova"));
    EXPECT_EQ(nfe::FSenhaProxy(proxy, QStringLiteral("maria")), QStringLiteral("nova"));
    EXPECT_EQ(feitas.size(), 3);
    // Only the question right after the refusal says the proxy refused it.
    EXPECT_EQ(feitas.mid(1),
              (QStringList{QStringLiteral("joao@10.0.0.1:3128!"), QStringLiteral("maria@10.0.0.1:3128")}));

    nfe::PEsqueceSenhaProxy();
    resposta.reset();
    EXPECT_EQ(teste::erroDe([&] { nfe::FSenhaProxy(proxy, QStringLiteral("joao")); }),
              QStringLiteral("Senha do proxy 10.0.0.1:3128 não informada."));
    nfe::instalaPerguntaSenhaProxy({});
    EXPECT_EQ(nfe::FSenhaProxy(proxy, QStringLiteral("joao")), QString()); // no dialog: a run without a user
}
