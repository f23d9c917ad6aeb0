#include "pdv/ui/ExportaBalanca.h"

#include "pdv/ui/CoPDVNF.h"

#include "pdv/tests/support/BalancaFalsa.h"

#include "shell/nucleo/Mensagens.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

using namespace pdv;

namespace {

QByteArray conteudo(const QString &caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The form's place: a window with the gauge, a branch whose scale exports two products, the
// dialogs answered by a list of files ("" cancels) and what each showed recorded.
class ExportaBalancaUiTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { teste::aplicacao(); }

    void SetUp() override
    {
        cx = banco.conectar();
        cx->executar(QStringLiteral("INSERT INTO PARAMPDV (CODEMPRESA, IDENBALANCACODBARRA, DIGSREFCODBARRA, "
                                    "TAMCODENVIO, DIGSPRBALANCA) VALUES ('01', '2', 5, 6, 6)"));
        cx->executar(QStringLiteral("UPDATE PARACAD SET CAMPOLIVREPROD1 = 'VALIDADE'"));
        cx->executar(
            QStringLiteral("INSERT INTO PRODUTO (CODPROD, REFERENCIA, DESCRICAO, CODGRUPO, UNIDADESAIDA, "
                           "PRECO, CAMPOLIVRE1) VALUES ('000001', '212345', 'QUEIJO', '001', 'UNID', 12.5, "
                           "'30 dias')"));
        cx->executar(
            QStringLiteral("INSERT INTO PRODUTO (CODPROD, REFERENCIA, DESCRICAO, CODGRUPO, UNIDADESAIDA, "
                           "PRECO) VALUES ('000002', '254321', 'SAL', '001', 'KG', 2)"));
        sessao.CodEmpresaAtual = QStringLiteral("01");
        sessao.DiretorioExecutavel = programa.path() + u'/';
        barra = new QProgressBar(&form);
        barra->setVisible(false);
        auto *l = new QVBoxLayout(&form);
        l->addWidget(barra);
        form.show();
    }

    EscolheArquivoBalanca respostas(QStringList arquivos)
    {
        return [this, arquivos](QWidget *pai, const QString &pasta, const QString &nome) mutable {
            pedidos << (pasta + u'|' + nome);
            EXPECT_EQ(pai, &form);
            // The form stays usable while a file is chosen, disabled once writing begins.
            formHabilitado << form.isEnabled();
            barraNoPedido << (barra->isVisible() ? barra->value() : -1);
            return arquivos.isEmpty() ? QString() : arquivos.takeFirst();
        };
    }

    QString arquivo(const char *nome) const { return saida.filePath(QString::fromLatin1(nome)); }

    void iniBalanca(const QString &conteudoIni)
    {
        QFile f(QDir(programa.path()).filePath(QStringLiteral("Corvane.ini")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudoIni.toUtf8());
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    shell::Sessao sessao;
    QTemporaryDir programa, saida;
    QWidget form;
    QProgressBar *barra = nullptr;
    shell::MensageiroGravador mensagens;
    QStringList pedidos;
    QList<bool> formHabilitado;
    QList<int> barraNoPedido;
};

TEST_F(ExportaBalancaUiTest, FilizolaGravaOsDoisArquivos)
{
    PExportaFilizola(&form, *cx, sessao, barra, respostas({arquivo("CAD.TXT"), arquivo("SETOR.TXT")}));
    // Without a configured folder, "C:\Filizola" does not exist here: the home folder.
    EXPECT_EQ(pedidos,
              (QStringList{QDir::homePath() + S("|CADTXT.TXT"), QDir::homePath() + S("|SETORTXT.TXT")}));
    EXPECT_EQ(formHabilitado, (QList<bool>{true, false}));
    // The gauge back at 0 between the two files.
    EXPECT_EQ(barraNoPedido, (QList<int>{-1, 0}));
    EXPECT_EQ(conteudo(arquivo("CAD.TXT")), QByteArray("001234UQUEIJO                0001250030\r\n"
                                                       "005432PSAL                   0000200000\r\n"));
    EXPECT_EQ(conteudo(arquivo("SETOR.TXT")),
              QByteArray("MERCEARIA   0123450001001\r\nMERCEARIA   0543210001001\r\n"));
    EXPECT_EQ(mensagens.textos(), QStringList{S("Arquivo gerado!")});
    EXPECT_EQ(mensagens.mensagens()[0].titulo, S("Informação"));
    EXPECT_TRUE(form.isEnabled());
    EXPECT_FALSE(barra->isVisible());
}

TEST_F(ExportaBalancaUiTest, CancelarOsDialogos)
{
    PExportaFilizola(&form, *cx, sessao, barra, respostas({}));
    EXPECT_EQ(pedidos.size(), 1);
    EXPECT_TRUE(mensagens.textos().isEmpty());
    EXPECT_TRUE(form.isEnabled());

    // Cancelled at the sector file, the product file stays written.
    pedidos.clear();
    PExportaFilizola(&form, *cx, sessao, barra, respostas({arquivo("CADTXT.TXT")}));
    EXPECT_EQ(pedidos.size(), 2);
    EXPECT_EQ(conteudo(arquivo("CADTXT.TXT")).count("\r\n"), 2);
    EXPECT_TRUE(mensagens.textos().isEmpty());
    EXPECT_TRUE(form.isEnabled());
    EXPECT_FALSE(barra->isVisible());

    pedidos.clear();
    PExportaToledo(&form, *cx, sessao, barra, respostas({}));
    EXPECT_EQ(pedidos.size(), 1);
    EXPECT_TRUE(mensagens.textos().isEmpty());
    EXPECT_TRUE(form.isEnabled());
}

TEST_F(ExportaBalancaUiTest, ToledoNaPastaConfigurada)
{
    iniBalanca(QStringLiteral("[Balanca]\nPastaFilizola=/nao/existe\nPastaToledo=") + saida.path() + u'\n');
    EXPECT_EQ(FPastaFilizola(sessao), QDir::homePath());
    EXPECT_EQ(FPastaToledo(sessao), saida.path());
    PExportaToledo(&form, *cx, sessao, barra, respostas({arquivo("TXITENS.TXT")}));
    EXPECT_EQ(pedidos, QStringList{saida.path() + S("|TXITENS.TXT")});
    EXPECT_EQ(conteudo(arquivo("TXITENS.TXT")),
              QByteArray("01041012345001250030QUEIJO                             \r\n"
                         "01040054321000200000SAL                                \r\n"));
    EXPECT_EQ(mensagens.textos(), QStringList{S("Arquivo gerado!")});
    EXPECT_TRUE(form.isEnabled());
}

TEST_F(ExportaBalancaUiTest, FalhaDeGravacaoDitaEJanelasDeVolta)
{
    const QString semPasta = arquivo("nao/existe/CADTXT.TXT");
    PExportaFilizola(&form, *cx, sessao, barra, respostas({semPasta, arquivo("SETORTXT.TXT")}));
    // The sector file is not offered after the product file failed.
    EXPECT_EQ(pedidos.size(), 1);
    ASSERT_EQ(mensagens.textos().size(), 1);
    EXPECT_TRUE(mensagens.textos()[0].startsWith(S("Não foi possível gravar o arquivo ") +
                                                 QDir::toNativeSeparators(semPasta) + S(".\rMotivo: ")));
    EXPECT_EQ(mensagens.mensagens()[0].tipo, shell::TipoMensagem::Erro);
    EXPECT_TRUE(form.isEnabled());
    EXPECT_FALSE(barra->isVisible());

    mensagens.limpa();
    PExportaToledo(&form, *cx, sessao, barra, respostas({arquivo("nao/existe/TXITENS.TXT")}));
    ASSERT_EQ(mensagens.textos().size(), 1);
    EXPECT_TRUE(mensagens.textos()[0].startsWith(S("Não foi possível gravar o arquivo ")));
    EXPECT_TRUE(form.isEnabled());
}

TEST_F(ExportaBalancaUiTest, ExcecaoNoMeioNaoDeixaAJanelaDesabilitada)
{
    // The database goes away once the file is chosen: the products cannot be read.
    const EscolheArquivoBalanca escolhe = [this](QWidget *, const QString &, const QString &) {
        cx->desconectar();
        return arquivo("CADTXT.TXT");
    };
    EXPECT_ANY_THROW(PExportaFilizola(&form, *cx, sessao, barra, escolhe));
    EXPECT_TRUE(form.isEnabled());
    cx = banco.conectar();
    const EscolheArquivoBalanca escolheToledo = [this](QWidget *, const QString &, const QString &) {
        cx->desconectar();
        return arquivo("TXITENS.TXT");
    };
    EXPECT_ANY_THROW(PExportaToledo(&form, *cx, sessao, barra, escolheToledo));
    EXPECT_TRUE(form.isEnabled());
}

TEST_F(ExportaBalancaUiTest, FilialSemBalancaRecusadaAntesDoDialogo)
{
    sessao.CodEmpresaAtual = QStringLiteral("02");
    PExportaFilizola(&form, *cx, sessao, barra, respostas({arquivo("CADTXT.TXT")}));
    PExportaToledo(&form, *cx, sessao, barra, respostas({arquivo("TXITENS.TXT")}));
    EXPECT_TRUE(pedidos.isEmpty());
    EXPECT_EQ(mensagens.textos(),
              QStringList(2, S("O dígito identificador da balança não está configurado para esta filial.")));
    EXPECT_FALSE(QFile::exists(arquivo("CADTXT.TXT")));
    EXPECT_TRUE(form.isEnabled());
}

// "Configurar Filizola": the library the settings name, its own dialog over the program's window;
// a library missing or a dialog not completed is the error naming the file.
TEST_F(ExportaBalancaUiTest, ConfigurarBalancaPelaBibliotecaConfigurada)
{
    const QString erro =
        S("Erro ao configurar a balança.\rVerifique se a DLL PCSCALE.DLL está instalada\rArquivo: ");
    const QString padrao = QDir(programa.path()).filePath(S("libpcscale.so"));
    const struct
    {
        QString ini;
        const char *configura;
        QString mensagem;
    } casos[] = {
        {QString(), "1", erro + padrao},
        {S("[Balanca]\nBibliotecaPcScale=ausente.so\n"), "1",
         erro + QDir(programa.path()).filePath(S("ausente.so"))},
        {S("[Balanca]\nBibliotecaPcScale=") + teste::kBalancaPcScaleFalsa + u'\n', "1", QString()},
        {S("[Balanca]\nBibliotecaPcScale=") + teste::kBalancaPcScaleFalsa + u'\n', "0",
         erro + teste::kBalancaPcScaleFalsa},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.ini.toStdString());
        iniBalanca(c.ini);
        teste::BalancaFalsa falsa(teste::kBalancaPcScaleFalsa);
        falsa.define("configura", c.configura);
        mensagens.limpa();
        PConfiguraFilizola(&form, sessao);
        EXPECT_EQ(mensagens.textos(), c.mensagem.isEmpty() ? QStringList() : QStringList{c.mensagem});
        if (!c.mensagem.isEmpty()) {
            EXPECT_EQ(mensagens.mensagens()[0].tipo, shell::TipoMensagem::Erro);
        }
    }
    // Asked over the window the clerk sees.
    teste::BalancaFalsa falsa(teste::kBalancaPcScaleFalsa);
    PConfiguraFilizola(&form, sessao);
    EXPECT_EQ(falsa.chamadas(), S("ConfiguraBalanca(0,%1)").arg(quint64(form.winId())));
}

// The configuration form's buttons, through the save dialogs as the clerk answers them.
TEST_F(ExportaBalancaUiTest, BotoesDoFormDeConfiguracao)
{
    iniBalanca(QStringLiteral("[Balanca]\nPastaFilizola=%1\nPastaToledo=%1\n").arg(saida.path()));
    pdv::TFCoPDVNF configuracao(*cx, sessao);
    configuracao.show();
    QCoreApplication::processEvents();
    mensagens.limpa();
    auto *filizola = configuracao.findChild<QPushButton *>(QStringLiteral("BtFilizola"));
    auto *toledo = configuracao.findChild<QPushButton *>(QStringLiteral("BtToledo"));
    ASSERT_TRUE(filizola && toledo);
    EXPECT_EQ(filizola->text(), S("&Filizola"));
    EXPECT_EQ(toledo->text(), S("&Toledo"));
    EXPECT_EQ(configuracao.PaginasBalanca->tabText(0), S("Código de Barra&s"));
    EXPECT_TRUE(configuracao.PaginasBalanca->widget(0)->isAncestorOf(filizola));

    // Each dialog answered once it is the one proposing Nome ("" cancels).
    QStringList propostos;
    std::function<void(QString, QString, int)> responde = [&](QString nome, QString caminho, int tentativas) {
        QTimer::singleShot(10, qApp, [&, nome, caminho, tentativas] {
            auto *d = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!d || !d->isVisible() || !d->selectedFiles().value(0).endsWith(nome)) {
                if (tentativas > 0)
                    responde(nome, caminho, tentativas - 1);
                return;
            }
            propostos << nome;
            if (caminho.isEmpty()) {
                d->reject();
                return;
            }
            // The dialog opens in the configured folder with the name proposed: taken as it is.
            EXPECT_EQ(d->selectedFiles().value(0), caminho);
            static_cast<QDialog *>(d)->accept();
        });
    };
    responde(S("CADTXT.TXT"), arquivo("CADTXT.TXT"), 200);
    responde(S("SETORTXT.TXT"), arquivo("SETORTXT.TXT"), 400);
    filizola->click();
    EXPECT_EQ(propostos, (QStringList{S("CADTXT.TXT"), S("SETORTXT.TXT")}));
    EXPECT_EQ(conteudo(arquivo("CADTXT.TXT")).count("\r\n"), 2);
    EXPECT_EQ(conteudo(arquivo("SETORTXT.TXT")).count("\r\n"), 2);
    EXPECT_EQ(mensagens.textos(), QStringList{S("Arquivo gerado!")});
    EXPECT_TRUE(configuracao.isEnabled());

    mensagens.limpa();
    propostos.clear();
    responde(S("TXITENS.TXT"), QString(), 200);
    toledo->click();
    EXPECT_EQ(propostos, QStringList{S("TXITENS.TXT")});
    EXPECT_TRUE(mensagens.textos().isEmpty());
    EXPECT_FALSE(QFile::exists(arquivo("TXITENS.TXT")));

    // "Configurar Filizola" with the form's session: the library beside the program, missing here.
    configuracao.BtnConfiguraBalanca->click();
    EXPECT_EQ(
        mensagens.textos(),
        QStringList{
            S("Erro ao configurar a balança.\rVerifique se a DLL PCSCALE.DLL está instalada\rArquivo: ") +
            QDir(programa.path()).filePath(S("libpcscale.so"))});
}

} // namespace
