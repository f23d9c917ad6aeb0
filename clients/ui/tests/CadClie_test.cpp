#include "clients/ui/CadClie.h"
#include "clients/ui/DadosOftalmologicos.h"
#include "clients/ui/FichaCadastral.h"
#include "clients/ui/PaineisCliente.h"
#include "clients/ui/SeleStatus.h"
#include "shell/db/Transacoes.h"
#include "shell/inicio/NiveisAcesso.h"
#include "shell/ui/Editores.h"
#include "shell/ui/JanelasAbertas.h"
#include "tests/support/FormTeste.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/Valores.h"

#include "registers/ui/PesquisaParceiros.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

using namespace clientes;

namespace {

class CadClieFormTest : public teste::FormTeste<TFCadClie>
{
protected:
    void SetUp() override
    {
        inicia(banco);
        shell::globais().DataMovAtual = QStringLiteral("10/01/2024");
        for (const char *sql :
             {"UPDATE OR INSERT INTO ESTADOS (ESTADO) VALUES ('MG')",
              "INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00001', 'BH', 'MG')",
              "INSERT INTO CLASCLI (CODCLASCLI, DESCRICAO) VALUES ('007', 'OURO')",
              "INSERT INTO CLIENTE (CODCLIENTE, NOME, NOMEFANTASIA, FONE, ATIVO, PESSOA_FJ, "
              "CODCLASCLI, CLIBLOQUEADO) VALUES ('00000001', 'ABEL', 'BAR DO ABEL', '3133331234', "
              "'S', 'F', '007', 'S')"})
            conexao->executarDireto(QString::fromUtf8(sql));
        abre(new TFCadClie(nullptr, conexao.get()));
    }
    QLineEdit *campo(const char *nome) { return form->edit(QLatin1String(nome)); }
    QPushButton *botao(const char *nome) { return form->findChild<QPushButton *>(QLatin1String(nome)); }
    // The required fields of a new client "MARIA" of the fixture's city.
    void digitaMaria(const char *cpf = "11144477735")
    {
        campo("Nome")->setText(QStringLiteral("MARIA"));
        campo("Endereco")->setText(QStringLiteral("RUA A"));
        campo("Bairro")->setText(QStringLiteral("CENTRO"));
        campo("Estado")->setText(QStringLiteral("MG"));
        campo("CodCidade")->setText(QStringLiteral("1"));
        campo("CGCCPF")->setText(QLatin1String(cpf));
        campo("InscEst")->setText(QStringLiteral("ISENTO"));
    }
    // A described field's text put in it, as a paste would.
    void defineEm(const char *nome, const char *valor) { campo(nome)->setText(QString::fromUtf8(valor)); }
    // A setting of the installation, in the settings table's one row.
    void parametro(const char *tabela, const char *coluna, const char *valor)
    {
        const QString t = QLatin1String(tabela), c = QLatin1String(coluna);
        if (conexao->consultar(QStringLiteral("SELECT 1 FROM ") + t).vazio())
            conexao->executarDireto(
                QStringLiteral("INSERT INTO %1 (%2) VALUES ('%3')").arg(t, c, QLatin1String(valor)));
        else
            conexao->executarDireto(
                QStringLiteral("UPDATE %1 SET %2 = '%3'").arg(t, c, QLatin1String(valor)));
    }
    // The form opened again, on the settings as they are now.
    void reabre()
    {
        delete form.data();
        abre(new TFCadClie(nullptr, conexao.get()));
    }
    QString texto(const char *sql)
    {
        const db::Resultado r = conexao->consultar(QString::fromUtf8(sql));
        return r.vazio() ? QStringLiteral("<nada>") : r.primeira().texto(u"V").trimmed();
    }
};

TEST_F(CadClieFormTest, AberturaCriaClienteAvulso)
{
    EXPECT_EQ(
        texto(
            "SELECT NOME || '|' || ENDERECO || '|' || BAIRRO || '|' || ESTADO || '|' || PESSOA_FJ AS V FROM "
            "CLIENTE WHERE CODCLIENTE = '00000000'"),
        QStringLiteral("CLIENTE AVULSO|RUA|BAIRRO|MG|F"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Cadastro de Clientes"));
    EXPECT_TRUE(botao("BtInc")->isEnabled());
    EXPECT_FALSE(botao("BtOk")->isEnabled());
    EXPECT_FALSE(campo("Nome")->isEnabled());
    // Fits a 1366x768 screen.
    EXPECT_LE(form->sizeHint().width(), 1366);
    EXPECT_LE(form->sizeHint().height(), 700);
}

// F3, then F7 through the key fields; a client found by its trade name is shown read-only with
// its state label and lookups; Alteração is offered.
TEST_F(CadClieFormTest, EntradaDaChaveComF7)
{
    tecla(Qt::Key_F3);
    EXPECT_EQ(form->StatusModo->text(), S("Alteração"));
    EXPECT_TRUE(campo("CodCliente")->hasFocus());
    tecla(Qt::Key_F7);
    EXPECT_TRUE(campo("CGCCPF")->hasFocus());
    EXPECT_EQ(form->StatusDica->text(), S("Para procurar pelo nome fantasia tecle F7"));
    tecla(Qt::Key_F7);
    EXPECT_TRUE(campo("NomeFantasia")->hasFocus());
    EXPECT_EQ(form->Modo(), shell::ModoTela::Consulta);
    chave("NINGUEM");
    EXPECT_EQ(mensagens.textos().join(u'|'), S("Cliente não cadastrado com este nome fantasia."));
    EXPECT_TRUE(campo("NomeFantasia")->text().isEmpty());
    chave("BAR DO ABEL");
    EXPECT_EQ(campo("CodCliente")->text(), QStringLiteral("00000001"));
    EXPECT_EQ(campo("Nome")->text(), QStringLiteral("ABEL"));
    EXPECT_EQ(form->Ativo->text(), QStringLiteral("(Bloqueado)"));
    EXPECT_EQ(form->listaAoLado(QStringLiteral("CodClasCli"))->currentText(), QStringLiteral("OURO"));
    // A blank code: the list beside shows its empty entry, no segment.
    EXPECT_EQ(form->listaAoLado(QStringLiteral("CodSegmento"))->currentIndex(), 0);
    EXPECT_TRUE(form->listaAoLado(QStringLiteral("CodSegmento"))->currentText().isEmpty());
    EXPECT_FALSE(campo("Nome")->isEnabled());
    EXPECT_TRUE(botao("BtAlt")->isEnabled());
    EXPECT_TRUE(botao("BtProximo")->isEnabled());

    // Alteração of the client on screen: its fields open, the code stays closed, and a validity
    // not reached yet stays locked.
    form->config.validadeCadastro = 30;
    form->config.dataMov = QDate(2024, 1, 10);
    campo("Dt_ValCad")->setText(QStringLiteral("01/03/2024"));
    tecla(Qt::Key_F3);
    EXPECT_TRUE(campo("Nome")->isEnabled());
    EXPECT_FALSE(campo("CodCliente")->isEnabled());
    EXPECT_FALSE(campo("Dt_ValCad")->isEnabled());
    EXPECT_EQ(campo("Nome")->text(), QStringLiteral("ABEL"));
}

// The key typed as the CNPJ/CPF: an unknown one is refused and cleared, a known one shows its client.
TEST_F(CadClieFormTest, EntradaDaChavePeloDocumento)
{
    conexao->executarDireto(
        QStringLiteral("UPDATE CLIENTE SET CGCCPF = '52998224725' WHERE CODCLIENTE = '00000001'"));
    tecla(Qt::Key_F3);
    tecla(Qt::Key_F7);
    ASSERT_TRUE(campo("CGCCPF")->hasFocus());
    chave("11144477735");
    EXPECT_EQ(mensagens.textos().join(u'|'), S("Cliente não cadastrado."));
    EXPECT_TRUE(campo("CGCCPF")->text().isEmpty());
    EXPECT_TRUE(campo("CGCCPF")->hasFocus());
    chave("52998224725");
    EXPECT_EQ(campo("CodCliente")->text(), QStringLiteral("00000001"));
    EXPECT_EQ(campo("Nome")->text(), QStringLiteral("ABEL"));
}

// F2 with generated codes starts an Inclusão on "Bloqueado", and Enter goes on to the date.
TEST_F(CadClieFormTest, InclusaoComecaNoBloqueado)
{
    tecla(Qt::Key_F2);
    QWidget *f = QApplication::focusWidget();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->objectName(), QStringLiteral("CliBloqueado"));
    tecla(Qt::Key_Return);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("Dt_Cadastro"));
}

// An Inclusão typed and saved; the next one is ready with the movement date.
TEST_F(CadClieFormTest, InclusaoGrava)
{
    tecla(Qt::Key_F2);
    EXPECT_EQ(form->StatusModo->text(), S("Inclusão"));
    EXPECT_EQ(campo("Dt_Cadastro")->text(), QStringLiteral("10/01/2024"));
    digitaMaria();
    campo("LimiteCredito")->setText(QStringLiteral("100"));
    campo("CodClasCli")->setText(QStringLiteral("7"));
    QTest::mouseClick(botao("BtOk"), Qt::LeftButton);
    EXPECT_EQ(
        texto("SELECT NOME || '|' || CODCIDADE || '|' || CODCLASCLI || '|' || ENDERECOCOB AS V FROM CLIENTE "
              "WHERE NOME = 'MARIA'"),
        QStringLiteral("MARIA|00001|007|RUA A"))
        << mensagens.textos().join(u'\n').toStdString();
    EXPECT_EQ(form->StatusModo->text(), S("Inclusão"));
    EXPECT_TRUE(campo("Nome")->text().isEmpty());
    EXPECT_EQ(campo("Dt_Cadastro")->text(), QStringLiteral("10/01/2024"));
}

// Ok pressed straight from an empty manufacturer code of the consultation being typed is refused
// on that sub-tab and nothing is saved; from any other field the client is saved.
// The document, the postal codes and the credit limit typed key by key, with or without their
// punctuation, are saved as what they read: the document and the CEPs as digits (a CEP typed with
// its hyphen lost its last digit), the limit with thousands dots or the keypad dot as its amount
// (1.500,00 was saved as 0, 1.500 as 1.50); a limit that is no number is refused naming the field.
TEST_F(CadClieFormTest, TextosDigitadosGravados)
{
    const struct
    {
        const char *cpf, *cep, *cepOutro, *limite;
        const char *gravado; // CGCCPF|CEP|CEPCOB|CEPENT|LIMITECREDITO
    } casos[] = {
        {"111.444.777-35", "30110-000", "30120-000", "1.500,00",
         "11144477735|30110000|30120000|30120000|1500.00"},
        {"52998224725", "30110000", "30120001", "1.500", "52998224725|30110000|30120001|30120001|1500.00"},
        {"390.533.447-05", "32210-161", "32210-162", "12.50",
         "39053344705|32210161|32210162|32210162|12.50"}};
    auto digitaEm = [this](const char *nome, const char *texto) {
        QLineEdit *e = campo(nome);
        e->setFocus();
        e->setCursorPosition(0);
        digita(QLatin1String(texto));
    };
    // After a save the form stays in Inclusão.
    tecla(Qt::Key_F2);
    for (const auto &c : casos) {
        digitaMaria("");
        digitaEm("CGCCPF", c.cpf);
        digitaEm("Cep", c.cep);
        for (const char *outro : {"CepCob", "CepEnt"})
            digitaEm(outro, c.cepOutro);
        digitaEm("LimiteCredito", c.limite);
        QTest::mouseClick(botao("BtOk"), Qt::LeftButton);
        EXPECT_EQ(texto("SELECT FIRST 1 CGCCPF || '|' || CEP || '|' || CEPCOB || '|' || CEPENT || '|' || "
                        "CAST(LIMITECREDITO AS NUMERIC(15, 2)) AS V FROM CLIENTE WHERE NOME = 'MARIA' ORDER "
                        "BY CODCLIENTE DESC"),
                  QLatin1String(c.gravado))
            << c.cpf << " " << c.limite << " " << mensagens.textos().join(u'\n').toStdString();
    }
    mensagens.limpa();
    digitaMaria("86288366757");
    campo("LimiteCredito")->setText(QStringLiteral("1.5.0"));
    QTest::mouseClick(botao("BtOk"), Qt::LeftButton);
    EXPECT_EQ(mensagens.textos().value(0), S("Valor inválido no campo Limite de Crédito."));
    EXPECT_EQ(texto("SELECT COUNT(*) AS V FROM CLIENTE WHERE NOME = 'MARIA'"), S("3"));
}

TEST_F(CadClieFormTest, OkDesdeFabricanteEmBranco)
{
    if (conexao->consultar(QStringLiteral("SELECT 1 FROM PARACAD")).vazio())
        conexao->executarDireto(QStringLiteral("INSERT INTO PARACAD (DADOSOFTALMOLOGICOSCLI) VALUES ('S')"));
    conexao->executarDireto(
        QStringLiteral("UPDATE PARACAD SET DADOSOFTALMOLOGICOSCLI = 'S', GRAVARRECEITAS = 'C'"));
    delete form.data();
    abre(new TFCadClie(nullptr, conexao.get()));
    TFDadosOftalmologicos *oft = form->Oftalmologia;
    ASSERT_GE(form->PageCliente->indexOf(oft), 0);
    tecla(Qt::Key_F2);
    digitaMaria();
    campo("CodClasCli")->setText(QStringLiteral("7"));
    form->PageCliente->setCurrentWidget(oft);
    oft->BtIncOftClick();
    oft->PageOftal->setCurrentIndex(2);
    oft->PertoCodFabric->setFocus();
    QTest::mouseClick(botao("BtOk"), Qt::LeftButton);
    EXPECT_EQ(mensagens.textos().join(u'|'), S("O fabricante não pode ficar em branco."));
    EXPECT_TRUE(oft->PertoCodFabric->hasFocus());
    EXPECT_EQ(oft->PageOftal->currentIndex(), 2);
    EXPECT_EQ(form->PageCliente->currentWidget(), oft);
    EXPECT_EQ(texto("SELECT NOME AS V FROM CLIENTE WHERE NOME = 'MARIA'"), QStringLiteral("<nada>"));

    mensagens.limpa();
    oft->PertoCor->setFocus();
    QTest::mouseClick(botao("BtOk"), Qt::LeftButton);
    EXPECT_EQ(texto("SELECT NOME AS V FROM CLIENTE WHERE NOME = 'MARIA'"), QStringLiteral("MARIA"))
        << mensagens.textos().join(u'\n').toStdString();
}

// Exclusão by code: a client without movements is deleted after the question.
TEST_F(CadClieFormTest, ExclusaoPorCodigo)
{
    tecla(Qt::Key_F4);
    EXPECT_EQ(form->StatusModo->text(), S("Exclusão"));
    chave("1");
    EXPECT_TRUE(mensagens.textos().contains(S("Confirma exclusão deste cliente?")))
        << mensagens.textos().join(u'\n').toStdString();
    EXPECT_EQ(texto("SELECT COUNT(*) AS V FROM CLIENTE WHERE CODCLIENTE = '00000001'"), QStringLiteral("0"));
    EXPECT_TRUE(campo("CodCliente")->hasFocus()); // the next key of Exclusão
}

// Exclusão of a client with movements offers the deactivation instead: No keeps it as it was, Yes
// deactivates it.
TEST_F(CadClieFormTest, ExclusaoDeClienteMovimentadoOfereceDesativar)
{
    conexao->executarDireto(QStringLiteral("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES "
                                           "('02', 'FILIAL') MATCHING (CODEMPRESA)"));
    conexao->executarDireto(QStringLiteral(
        "INSERT INTO MOVIREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, TIPOMOV, NUMORD) VALUES "
        "('02', '00000001', '55', '1', '01', '1')"));
    const QString pergunta = S("Cliente possui movimentos, não podendo assim ser excluído!\rDeseja "
                               "colocá-lo em situação 'desativado'?");
    mensagens.resposta = false;
    tecla(Qt::Key_F4);
    chave("1");
    EXPECT_EQ(mensagens.textos(), QStringList{pergunta});
    EXPECT_EQ(texto("SELECT ATIVO AS V FROM CLIENTE WHERE CODCLIENTE = '00000001'"), QStringLiteral("S"));

    mensagens.limpa();
    mensagens.resposta = true;
    campo("CodCliente")->setFocus();
    chave("1");
    EXPECT_EQ(mensagens.textos(), QStringList{pergunta});
    EXPECT_EQ(texto("SELECT ATIVO AS V FROM CLIENTE WHERE CODCLIENTE = '00000001'"), QStringLiteral("N"));
}

// The quick search lists the clients whose name contains the text; Enter opens one in mode "P".
// Esc (or Voltar) leaves the grid before a row is chosen.
TEST_F(CadClieFormTest, PesquisaRapida)
{
    tecla(Qt::Key_F8);
    EXPECT_TRUE(botao("BtVoltar")->isEnabled());
    tecla(Qt::Key_Escape);
    EXPECT_FALSE(form->GridPesq()->isVisible());
    EXPECT_TRUE(form->PageCliente->isVisible());
    EXPECT_TRUE(botao("BtInc")->isEnabled());
    tecla(Qt::Key_F8);
    EXPECT_TRUE(form->GridPesq()->isVisible());
    EXPECT_FALSE(form->PageCliente->isVisible());
    form->listaTipoPesquisa()->setCurrentIndex(1); // Contendo
    form->campoPesquisa()->setText(QStringLiteral("be"));
    QTest::mouseClick(form->findChild<QPushButton *>(QStringLiteral("BtLocalizar")), Qt::LeftButton);
    ASSERT_EQ(form->GridPesq()->rowCount(), 1);
    tecla(Qt::Key_Return);
    EXPECT_EQ(form->Modo(), shell::ModoTela::Pesquisa);
    EXPECT_EQ(campo("Nome")->text(), QStringLiteral("ABEL"));
    EXPECT_TRUE(form->PageCliente->isVisible());
    tecla(Qt::Key_Escape);
    EXPECT_EQ(form->Modo(), shell::ModoTela::Nenhum);
    EXPECT_TRUE(campo("Nome")->text().isEmpty());
}

// A postal code typed before the address fills it; F11 opens the search and its choice fills it
// too; the history tab is only for a client on screen.
TEST_F(CadClieFormTest, EnderecoPeloCepEHistorico)
{
    conexao->executarDireto(QStringLiteral("INSERT INTO CEP (CEP, RUA, TIPOLOC, BAIRRO1, CIDADE, UF) VALUES "
                                           "('32210161', 'BRASIL', 'AV', 'CENTRO', 'BH', 'MG')"));
    tecla(Qt::Key_F2);
    campo("Cep")->setFocus();
    chave("99999999");
    EXPECT_EQ(mensagens.textos().join(u'|'), S("CEP não encontrado."));
    campo("Cep")->setText(QString());
    campo("Cep")->setCursorPosition(0);
    chave("32210161");
    EXPECT_EQ(campo("Endereco")->text(), QStringLiteral("AV. BRASIL"));
    EXPECT_EQ(campo("CodCidade")->text(), QStringLiteral("00001"));
    // The button beside the postal code fills the address again from it.
    campo("Endereco")->setText(QStringLiteral("OUTRA RUA"));
    botao("BtBuscaCep")->click();
    EXPECT_EQ(campo("Endereco")->text(), QStringLiteral("AV. BRASIL"));
    EXPECT_EQ(qobject_cast<shell::EditorPesquisa *>(form->entrada(QStringLiteral("CodCidade")))->descricao(),
              QStringLiteral("BH"));
    form->PageCliente->setCurrentIndex(form->PageCliente->count() - 1); // Histórico in Inclusão
    EXPECT_EQ(form->PageCliente->currentIndex(), 0);
    tecla(Qt::Key_Escape);

    tecla(Qt::Key_F5);
    chave("1");
    form->PageCliente->setCurrentIndex(form->PageCliente->count() - 1);
    EXPECT_EQ(form->PageCliente->tabText(form->PageCliente->currentIndex()), S("Histórico"));
}

// Copying another client's data starts an Inclusão with it, without its name, trade name,
// document and code.
TEST_F(CadClieFormTest, CopiaDadosDeOutroCliente)
{
    std::function<void()> escolhe = [&escolhe] {
        cadastros::TFPesqCliente *p = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *d = qobject_cast<cadastros::TFPesqCliente *>(w); d && d->isVisible())
                p = d;
        if (!p) {
            QTimer::singleShot(10, escolhe);
            return;
        }
        p->EPesquisa->setText(QStringLiteral("ABEL"));
        p->PPesquisa();
        p->Grid->setFocus();
        QTest::keyClick(p->Grid, Qt::Key_Return);
        if (p->isVisible())
            p->reject();
    };
    QTimer::singleShot(0, escolhe);
    form->PCopiaDadosCliente();
    EXPECT_EQ(form->Modo(), shell::ModoTela::Inclusao);
    EXPECT_TRUE(campo("Nome")->text().isEmpty());
    EXPECT_TRUE(campo("NomeFantasia")->text().isEmpty());
    EXPECT_TRUE(campo("CodCliente")->text().isEmpty());
    EXPECT_EQ(campo("Fone")->text(), QStringLiteral("3133331234"));
    EXPECT_EQ(campo("CodClasCli")->text(), QStringLiteral("007"));
    EXPECT_TRUE(campo("Nome")->isEnabled());
}

// "Ficha Cadastral" needs a client on screen.
TEST_F(CadClieFormTest, FichaCadastralSemCliente)
{
    form->BtFichaCadastralClick();
    EXPECT_EQ(mensagens.textos().join(u'|'), S("O código do cliente não pode ser vazio."));
    EXPECT_EQ(shell::janelaAberta<TFFichaCadastral>(), nullptr);
}

// The keys of an Inclusão: F9 goes to the postal code, Up on the first field of a page back to
// the page before, and the remarks enlarged by a double click go back with Esc without leaving it.
TEST_F(CadClieFormTest, TeclasDaInclusao)
{
    tecla(Qt::Key_F2);
    ASSERT_EQ(form->Modo(), shell::ModoTela::Inclusao);
    tecla(Qt::Key_F9);
    EXPECT_TRUE(campo("Cep")->hasFocus());
    // Its label names the key that reaches it, as the hint of the inclusion does.
    QStringList rotulosCep;
    for (const QLabel *l : form->findChildren<QLabel *>())
        if (l->text().startsWith(S("CEP (")))
            rotulosCep << l->text();
    EXPECT_EQ(rotulosCep, QStringList{S("CEP (F9):")});

    form->PageCliente->setCurrentIndex(1);
    campo("CodClasCli")->setFocus();
    tecla(Qt::Key_Up);
    EXPECT_EQ(form->PageCliente->currentIndex(), 0);
    EXPECT_TRUE(form->PageCliente->widget(0)->isAncestorOf(QApplication::focusWidget()));
    form->PageCliente->setCurrentIndex(2);
    campo("EnderecoCob")->setFocus();
    tecla(Qt::Key_Up);
    EXPECT_EQ(form->PageCliente->currentIndex(), 1);
    campo("HomePage")->setFocus();
    tecla(Qt::Key_Up); // not the first field: the previous control on its page
    EXPECT_EQ(form->PageCliente->currentIndex(), 1);
    EXPECT_TRUE(campo("EMail")->hasFocus());

    QTest::mouseDClick(form->Observacao->viewport(), Qt::LeftButton);
    EXPECT_TRUE(form->observacaoAmpliada());
    EXPECT_GT(form->Observacao->height(), 200);
    EXPECT_TRUE(form->Observacao->hasFocus());
    tecla(Qt::Key_Escape);
    EXPECT_FALSE(form->observacaoAmpliada());
    EXPECT_LE(form->Observacao->height(), 70);
    EXPECT_EQ(form->Modo(), shell::ModoTela::Inclusao);
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(u'|').toStdString();
}

// The mode keys press their button, even while the search hides it, but never a disabled one; F6
// is free.
TEST_F(CadClieFormTest, TeclasDosBotoesDeModo)
{
    const struct
    {
        Qt::Key tecla;
        const char *botao;
    } casos[] = {{Qt::Key_F2, "BtInc"},
                 {Qt::Key_F3, "BtAlt"},
                 {Qt::Key_F4, "BtExc"},
                 {Qt::Key_F5, "BtCons"},
                 {Qt::Key_F8, "BtPesq"}};
    std::vector<std::unique_ptr<QSignalSpy>> cliques;
    for (const auto &c : casos) {
        // Only the press is counted: the mode it leads to is the state's business.
        QObject::disconnect(botao(c.botao), &QPushButton::clicked, form.data(), nullptr);
        cliques.push_back(std::make_unique<QSignalSpy>(botao(c.botao), &QPushButton::clicked));
    }
    for (std::size_t i = 0; i < std::size(casos); ++i) {
        SCOPED_TRACE(QTest::toString(casos[i].tecla));
        QPushButton *b = botao(casos[i].botao);
        b->setEnabled(true);
        b->hide();
        tecla(casos[i].tecla);
        EXPECT_EQ(cliques[i]->count(), 1);
        b->setEnabled(false);
        b->show();
        tecla(casos[i].tecla);
        EXPECT_EQ(cliques[i]->count(), 1);
        for (std::size_t j = 0; j < cliques.size(); ++j) {
            if (j != i) {
                EXPECT_EQ(cliques[j]->count(), j < i ? 1 : 0);
            }
        }
    }
    const shell::ModoTela modo = form->Modo();
    tecla(Qt::Key_F6);
    EXPECT_EQ(form->Modo(), modo);
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(u'|').toStdString();
}

// "Configurar Pesquisa" only for ADMIN and MESTRE.
TEST_F(CadClieFormTest, ConfigurarPesquisaSoAdministrador)
{
    shell::globais().UsuarioAtual = QStringLiteral("JOAO");
    form->PesquisaClick();
    EXPECT_EQ(mensagens.textos().join(u'|'), S("Você não tem acesso a configuração dos campos de pesquisa."));
    EXPECT_EQ(botao("BtPesq")->contextMenuPolicy(), Qt::CustomContextMenu);
}

// Idle, the focus is on the first mode button the user's level on the form gives: Inclusão, else
// Consulta, else none.
TEST_F(CadClieFormTest, FocoOciosoPeloNivel)
{
    const struct
    {
        const char *nivel, *foco;
    } casos[] = {{"3", "BtInc"}, {"2", "BtInc"}, {"1", "BtCons"}, {"0", ""}};
    shell::globais().UsuarioAtual = QStringLiteral("BETO");
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nivel);
        shell::PEsvaziaNiveisAcesso();
        shell::PAdicionaNivelAcesso(QStringLiteral("FCadClie"), QLatin1String(c.nivel));
        reabre();
        QWidget *foco = QApplication::focusWidget();
        const bool botaoDeModo = foco && qobject_cast<QPushButton *>(foco) && foco->objectName() != u"BtSair";
        EXPECT_EQ(botaoDeModo ? foco->objectName() : QString(), QLatin1String(c.foco));
        EXPECT_EQ(botao("BtInc")->isEnabled(), QByteArray(c.nivel) >= "2");
        EXPECT_EQ(botao("BtCons")->isEnabled(), QByteArray(c.nivel) >= "1");
    }
}

// The register's own buttons follow the state: the selection and labels idle, the import in
// Inclusão, printing and photos for a client shown; the listing idle only.
TEST_F(CadClieFormTest, BotoesPropriosPeloEstado)
{
    const char *nomes[] = {"BtProcura", "BtEtiqueta", "BtImportar", "BtImprimir", "BtIncluirFoto", "BtLista"};
    auto ligados = [&] {
        QStringList l;
        for (const char *n : nomes)
            if (botao(n)->isEnabled())
                l << QLatin1String(n);
        return l.join(u',');
    };
    EXPECT_EQ(ligados(), S("BtProcura,BtEtiqueta,BtLista"));
    tecla(Qt::Key_F2);
    EXPECT_EQ(ligados(), S("BtImportar"));
    tecla(Qt::Key_Escape);
    tecla(Qt::Key_F5);
    EXPECT_EQ(ligados(), QString());
    chave("1");
    ASSERT_EQ(campo("Nome")->text(), QStringLiteral("ABEL"));
    EXPECT_EQ(ligados(), S("BtImprimir,BtIncluirFoto"));
    tecla(Qt::Key_F3);
    EXPECT_EQ(form->Modo(), shell::ModoTela::Alteracao);
    EXPECT_FALSE(botao("BtLista")->isEnabled());
    for (int i = 0; i < 3 && form->Modo() != shell::ModoTela::Nenhum; ++i)
        tecla(Qt::Key_Escape);
    EXPECT_EQ(ligados(), S("BtProcura,BtEtiqueta,BtLista"));
}

// Inclusão: the code is typed only under CodClienteEmp "M", the first field otherwise; the validity
// is proposed from the movement date and locked, open when the settings give no days; the client
// is never deactivated as it is registered; a code typed is padded.
TEST_F(CadClieFormTest, InclusaoCodigoEValidade)
{
    const struct
    {
        const char *codigoEmp, *dias;
        bool codigoAberto;
        const char *foco, *validade;
        bool validadeAberta;
    } casos[] = {{"A", "30", false, "CliBloqueado", "09/02/2024", false},
                 {"M", "0", true, "CodCliente", "", true}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.codigoEmp);
        parametro("PARACAD", "CODCLIENTEEMP", c.codigoEmp);
        parametro("PARATLM", "VALIDADECADASTRO", c.dias);
        reabre();
        tecla(Qt::Key_F2);
        EXPECT_EQ(form->StatusModo->text(), S("Inclusão"));
        EXPECT_EQ(campo("CodCliente")->isEnabled(), c.codigoAberto);
        ASSERT_TRUE(QApplication::focusWidget());
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QLatin1String(c.foco));
        EXPECT_EQ(form->texto(QStringLiteral("Dt_ValCad")), QLatin1String(c.validade));
        EXPECT_EQ(campo("Dt_ValCad")->isEnabled(), c.validadeAberta);
        EXPECT_TRUE(campo("Nome")->isEnabled());
        EXPECT_FALSE(form->entrada(QStringLiteral("Desativado"))->isEnabled());
        EXPECT_TRUE(botao("BtOk")->isEnabled());
        EXPECT_TRUE(botao("BtImportar")->isEnabled());
        if (c.codigoAberto) {
            // A code typed short is shown padded to the code's width.
            chave("42");
            EXPECT_EQ(campo("CodCliente")->text(), S("00000042"));
        }
        mensagens.resposta = true;
        tecla(Qt::Key_Escape);
    }
}

// Alteração of a client on screen: a validity not reached yet stays locked, any other opens.
TEST_F(CadClieFormTest, AlteracaoComValidade)
{
    const struct
    {
        const char *validade;
        bool aberta;
    } casos[] = {{"'2024-03-01'", false}, {"'2024-01-10'", true}, {"'2023-12-01'", true}, {"NULL", true}};
    form->config.validadeCadastro = 30;
    form->config.dataMov = QDate(2024, 1, 10);
    for (const auto &c : casos) {
        SCOPED_TRACE(c.validade);
        conexao->executarDireto(
            QStringLiteral("UPDATE CLIENTE SET DT_VALCAD = %1 WHERE CODCLIENTE = '00000001'")
                .arg(QLatin1String(c.validade)));
        tecla(Qt::Key_F3);
        chave("1");
        ASSERT_EQ(campo("Nome")->text(), QStringLiteral("ABEL"))
            << mensagens.textos().join(u'|').toStdString();
        EXPECT_TRUE(campo("Nome")->isEnabled());
        EXPECT_EQ(campo("Dt_ValCad")->isEnabled(), c.aberta);
        mensagens.resposta = true;
        tecla(Qt::Key_Escape);
    }
}

// F7 in the key entry goes from the code to the document, the trade name and the phone and back,
// one of them open at a time on the first page, the mode a Consulta while the status keeps
// Alteração; not in Inclusão.
TEST_F(CadClieFormTest, CicloF7NosCamposDaChave)
{
    tecla(Qt::Key_F3);
    const char *campos[] = {"CodCliente", "CGCCPF", "NomeFantasia", "Fone"};
    const struct
    {
        const char *foco, *dica;
    } passos[] = {{"CGCCPF", "Para procurar pelo nome fantasia tecle F7"},
                  {"NomeFantasia", "Para procurar pelo telefone tecle F7"},
                  {"Fone", "Para procurar pelo código tecle F7"},
                  {"CodCliente", "Para procurar pelo CNPJ/CPF tecle F7"},
                  {"CGCCPF", "Para procurar pelo nome fantasia tecle F7"}};
    for (const auto &p : passos) {
        SCOPED_TRACE(p.foco);
        tecla(Qt::Key_F7);
        EXPECT_TRUE(campo(p.foco)->hasFocus());
        EXPECT_EQ(form->StatusDica->text(), S(p.dica));
        EXPECT_EQ(form->StatusModo->text(), S("Alteração"));
        EXPECT_EQ(form->Modo(), shell::ModoTela::Consulta);
        EXPECT_EQ(form->PageCliente->currentIndex(), 0);
        int abertos = 0;
        for (const char *c : campos)
            abertos += campo(c)->isEnabled() ? 1 : 0;
        EXPECT_EQ(abertos, 1);
    }
    mensagens.resposta = true;
    tecla(Qt::Key_Escape);
    tecla(Qt::Key_F2);
    QWidget *antes = QApplication::focusWidget();
    tecla(Qt::Key_F7);
    EXPECT_EQ(QApplication::focusWidget(), antes);
    EXPECT_EQ(form->Modo(), shell::ModoTela::Inclusao);
}

} // namespace

namespace {

// The NF-e of the installation on: table PARANFE with an environment.
void ligaNotaEletronica(db::Conexao &c)
{
    c.executarDireto(QStringLiteral("INSERT INTO PARANFE (CODEMPRESA, TIPOAMBIENTE) VALUES ('01', '2')"));
}

} // namespace

// With NF-e the contacts grid has the "Enviar Nfe" column: the marks stored are shown, a double
// click toggles one while editing, and a save keeps them (every save used to clear them).
TEST_F(CadClieFormTest, ContatosEnviarNfeMantidos)
{
    if (!shell::FExisteCampo(*conexao, QStringLiteral("PARANFE"), QStringLiteral("TIPOAMBIENTE")))
        GTEST_SKIP() << "sem PARANFE";
    ligaNotaEletronica(*conexao);
    for (const char *sql : {"INSERT INTO CLIENTECONTATOS (CODCLIENTE, CONTATO, ENVIAREMAILNFE) VALUES "
                            "('00000001', 'ANA', 'S')",
                            "INSERT INTO CLIENTECONTATOS (CODCLIENTE, CONTATO, ENVIAREMAILNFE) VALUES "
                            "('00000001', 'BIA', 'N')"})
        conexao->executarDireto(QString::fromUtf8(sql));
    reabre();
    QTableWidget *g = form->GridContatos;
    ASSERT_EQ(g->columnCount(), 6);
    EXPECT_EQ(g->horizontalHeaderItem(5)->text(), S("Enviar Nfe"));
    tecla(Qt::Key_F3);
    chave("1");
    ASSERT_EQ(campo("Nome")->text(), S("ABEL"));
    auto marcas = [g] {
        QStringList m;
        for (int i = 0; i < g->rowCount(); ++i)
            if (g->item(i, 0) && !g->item(i, 0)->text().isEmpty())
                m << g->item(i, 0)->text() + u'=' + (g->item(i, 5) ? g->item(i, 5)->text() : QString());
        return m.join(u',');
    };
    EXPECT_EQ(marcas(), S("ANA=*,BIA="));
    Q_EMIT g->cellDoubleClicked(1, 5);
    EXPECT_EQ(marcas(), S("ANA=*,BIA=*"));
    Q_EMIT g->cellDoubleClicked(0, 5);
    digitaMaria();
    defineEm("Dt_Cadastro", "10/01/2024");
    defineEm("EnderecoNfe", "RUA A");
    defineEm("NumeroNfe", "10");
    mensagens.resposta = true;
    QTest::mouseClick(botao("BtOk"), Qt::LeftButton);
    EXPECT_EQ(teste::linhasTexto(*conexao, S("SELECT CONTATO, ENVIAREMAILNFE FROM CLIENTECONTATOS WHERE "
                                             "CODCLIENTE = '00000001' ORDER BY CONTATO")),
              (QStringList{S("ANA|N"), S("BIA|S")}))
        << mensagens.textos().join(u'\n').toStdString();
}

// The fiscal marks, the client type as a list, the protest term, the cards and the texts kept beside
// the fields are shown and saved; the type, the card digits and the due day are checked when left.
TEST_F(CadClieFormTest, CamposFiscaisECartoes)
{
    conexao->executarDireto(S(
        "UPDATE CLIENTE SET RETEMISS = 'S', OPTANTESIMPLES = 'S', PROTESTARCLIENTE = 'N', PRAZOPROTESTO = 5, "
        "TIPOCLIENTE = 0, CARTAO1 = '1234', VENCIMENTO1 = '07', LIMITE1 = 1500, PRAZOPGTOLIBERADO = '001/', "
        "GRUPOSPRODUTO = '003/' WHERE CODCLIENTE = '00000001'"));
    tecla(Qt::Key_F3);
    chave("1");
    auto marcado = [this](const char *nome) { return form->texto(QLatin1String(nome)); };
    EXPECT_EQ(marcado("RetemIss") + marcado("RetemPisConfis") + marcado("OptanteSimples") +
                  marcado("ProtestarCliente"),
              S("SNSN"));
    EXPECT_EQ(form->listaAoLado(S("TipoCliente"))->currentText(), S("0 - Consumidor"));
    EXPECT_EQ(campo("PrazoProtesto")->text(), S("5"));
    EXPECT_EQ(campo("LimiteCartao1")->text(), S("1500,00"));
    EXPECT_EQ(form->PrazosLiberados, S("001/"));

    const struct
    {
        const char *campo, *digitado, *mensagem, *fica;
    } casos[] = {
        {"TipoCliente", "8", "Tipo de cliente não existente.", ""},
        {"TipoCliente", "3", "", "3"},
        {"VencCartao1", "7", "", "07"},
        {"VencCartao1", "32", "O vencimento tem que ser menor que 31 e maior que zero.", ""},
        {"VencCartao1", "0", "O vencimento tem que ser menor que 31 e maior que zero.", ""},
        {"VencCartao1", "31", "", "31"},
        {"CartaoCredito2", "12A4", "O cartão só pode conter números.", ""},
    };
    for (const auto &c : casos) {
        mensagens.limpa();
        QLineEdit *e = campo(c.campo);
        form->PageCliente->setCurrentWidget(e->parentWidget());
        e->clear();
        e->setFocus();
        chave(c.digitado);
        EXPECT_EQ(mensagens.textos().join(u'|'), QString::fromUtf8(c.mensagem))
            << c.campo << " " << c.digitado;
        EXPECT_EQ(e->text(), QLatin1String(c.fica)) << c.campo << " " << c.digitado;
    }
    EXPECT_EQ(form->listaAoLado(S("TipoCliente"))->currentText(), S("3 - MPR"));
    defineEm("VencCartao1", "09");
    defineEm("CartaoCredito2", "9876");
    form->defineTexto(S("RetemPisConfis"), S("S"));
    form->defineTexto(S("OptanteSimples"), S("N"));
    digitaMaria();
    defineEm("Dt_Cadastro", "10/01/2024");
    mensagens.resposta = true;
    QTest::mouseClick(botao("BtOk"), Qt::LeftButton);
    EXPECT_EQ(
        teste::linhasTexto(*conexao, S("SELECT RETEMISS, RETEMPISCONFIS, OPTANTESIMPLES, PROTESTARCLIENTE, "
                                       "PRAZOPROTESTO, TIPOCLIENTE, CARTAO1, VENCIMENTO1, LIMITE1, CARTAO2, "
                                       "PRAZOPGTOLIBERADO, GRUPOSPRODUTO FROM CLIENTE WHERE CODCLIENTE = "
                                       "'00000001'")),
        QStringList{S("S|S|N|N|5|3|1234|09|1500.0000|9876|001/|003/")})
        << mensagens.textos().join(u'\n').toStdString();
}

// Each field's own check runs as the field is left with Enter, not only at Ok: its message at once,
// the field cleared where the check says so and the focus kept on it.
TEST_F(CadClieFormTest, VerificacoesAoSairComEnter)
{
    const struct
    {
        const char *campo, *digitado, *mensagem, *fica;
        const char *foco; // the field holding the focus after a refusal; empty: the check let it go
        std::vector<std::pair<const char *, const char *>> antes = {};
    } casos[] = {
        {"Nome", "", "O nome não pode ficar em branco.", "", "Nome"},
        {"Dt_Cadastro", "32/13/2024", "Data inválida.", "", "Dt_Cadastro"},
        {"Dt_ValCad",
         "01/01/2024",
         "Validade do cadastro menor que a data do cadastro.",
         "",
         "Dt_ValCad",
         {{"Dt_Cadastro", "10/01/2024"}}},
        {"Endereco", "", "Endereço não pode ficar em branco.", "", "Endereco"},
        {"Estado", "", "O estado não pode ficar em branco.", "", "Estado"},
        {"Estado", "ZZ", "O estado não está cadastrado.", "", "Estado"},
        {"Estado", "mg", "", "MG", ""},
        {"CodCidade", "99", "Código da cidade não cadastrada.", "", "CodCidade", {{"Estado", "MG"}}},
        {"CodTipoPes", "X", "Tipo de pessoa inválido.", "X", "CodTipoPes"},
        {"CodTipoPes", "J", "", "J", ""},
        {"CGCCPF", "123", "CNPJ/CPF incompleto.", "123..-", "CGCCPF", {{"CodTipoPes", "F"}}},
        // Without the blocking settings a wrong document or registration is only told.
        {"CGCCPF", "11144477700", "CPF inválido.", "111.444.777-00", "", {{"CodTipoPes", "F"}}},
        {"CGCCPF", "11222333000100", "CGC inválido.", "11.222.333/0001-00", "", {{"CodTipoPes", "J"}}},
        {"InscEst",
         "123",
         "Inscrição estadual inválida para o estado.",
         "123",
         "",
         {{"CodTipoPes", "J"}, {"Estado", "MG"}}},
        {"InscEst",
         "",
         "Atenção: Inscrição estadual está em branco.",
         "",
         "",
         {{"CodTipoPes", "J"}, {"Estado", "MG"}}},
        {"LimiteCredito", "-1", "Limite de crédito não pode ser menor que zero.", "0,00", "LimiteCredito"},
        // The DDD is what the clerk types again.
        {"Celular", "12", "Número de celular inválido.", "12", "PrefixCelular", {{"PrefixCelular", "31"}}},
        {"CodClasCli", "99", "Status inválido.", "", "CodClasCli"},
        {"EstadoCob", "ZZ", "Estado não cadastrado.", "", "EstadoCob"},
        {"EstadoCob", "mg", "", "MG", ""},
        {"CodFornec", "999", "Fornecedor inválido.", "", "CodFornec"},
    };
    // A cleared date shows its bare mask.
    auto semMascara = [](QString t) { return t.remove(u'/').trimmed(); };
    tecla(Qt::Key_F2);
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.campo) + " " + c.digitado);
        // Moved to the field as a click would, no Enter pending.
        form->UltimaTecla = 0;
        for (const auto &[nome, valor] : c.antes)
            defineEm(nome, valor);
        QLineEdit *e = campo(c.campo);
        ASSERT_NE(e, nullptr);
        for (int i = 0; i < form->PageCliente->count(); ++i)
            if (form->PageCliente->widget(i)->isAncestorOf(e))
                form->PageCliente->setCurrentIndex(i);
        e->clear();
        e->setFocus();
        mensagens.limpa();
        chave(c.digitado);
        EXPECT_EQ(mensagens.textos().join(u'|'), QString::fromUtf8(c.mensagem));
        EXPECT_EQ(semMascara(e->text()), semMascara(QString::fromUtf8(c.fica)));
        if (*c.foco) {
            ASSERT_NE(QApplication::focusWidget(), nullptr);
            EXPECT_EQ(QApplication::focusWidget(), campo(c.foco));
        }
    }
    // The letter typed moves the kinds' list beside it.
    EXPECT_EQ(form->listaAoLado(S("CodTipoPes"))->currentText(), S("JURÍDICA"));
}

// The carrier follows the mobile number left with Enter: a single prefix or a range (compared as
// texts), and none found empties what was there.
TEST_F(CadClieFormTest, OperadoraPeloCelular)
{
    for (const char *sql :
         {"INSERT INTO OPERADORASCEL (CODOPCEL, NOME, PREFIXO, PREFIXOFIM) "
          "VALUES ('095', 'NORTE', '91', '99')",
          "INSERT INTO OPERADORASCEL (CODOPCEL, NOME, PREFIXO) VALUES ('088', 'SUL', '88')"})
        conexao->executarDireto(QString::fromLatin1(sql));
    const struct
    {
        const char *celular, *operadora;
    } casos[] = {{"95551234", "095"}, {"88551234", "088"}, {"90551234", ""}};
    tecla(Qt::Key_F2);
    defineEm("PrefixCelular", "31");
    for (const auto &c : casos) {
        SCOPED_TRACE(c.celular);
        form->UltimaTecla = 0;
        QLineEdit *e = campo("Celular");
        for (int i = 0; i < form->PageCliente->count(); ++i)
            if (form->PageCliente->widget(i)->isAncestorOf(e))
                form->PageCliente->setCurrentIndex(i);
        e->clear();
        e->setFocus();
        mensagens.limpa();
        chave(c.celular);
        EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(u'|').toStdString();
        EXPECT_EQ(campo("CodOpCel")->text().trimmed(), QLatin1String(c.operadora));
    }
}

// The telephone and fax typed under the installation's mask are kept with its characters only when
// the mask says so; typed as the key of a search they are free.
TEST_F(CadClieFormTest, TelefonesSobAMascara)
{
    const struct
    {
        const char *mascara, *cpf, *gravado;
    } casos[] = {{"(99)9999-9999;0;_", "11144477735", "3133331234|3144445678"},
                 {"(99)9999-9999;1;_", "52998224725", "(31)3333-1234|(31)4444-5678"}};
    for (const auto &c : casos) {
        parametro("PARACAD", "MASCARATELEFONE", c.mascara);
        reabre();
        tecla(Qt::Key_F3);
        EXPECT_TRUE(campo("Fone")->inputMask().isEmpty()) << c.mascara;
        tecla(Qt::Key_Escape);
        tecla(Qt::Key_F2);
        EXPECT_FALSE(campo("Fone")->inputMask().isEmpty()) << c.mascara;
        digitaMaria(c.cpf);
        for (const auto &[nome, numero] : {std::pair{"Fone", "3133331234"}, std::pair{"Fax", "3144445678"}}) {
            campo(nome)->setFocus();
            campo(nome)->setCursorPosition(0);
            digita(QLatin1String(numero));
        }
        QTest::mouseClick(botao("BtOk"), Qt::LeftButton);
        EXPECT_EQ(texto("SELECT FIRST 1 FONE || '|' || FAX AS V FROM CLIENTE WHERE NOME = 'MARIA' ORDER BY "
                        "CODCLIENTE DESC"),
                  QLatin1String(c.gravado))
            << c.mascara << " " << mensagens.textos().join(u'\n').toStdString();
    }
}

// The allowed terms and forms: those stored come ticked, more than ten terms are refused with the
// last one unticked, Con&firmar gives the client's texts and the save stores them; C&ancelar keeps
// what was confirmed; in Consulta the lists are only read.
TEST_F(CadClieFormTest, PrazosEFormasLiberados)
{
    for (int i = 1; i <= 11; ++i)
        conexao->executarDireto(
            QStringLiteral("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO) VALUES ('%1', 'PRAZO %1')")
                .arg(i, 3, 10, QLatin1Char('0')));
    for (const char *sql : {"INSERT INTO FORPGTO (CODFORMA, DESCFORMA) VALUES ('01', 'DINHEIRO')",
                            "INSERT INTO FORPGTO (CODFORMA, DESCFORMA) VALUES ('02', 'CHEQUE')",
                            "UPDATE CLIENTE SET PRAZOPGTOLIBERADO = '002/', FORMAPGTOLIBERADO = '02/', "
                            "DT_CADASTRO = '2024-01-10' WHERE CODCLIENTE = '00000001'"})
        conexao->executarDireto(QString::fromUtf8(sql));
    auto marcados = [](QListWidget *l) {
        QStringList m;
        for (int i = 0; i < l->count(); ++i)
            if (l->item(i)->checkState() == Qt::Checked)
                m << l->item(i)->text().left(3).trimmed();
        return m.join(u',');
    };
    TPainelPrazosFormas *p = form->PainelPrazos;
    tecla(Qt::Key_F5);
    chave("1");
    botao("BtIncPrazoForma")->click();
    ASSERT_TRUE(p->isVisible());
    EXPECT_EQ(marcados(p->CheckListPr), S("002"));
    EXPECT_FALSE(p->CheckListPr->item(0)->flags() & Qt::ItemIsUserCheckable);
    EXPECT_FALSE(p->BtConfPrFr->isEnabled());
    tecla(Qt::Key_Escape);
    EXPECT_FALSE(p->isVisible());
    tecla(Qt::Key_Escape);

    tecla(Qt::Key_F3);
    chave("1");
    botao("BtIncPrazoForma")->click();
    for (int i = 0; i < p->CheckListPr->count(); ++i)
        if (p->CheckListPr->item(i)->text().contains(u"PRAZO"))
            p->CheckListPr->item(i)->setCheckState(Qt::Checked);
    EXPECT_EQ(mensagens.textos().join(u'|'),
              S("O número máximo de seleções foi excedido. Selecione até 10 prazos e até 13 formas."));
    EXPECT_EQ(marcados(p->CheckListPr), S("001,002,003,004,005,006,007,008,009,010"));
    p->CheckListFr->findItems(S("01 - DINHEIRO"), Qt::MatchExactly).value(0)->setCheckState(Qt::Checked);
    p->BtConfPrFr->click();
    EXPECT_FALSE(p->isVisible());
    EXPECT_EQ(form->PrazosLiberados, S("001/002/003/004/005/006/007/008/009/010/"));
    EXPECT_EQ(form->FormasLiberadas, S("01/02/"));
    botao("BtIncPrazoForma")->click();
    p->BtLimpaPrFr->click();
    EXPECT_TRUE(marcados(p->CheckListPr).isEmpty());
    p->BtCancelPrFr->click();
    EXPECT_EQ(form->FormasLiberadas, S("01/02/"));
    digitaMaria();
    mensagens.resposta = true;
    QTest::mouseClick(botao("BtOk"), Qt::LeftButton);
    EXPECT_EQ(
        texto("SELECT PRAZOPGTOLIBERADO || '|' || FORMAPGTOLIBERADO AS V FROM CLIENTE WHERE CODCLIENTE = "
              "'00000001'"),
        S("001/002/003/004/005/006/007/008/009/010/|01/02/"))
        << mensagens.textos().join(u'\n').toStdString();
}

// The accounts of every branch: shown with the client (an account out of the chart with question
// marks), F12 opens the list, an account not in the chart is refused, closing gives the current
// branch's to "Conta Contábil", and the save keeps every branch's.
TEST_F(CadClieFormTest, ContasPorFilial)
{
    shell::globais().CodEmpresaAtual = QStringLiteral("01");
    for (const char *sql :
         {"DELETE FROM FILIAIS WHERE CODEMPRESA > '02'",
          "UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('01', 'MATRIZ') MATCHING "
          "(CODEMPRESA)",
          "UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('02', 'FILIAL CENTRO NORTE') "
          "MATCHING "
          "(CODEMPRESA)",
          "INSERT INTO CONTACT (CONTAREDU, DESCRICAO) VALUES (10, 'CAIXA')",
          "INSERT INTO CONTACT (CONTAREDU, DESCRICAO) VALUES (20, 'BANCO')",
          "INSERT INTO COMPCLIENTE (CODEMPRESA, CODCLIENTE, CONTAREDU) VALUES ('01', '00000001', 10)",
          "INSERT INTO COMPCLIENTE (CODEMPRESA, CODCLIENTE, CONTAREDU) VALUES ('02', '00000001', 99)",
          "UPDATE CLIENTE SET DT_CADASTRO = '2024-01-10' WHERE CODCLIENTE = '00000001'"})
        conexao->executarDireto(QString::fromUtf8(sql));
    QTableWidget *g = form->ListaContas->GridContas;
    auto linhas = [g] {
        QStringList l;
        for (int i = 0; i < g->rowCount(); ++i)
            l << g->item(i, 0)->text() + u'|' + g->item(i, 1)->text() + u'|' + g->item(i, 2)->text();
        return l;
    };
    tecla(Qt::Key_F3);
    chave("1");
    EXPECT_EQ(campo("CtCtBred")->text(), S("10"));
    EXPECT_EQ(linhas(),
              (QStringList{S("01 - MATRIZ|10|CAIXA"), S("02 - FILIAL CEN|99|") + QString(25, u'?')}));
    tecla(Qt::Key_F12);
    ASSERT_TRUE(form->ListaContas->isVisible());
    EXPECT_EQ(form->PageCliente->tabText(form->PageCliente->currentIndex()), S("Complementares"));
    g->item(1, 1)->setText(S("77"));
    EXPECT_EQ(mensagens.textos().join(u'|'), S("Conta não cadastrada."));
    EXPECT_TRUE(g->item(1, 1)->text().isEmpty());
    g->item(1, 1)->setText(S("20"));
    g->item(0, 1)->setText(S("20"));
    EXPECT_EQ(linhas().join(u','), S("01 - MATRIZ|20|BANCO,02 - FILIAL CEN|20|BANCO"));
    tecla(Qt::Key_Escape);
    EXPECT_FALSE(form->ListaContas->isVisible());
    EXPECT_EQ(campo("CtCtBred")->text(), S("20"));
    campo("CtCtBred")->setText(S("10"));
    digitaMaria();
    mensagens.resposta = true;
    QTest::mouseClick(botao("BtOk"), Qt::LeftButton);
    EXPECT_EQ(
        teste::linhasTexto(*conexao, S("SELECT CODEMPRESA, CONTAREDU FROM COMPCLIENTE WHERE CODCLIENTE = "
                                       "'00000001' ORDER BY CODEMPRESA")),
        (QStringList{S("01|10"), S("02|20")}))
        << mensagens.textos().join(u'\n').toStdString();
}

// The second status panel tells what the field or page in front offers.
TEST_F(CadClieFormTest, DicasDaBarraDeStatus)
{
    tecla(Qt::Key_F2);
    EXPECT_EQ(form->StatusDica->text(), S("*** Para procurar o endereço pelo CEP - Tecle F9 ***"));
    EXPECT_TRUE(form->StatusDica->font().bold());
    const struct
    {
        const char *campo, *dica;
    } casos[] = {{"Endereco", "*** Para procurar o endereço - Tecle F11 ***"},
                 {"Nome", "*** Para procurar o endereço pelo CEP - Tecle F9 ***"},
                 {"CodClasCli", "Clique no botão ao lado ou tecle F2 para incluir uma classificação."},
                 {"CodCidadeCob", "Clique no botão ao lado ou tecle F2 para incluir uma cidade."},
                 {"Nome", "*** Para procurar o endereço pelo CEP - Tecle F9 ***"}};
    for (const auto &c : casos) {
        QLineEdit *e = campo(c.campo);
        for (QWidget *w = e; w; w = w->parentWidget())
            if (form->PageCliente->indexOf(w) >= 0)
                form->PageCliente->setCurrentWidget(w);
        e->setFocus();
        QCoreApplication::processEvents();
        EXPECT_EQ(form->StatusDica->text(), QString::fromUtf8(c.dica)) << c.campo;
    }
    EXPECT_EQ(botao("BtIncluiStatus")->toolTip(), S("Inclui Status"));
    EXPECT_EQ(botao("BtCadCodCidadeEnt")->toolTip(), S("Inclui cidade"));
}

// "G. Prod." keeps the groups picked for the save; "Recei&tas" shows the prescriptions of the client
// on screen, or says it has none.
TEST_F(CadClieFormTest, GruposDeProdutoEReceitas)
{
    for (const char *sql : {"INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('003', 'LENTES')",
                            "INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('004', 'ARMACOES')",
                            "UPDATE CLIENTE SET GRUPOSPRODUTO = '003', DT_CADASTRO = '2024-01-10' WHERE "
                            "CODCLIENTE = '00000001'"})
        conexao->executarDireto(QString::fromUtf8(sql));
    QStringList consultados;
    bool temReceitas = false;
    FConsultaReceitasCliente = [&](QWidget *, db::Conexao &, const QString &cod) {
        consultados << cod;
        return temReceitas;
    };
    tecla(Qt::Key_F5);
    chave("1");
    botao("BtReceitas")->click();
    EXPECT_EQ(mensagens.textos().join(u'|'), S("Este cliente não possui receitas."));
    mensagens.limpa();
    temReceitas = true;
    botao("BtReceitas")->click();
    EXPECT_TRUE(mensagens.textos().isEmpty());
    EXPECT_EQ(consultados, (QStringList{S("00000001"), S("00000001")}));
    FConsultaReceitasCliente = nullptr;
    EXPECT_FALSE(botao("btGruProd")->isEnabled());
    tecla(Qt::Key_Escape);

    tecla(Qt::Key_F3);
    chave("1");
    ASSERT_TRUE(botao("btGruProd")->isEnabled());
    // The picker is modal: picked and accepted once it shows.
    bool escolheu = false;
    QTimer escolhe;
    QObject::connect(&escolhe, &QTimer::timeout, [&escolheu] {
        if (auto *d = qobject_cast<TFDlgListaGruProd *>(QApplication::activeModalWidget()); d && !escolheu) {
            escolheu = true;
            d->alterna(1); // 004
            d->accept();
        }
    });
    escolhe.start(20);
    botao("btGruProd")->click();
    escolhe.stop();
    EXPECT_TRUE(escolheu);
    digitaMaria();
    mensagens.resposta = true;
    QTest::mouseClick(botao("BtOk"), Qt::LeftButton);
    EXPECT_EQ(texto("SELECT GRUPOSPRODUTO AS V FROM CLIENTE WHERE CODCLIENTE = '00000001'"), S("003/004"))
        << mensagens.textos().join(u'\n').toStdString();
}

namespace {

// A contact cell's text, empty when it has none.
QString celula(const QTableWidget *g, int linha, int coluna)
{
    const QTableWidgetItem *i = g->item(linha, coluna);
    return i ? i->text() : QString();
}

// The names in the grid, one per row, the blank rows included.
QString nomesContatos(const QTableWidget *g)
{
    QStringList l;
    for (int i = 0; i < g->rowCount(); ++i)
        l << celula(g, i, 0);
    return l.join(u',');
}

} // namespace

// Enter in the contacts grid asks for the name of a row without it, moves along the row otherwise
// and, past the last column, to a new blank row (one only); the contacts typed so are saved in
// grid order.
TEST_F(CadClieFormTest, ContatosPeloTecladoComEnter)
{
    QTableWidget *g = form->GridContatos;
    // Typed key by key into the cell in focus, as the clerk does.
    auto digitaNaCelula = [](const char *texto) {
        for (const char *c = texto; *c; ++c)
            QTest::keyClick(QApplication::focusWidget(), *c);
    };
    tecla(Qt::Key_F2);
    digitaMaria();
    form->PageCliente->setCurrentWidget(g);
    g->setFocus();
    g->setCurrentCell(0, 0);
    tecla(Qt::Key_Return);
    EXPECT_EQ(mensagens.textos().join(u'|'), S("O nome do contato não pode ficar em branco."));
    EXPECT_EQ(g->currentColumn(), 0);
    mensagens.limpa();

    const char *linha[] = {"ANA", "3133330000", "ANA@X.COM", "VENDAS", "3133331111"};
    for (int coluna = 0; coluna < 5; ++coluna) {
        ASSERT_EQ(g->currentColumn(), coluna);
        digitaNaCelula(linha[coluna]);
        tecla(Qt::Key_Return);
    }
    EXPECT_EQ(g->rowCount(), 2);
    EXPECT_EQ(g->currentRow(), 1);
    EXPECT_EQ(g->currentColumn(), 0);
    EXPECT_EQ(celula(g, 0, 4), S("3133331111"));
    tecla(Qt::Key_Return); // the new row is blank: no other row after it
    EXPECT_EQ(mensagens.textos().join(u'|'), S("O nome do contato não pode ficar em branco."));
    EXPECT_EQ(g->rowCount(), 2);
    mensagens.limpa();

    digitaNaCelula("BIA");
    tecla(Qt::Key_Return);
    EXPECT_EQ(g->currentColumn(), 1);
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(u'|').toStdString();
    mensagens.resposta = true;
    QTest::mouseClick(botao("BtOk"), Qt::LeftButton);
    EXPECT_EQ(
        teste::linhasTexto(*conexao, S("SELECT C.CONTATO, C.TELEFONE, C.EMAIL, C.DEPARTAMENTO, C.FAX FROM "
                                       "CLIENTECONTATOS C JOIN CLIENTE L ON L.CODCLIENTE = C.CODCLIENTE "
                                       "WHERE L.NOME = 'MARIA' ORDER BY C.CODCLIENTECONTATOS")),
        (QStringList{S("ANA|3133330000|ANA@X.COM|VENDAS|3133331111"), S("BIA||||")}))
        << mensagens.textos().join(u'\n').toStdString();
}

// Delete asks "Deseja excluir este contato?" and takes the row out, the rows below moving up; the
// last row left is only emptied. At levels "1" and "2" it does nothing.
TEST_F(CadClieFormTest, ContatosExcluidosComDelete)
{
    for (const char *sql : {"INSERT INTO CLIENTECONTATOS (CODCLIENTE, CONTATO) VALUES ('00000001', 'ANA')",
                            "INSERT INTO CLIENTECONTATOS (CODCLIENTE, CONTATO) VALUES ('00000001', 'BIA')",
                            "UPDATE CLIENTE SET DT_CADASTRO = '2024-01-10' WHERE CODCLIENTE = '00000001'"})
        conexao->executarDireto(QString::fromUtf8(sql));
    QTableWidget *g = form->GridContatos;
    auto emAlteracao = [&] {
        tecla(Qt::Key_F3);
        chave("1");
        ASSERT_EQ(campo("Nome")->text(), S("ABEL"));
        form->PageCliente->setCurrentWidget(g);
        g->setFocus();
        g->setCurrentCell(0, 0);
    };
    emAlteracao();
    ASSERT_EQ(nomesContatos(g), S("ANA,BIA,"));
    const struct
    {
        bool sim;
        const char *nomes;
    } casos[] = {{false, "ANA,BIA,"}, {true, "BIA,"}, {true, ""}, {true, ""}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nomes);
        mensagens.limpa();
        mensagens.resposta = c.sim;
        g->setCurrentCell(0, 0);
        tecla(Qt::Key_Delete);
        EXPECT_EQ(mensagens.textos().join(u'|'), S("Deseja excluir este contato?"));
        EXPECT_EQ(nomesContatos(g), QLatin1String(c.nomes));
    }
    // The last row was BIA's: it is only emptied.
    EXPECT_EQ(g->rowCount(), 1);
    tecla(Qt::Key_Escape);

    shell::globais().UsuarioAtual = QStringLiteral("BETO");
    for (const char *nivel : {"1", "2"}) {
        SCOPED_TRACE(nivel);
        shell::PEsvaziaNiveisAcesso();
        shell::PAdicionaNivelAcesso(QStringLiteral("FCadClie"), QLatin1String(nivel));
        reabre();
        if (QByteArray(nivel) == "1") {
            // Only consultation: the grid is read, Delete leaves it.
            tecla(Qt::Key_F5);
            chave("1");
            form->PageCliente->setCurrentWidget(g = form->GridContatos);
            g->setFocus();
            g->setCurrentCell(0, 0);
        } else {
            g = form->GridContatos;
            emAlteracao();
        }
        mensagens.limpa();
        mensagens.resposta = true;
        tecla(Qt::Key_Delete);
        EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(u'|').toStdString();
        EXPECT_EQ(nomesContatos(g), S("ANA,BIA,"));
    }
    shell::PEsvaziaNiveisAcesso();
}

// Esc in the contacts grid, its cell open or not, is the form's: the question first, No keeps the
// contact typed, Yes leaves the mode with nothing saved.
TEST_F(CadClieFormTest, ContatosEscPerguntaAntesDeSair)
{
    QTableWidget *g = form->GridContatos;
    tecla(Qt::Key_F2);
    digitaMaria();
    form->PageCliente->setCurrentWidget(g);
    g->setFocus();
    g->setCurrentCell(0, 0);
    for (const char c : {'A', 'N', 'A'})
        QTest::keyClick(QApplication::focusWidget(), c);
    ASSERT_NE(QApplication::focusWidget(), g); // the cell's editor
    mensagens.resposta = false;
    tecla(Qt::Key_Escape);
    EXPECT_EQ(mensagens.textos().join(u'|'), S("Deseja realmente abortar esta operação?"));
    EXPECT_EQ(form->Modo(), shell::ModoTela::Inclusao);
    EXPECT_EQ(celula(g, 0, 0), S("ANA"));
    mensagens.limpa();
    mensagens.resposta = true;
    g->setFocus();
    tecla(Qt::Key_Escape);
    EXPECT_EQ(mensagens.textos().join(u'|'), S("Deseja realmente abortar esta operação?"));
    EXPECT_EQ(form->Modo(), shell::ModoTela::Nenhum);
    EXPECT_EQ(nomesContatos(g), QString());
    EXPECT_EQ(texto("SELECT COUNT(*) AS V FROM CLIENTECONTATOS"), S("0"));
    EXPECT_EQ(texto("SELECT COUNT(*) AS V FROM CLIENTE WHERE NOME = 'MARIA'"), S("0"));
}

// The accounts list shows every branch's row whole, its name on one line: with two branches the
// second row was cut under the buttons and its name wrapped.
TEST_F(CadClieFormTest, ListaDeContasMostraAsFiliaisInteiras)
{
    for (const char *sql : {"DELETE FROM FILIAIS WHERE CODEMPRESA > '03'",
                            "UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('01', 'MATRIZ') "
                            "MATCHING (CODEMPRESA)",
                            "UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('02', 'FILIAL "
                            "NORTE') MATCHING (CODEMPRESA)",
                            "UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('03', 'FILIAL "
                            "SUL') MATCHING (CODEMPRESA)"})
        conexao->executarDireto(QString::fromUtf8(sql));
    tecla(Qt::Key_F2);
    tecla(Qt::Key_F12);
    QTableWidget *g = form->ListaContas->GridContas;
    ASSERT_TRUE(g->isVisible());
    ASSERT_EQ(g->rowCount(), 3);
    const QRect vista = g->viewport()->rect();
    const int umaLinha = g->fontMetrics().height() * 3 / 2 + 6;
    for (int i = 0; i < g->rowCount(); ++i) {
        SCOPED_TRACE(g->item(i, 0)->text().toStdString());
        EXPECT_TRUE(vista.contains(g->visualItemRect(g->item(i, 0)))) << g->visualItemRect(g->item(i, 0)).y();
        EXPECT_LE(g->rowHeight(i), umaLinha);
    }
    EXPECT_FALSE(g->wordWrap());
}

// The contacts' page writes its e-mail title as "E-mail" once shown.
TEST_F(CadClieFormTest, ContatosTituloDoEmailAoMostrar)
{
    EXPECT_EQ(form->GridContatos->horizontalHeaderItem(2)->text(), S("e-mail"));
    form->PageCliente->setCurrentWidget(form->GridContatos);
    EXPECT_EQ(form->GridContatos->horizontalHeaderItem(2)->text(), S("E-mail"));
}

// "E&xportar" shows only where a secondary database other than the form's is given; it copies the
// client on screen there. Without one it is hidden and refuses, saying why.
TEST_F(CadClieFormTest, ExportarParaOBancoSecundario)
{
    QPushButton *exportar = botao("btExportar");
    ASSERT_NE(exportar, nullptr);
    EXPECT_FALSE(exportar->isVisibleTo(form));
    form->btExportarClick();
    EXPECT_EQ(mensagens.textos().join(u'|'),
              S("Nenhum banco de dados secundário está configurado para a exportação do cliente."));
    form->defineBancoSecundario(banco.parametros());
    EXPECT_FALSE(exportar->isVisibleTo(form)); // the form's own database

    teste::BancoTeste secundario;
    form->defineBancoSecundario(secundario.parametros());
    EXPECT_TRUE(exportar->isVisibleTo(form));
    EXPECT_FALSE(exportar->isEnabled());
    tecla(Qt::Key_F5);
    chave("1");
    ASSERT_EQ(campo("Nome")->text(), S("ABEL"));
    ASSERT_TRUE(exportar->isEnabled());
    mensagens.limpa();
    exportar->click();
    EXPECT_EQ(mensagens.textos().join(u'|'), S("Dados exportados com sucesso."));
    const auto remota = secundario.conectar();
    EXPECT_EQ(
        teste::linhasTexto(*remota, S("SELECT CODCLIENTE, NOME FROM CLIENTE WHERE CODCLIENTE = '00000001'")),
        QStringList{S("00000001|ABEL")});
    tecla(Qt::Key_F3);
    EXPECT_FALSE(exportar->isEnabled());
}

// The billing and delivery addresses follow the main one: in Alteração a Yes to the question about
// an address that differs from the new main one saves that address as the new main one (it was
// saved empty), a No keeps it; in Inclusão entering the billing page fills both whole.
TEST_F(CadClieFormTest, EnderecosSeguemOPrincipal)
{
    const struct
    {
        bool sim;
        const char *entrega, *cobranca;
    } casos[] = {{true, "RUA NOVA|CENTRO|00001|MG", "RUA NOVA|CENTRO|00001|MG"},
                 {false, "RUA X|VILA|00001|MG", "RUA A|CENTRO|00001|MG"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.sim);
        conexao->executarDireto(
            S("UPDATE CLIENTE SET ENDERECO = 'RUA A', BAIRRO = 'CENTRO', CODCIDADE = '00001', ESTADO = 'MG', "
              "ENDERECOENT = 'RUA X', BAIRROENT = 'VILA', CODCIDADEENT = '00001', ESTADOENT = 'MG', "
              "ENDERECOCOB = 'RUA A', BAIRROCOB = 'CENTRO', CODCIDADECOB = '00001', ESTADOCOB = 'MG' "
              "WHERE CODCLIENTE = '00000001'"));
        tecla(Qt::Key_F3);
        chave("1");
        ASSERT_EQ(campo("Endereco")->text(), S("RUA A")) << mensagens.textos().join(u'|').toStdString();
        digitaMaria();
        defineEm("Dt_Cadastro", "10/01/2024");
        defineEm("Endereco", "RUA NOVA");
        mensagens.resposta = c.sim;
        QTest::mouseClick(botao("BtOk"), Qt::LeftButton);
        EXPECT_EQ(
            teste::linhasTexto(*conexao, S("SELECT ENDERECO, ENDERECOENT, BAIRROENT, CODCIDADEENT, ESTADOENT "
                                           "FROM CLIENTE WHERE CODCLIENTE = '00000001'")),
            QStringList{S("RUA NOVA|") + QString::fromUtf8(c.entrega)})
            << mensagens.textos().join(u'\n').toStdString();
        EXPECT_EQ(
            teste::linhasTexto(*conexao, S("SELECT ENDERECOCOB, BAIRROCOB, CODCIDADECOB, ESTADOCOB FROM "
                                           "CLIENTE WHERE CODCLIENTE = '00000001'")),
            QStringList{QString::fromUtf8(c.cobranca)});
        mensagens.resposta = true;
        tecla(Qt::Key_Escape);
    }

    tecla(Qt::Key_F2);
    digitaMaria();
    defineEm("Cep", "30100000");
    for (int i = 0; i < form->PageCliente->count(); ++i)
        if (form->PageCliente->tabText(i) == PaginaCobranca)
            form->PageCliente->setCurrentIndex(i);
    EXPECT_EQ(
        QStringList({campo("EnderecoEnt")->text(), campo("BairroEnt")->text(), campo("EstadoEnt")->text(),
                     campo("EnderecoCob")->text(), campo("BairroCob")->text()})
            .join(u'|'),
        S("RUA A|CENTRO|MG|RUA A|CENTRO"));
}
