// The credit application screen driven from the keyboard: letter fields, radio groups, the
// telephone mask of the settings, the state checks and their city lists, the Shift+Tab jumps.
#include "clients/ui/FichaCadastral.h"
#include "shell/inicio/InicioSistema.h"
#include "tests/support/AreaVisivel.h"
#include "tests/support/FormTeste.h"
#include "tests/support/Valores.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>

using namespace clientes;

namespace {

class FichaFormTest : public teste::FormTeste<TFFichaCadastral>
{
protected:
    void SetUp() override
    {
        inicia(banco);
        shell::globais().CodEmpresaAtual = QStringLiteral("01");
        conexao->executar(QStringLiteral("UPDATE OR INSERT INTO ESTADOS (ESTADO) VALUES ('ZZ')"));
        for (const auto &[cod, nome] : {std::pair{"Z0002", "UBERABA"}, std::pair{"Z0001", "ARAXA"}})
            conexao->executar(
                QStringLiteral("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES (:C, :N, 'ZZ')"),
                {{QStringLiteral("C"), S(cod)}, {QStringLiteral("N"), S(nome)}});
        const QString mascara = QStringLiteral("!\\(99\\)0000-0000;0;_");
        if (conexao->consultar(QStringLiteral("SELECT 1 FROM PARACAD")).vazio())
            conexao->executar(QStringLiteral("INSERT INTO PARACAD (MASCARATELEFONE) VALUES (:M)"),
                              {{QStringLiteral("M"), mascara}});
        else
            conexao->executar(QStringLiteral("UPDATE PARACAD SET MASCARATELEFONE = :M"),
                              {{QStringLiteral("M"), mascara}});
        abre(new TFFichaCadastral(nullptr, conexao.get()));
        form->PExecutaOpcao(shell::ModoTela::Inclusao);
    }
    QLineEdit *edit(const char *coluna) { return qobject_cast<QLineEdit *>(form->campo(S(coluna))); }
    QComboBox *lista(const char *coluna) { return qobject_cast<QComboBox *>(form->campo(S(coluna))); }
    QWidget *foco() { return QApplication::focusWidget(); }
    // The radio group's checked code ("" for none).
    QString opcao(const char *coluna)
    {
        for (auto *b : form->campo(S(coluna))->findChildren<QAbstractButton *>())
            if (b->isChecked())
                return b->property("codigo").toString();
        return {};
    }
    void focaEDigita(QWidget *w, const char *texto)
    {
        w->setFocus();
        QTest::keyClicks(w, S(texto));
    }
    // The fields a save requires: name, CPF, the state and city of residence, the document kind.
    void preencheExigidos()
    {
        edit("NOMECLI")->setText(QStringLiteral("MARIA"));
        edit("CGCCPFCLI")->setText(QStringLiteral("52998224725"));
        focaEDigita(edit("UFRESCLI"), "ZZ");
        tecla(Qt::Key_Return);
        lista("CODCIDADERESCLI")->hidePopup();
        lista("CODCIDADERESCLI")->setCurrentIndex(1);
        form->EdTipoDoc->setFocus();
        tecla(Qt::Key_I);
        tecla(Qt::Key_Return);
    }
};

TEST_F(FichaFormTest, LetrasEscolhemODocumentoEOEstadoCivil)
{
    QComboBox *documento = lista("DOCUMENTOCLI");
    form->EdTipoDoc->setFocus();
    tecla(Qt::Key_X);
    EXPECT_TRUE(form->EdTipoDoc->text().isEmpty());
    ASSERT_FALSE(mensagens.textos().isEmpty());
    EXPECT_TRUE(mensagens.textos().last().startsWith(S("Tipo de documento inválido !")));
    EXPECT_TRUE(mensagens.textos().last().contains(S("[ P ] PASSAPORTE")));
    tecla(Qt::Key_P);
    EXPECT_EQ(form->EdTipoDoc->text(), QStringLiteral("P"));
    tecla(Qt::Key_Return);
    EXPECT_EQ(documento->currentText(), S("(P) PASSAPORTE"));
    EXPECT_EQ(foco(), form->campo(QStringLiteral("ORGAOEMISSORCLI")));

    // The list chosen puts its letter in the field; typing another letter waits for Enter.
    documento->setCurrentIndex(1);
    EXPECT_EQ(form->EdTipoDoc->text(), QStringLiteral("H"));
    form->EdTipoDoc->setFocus();
    form->EdTipoDoc->selectAll();
    tecla(Qt::Key_C);
    EXPECT_EQ(documento->currentIndex(), 0);
    tecla(Qt::Key_Return);
    EXPECT_EQ(documento->currentText(), S("(C) CARTEIRA PROFISSIONAL"));

    // The list itself takes no typing.
    documento->setFocus();
    tecla(Qt::Key_E);
    EXPECT_EQ(documento->currentText(), S("(C) CARTEIRA PROFISSIONAL"));

    form->EdCivil->setFocus();
    tecla(Qt::Key_H);
    EXPECT_TRUE(mensagens.textos().last().startsWith(S("Tipo de Estado civil inválido !")));
    EXPECT_TRUE(form->EdCivil->text().isEmpty());
    tecla(Qt::Key_V);
    tecla(Qt::Key_Return);
    EXPECT_EQ(lista("ESTADOCIVILCLI")->currentData().toString(), QStringLiteral("V"));
    EXPECT_EQ(foco(), form->campo(QStringLiteral("NOMEMAECLI")));

    // Enter on an empty letter opens the list.
    form->EdCivil->clear();
    form->EdCivil->setFocus();
    tecla(Qt::Key_Return);
    EXPECT_TRUE(lista("ESTADOCIVILCLI")->view()->isVisible());
    EXPECT_EQ(lista("ESTADOCIVILCLI")->view()->currentIndex().row(), 1);
    lista("ESTADOCIVILCLI")->hidePopup();
}

TEST_F(FichaFormTest, EstadoNoEnterAbreAsCidades)
{
    struct Caso
    {
        const char *estado, *cidade, *branco;
    } casos[] = {
        {"UFRESCLI", "CODCIDADERESCLI", "O estado não pode ficar em branco."},
        {"UFEMP", "CODCIDADEEMP", "O Estado não pode ficar em branco."},
        {"UFRESDEV", "CODCIDADEDEV", "O Estado não pode ficar em branco."},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.estado);
        QLineEdit *uf = edit(c.estado);
        QComboBox *cidades = lista(c.cidade);
        uf->setFocus();
        tecla(Qt::Key_Return);
        EXPECT_EQ(mensagens.textos().last(), S(c.branco));
        EXPECT_EQ(foco(), uf);
        focaEDigita(uf, "XX");
        tecla(Qt::Key_Return);
        EXPECT_EQ(mensagens.textos().last(), S("Estado não cadastrado."));
        EXPECT_TRUE(uf->text().isEmpty());
        EXPECT_EQ(foco(), uf);
        focaEDigita(uf, "zz");
        tecla(Qt::Key_Return);
        ASSERT_EQ(cidades->count(), 3); // the empty choice and the state's cities by name
        EXPECT_EQ(cidades->itemText(1), QStringLiteral("ARAXA"));
        EXPECT_TRUE(cidades->view()->isVisible()); // open on its first city
        EXPECT_EQ(cidades->view()->currentIndex().row(), 1);
        cidades->hidePopup();
        cidades->setCurrentIndex(2);
        EXPECT_EQ(cidades->currentData().toString(), QStringLiteral("Z0002"));
        // With a city chosen the state is not checked again; emptying it drops the city.
        uf->setFocus();
        tecla(Qt::Key_Return);
        EXPECT_NE(foco(), uf);
        uf->clear();
        EXPECT_EQ(cidades->currentIndex(), 0);
    }
}

TEST_F(FichaFormTest, GruposDeOpcoesPeloTeclado)
{
    struct Caso
    {
        const char *antes, *grupo, *codigo, *voltaPara;
        int pagina;
    } casos[] = {
        {"BAIRRORESCLI", "TIPORESIDENCIARESCLI", "P", "BAIRRORESCLI", 0},
        {"TELEFONECLI", "TIPOTELCLI", "2", "TELEFONECLI", 0},
        {"NOMEEMP", "TIPOSERVICOCLI", "R", "EMAILCLI", 0},
        {"NOMEEMPCON", "TIPOSERVICOCON", "R", "NOMEEMPCON", 1},
        {"CODCIDADEDEV", "TIPORESIDENCIARESDEV", "P", "CODCIDADEDEV", 2},
        {"NOMEMAEDEV", "TIPODOCUMENTODEV", "1", "NOMEMAEDEV", 2},
        {"UFDEV", "ESTADOCIVILDEV", "S", "UFDEV", 2},
        {"TELEFONERESDEV", "TIPOTELRESDEV", "A", "TELEFONERESDEV", 2},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.grupo);
        form->PcPrincipal->setCurrentIndex(c.pagina);
        if (c.pagina == 1)
            form->PcCliente->setCurrentIndex(1);
        EXPECT_EQ(opcao(c.grupo), QString());
        form->campo(S(c.antes))->setFocus();
        tecla(Qt::Key_Return);
        EXPECT_EQ(opcao(c.grupo), S(c.codigo));
        ASSERT_TRUE(foco());
        EXPECT_TRUE(form->campo(S(c.grupo))->isAncestorOf(foco()));
        tecla(Qt::Key_Backtab);
        EXPECT_EQ(foco(), form->campo(S(c.voltaPara)));
    }
    // The arrows change the choice; Enter leaves the group.
    form->PcPrincipal->setCurrentIndex(0);
    form->campo(QStringLiteral("TELEFONECLI"))->setFocus();
    tecla(Qt::Key_Return);
    tecla(Qt::Key_Right);
    EXPECT_EQ(opcao("TIPOTELCLI"), QStringLiteral("3"));
    tecla(Qt::Key_Return);
    ASSERT_TRUE(foco());
    EXPECT_FALSE(form->campo(QStringLiteral("TIPOTELCLI"))->isAncestorOf(foco()));
}

TEST_F(FichaFormTest, ShiftTabSaltaCampos)
{
    struct Caso
    {
        const char *de, *para;
        int pagina;
    } casos[] = {
        {"BAIRRORESCLI", "MESRESCLI", 0}, {"TELEFONECLI", "MESRESCLI", 0},   {"NOMEEMPCON", "UFCON", 1},
        {"CODCIDADEDEV", "UFRESDEV", 2},  {"TELEFONERESDEV", "UFRESDEV", 2}, {"UFDEV", "ORGAOEMISSORDEV", 2},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.de);
        form->PcPrincipal->setCurrentIndex(c.pagina);
        if (c.pagina == 1)
            form->PcCliente->setCurrentIndex(1);
        form->campo(S(c.de))->setFocus();
        tecla(Qt::Key_Backtab);
        EXPECT_EQ(foco(), form->campo(S(c.para)));
    }
}

TEST_F(FichaFormTest, TelefoneComAMascaraEOResto)
{
    QLineEdit *telefone = edit("TELEFONECLI");
    EXPECT_EQ(telefone->inputMask(), QStringLiteral("(00)9999-9999;_"));
    focaEDigita(telefone, "3133334444");
    EXPECT_EQ(telefone->displayText(), QStringLiteral("(31)3333-4444"));
    focaEDigita(edit("CELULARCLI"), "3199998888");

    preencheExigidos();
    form->campo(QStringLiteral("BAIRRORESCLI"))->setFocus();
    tecla(Qt::Key_Return);
    // Saving asks how to print; the answer here is to print nothing.
    QTimer fecha;
    QObject::connect(&fecha, &QTimer::timeout, [] {
        if (QWidget *m = QApplication::activeModalWidget())
            m->close();
    });
    fecha.start(50);
    form->btOkClick();
    fecha.stop();
    const db::Linha l = conexao->consultar(QStringLiteral("SELECT * FROM FICHACADASTRAL")).primeira();
    EXPECT_EQ(l.texto(u"TELEFONECLI"), QStringLiteral("3133334444"));
    EXPECT_EQ(l.texto(u"CELULARCLI"), QStringLiteral("3199998888"));
    EXPECT_EQ(l.texto(u"CODCIDADERESCLI").trimmed(), QStringLiteral("Z0001"));
    EXPECT_EQ(l.texto(u"DOCUMENTOCLI").trimmed(), QStringLiteral("2"));
    EXPECT_EQ(l.texto(u"TIPORESIDENCIARESCLI").trimmed(), QStringLiteral("P"));
    EXPECT_TRUE(db::ehNulo(l.valor(u"TELEFONEEMP")));

    // Loaded again, the stored digits show under the mask and the city by its name.
    form->PModoInicial();
    form->PMostraFicha(QString(), l.texto(u"CODCLIENTE"));
    EXPECT_EQ(telefone->displayText(), QStringLiteral("(31)3333-4444"));
    EXPECT_EQ(lista("CODCIDADERESCLI")->currentText(), QStringLiteral("ARAXA"));
    EXPECT_EQ(form->EdTipoDoc->text(), QStringLiteral("I"));
    EXPECT_EQ(opcao("TIPORESIDENCIARESCLI"), QStringLiteral("P"));
}

// The incomes are amounts as typed anywhere else; one that is no number stops the save naming its
// field (it was saved as 0).
TEST_F(FichaFormTest, RendasDigitadas)
{
    preencheExigidos();
    edit("RENDACLI")->setText(QStringLiteral("1.500,00"));
    edit("OUTRASRENDASCLI")->setText(QStringLiteral("2,5,0"));
    form->btOkClick();
    EXPECT_EQ(mensagens.textos(), QStringList{S("Valor inválido no campo Outras rendas.")});
    EXPECT_EQ(foco(), edit("OUTRASRENDASCLI"));
    EXPECT_TRUE(conexao->consultar(QStringLiteral("SELECT 1 FROM FICHACADASTRAL")).vazio());

    mensagens.limpa();
    edit("OUTRASRENDASCLI")->setText(QStringLiteral("250.5"));
    QTimer fecha;
    QObject::connect(&fecha, &QTimer::timeout, [] {
        if (QWidget *m = QApplication::activeModalWidget())
            m->close();
    });
    fecha.start(50);
    form->btOkClick();
    fecha.stop();
    const db::Resultado r =
        conexao->consultar(QStringLiteral("SELECT RENDACLI, OUTRASRENDASCLI FROM FICHACADASTRAL"));
    ASSERT_FALSE(r.vazio()) << mensagens.textos().join(u'|').toStdString();
    EXPECT_EQ(r.primeira().decimal(u"RENDACLI"), D("1500"));
    EXPECT_EQ(r.primeira().decimal(u"OUTRASRENDASCLI"), D("250.5"));
}

// Enter in the last field of each step goes on to the first field of the next one; the first page
// is left only once the applicant has a name and a document.
TEST_F(FichaFormTest, EnterNoUltimoCampoPassaAoPassoSeguinte)
{
    struct Caso
    {
        const char *ultimo, *primeiro;
        int pagina, folha, paginaDepois, folhaDepois;
    } casos[] = {
        {"OUTRASRENDASCLI", "NOMEREF1", 0, 0, 1, 0}, {"REFCOMERCIAL3", "NOMECON", 1, 0, 1, 1},
        {"RENDACON", "NOMEDEV", 1, 1, 2, 0},         {"NOCARTAO", "NUMBANCODEV", 2, 0, 2, 1},
        {"TELAGENCIADEV", "OBSERVACAO", 2, 1, 3, 0},
    };
    const auto folhaAtual = [this] {
        const int p = form->PcPrincipal->currentIndex();
        return p == 1 ? form->PcCliente->currentIndex() : p == 2 ? form->PcDevedor->currentIndex() : 0;
    };
    const auto mostra = [this](int pagina, int folha) {
        form->PcPrincipal->setCurrentIndex(pagina);
        if (pagina == 1)
            form->PcCliente->setCurrentIndex(folha);
        if (pagina == 2)
            form->PcDevedor->setCurrentIndex(folha);
    };

    // Without name and document Enter only moves to the next field.
    form->campo(QStringLiteral("OUTRASRENDASCLI"))->setFocus();
    tecla(Qt::Key_Return);
    EXPECT_EQ(form->PcPrincipal->currentIndex(), 0);
    EXPECT_NE(foco(), form->campo(QStringLiteral("NOMEREF1")));

    edit("NOMECLI")->setText(QStringLiteral("MARIA"));
    edit("CGCCPFCLI")->setText(QStringLiteral("52998224725"));
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.ultimo);
        mostra(c.pagina, c.folha);
        form->campo(S(c.ultimo))->setFocus();
        tecla(Qt::Key_Return);
        EXPECT_EQ(form->PcPrincipal->currentIndex(), c.paginaDepois);
        EXPECT_EQ(folhaAtual(), c.folhaDepois);
        EXPECT_EQ(foco(), form->campo(S(c.primeiro)));
    }
}

// Tab from a typed residential state goes to the kind of residence, an empty city list opens on
// Tab; Enter out of the spouse's and the debtor's issuing body opens their state list.
TEST_F(FichaFormTest, TabNoEstadoECidadeEListasDeEstado)
{
    QLineEdit *uf = edit("UFRESCLI");
    uf->setFocus();
    tecla(Qt::Key_Tab);
    EXPECT_FALSE(form->campo(QStringLiteral("TIPORESIDENCIARESCLI"))->isAncestorOf(foco()));
    focaEDigita(uf, "zz");
    tecla(Qt::Key_Tab);
    ASSERT_TRUE(foco());
    EXPECT_TRUE(form->campo(QStringLiteral("TIPORESIDENCIARESCLI"))->isAncestorOf(foco()));

    // The city list of the state, none chosen: Tab opens it; with a city chosen Tab moves on.
    uf->setFocus();
    tecla(Qt::Key_Return);
    QComboBox *cidades = lista("CODCIDADERESCLI");
    cidades->hidePopup();
    ASSERT_EQ(foco(), cidades);
    tecla(Qt::Key_Tab);
    EXPECT_TRUE(cidades->view()->isVisible());
    cidades->hidePopup();
    cidades->setCurrentIndex(1);
    tecla(Qt::Key_Tab);
    EXPECT_NE(foco(), cidades);

    struct Caso
    {
        const char *orgao, *estado;
        int pagina, folha;
    } casos[] = {{"ORGAOEMISSORCON", "UFCON", 1, 1}, {"ORGAOEMISSORDEV", "UFDEV", 2, 0}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.orgao);
        form->PcPrincipal->setCurrentIndex(c.pagina);
        if (c.pagina == 1)
            form->PcCliente->setCurrentIndex(c.folha);
        form->campo(S(c.orgao))->setFocus();
        tecla(Qt::Key_Return);
        QComboBox *estados = lista(c.estado);
        ASSERT_NE(estados, nullptr);
        EXPECT_TRUE(estados->view()->isVisible());
        estados->hidePopup();
        EXPECT_EQ(foco(), estados);
        EXPECT_GE(estados->findData(QStringLiteral("ZZ")), 1); // the registered states
    }
}

// Alteração with nothing loaded asks for a client code: it is padded to eight digits; a client
// without an application is refused and the code asked again; one with an application loads it.
TEST_F(FichaFormTest, AlteracaoPeloCodigoDoCliente)
{
    conexao->executar(QStringLiteral("INSERT INTO FICHACADASTRAL (CODCLIENTE, CODFICHA, NOMECLI, CGCCPFCLI, "
                                     "UFCON) VALUES ('00000123', 1, 'ANA', '52998224725', 'ZZ')"));
    form->PModoInicial();
    form->PExecutaOpcao(shell::ModoTela::Alteracao);
    ASSERT_TRUE(form->PesqCliente->isVisible());
    EXPECT_EQ(foco(), form->PesqCliente);
    chave("999");
    EXPECT_EQ(mensagens.textos().last(), QStringLiteral("Cliente não Cadastrado"));
    EXPECT_TRUE(form->PesqCliente->text().isEmpty());
    EXPECT_EQ(foco(), form->PesqCliente);
    EXPECT_FALSE(edit("NOMECLI")->isEnabled());

    chave("123");
    EXPECT_FALSE(form->PesqCliente->isVisible());
    EXPECT_EQ(form->CodCliente->text(), QStringLiteral("00000123"));
    EXPECT_EQ(edit("NOMECLI")->text(), QStringLiteral("ANA"));
    EXPECT_EQ(lista("UFCON")->currentData().toString(), QStringLiteral("ZZ"));
    EXPECT_TRUE(edit("NOMECLI")->isEnabled());
    EXPECT_EQ(foco(), edit("NOMECLI"));
}

// In the main window of a 1366x768 screen every page and sheet, the buttons and the name search
// are whole inside the visible area, none covering another.
TEST_F(FichaFormTest, CadaPaginaCabeNaJanelaDe1366x768)
{
    delete form.data();
    shell::AmbienteInicio ambiente;
    ambiente.pastaAtual = pasta.path();
    ambiente.pastaExecutavel = pasta.path();
    shell::TMenuPrin janela(ambiente);
    janela.dados().CnCorvane().conectar(banco.parametros());
    janela.resize(1366, 740); // the screen less the window manager's title bar
    janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
    auto *ficha = new TFFichaCadastral(nullptr, conexao.get());
    form = ficha;
    ficha->mostra();
    QCoreApplication::processEvents();
    const QWidget *vista = janela.area()->viewport();
    ficha->PExecutaOpcao(shell::ModoTela::Inclusao);
    for (int passo = 0; passo < 6; ++passo) {
        SCOPED_TRACE(passo);
        QCoreApplication::processEvents();
        const QStringList problemas = teste::problemasDeArea(ficha, vista);
        EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1Char('\n')).toStdString();
        ficha->ProxPasso->click();
    }
    ficha->PModoInicial();
    ficha->PExecutaOpcao(shell::ModoTela::Pesquisa);
    QCoreApplication::processEvents();
    const QStringList problemas = teste::problemasDeArea(ficha, vista);
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1Char('\n')).toStdString();
    ficha->parentWidget()->close();
    QCoreApplication::processEvents();
}

// The fields sit in their pages' frames, each beside its caption, so that a credit desk finds them
// where the paper form has them.
TEST_F(FichaFormTest, QuadrosDasPaginas)
{
    const auto titulos = [](QWidget *pagina) {
        QStringList t;
        for (auto *g : pagina->findChildren<QGroupBox *>(Qt::FindDirectChildrenOnly))
            t << g->title();
        return t;
    };
    EXPECT_EQ(titulos(form->PcPrincipal->widget(0)),
              (QStringList{S("Dados Pessoais - Cliente"), S("Dados Residenciais - Cliente"),
                           S("Dados Profissionais")}));
    ASSERT_EQ(form->PcPrincipal->widget(1), form->PcCliente);
    EXPECT_EQ(form->PcCliente->tabText(0), S("Referências"));
    EXPECT_EQ(titulos(form->PcCliente->widget(0)),
              (QStringList{S("Referência pessoal - Cliente"), S("Referência bancária - Cliente"),
                           S("Referência comercial")}));
    EXPECT_EQ(form->PcCliente->tabText(1), S("Cônjuge do Cliente"));
    EXPECT_EQ(titulos(form->PcCliente->widget(1)),
              (QStringList{S("Dados Pessoais - Cônjuge"), S("Dados Profissionais - Cônjuge")}));
    ASSERT_EQ(form->PcPrincipal->widget(2), form->PcDevedor);
    EXPECT_TRUE(form->PcDevedor->tabBar()->isHidden());
    EXPECT_EQ(titulos(form->PcDevedor->widget(0)),
              (QStringList{S("Dados Pessoais"), S("Dados Residenciais"), S("Aposentadoria")}));
    EXPECT_EQ(titulos(form->PcDevedor->widget(1)), QStringList{S("Referência Bancária")});
    EXPECT_EQ(form->PcPrincipal->tabText(3), S("Observação"));

    struct Caso
    {
        const char *coluna, *quadro, *rotulo;
    };
    const Caso casos[] = {
        {"NOMECLI", "Dados Pessoais - Cliente", "Nome completo"},
        {"NOMEMAECLI", "Dados Pessoais - Cliente", "Nome da Mãe"},
        {"DOCUMENTOCLI", "Dados Pessoais - Cliente", "Documento"},
        {"TIPORESIDENCIARESCLI", "Dados Residenciais - Cliente", "Tipo de residência"},
        {"EMAILCLI", "Dados Residenciais - Cliente", "E-mail"},
        {"TELEFONEEMP", "Dados Profissionais", "Tel. Empresa"},
        {"OUTRASRENDASCLI", "Dados Profissionais", "Outras rendas"},
        {"NOMEREF2", "Referência pessoal - Cliente", "Nome completo"},
        {"TEMPOCONTACLI", "Referência bancária - Cliente", "Cliente desde (mm/aaaa)"},
        {"REFCOMERCIAL3", "Referência comercial", "Referência 3"},
        {"UFCON", "Dados Pessoais - Cônjuge", "UF"},
        {"RENDACON", "Dados Profissionais - Cônjuge", "Renda"},
        {"NOMEMAEDEV", "Dados Pessoais", "Nome da Mãe"},
        {"CODCIDADEDEV", "Dados Residenciais", "Cidade"},
        {"NOCARTAO", "Aposentadoria", "Número do cartão"},
        {"TELAGENCIADEV", "Referência Bancária", "Telefone agência"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.coluna);
        QWidget *w = form->campo(S(c.coluna));
        ASSERT_NE(w, nullptr);
        // A list with its letter field sits in a cell of its own.
        QWidget *celula = qobject_cast<QGroupBox *>(w->parentWidget()) ? w : w->parentWidget();
        auto *quadro = qobject_cast<QGroupBox *>(celula->parentWidget());
        ASSERT_NE(quadro, nullptr);
        EXPECT_EQ(quadro->title(), S(c.quadro));
        auto *g = qobject_cast<QGridLayout *>(quadro->layout());
        ASSERT_NE(g, nullptr);
        int linha = 0, coluna = 0, l = 0, cc = 0;
        g->getItemPosition(g->indexOf(celula), &linha, &coluna, &l, &cc);
        ASSERT_GE(coluna, 1);
        auto *rotulo = qobject_cast<QLabel *>(g->itemAtPosition(linha, coluna - 1)->widget());
        ASSERT_NE(rotulo, nullptr);
        EXPECT_EQ(rotulo->text(), S(c.rotulo));
    }
    // The remark has the whole page.
    EXPECT_TRUE(form->PcPrincipal->widget(3)->findChildren<QGroupBox *>().isEmpty());
}

// The name search lists the applications with the columns a credit desk compares.
TEST_F(FichaFormTest, GradeDaPesquisaPorNome)
{
    conexao->executar(QStringLiteral(
        "INSERT INTO FICHACADASTRAL (CODCLIENTE, CODFICHA, NOMECLI, CGCCPFCLI, NOMEMAECLI, "
        "TIPORESIDENCIARESCLI, TELEFONEEMP, RENDACLI, CARGOFUNCAOCLI, NOMECON, DATANASCIMENTOCLI) VALUES "
        "('00000123', 7, 'ANA', '52998224725', 'JOANA', 'A', '3132221100', 1500, 'CAIXA', 'PEDRO', "
        "'1980-02-03')"));
    form->PModoInicial();
    form->PExecutaOpcao(shell::ModoTela::Pesquisa);
    form->EdtPesq->setText(QStringLiteral("AN"));
    form->BtIniciaPesqClick();
    const QStringList esperados = {
        S("Código"),    S("Ficha"),          S("Nome"),    S("Nascimento"),         S("Cgc - Cpf"),
        S("Documento"), S("Órgão emissor"),  S("Uf"),      S("Estado Civil"),       S("Nome da Mãe"),
        S("Endereço"),  S("Bairro"),         S("Cep"),     S("Tipo de residência"), S("Telefone"),
        S("Celular"),   S("E-Mail"),         S("Empresa"), S("Tel. Empresa"),       S("Ramal"),
        S("Admissão"),  S("CARGOFUNCAOCLI"), S("Renda"),   S("Outras Rendas"),      S("Conjuje"),
        S("Cpf")};
    ASSERT_EQ(form->GridPesquisar->columnCount(), esperados.size());
    ASSERT_EQ(form->GridPesquisar->rowCount(), 1);
    std::map<QString, QString> linha;
    for (int j = 0; j < esperados.size(); ++j) {
        EXPECT_EQ(form->GridPesquisar->horizontalHeaderItem(j)->text(), esperados[j]);
        linha[form->GridPesquisar->horizontalHeaderItem(j)->text()] = form->GridPesquisar->item(0, j)->text();
    }
    EXPECT_EQ(linha[S("Código")], S("00000123"));
    EXPECT_EQ(linha[S("Ficha")], S("7"));
    EXPECT_EQ(linha[S("Nascimento")], S("03/02/1980"));
    EXPECT_EQ(linha[S("Nome da Mãe")], S("JOANA"));
    EXPECT_EQ(linha[S("Tipo de residência")], S("A"));
    EXPECT_EQ(linha[S("Tel. Empresa")], S("3132221100"));
    EXPECT_EQ(linha[S("Renda")], S("1.500,00"));
    EXPECT_EQ(linha[S("CARGOFUNCAOCLI")], S("CAIXA"));
    EXPECT_EQ(linha[S("Conjuje")], S("PEDRO"));
    EXPECT_TRUE(linha[S("Cpf")].isEmpty());
}

// Alteração of an application on screen that another workstation deleted meanwhile says so and
// opens nothing for editing (the save had nothing to alter).
TEST_F(FichaFormTest, AlteracaoDeFichaJaExcluida)
{
    conexao->executar(QStringLiteral("INSERT INTO FICHACADASTRAL (CODCLIENTE, CODFICHA, NOMECLI, CGCCPFCLI) "
                                     "VALUES ('00000123', 1, 'ANA', '52998224725')"));
    form->PModoInicial();
    form->PMostraFicha(QString(), QStringLiteral("00000123"));
    conexao->executar(QStringLiteral("DELETE FROM FICHACADASTRAL"));
    mensagens.limpa();
    form->PExecutaOpcao(shell::ModoTela::Alteracao);
    EXPECT_EQ(mensagens.textos(), QStringList{S("Não existem registros para serem alterados.")});
    EXPECT_FALSE(edit("NOMECLI")->isEnabled());
    EXPECT_TRUE(form->btCancel->isEnabled());

    // Still stored, it opens for editing without a word.
    conexao->executar(QStringLiteral("INSERT INTO FICHACADASTRAL (CODCLIENTE, CODFICHA, NOMECLI, CGCCPFCLI) "
                                     "VALUES ('00000123', 1, 'ANA', '52998224725')"));
    form->PModoInicial();
    form->PMostraFicha(QString(), QStringLiteral("00000123"));
    mensagens.limpa();
    form->PExecutaOpcao(shell::ModoTela::Alteracao);
    EXPECT_TRUE(mensagens.textos().isEmpty());
    EXPECT_TRUE(edit("NOMECLI")->isEnabled());
    EXPECT_EQ(foco(), edit("NOMECLI"));
}

} // namespace
