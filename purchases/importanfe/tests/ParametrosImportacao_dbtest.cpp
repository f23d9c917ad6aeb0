#include "purchases/importanfe/ConfereArquivo.h"
#include "purchases/importanfe/ImportaNFe.h"
#include "purchases/importanfe/tests/Fixturas.h"
#include "tests/support/BancoTeste.h"

#include "shell/db/Conexao.h"

#include <gtest/gtest.h>

namespace {

struct Validacao
{
    QString msg;
    QStringList avisos;
};

Validacao valida(db::Conexao &c, const QTemporaryDir &dir, const QString &nome, const QString &empresa)
{
    Validacao v;
    compras::TClassNFeImportaXML leitor([&](const QString &t) { v.avisos << t; });
    leitor.FValidaArquivo(c, nome, empresa, dir.path() + QLatin1Char('/'), v.msg);
    return v;
}

} // namespace

TEST(ParametrosImportacaoNFe, CadaFilialImportaOsDoisLeiautesDosPacotesInstalados)
{
    teste::BancoTeste banco;
    auto c = banco.conectar();
    const db::Resultado r = c->consultar(QStringLiteral(
        "SELECT P.CODEMPRESA, P.VERSAOLAYOUT, P.DIRETORIOXSD, X.NOMEARQUIVO FROM PARANFEIMP P JOIN "
        "PARANFEIMPXSD X ON X.CODPARANFEIMP = P.CODIGO ORDER BY P.CODIGO"));
    QStringList linhas;
    for (const db::Linha &l : r)
        linhas << QStringList{l.texto(u"CODEMPRESA"), l.texto(u"VERSAOLAYOUT"), l.texto(u"DIRETORIOXSD"),
                              l.texto(u"NOMEARQUIVO")}
                      .join(QLatin1Char(' '));
    EXPECT_EQ(linhas, (QStringList{QStringLiteral("01 1.10 nfe-PL_005f procNFe_v1.10.xsd"),
                                   QStringLiteral("01 2.00 nfe-PL_006s procNFe_v2.00.xsd")}));
}

TEST(ParametrosImportacaoNFe, ValidaPelaConfiguracaoDaFilialComValoresLigados)
{
    teste::BancoTeste banco;
    auto c = banco.conectar();
    c->executar(QStringLiteral("UPDATE PARANFEIMP SET DIRETORIOXSD = :P WHERE VERSAOLAYOUT = '2.00'"),
                {{QStringLiteral("P"), QStringLiteral(IMPORTANFE_ESQUEMAS "/nfe-PL_006s")}});
    QTemporaryDir dir;
    teste::gravaArquivo(dir, "nota.xml", teste::nfeProcGerada(teste::Leiaute::v200, 2));
    QByteArray injetada = teste::nfeProcGerada(teste::Leiaute::v200, 1);
    injetada.replace("versao=\"2.00\">", "versao=\"x' OR VERSAOLAYOUT = '2.00\">");
    teste::gravaArquivo(dir, "injetada.xml", injetada);

    EXPECT_EQ(valida(*c, dir, QStringLiteral("nota.xml"), QStringLiteral("01")).msg, QString());
    const QString naoConfigurado =
        QStringLiteral("O sistema não esta configurado para importar NF-e na versão ");
    EXPECT_EQ(valida(*c, dir, QStringLiteral("nota.xml"), QStringLiteral("02")).msg,
              naoConfigurado + QStringLiteral("2.00"));
    EXPECT_EQ(valida(*c, dir, QStringLiteral("injetada.xml"), QStringLiteral("01")).msg,
              naoConfigurado + QStringLiteral("x' OR VERSAOLAYOUT = '2.00"));
}

TEST(ParametrosImportacaoNFe, DestinatarioConferidoPeloCnpjDaFilial)
{
    teste::BancoTeste banco;
    auto c = banco.conectar();
    QTemporaryDir dir;
    const QString arquivo =
        teste::gravaArquivo(dir, "nota.xml", teste::nfeProcGerada(teste::Leiaute::v200, 1));
    EXPECT_TRUE(compras::FConfereArquivoFornecedor(*c, arquivo, QStringLiteral("01"),
                                                   compras::OrigemArquivo::Transferencia)
                    .contains(QStringLiteral("não tem CNPJ cadastrado")));
    c->executar(QStringLiteral("UPDATE FILIAIS SET CGC = '98.765.432/0001-98' WHERE CODEMPRESA = '01'"));
    EXPECT_EQ(compras::FConfereArquivoFornecedor(*c, arquivo, QStringLiteral("01"),
                                                 compras::OrigemArquivo::Transferencia),
              QString());
}
