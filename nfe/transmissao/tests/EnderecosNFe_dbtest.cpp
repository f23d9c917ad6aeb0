// The addresses of table ENDERECOSNFE are checked when read: the table is editable, and an address in the
// clear or without a server must stop the operation before anything leaves.
#include "ServidorSoap.h"
#include "nfe/transmissao/ContextoNFe.h"
#include "nfe/transmissao/TransmissaoNFe.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace nfe;

namespace {

TEST(EnderecosNFe, EnderecoSemHttpsOuSemServidorRecusadoAoSerLido)
{
    teste::ServidorSoap &servidor = teste::ServidorSoap::compartilhado();
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    cx->executar(QStringLiteral(
        "INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00001', 'SAO PAULO', 'SP')"));
    cx->executar(
        QStringLiteral("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA, CGC, CODCIDADE) VALUES "
                       "('01', 'POSTO', '12.345.678/0001-95', '00001') MATCHING (CODEMPRESA)"));
    cx->executar(QStringLiteral(
        "UPDATE OR INSERT INTO PARANFE (CODEMPRESA, TIPOAMBIENTE) VALUES ('01', '2') MATCHING (CODEMPRESA)"));
    transporte::ConfiguracaoTransporte t;
    t.certificadoPkcs12 = servidor.certificadoCliente();
    t.senhaCertificado = teste::ServidorSoap::senhaCertificado();
    t.caBundle = servidor.caBundle();
    QTemporaryDir pasta;
    const ContextoNFe contexto = FContextoNFe(*cx, QStringLiteral("01"), t, pasta.path(), QString());

    const QString https = servidor.url(QStringLiteral("NfeStatusServico2"));
    struct Caso
    {
        QString url;
        const char *texto; // "" = accepted
    };
    const Caso casos[] = {
        {https, ""},
        {QString(https).replace(QStringLiteral("https:"), QStringLiteral("http:")),
         "só é feita por https://"},
        {QStringLiteral("https:///ws/NfeStatusServico2"), "não tem o nome do servidor"},
        {QStringLiteral("nfe.fazenda.sp.gov.br/ws/nfestatusservico2.asmx"), "só é feita por https://"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.url.toStdString());
        cx->executar(
            QStringLiteral("UPDATE ENDERECOSNFE SET URL = :URL WHERE UF = 'SP' AND TIPOAMBIENTE = '2' AND "
                           "TIPOEMISSAO = '1' AND SERVICO = 'NfeStatusServico2'"),
            {{QStringLiteral("URL"), c.url}});
        servidor.cenario({{"NfeStatusServico2", QJsonArray{teste::ServidorSoap::resposta(QStringLiteral(
                                                    "<retConsStatServ xmlns=\"http://www.portalfiscal."
                                                    "inf.br/nfe\" versao=\"2.00\"><cStat>107</cStat>"
                                                    "<xMotivo>Em operação</xMotivo></retConsStatServ>"))}}});
        if (!*c.texto) {
            EXPECT_EQ(FUrlServicoNFe(*cx, contexto, QStringLiteral("NfeStatusServico2")), c.url);
            continue;
        }
        try {
            FUrlServicoNFe(*cx, contexto, QStringLiteral("NfeStatusServico2"));
            ADD_FAILURE() << "endereço aceito";
        } catch (const shell::ErroNegocio &e) {
            EXPECT_TRUE(e.texto().contains(QString::fromUtf8(c.texto))) << e.texto().toStdString();
            EXPECT_TRUE(e.texto().contains(QStringLiteral("tabela ENDERECOSNFE"))) << e.texto().toStdString();
        }
        // The status check reads the same address: it fails and nothing reaches the server.
        QString mensagem;
        try {
            mensagem = FStatusServicoNFe(*cx, contexto);
        } catch (const shell::ErroNegocio &e) {
            mensagem = e.texto();
        }
        EXPECT_TRUE(mensagem.contains(QString::fromUtf8(c.texto))) << mensagem.toStdString();
        EXPECT_TRUE(servidor.chamadas().isEmpty());
    }
}

} // namespace
