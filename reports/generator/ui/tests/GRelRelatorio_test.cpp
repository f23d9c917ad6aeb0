// "Relatórios" on its menu item: choosing a layout by code or list, whose layouts are listed, a run
// into recorded lines, the runs that print nothing, and a failed run that leaves nothing behind.
#include "printing/ConfiguracaoImpressao.h"
#include "printing/ui/TelaImp.h"
#include "reports/generator/ui/GRelRelatorio.h"
#include "shell/inicio/ArvoreMenu.h"
#include "shell/inicio/NiveisAcesso.h"
#include "shell/nucleo/Globais.h"
#include "shell/ui/MenuPrin.h"
#include "tests/support/FormTeste.h"

#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace relatorios;

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

// Keeps what a run wrote once the run lets its output go.
struct SaidaRepassa : execucao::SaidaLayout
{
    explicit SaidaRepassa(QStringList &destino, bool &iniciada) : destino(destino), iniciada(iniciada) {}
    bool inicia(int colunas, Pagina &pagina) override
    {
        iniciada = true;
        pagina = {6, 1, 1};
        return true;
    }
    void escreve(const QString &linha) override { destino << linha; }
    void finaliza() override {}
    QStringList &destino;
    bool &iniciada;
};

class GRelRelatorioTest : public teste::FormTeste<TFGRelRelatorio>
{
protected:
    void SetUp() override
    {
        inicia(banco);
        for (const char *sql : {
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000001', 'ANA SOUZA')",
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000002', 'BRUNO LIMA')",
                 "INSERT INTO GREL_QUERY (CODQUERY, QUERY) VALUES (10, 'SELECT CODCLIENTE, NOME FROM CLIENTE "
                 "ORDER BY CODCLIENTE')",
                 "INSERT INTO GREL_QUERY (CODQUERY, QUERY) VALUES (11, 'SELECT CODCLIENTE FROM CLIENTE WHERE "
                 "1 = "
                 "0')",
                 "INSERT INTO GREL_QUERY (CODQUERY, QUERY) VALUES (12, 'DELETE FROM CLIENTE')",
                 "INSERT INTO GREL_LAYOUTS (CODLAYOUT, DESCRICAO, LINHASPAGINA, COLUNASPAGINA, USUARIO) "
                 "VALUES "
                 "(1, 'CLIENTES', 66, 30, NULL)",
                 "INSERT INTO GREL_LAYOUTS (CODLAYOUT, DESCRICAO, LINHASPAGINA, COLUNASPAGINA, USUARIO) "
                 "VALUES "
                 "(2, 'DO JOAO', 66, 30, 'JOAO')",
                 "INSERT INTO GREL_LAYOUTS (CODLAYOUT, DESCRICAO, LINHASPAGINA, COLUNASPAGINA, USUARIO) "
                 "VALUES "
                 "(3, 'SEM DADOS', 66, 30, '')",
                 "INSERT INTO GREL_LAYOUTS (CODLAYOUT, DESCRICAO, LINHASPAGINA, COLUNASPAGINA, USUARIO) "
                 "VALUES "
                 "(4, 'FORMULA ERRADA', 66, 30, 'ANA')",
                 "INSERT INTO GREL_LAYOUTS (CODLAYOUT, DESCRICAO, LINHASPAGINA, COLUNASPAGINA, USUARIO) "
                 "VALUES "
                 "(5, 'APAGA', 66, 30, NULL)",
                 "INSERT INTO GREL_LAYOUTS_QUERIES (CODLAYOUT, ABREVQUERY, CODQUERY) VALUES (1, 'C', 10)",
                 "INSERT INTO GREL_LAYOUTS_QUERIES (CODLAYOUT, ABREVQUERY, CODQUERY) VALUES (2, 'C', 10)",
                 "INSERT INTO GREL_LAYOUTS_QUERIES (CODLAYOUT, ABREVQUERY, CODQUERY) VALUES (3, 'C', 11)",
                 "INSERT INTO GREL_LAYOUTS_QUERIES (CODLAYOUT, ABREVQUERY, CODQUERY) VALUES (4, 'C', 10)",
                 "INSERT INTO GREL_LAYOUTS_QUERIES (CODLAYOUT, ABREVQUERY, CODQUERY) VALUES (5, 'C', 12)",
             })
            conexao->executar(S(sql));
        for (int layout : {1, 2, 3, 4, 5}) {
            conexao->executar(
                S("INSERT INTO GREL_LAYOUTS_BANDAS (CODLAYOUT, CODBANDA, CODBANDAPAI, TIPOBANDA, "
                  "IMPRIME, ALTURABANDA, BORDASUP, BORDAINF) VALUES (:L, 1, 0, 1000, 'S', 1, 2, 2)"),
                {{S("L"), std::int64_t(layout)}});
            conexao->executar(
                S("INSERT INTO GREL_LAYOUTS_BANDAS (CODLAYOUT, CODBANDA, CODBANDAPAI, TIPOBANDA, "
                  "IMPRIME, ALTURABANDA, BORDASUP, BORDAINF) VALUES (:L, 2, 1, 2, 'S', 1, 2, 0)"),
                {{S("L"), std::int64_t(layout)}});
            conexao->executar(S("INSERT INTO GREL_LAYOUTS_BANDAS_CAMPOS (CODLAYOUT, CODBANDA, CODCAMPO, "
                                "ABREVQUERY, CAMPO, LINHA, COLUNA, ALTURA, LARGURA) VALUES (:L, 1, 1, 'C', "
                                "'CODCLIENTE', 1, 1, 1, 8)"),
                              {{S("L"), std::int64_t(layout)}});
            conexao->executar(
                S("INSERT INTO GREL_LAYOUTS_BANDAS_CAMPOS (CODLAYOUT, CODBANDA, CODCAMPO, "
                  "ABREVQUERY, CAMPO, LINHA, COLUNA, ALTURA, LARGURA) VALUES (:L, 1, 2, :A, :C, 1, "
                  "10, 1, 20)"),
                {{S("L"), std::int64_t(layout)},
                 {S("A"), layout == 4 ? S("*FORMULA") : S("C")},
                 {S("C"), layout == 4 ? S("C.NADA") : S("NOME")}});
            conexao->executar(
                S("INSERT INTO GREL_LAYOUTS_BANDAS_CAMPOS (CODLAYOUT, CODBANDA, CODCAMPO, "
                  "ABREVQUERY, CAMPO, LINHA, COLUNA, ALTURA, LARGURA, ALINHAMENTO) VALUES (:L, 2, 1, "
                  "'*FORMULA', '''PAG '' + TEXTO(PAGINA)', 1, 1, 1, 30, 'D')"),
                {{S("L"), std::int64_t(layout)}});
        }
        shell::globais().UsuarioAtual = S("ANA");
        shell::PEsvaziaNiveisAcesso();
        shell::PAdicionaNivelAcesso(S("FGRelRelatorio"), S("1"));
        impressao::TelaImp();
        TFGRelRelatorio::fabricaSaida() = [this](const QString &opcao) {
            opcoes << opcao;
            return std::make_unique<SaidaRepassa>(linhas, iniciada);
        };
    }
    void TearDown() override
    {
        TFGRelRelatorio::fabricaSaida() = nullptr;
        shell::PEsvaziaNiveisAcesso();
        shell::globais().UsuarioAtual.clear();
        teste::FormTeste<TFGRelRelatorio>::TearDown();
    }
    TFGRelRelatorio *abreForm()
    {
        auto *f = new TFGRelRelatorio(*conexao);
        abre(f);
        return f;
    }
    // Imprimir, the destination prompt answered by `botao`.
    void imprime(QPushButton *impressao::TTelaImp::*botao)
    {
        QTimer espera;
        QObject::connect(&espera, &QTimer::timeout, [botao] {
            if (impressao::TelaImp()->isVisible())
                (impressao::TelaImp()->*botao)->click();
        });
        espera.start(10);
        form->btImprimir->click();
        form->activateWindow();
    }
    void escolhe(const char *codigo)
    {
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
        form->CodLayout->setFocus();
        form->CodLayout->clear();
        chave(codigo);
    }
    QString ultima() const { return mensagens.textos().value(mensagens.textos().size() - 1); }
    QStringList listados() const
    {
        QStringList l;
        for (int i = 0; i < form->MostraLayout->count(); ++i)
            l << form->MostraLayout->itemText(i);
        return l;
    }
    int clientes()
    {
        return int(conexao->consultar(S("SELECT COUNT(*) AS N FROM CLIENTE")).primeira().inteiro(u"N"));
    }

    teste::BancoTeste banco;
    QStringList opcoes, linhas;
    bool iniciada = false;
};

TEST_F(GRelRelatorioTest, ItemDoMenuAbreOForm)
{
    instalaFormsGerador();
    shell::AmbienteInicio ambiente;
    ambiente.pastaAtual = pasta.path();
    ambiente.pastaExecutavel = pasta.path();
    shell::TMenuPrin janela(ambiente);
    janela.dados().CnCorvane().conectar(banco.parametros());
    const shell::ItemMenu *item = shell::FItemMenu(QStringLiteral("Rel00024"));
    ASSERT_NE(item, nullptr);
    EXPECT_STREQ(item->legenda, "&Relatório com Layout");
    janela.executaItem(QStringLiteral("Rel00024"));
    QWidget *aberto = janela.formAberto(QStringLiteral("FGRelRelatorio"));
    ASSERT_NE(aberto, nullptr);
    EXPECT_EQ(QByteArray(aberto->metaObject()->className()), QByteArray("relatorios::TFGRelRelatorio"));
    EXPECT_EQ(aberto->windowTitle(), S("Relatórios"));
    EXPECT_LE(aberto->sizeHint().width(), 1300);
    EXPECT_LE(aberto->sizeHint().height(), 600);
    aberto->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(GRelRelatorioTest, EscolhaDoLayoutPeloCodigo)
{
    abreForm();
    const struct
    {
        const char *digitado, *mensagem, *codigo, *lista;
        bool imprimir;
    } casos[] = {
        {"1", "", "0001", "CLIENTES", true},
        {"0003", "", "0003", "SEM DADOS", true},
        {"1A", "Código de Layout inválido!", "", "", false},
        {"2", "Layout não encontrado!", "", "", false}, // another user's
        {"9", "Layout não encontrado!", "", "", false},
    };
    for (const auto &c : casos) {
        mensagens.limpa();
        escolhe(c.digitado);
        EXPECT_EQ(ultima(), S(c.mensagem)) << c.digitado;
        EXPECT_EQ(form->CodLayout->text(), S(c.codigo)) << c.digitado;
        EXPECT_EQ(form->MostraLayout->currentText(), S(c.lista)) << c.digitado;
        EXPECT_EQ(form->btImprimir->isEnabled(), c.imprimir) << c.digitado;
        if (c.imprimir)
            EXPECT_TRUE(form->btImprimir->hasFocus()) << c.digitado; // no parameters: on to Imprimir
        else
            EXPECT_TRUE(form->CodLayout->hasFocus()) << c.digitado;
    }
    // Typing a code shows its layout and disables Imprimir until it is accepted.
    escolhe("1");
    form->CodLayout->setFocus();
    form->CodLayout->setText(S("5"));
    EXPECT_EQ(form->MostraLayout->currentText(), S("APAGA"));
    EXPECT_FALSE(form->btImprimir->isEnabled());
    // Limpar: no layout, the code focused.
    form->btLimparClick();
    EXPECT_TRUE(form->CodLayout->text().isEmpty());
    EXPECT_EQ(form->MostraLayout->currentIndex(), -1);
    EXPECT_FALSE(form->btImprimir->isEnabled());
}

TEST_F(GRelRelatorioTest, EscolhaPelaLista)
{
    abreForm();
    form->MostraLayout->setCurrentIndex(form->MostraLayout->findText(S("SEM DADOS")));
    form->MostraLayoutClick();
    EXPECT_EQ(form->CodLayout->text(), S("0003"));
    EXPECT_TRUE(form->btImprimir->isEnabled());
}

TEST_F(GRelRelatorioTest, LayoutsDoUsuario)
{
    // A user below level 3 sees only their own layouts and those without owner, and cannot change
    // the user.
    abreForm();
    EXPECT_EQ(form->Usuario->text(), S("ANA"));
    EXPECT_TRUE(form->Usuario->isReadOnly());
    EXPECT_EQ(listados(), QStringList({S("APAGA"), S("CLIENTES"), S("FORMULA ERRADA"), S("SEM DADOS")}));
    form->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    form = nullptr;

    // Level 3 lists another user's after Enter on the user; a blank user lists every layout.
    shell::globais().UsuarioAtual = S("ADMIN");
    abreForm();
    EXPECT_FALSE(form->Usuario->isReadOnly());
    form->Usuario->setFocus();
    form->Usuario->clear();
    chave("joao");
    EXPECT_EQ(form->Usuario->text(), S("JOAO"));
    EXPECT_EQ(listados(), QStringList({S("APAGA"), S("CLIENTES"), S("DO JOAO"), S("SEM DADOS")}));
    escolhe("2");
    EXPECT_EQ(form->MostraLayout->currentText(), S("DO JOAO"));
    form->Usuario->setFocus();
    form->Usuario->clear();
    chave("");
    EXPECT_EQ(listados().size(), 5);
}

TEST_F(GRelRelatorioTest, ImprimeNoVideo)
{
    abreForm();
    escolhe("1");
    imprime(&impressao::TTelaImp::BtVisualizar);
    EXPECT_EQ(opcoes, QStringList({S("V")}));
    EXPECT_EQ(form->ultimoDesfecho(), execucao::DesfechoLayout::Impresso);
    // Pages of 6 lines between margins of 1: the page header with a "-" rule below, two rows, the
    // padding.
    const QStringList esperado = {S(""),
                                  S("                         PAG 1"),
                                  QString(30, QLatin1Char('-')),
                                  S("00000001 ANA SOUZA"),
                                  S("00000002 BRUNO LIMA"),
                                  S(""),
                                  S(""),
                                  S("")};
    EXPECT_EQ(linhas, esperado);
    // The layout stays chosen for another run.
    EXPECT_TRUE(form->btImprimir->isEnabled());
    EXPECT_EQ(form->CodLayout->text(), S("0001"));
}

TEST_F(GRelRelatorioTest, RunsQueNaoImprimem)
{
    abreForm();
    // The prompt cancelled: nothing runs.
    escolhe("1");
    imprime(&impressao::TTelaImp::BtCancelar);
    EXPECT_TRUE(opcoes.isEmpty());
    // No data: the message, no job.
    escolhe("3");
    imprime(&impressao::TTelaImp::BtVisualizar);
    EXPECT_EQ(ultima(), S("Não existem dados para impressão!"));
    EXPECT_FALSE(iniciada);
    // A stored query that is not a plain SELECT: refused by its code, nothing changed.
    escolhe("5");
    imprime(&impressao::TTelaImp::BtVisualizar);
    EXPECT_TRUE(ultima().contains(S("A consulta 12 não foi executada"))) << ultima().toStdString();
    EXPECT_EQ(clientes(), 2);
}

TEST_F(GRelRelatorioTest, RunQueFalhaNaoDeixaNadaParaAProxima)
{
    abreForm();
    escolhe("4");
    imprime(&impressao::TTelaImp::BtVisualizar);
    EXPECT_TRUE(ultima().contains(S("Identificador desconhecido"))) << ultima().toStdString();
    // The same form's next run starts from its own datasets and bands.
    linhas.clear();
    escolhe("1");
    imprime(&impressao::TTelaImp::BtVisualizar);
    EXPECT_EQ(form->ultimoDesfecho(), execucao::DesfechoLayout::Impresso);
    EXPECT_EQ(linhas.value(3), S("00000001 ANA SOUZA"));
}

// Fields made like the builder's: after the form's buttons, Enter moving on as Tab does.
struct CamposDeTeste : QObject, CamposParametros
{
    void monta(const std::vector<execucao::LinhaParametroLayout> &linhas, QWidget *painel) override
    {
        auto *grade = new QVBoxLayout(painel);
        for (const auto &l : linhas) {
            auto *e = new QLineEdit(painel);
            e->setObjectName(l.parametro);
            e->installEventFilter(this);
            grade->addWidget(e);
            e->show();
            campos.push_back(e);
        }
    }
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (evento->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(evento)->key() == Qt::Key_Return) {
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QCoreApplication::sendEvent(objeto, &tab);
            return true;
        }
        return false;
    }
    bool valida() override { return true; }
    relatorios::consultas::ValoresParametros valores() const override
    {
        relatorios::consultas::ValoresParametros v;
        for (QLineEdit *e : campos)
            v.emplace_back(e->objectName(), e->text());
        return v;
    }
    void libera() override
    {
        for (QLineEdit *e : campos)
            delete e;
        campos.clear();
        delete painelLayout();
    }
    QLayout *painelLayout() const
    {
        return campos.empty() ? nullptr : campos.front()->parentWidget()->layout();
    }
    std::vector<QLineEdit *> campos;
};

TEST_F(GRelRelatorioTest, EnterPelosParametrosChegaAoImprimir)
{
    for (const char *p : {"PUM", "PDOIS"})
        conexao->executar(
            S("INSERT INTO GREL_LAYOUTS_PARAM (CODLAYOUT, PARAMETRO, SEQUENCIA, TIPOPARAM, DESCRICAO) "
              "VALUES (1, :P, 1, 'T', :P)"),
            {{S("P"), S(p)}});
    CamposDeTeste *campos = nullptr;
    TFGRelRelatorio::fabricaCampos() = [&campos](db::Conexao &, QWidget *) {
        auto c = std::make_unique<CamposDeTeste>();
        campos = c.get();
        return std::unique_ptr<CamposParametros>(std::move(c));
    };
    abreForm();
    TFGRelRelatorio::fabricaCampos() = nullptr;
    escolhe("1");
    ASSERT_EQ(campos->campos.size(), 2u);
    ASSERT_TRUE(campos->campos[0]->hasFocus()); // on to the first field
    chave("A");
    ASSERT_TRUE(campos->campos[1]->hasFocus()); // one field on: the form does not move too
    chave("B");
    EXPECT_TRUE(form->btImprimir->hasFocus()); // not back to the start of the form
    EXPECT_EQ(campos->valores().back().second, db::Valor(S("B")));
}

// Through the engine onto a printer port (a file): settings of 66 lines with margins of 3 and 3 give
// pages of 60 lines between them; no page header of the engine's, every line whole.
TEST_F(GRelRelatorioTest, PelaImpressoraComAsMargensDaConfiguracao)
{
    TFGRelRelatorio::fabricaSaida() = nullptr;
    QTemporaryDir dir;
    const QString porta = dir.filePath(S("impressora.prn"));
    abreForm();
    escolhe("1");
    QTimer espera;
    QObject::connect(&espera, &QTimer::timeout, [&porta] {
        if (!impressao::TelaImp()->isVisible())
            return;
        impressao::estadoImpressao().VetorImpressao = {S("66"), S("3"),     S("3"),     porta,
                                                       {},      S("False"), S("False"), S("False"),
                                                       {},      S("False"), S("False")};
        impressao::TelaImp()->BtImprimir->click();
    });
    espera.start(10);
    form->btImprimir->click();
    espera.stop();
    EXPECT_EQ(form->ultimoDesfecho(), execucao::DesfechoLayout::Impresso);
    QFile arquivo(porta);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QList<QByteArray> linhas = arquivo.readAll().split('\n');
    ASSERT_EQ(linhas.size(), 66 + 1); // 66 lines ended by CR LF, nothing after the last
    const auto texto = [&linhas](int i) { return QString::fromLatin1(linhas[i]).trimmed(); };
    // The printer's codes and the top margin's 3 lines, then the body from line 4: the layout's page
    // header, its rule, the two rows, blank to the 60th body line, and the bottom margin's 3 lines.
    for (int i = 1; i < 3; ++i)
        EXPECT_TRUE(texto(i).isEmpty()) << i;
    EXPECT_EQ(texto(3), S("PAG 1"));
    EXPECT_EQ(texto(4), QString(30, QLatin1Char('-')));
    EXPECT_EQ(texto(5), S("00000001 ANA SOUZA"));
    EXPECT_EQ(texto(6), S("00000002 BRUNO LIMA"));
    for (int i = 7; i < 66; ++i)
        EXPECT_TRUE(texto(i).isEmpty()) << i;
}

TEST_F(GRelRelatorioTest, SemAcessoNaoImprime)
{
    shell::PEsvaziaNiveisAcesso();
    abreForm();
    escolhe("1");
    EXPECT_FALSE(form->btImprimir->isEnabled());
}

} // namespace
