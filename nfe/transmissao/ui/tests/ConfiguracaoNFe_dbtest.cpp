// "Configuração da NF-e" from the keyboard on a real database: a branch's certificate chosen among the
// folder's A1 files, the proxy, its state's addresses edited in the grid, what a save writes and what
// it refuses (a path as the name, a file not in the folder, an address the transport would refuse),
// a proxy password left in an older text, Esc in a cell, and the deletion.
#include "nfe/comum/SenhaCertificado.h"
#include "nfe/transmissao/ConfiguracaoNFe.h"
#include "nfe/transmissao/ui/ConfiguracaoNFe.h"
#include "shell/inicio/Sondas.h"
#include "tests/support/FormTeste.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace nfe;
using shell::Botao;

namespace {

#define S(x) QStringLiteral(x)

class ConfiguracaoNFeFormTest : public teste::FormTeste<TFConfiguracaoNFe>
{
protected:
    void SetUp() override
    {
        inicia(banco);
        shell::globais().CodEmpresaAtual = S("01");
        conexao->executar(S("UPDATE OR INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00001', "
                            "'SAO PAULO', 'SP') MATCHING (CODCIDADE)"));
        conexao->executar(S("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA, CGC, CODCIDADE) VALUES "
                            "('01', 'POSTO', '12.345.678/0001-95', '00001') MATCHING (CODEMPRESA)"));
        for (const char *nome : {"posto.pfx", "reserva.p12"}) {
            QFile f(certificados.filePath(QLatin1String(nome)));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("x");
        }
        TFConfiguracaoNFe::escolhaCertificado() = [this](QWidget *, const QStringList &arquivos,
                                                         const QString &) -> std::optional<QString> {
            oferecidos = arquivos;
            return escolha;
        };
    }
    void TearDown() override
    {
        TFConfiguracaoNFe::escolhaCertificado() = {};
        FormTeste::TearDown();
    }
    void abreTela() { abre(new TFConfiguracaoNFe(*conexao, certificados.path())); }
    TFConfiguracaoNFe *tela() { return form.data(); }
    QWidget *foco() { return QApplication::focusWidget(); }
    QStringList textos() { return mensagens.textos(); }
    QString texto()
    {
        const db::Resultado r =
            conexao->consultar(S("SELECT TEXTOCERTIFICADO FROM NFECERT WHERE CODEMPRESA = '01'"));
        return r.vazio() ? S("<nenhum>") : r.primeira().texto(u"TEXTOCERTIFICADO");
    }
    // The grid's row: its service and environment.
    std::pair<QString, QString> linhaDoGrid(int linha)
    {
        const QTableWidget *g = tela()->GridEnderecos;
        return {g->item(linha, 0)->text(), g->item(linha, 1)->text() == S("Produção") ? S("1") : S("2")};
    }
    // The address of the grid's row (of normal emission), as stored.
    QString urlGravada(int linha) { return urlGravada(linhaDoGrid(linha)); }
    QString urlGravada(const std::pair<QString, QString> &l)
    {
        const auto &[servico, ambiente] = l;
        const db::Resultado r = conexao->consultar(
            S("SELECT URL FROM ENDERECOSNFE WHERE SERVICO = :S AND UF = 'SP' AND TIPOAMBIENTE = :A AND "
              "TIPOEMISSAO = '1'"),
            {{S("S"), servico}, {S("A"), ambiente}});
        return r.vazio() ? S("<nenhum>") : r.primeira().texto(u"URL");
    }
    // F2, the branch, Enter: the fields open on the certificate.
    void inclui()
    {
        tecla(Qt::Key_F2);
        chave("1");
        ASSERT_EQ(foco(), tela()->NomeCertificado) << textos().join(S(" | ")).toStdString();
    }
    // Enter on the row's address (the editor open), the text typed over, Enter again.
    void corrige(int linha, const QString &url)
    {
        tela()->GridEnderecos->setFocus();
        tela()->GridEnderecos->setCurrentCell(linha, TFConfiguracaoNFe::ColunaUrl);
        tecla(Qt::Key_Return);
        auto *editor = qobject_cast<QLineEdit *>(foco());
        ASSERT_NE(editor, nullptr);
        editor->setText(url);
        tecla(Qt::Key_Return);
    }

    teste::BancoTeste banco;
    QTemporaryDir dir;
    QDir certificados{dir.path()};
    std::optional<QString> escolha = S("posto.pfx");
    QStringList oferecidos;
};

TEST_F(ConfiguracaoNFeFormTest, IncluiPeloTecladoOCertificadoOProxyEUmEndereco)
{
    abreTela();
    inclui();
    // The branch's state's addresses below, every service in each environment and emission.
    EXPECT_EQ(tela()->GridEnderecos->rowCount(), 28);
    EXPECT_TRUE(tela()->LbEnderecos->text().contains(S("de SP")))
        << tela()->LbEnderecos->text().toStdString();
    // Enter on the blank name offers the folder's A1 files.
    tecla(Qt::Key_Return);
    EXPECT_EQ(oferecidos, (QStringList{S("posto.pfx"), S("reserva.p12")}));
    EXPECT_EQ(tela()->NomeCertificado->text(), S("posto.pfx"));
    ASSERT_EQ(foco(), tela()->ProxyURL);
    chave("10.0.0.1:3128");
    ASSERT_EQ(foco(), tela()->ProxyUsuario);
    chave("caixa");
    ASSERT_EQ(foco(), tela()->GridEnderecos);
    // The homologation's batch address pointed elsewhere; Enter past it goes down a row.
    int linha = -1;
    for (int i = 0; i < tela()->GridEnderecos->rowCount(); ++i)
        if (tela()->GridEnderecos->item(i, 0)->text() == S("NfeRecepcao2") &&
            tela()->GridEnderecos->item(i, 1)->text() == S("Homologação") &&
            tela()->GridEnderecos->item(i, 2)->text() == S("Normal"))
            linha = i;
    ASSERT_GE(linha, 0);
    const auto alterada = linhaDoGrid(linha), seguinte = linhaDoGrid(linha + 1);
    const QString antes = urlGravada(seguinte);
    corrige(linha, S("https://127.0.0.1:8443/ws/NfeRecepcao2"));
    EXPECT_EQ(tela()->GridEnderecos->currentRow(), linha + 1);
    // Alt or Ctrl with a letter on a row is a shortcut: no address typed over with it.
    const QString textoSeguinte =
        tela()->GridEnderecos->item(linha + 1, TFConfiguracaoNFe::ColunaUrl)->text();
    for (Qt::KeyboardModifier m : {Qt::AltModifier, Qt::ControlModifier}) {
        tecla(Qt::Key_A, m);
        EXPECT_FALSE(tela()->GridEnderecos->editando());
        EXPECT_EQ(tela()->GridEnderecos->item(linha + 1, TFConfiguracaoNFe::ColunaUrl)->text(),
                  textoSeguinte);
    }
    tela()->botao(Botao::Ok)->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(textos().isEmpty()) << textos().join(S(" | ")).toStdString();

    EXPECT_EQ(texto(), S("nomeCertificado=posto.pfx nomeCSP= proxyURL=10.0.0.1:3128 proxyUsuario=caixa "
                         "proxySenha= serieCertificado="));
    QString nome;
    shell::FNomeCertificadoNFe(*conexao, S("01"), nome);
    EXPECT_EQ(nome, S("posto.pfx"));
    EXPECT_EQ(urlGravada(alterada), S("https://127.0.0.1:8443/ws/NfeRecepcao2"));
    EXPECT_EQ(urlGravada(seguinte), antes);
    // The branch typed "1" is named as stored.
    EXPECT_EQ(tela()->avisoGravacao()->text(), S("Configuração da NF-e 01 gravada."));
    // Back to idle, the fields and grid emptied for the next branch.
    EXPECT_FALSE(tela()->NomeCertificado->isEnabled());
    EXPECT_EQ(tela()->GridEnderecos->rowCount(), 0);

    // Consulta shows it back.
    tecla(Qt::Key_F5);
    chave("1");
    EXPECT_EQ(tela()->ProxyUsuario->text(), S("caixa"));
    EXPECT_EQ(tela()->GridEnderecos->item(linha, TFConfiguracaoNFe::ColunaUrl)->text(),
              S("https://127.0.0.1:8443/ws/NfeRecepcao2"));
}

TEST_F(ConfiguracaoNFeFormTest, OkRecusaSemNadaGravarEFocaOQueEstaErrado)
{
    struct Caso
    {
        const char *nome;
        QString certificado, url;
        const char *mensagem;
        bool noGrid;
    };
    const Caso casos[] = {
        {"caminho", certificados.filePath(S("posto.pfx")), {}, "não por um caminho", false},
        {"fora da pasta", S("outro.pfx"), {}, "não está na pasta", false},
        {"http", S("posto.pfx"), S("http://homologacao.nfe.fazenda.sp.gov.br/ws"), "só é feita por https://",
         true},
        {"sem servidor", S("posto.pfx"), S("https:///ws"), "não tem o nome do servidor", true},
    };
    abreTela();
    const QString url0 = [&] {
        inclui();
        const QString u = urlGravada(0);
        tecla(Qt::Key_Escape);
        return u;
    }();
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        mensagens.limpa();
        if (tela()->Modo() == shell::ModoTela::Nenhum)
            inclui();
        tela()->NomeCertificado->setText(c.certificado);
        if (!c.url.isEmpty())
            corrige(0, c.url);
        tela()->botao(Botao::Ok)->click();
        QCoreApplication::processEvents();
        ASSERT_EQ(textos().size(), 1);
        EXPECT_TRUE(textos().front().contains(QString::fromUtf8(c.mensagem)))
            << textos().front().toStdString();
        EXPECT_EQ(texto(), S("<nenhum>"));
        EXPECT_EQ(urlGravada(0), url0);
        EXPECT_EQ(tela()->Modo(), shell::ModoTela::Inclusao);
        if (c.noGrid) {
            EXPECT_TRUE(tela()->GridEnderecos->editando());
            EXPECT_EQ(tela()->GridEnderecos->currentRow(), 0);
            // Esc there puts the stored address back, the refused one confirmed before it included.
            tecla(Qt::Key_Escape);
            EXPECT_EQ(tela()->GridEnderecos->item(0, TFConfiguracaoNFe::ColunaUrl)->text(), url0);
            EXPECT_FALSE(tela()->GridEnderecos->editando());
        } else {
            EXPECT_EQ(foco(), tela()->NomeCertificado);
        }
    }
}

TEST_F(ConfiguracaoNFeFormTest, NomeDigitadoConferidoAoSairComEnter)
{
    abreTela();
    inclui();
    digita(certificados.filePath(S("posto.pfx")));
    tecla(Qt::Key_Return);
    ASSERT_EQ(textos().size(), 1);
    EXPECT_TRUE(textos().front().contains(S("não por um caminho")));
    EXPECT_EQ(foco(), tela()->NomeCertificado);
    tela()->NomeCertificado->setText(S("reserva.p12"));
    tecla(Qt::Key_Return);
    EXPECT_EQ(foco(), tela()->ProxyURL);
    // A folder without A1 files says where to copy one.
    QTemporaryDir vazia;
    mensagens.limpa();
    delete form.data();
    abre(new TFConfiguracaoNFe(*conexao, vazia.path()));
    inclui();
    tecla(Qt::Key_Return);
    ASSERT_EQ(textos().size(), 1);
    EXPECT_TRUE(textos().front().contains(S("Não há certificado A1"))) << textos().front().toStdString();
    EXPECT_TRUE(oferecidos.isEmpty());
}

TEST_F(ConfiguracaoNFeFormTest, SenhaDoProxyGravadaAntesNaoApareceESaiAoGravar)
{
    conexao->executar(
        S("INSERT INTO NFECERT (CODEMPRESA, TEXTOCERTIFICADO) VALUES ('01', 'nomeCertificado="
          "posto.pfx nomeCSP=CSP proxyURL=10.0.0.1:3128 proxyUsuario=caixa proxySenha=segredo')"));
    nfe::PInformaSenhaProxy(S("10.0.0.1:3128"), S("caixa"), S("velha"));
    abreTela();
    tecla(Qt::Key_F3);
    chave("1");
    EXPECT_EQ(tela()->ProxyUsuario->text(), S("caixa"));
    EXPECT_TRUE(tela()->LbSenhaGravada->isVisible());
    for (const QLineEdit *e : tela()->findChildren<QLineEdit *>())
        EXPECT_FALSE(e->text().contains(S("segredo"))) << e->objectName().toStdString();
    tela()->botao(Botao::Ok)->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(textos().isEmpty()) << textos().join(S(" | ")).toStdString();
    EXPECT_FALSE(texto().contains(S("segredo"))) << texto().toStdString();
    EXPECT_TRUE(texto().contains(S("nomeCSP=CSP"))) << texto().toStdString();
    // The run's proxy password is asked again after the proxy settings were saved.
    bool perguntou = false;
    nfe::instalaPerguntaSenhaProxy([&](const QString &, const QString &, bool) -> std::optional<QString> {
        perguntou = true;
        return S("nova");
    });
    EXPECT_EQ(nfe::FSenhaProxy(S("10.0.0.1:3128"), S("caixa")), S("nova"));
    EXPECT_TRUE(perguntou);
    nfe::instalaPerguntaSenhaProxy({});
    nfe::PEsqueceSenhaProxy();
}

TEST_F(ConfiguracaoNFeFormTest, EscNaCelulaDesfazSoACelulaEExclusaoApagaOCertificado)
{
    conexao->executar(S("INSERT INTO NFECERT (CODEMPRESA, TEXTOCERTIFICADO) VALUES ('01', 'nomeCertificado="
                        "posto.pfx nomeCSP= proxyURL= proxyUsuario= proxySenha=')"));
    abreTela();
    tecla(Qt::Key_F3);
    chave("1");
    const QString antes = tela()->GridEnderecos->item(2, TFConfiguracaoNFe::ColunaUrl)->text();
    tela()->GridEnderecos->setFocus();
    tela()->GridEnderecos->setCurrentCell(2, TFConfiguracaoNFe::ColunaUrl);
    tecla(Qt::Key_Return);
    auto *editor = qobject_cast<QLineEdit *>(foco());
    ASSERT_NE(editor, nullptr);
    editor->setText(S("https://outro/ws"));
    tecla(Qt::Key_Escape);
    EXPECT_EQ(tela()->GridEnderecos->item(2, TFConfiguracaoNFe::ColunaUrl)->text(), antes);
    EXPECT_EQ(tela()->Modo(), shell::ModoTela::Alteracao);
    EXPECT_TRUE(textos().isEmpty());
    // Esc again leaves the record (nothing changed: no question).
    tecla(Qt::Key_Escape);
    EXPECT_NE(tela()->Modo(), shell::ModoTela::Alteracao);

    tecla(Qt::Key_F4);
    chave("1");
    EXPECT_EQ(texto(), S("<nenhum>"));
    EXPECT_TRUE(textos().join(S(" | ")).contains(S("Confirma a exclusão do certificado")));
}

} // namespace
