#include "nfe/publicacao/ClientePublicacao.h"
#include "nfe/publicacao/DadosNFe.h"
#include "shell/nucleo/ErroNegocio.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString S(const char *texto)
{
    return QString::fromUtf8(texto);
}

TEST(DadosNFe, ClearedRecordAndItsDefaults)
{
    nfe::TDadosNFe d;
    d.TipoNFe = nfe::TTipoNFe::tpNFSe;
    d.TipoSincNFe = nfe::TTipoSincNFe::tsCANCELAMENTO;
    d.Ambiente = nfe::TAmbienteNFe::taProducao;
    d.Data = QDate(2027, 1, 1);
    d.SetCodEmpresa(S(" 01 "));
    d.SetNumNF(S("00000123"));
    d.SetSerie(S("1"));
    EXPECT_EQ(d.CodEmpresa(), S("01"));
    EXPECT_TRUE(d.FRecusaChave().isEmpty());
    d.PLimpa();
    EXPECT_EQ(d.TipoNFe, nfe::TTipoNFe::tpNFe);
    EXPECT_EQ(d.TipoSincNFe, nfe::TTipoSincNFe::tsEMISSAO);
    EXPECT_EQ(d.Ambiente, nfe::TAmbienteNFe::taHomologacao);
    EXPECT_FALSE(d.Data.isValid());
    EXPECT_TRUE(d.CodEmpresa().isEmpty() && d.NumNF().isEmpty() && d.Serie().isEmpty());
    EXPECT_EQ(d.FRecusaChave(), nfe::kMsgEmpresaBranco);
}

TEST(DadosNFe, BadKeysGiveTheirMessagesAndKeepTheValue)
{
    struct Caso
    {
        void (nfe::TDadosNFe::*define)(const QString &);
        const char *valor;
        const char *mensagem;
    };
    const Caso casos[] = {
        {&nfe::TDadosNFe::SetCodEmpresa, "  ", "O código da empresa da NF não pode ficar em branco!"},
        {&nfe::TDadosNFe::SetCodEmpresa, "001", "O código da empresa da NF deve possuir 2 caracteres!"},
        {&nfe::TDadosNFe::SetNumNF, "", "O número da NF não pode ficar em branco!"},
        {&nfe::TDadosNFe::SetNumNF, " 123 ", "O número da NF deve possuir 8 caracteres!"},
        {&nfe::TDadosNFe::SetSerie, " ", "A série da NF não pode ficar em branco!"},
        {&nfe::TDadosNFe::SetSerie, "10", "A série da NF deve possuir 1 caracter!"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.mensagem);
        nfe::TDadosNFe d;
        d.SetCodEmpresa(S("02"));
        d.SetNumNF(S("00000456"));
        d.SetSerie(S("2"));
        try {
            (d.*c.define)(S(c.valor));
            ADD_FAILURE() << "accepted";
        } catch (const shell::ErroNegocio &e) {
            EXPECT_EQ(e.texto(), S(c.mensagem));
        }
        EXPECT_EQ(d.CodEmpresa() + d.NumNF() + d.Serie(), S("02000004562"));
    }
}

TEST(ClientePublicacao, EnvelopeFieldsEscapedInOnePass)
{
    nfe::ConfiguracaoPublicacao cfg;
    cfg.espacoNomes = S("urn:teste");
    nfe::PendentePublicacao p{
        {nfe::TTipoNFe::tpNFSe, nfe::TTipoSincNFe::tsCANCELAMENTO, S("01"), S("00000123"), S("1")},
        S("<{XML}&"),
        "<Nfse>a & b</Nfse>"};
    const QString e = nfe::FEnvelopePublicacao(
        S("<{OPERACAO} xmlns=\"{NAMESPACE}\"><t>{TIPO}</t><s>{SINCRONIZACAO}</s><c>{CHAVE}</c><x>{XML}</x>"
          "<b>{XMLBASE64}</b><o>{OUTRO}</o></{OPERACAO}>"),
        cfg, S("EnviarNota"), &p);
    EXPECT_EQ(e, S("<EnviarNota xmlns=\"urn:teste\"><t>NFSE</t><s>CANCELAMENTO</s><c>&lt;{XML}&amp;</c>"
                   "<x>&lt;Nfse&gt;a &amp; b&lt;/Nfse&gt;</x><b>PE5mc2U+YSAmIGI8L05mc2U+</b><o>{OUTRO}</o>"
                   "</EnviarNota>"));
}

TEST(ClientePublicacao, SettingsReadAndOnlyHttpsPublishes)
{
    QTemporaryDir pasta;
    const QString ini = pasta.filePath(QStringLiteral("Corvane.ini"));
    nfe::ConfiguracaoPublicacao vazia = nfe::FConfiguracaoPublicacao(ini);
    EXPECT_EQ(nfe::FRecusaConfiguracaoPublicacao(vazia), nfe::kMsgPublicacaoDesligada);
    EXPECT_EQ(vazia.operacaoEnvio, S("EnviarNota"));
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Conexao]\nBanco=x\n[PublicacaoNFe]\nEndereco=http://exemplo.com.br/ws\nOperacaoEnvio=Publica\n"
            "TempoLimite=15\n");
    f.close();
    const nfe::ConfiguracaoPublicacao c = nfe::FConfiguracaoPublicacao(ini);
    EXPECT_EQ(c.operacaoEnvio, S("Publica"));
    EXPECT_EQ(c.operacaoVerifica, S("VerificarServico"));
    EXPECT_EQ(c.tempoLimiteSegundos, 15);
    EXPECT_EQ(nfe::FRecusaConfiguracaoPublicacao(c), nfe::kMsgPublicacaoSemHttps);
    // Refused before any connection is tried.
    std::atomic<bool> parar{false};
    const nfe::RespostaPublicacao r = nfe::ClientePublicacao(c).verificaServico(parar);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.motivo, nfe::kMsgPublicacaoSemHttps);
    nfe::ConfiguracaoPublicacao https = c;
    https.endereco = S("HTTPS://exemplo.com.br/ws");
    EXPECT_TRUE(nfe::FRecusaConfiguracaoPublicacao(https).isEmpty());
}

} // namespace
