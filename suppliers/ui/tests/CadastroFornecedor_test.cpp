#include "tests/support/QuandoModal.h"

#include "clients/ui/CadClie.h"
#include "clients/ui/FiltroCep.h"
#include "registers/ui/Parceiros.h"
#include "shell/inicio/NiveisAcesso.h"
#include "shell/nucleo/Globais.h"
#include "shell/ui/JanelasAbertas.h"
#include "shell/ui/ListaAoLado.h"
#include "suppliers/ui/Fornecedores.h"
#include "tests/support/FormTeste.h"
#include "tests/support/Valores.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace fornecedores;
using shell::Botao;

namespace {

// The supplier form over two states with their cities, two supplier types, a chart of accounts
// with accounts a supplier may and may not take, and cash accounts of both kinds.
class CadastroFornecedorTest : public teste::FormTeste<TFCdForne>
{
protected:
    void SetUp() override
    {
        inicia(banco);
        for (const char *sql :
             {"UPDATE OR INSERT INTO ESTADOS (ESTADO) VALUES ('MG')",
              "UPDATE OR INSERT INTO ESTADOS (ESTADO) VALUES ('SP')",
              "INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00001', 'UBERABA', 'MG')",
              "INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00002', 'CAMPINAS', 'SP')",
              "INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00003', 'ARAXA', 'MG')",
              "INSERT INTO TIPOFOR (CODTIPO, DESCTIPO) VALUES ('001', 'POSTO')",
              "INSERT INTO TIPOFOR (CODTIPO, DESCTIPO) VALUES ('002', 'LOJA')",
              "INSERT INTO CONTACT (CONTAREDU, CONTAANAL, DESCRICAO, ANALSINT) VALUES (123, '2101', 'FORN', "
              "'A')",
              "INSERT INTO CONTACT (CONTAREDU, CONTAANAL, DESCRICAO, ANALSINT) VALUES (130, '3101', "
              "'DESPESA', "
              "'A')",
              "INSERT INTO CONTACT (CONTAREDU, CONTAANAL, DESCRICAO, ANALSINT) VALUES (140, '1101', 'ATIVO', "
              "'A')",
              "INSERT INTO CONTACT (CONTAREDU, CONTAANAL, DESCRICAO, ANALSINT) VALUES (150, '21', 'PASSIVO', "
              "'S')",
              "INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES ('1010001', 'CAIXA', 'D')",
              "INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES ('1010002', 'BANCO', 'D')",
              "INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES ('1010003', 'RECEITA', 'C')",
              "INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES ('10100', 'GRUPO', 'D')"})
            conexao->executar(QLatin1String(sql));
        shell::globais().CodEmpresaAtual = QStringLiteral("01");
    }
    void TearDown() override
    {
        // The registers opened beside the form.
        std::vector<QPointer<QWidget>> abertos;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w != form.data() && qobject_cast<shell::TFrmCadastroBasico *>(w))
                abertos.emplace_back(w);
        for (const QPointer<QWidget> &w : abertos)
            delete w.data();
        teste::FormTeste<TFCdForne>::TearDown();
    }
    void parametro(const char *tabela, const char *atribuicao)
    {
        if (conexao->executar(
                QStringLiteral("UPDATE %1 SET %2").arg(QLatin1String(tabela), QLatin1String(atribuicao))) ==
            0) {
            const QString a = QLatin1String(atribuicao);
            const qsizetype igual = a.indexOf(u'=');
            conexao->executar(
                QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                    .arg(QLatin1String(tabela), a.left(igual).trimmed(), a.mid(igual + 1).trimmed()));
        }
    }
    QLineEdit *linha(const char *nome)
    {
        QWidget *e = form->editor(QLatin1String(nome));
        if (auto *l = qobject_cast<QLineEdit *>(e))
            return l;
        return e ? e->findChild<QLineEdit *>() : nullptr;
    }
    void preenche(const char *nome, const char *texto)
    {
        QLineEdit *l = linha(nome);
        ASSERT_NE(l, nullptr) << nome;
        l->setText(QString::fromUtf8(texto));
    }
    void clica(Botao b)
    {
        QTest::mouseClick(form->botao(b), Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    void foca(const char *nome)
    {
        linha(nome)->setFocus();
        QCoreApplication::processEvents();
    }
    QString dica() { return form->painelStatus(1)->text(); }
    // The rows of a code's list as it drops down: "text|second column" each, after the empty one.
    QString linhasDaLista(const char *nome)
    {
        QComboBox *lista = form->listaAoLado(QLatin1String(nome));
        if (!lista)
            return QStringLiteral("<sem lista>");
        lista->showPopup();
        QStringList t;
        for (int i = 1; i < lista->count(); ++i)
            t << lista->itemText(i) + u'|' + lista->itemData(i, shell::ColunaDaLista).toString();
        lista->hidePopup();
        return t.join(u' ');
    }
    QString valor(const char *sql)
    {
        const db::Resultado r = conexao->consultar(QString::fromUtf8(sql));
        return r.vazio() ? QStringLiteral("<nada>") : r.primeira().texto(u"V").trimmed();
    }
};

// Each coded field lists its rows beside it, description first and then the code (the account's
// number for the chart): the cities of the state typed only, the analytic accounts of liabilities
// and expenses only, the seven-digit debit accounts only, the classes and person types by caption.
// A pick writes the code.
TEST_F(CadastroFornecedorTest, ListasAoLadoDosCodigos)
{
    abre(new TFCdForne);
    clica(Botao::Incluir);
    const struct
    {
        const char *campo, *estado, *linhas, *escolha, *codigo;
    } casos[] = {
        {"CODTIPO", "", "LOJA|002 POSTO|001", "LOJA", "002"},
        {"CODCIDADE", "MG", "ARAXA|00003 UBERABA|00001", "UBERABA", "00001"},
        {"CODCIDADE", "SP", "CAMPINAS|00002", "CAMPINAS", "00002"},
        {"CODCIDADE", "RJ", "", nullptr, nullptr},
        {"CTCTBRED", "", "DESPESA|3101 FORN|2101", "FORN", "123"},
        {"CONTACX", "", "BANCO|1010002 CAIXA|1010001", "CAIXA", "1010001"},
        {"TIPOFORNECE", "", "1 - ME| 2 - EPP| 3 - MPR| 4 - PRPP| 5 - PR| 6 - OUTROS| 7 - LTDA|", "6 - OUTROS",
         "6"},
        {"PESSOA_FJ", "", "Física| Jurídica|", "Jurídica", "J"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.campo) + " " + c.estado);
        preenche("ESTADO", c.estado);
        EXPECT_EQ(linhasDaLista(c.campo), S(c.linhas));
        if (!c.escolha)
            continue;
        QComboBox *lista = form->listaAoLado(QLatin1String(c.campo));
        const int i = lista->findText(S(c.escolha));
        ASSERT_GT(i, 0);
        Q_EMIT lista->activated(i);
        EXPECT_EQ(linha(c.campo)->text(), QLatin1String(c.codigo));
        // The code typed moves the list back to its row.
        linha(c.campo)->clear();
        EXPECT_EQ(lista->currentIndex(), 0);
        linha(c.campo)->setText(QLatin1String(c.codigo));
        EXPECT_EQ(lista->currentText(), S(c.escolha));
    }
}

// The "+" beside type, city, accounting account and cash account opens that register beside the
// form, once, and so does F2 in the code or its list while the fields are edited; idle the
// buttons are off. "Inclui Clientes" is there only with the client link, and opens the clients.
TEST_F(CadastroFornecedorTest, BotoesAoLadoAbremOsRegistros)
{
    abre(new TFCdForne);
    const struct
    {
        const char *campo, *botao, *dica;
        std::function<QWidget *()> aberto;
    } casos[] = {
        {"CODTIPO", "BtIncluiTipo", "Inclui Tipo de Fornecedor",
         [] { return shell::janelaAberta<cadastros::TCadTipFor>(); }},
        {"CODCIDADE", "BtIncluiCidade", "Inclui cidade",
         [] { return shell::janelaAberta<cadastros::TCadCid>(); }},
        {"CTCTBRED", "BtIncluiConta", "Inclui Conta Contábil",
         [] { return shell::janelaAberta<cadastros::TCadCtCtb>(); }},
        {"CONTACX", "BtIncluiCaixa", "Inclui Conta Caixa",
         [] { return shell::janelaAberta<cadastros::TCadPContas>(); }},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.botao);
        QPushButton *b = form->botaoDescrito(QLatin1String(c.botao));
        ASSERT_TRUE(b);
        EXPECT_EQ(b->toolTip(), S(c.dica));
        EXPECT_FALSE(b->isEnabled());
    }
    EXPECT_FALSE(form->botaoDescrito(QStringLiteral("BtIncluiClientes"))->isVisible());
    clica(Botao::Incluir);
    for (const auto &c : casos) {
        SCOPED_TRACE(c.botao);
        QPushButton *b = form->botaoDescrito(QLatin1String(c.botao));
        ASSERT_TRUE(b->isEnabled());
        QTest::mouseClick(b, Qt::LeftButton);
        QWidget *aberto = c.aberto();
        ASSERT_TRUE(aberto);
        EXPECT_TRUE(aberto->isVisible());
        QTest::mouseClick(b, Qt::LeftButton);
        EXPECT_EQ(c.aberto(), aberto); // the one window again
        delete aberto;
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
        // F2 in the list beside the code as in the code itself.
        form->listaAoLado(QLatin1String(c.campo))->setFocus();
        tecla(Qt::Key_F2);
        ASSERT_TRUE(c.aberto());
        delete c.aberto();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
        foca(c.campo);
        tecla(Qt::Key_F2);
        ASSERT_TRUE(c.aberto());
        delete c.aberto();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
        EXPECT_EQ(form->Modo(), shell::ModoTela::Inclusao);
    }
    clica(Botao::Cancelar);
    delete form.data();

    parametro("PARAFAT", "CONTROLESERIE = 'S'");
    abre(new TFCdForne);
    QPushButton *clientes = form->botaoDescrito(QStringLiteral("BtIncluiClientes"));
    EXPECT_TRUE(clientes->isVisible());
    EXPECT_EQ(clientes->toolTip(), QStringLiteral("Inclui Clientes"));
    EXPECT_EQ(form->editor(QStringLiteral("CODCLIENTE"))->toolTip(),
              S("Caso o fornecedor também seja cliente, este campo deverá apontar para o registro "
                "correspondente na tabela de clientes."));
    clica(Botao::Incluir);
    QTest::mouseClick(clientes, Qt::LeftButton);
    EXPECT_TRUE(shell::janelaAberta<clientes::TFCadClie>());
}

// The status hint follows the field entered: how to add a type, a city (once the state is
// registered), an account; the street tells F11 and, left through the rest of the address, puts
// back the hint it found; the CEP left in an Inclusão tells F9, which goes back to it.
TEST_F(CadastroFornecedorTest, DicasDosCamposEF9)
{
    abre(new TFCdForne);
    clica(Botao::Incluir);
    const QString cep = S("*** Para procurar o endereço pelo CEP - Tecle F9 ***");
    EXPECT_EQ(dica(), cep);
    const struct
    {
        const char *campo, *estado, *dica;
    } passos[] = {
        {"CODTIPO", "", "Clique no botão ao lado ou aperte F2 para incluir um Tipo de Fornecedor."},
        {"NOME", "", ""},
        {"CODCIDADE", "", ""},
        {"NOME", "XX", ""},
        {"CODCIDADE", "XX", ""},
        {"NOME", "MG", ""},
        {"CODCIDADE", "MG", "Clique no botão ao lado ou aperte F2 para incluir uma cidade."},
        {"CTCTBRED", "MG", "Clique no botão ao lado ou aperte F2 para incluir uma Conta Contábil."},
        {"CONTACX", "MG", "Clique no botão ao lado para incluir uma Conta Caixa."},
        {"NOME", "MG", ""},
        {"CEP", "MG", ""},
        {"NOME", "MG", "*** Para procurar o endereço pelo CEP - Tecle F9 ***"},
        {"ENDERECO", "MG", "*** Para procurar o endereço - Tecle F11 ***"},
        {"COMPLEMENTO", "MG", "*** Para procurar o endereço - Tecle F11 ***"},
        {"NUMERO", "MG", "*** Para procurar o endereço - Tecle F11 ***"},
        {"BAIRRO", "MG", "*** Para procurar o endereço pelo CEP - Tecle F9 ***"},
    };
    for (const auto &p : passos) {
        SCOPED_TRACE(std::string(p.campo) + " " + p.estado);
        preenche("ESTADO", p.estado);
        foca(p.campo);
        EXPECT_EQ(dica(), S(p.dica));
    }
    // F9 in an Inclusão goes to the CEP and saves nothing.
    foca("NOME");
    tecla(Qt::Key_F9);
    EXPECT_TRUE(linha("CEP")->hasFocus());
    EXPECT_EQ(form->Modo(), shell::ModoTela::Inclusao);
    EXPECT_EQ(valor("SELECT COUNT(*) AS V FROM FORNECE"), QStringLiteral("0"));
    clica(Botao::Cancelar);

    // The document typed as the key of a Consulta asks for itself.
    conexao->executar(QStringLiteral("INSERT INTO FORNECE (CODFORNEC, NOME) VALUES ('000007', 'SETE')"));
    clica(Botao::Consulta);
    tecla(Qt::Key_F5);
    ASSERT_TRUE(linha("CGCCPF")->hasFocus());
    EXPECT_EQ(linha("CGCCPF")->placeholderText(), S("Informe o CNPJ/CPF."));
    tecla(Qt::Key_F5);
    EXPECT_TRUE(linha("CGCCPF")->placeholderText().isEmpty());
}

// F11 in the street opens the CEP search: a choice fills the address and goes on to the phone,
// a cancel leaves the fields as they were.
TEST_F(CadastroFornecedorTest, F11ProcuraOEndereco)
{
    conexao->executar(QStringLiteral("INSERT INTO CEP (CEP, RUA, BAIRRO1, CIDADE, UF) VALUES "
                                     "('38010000', 'RUA ALFA', 'CENTRO', 'UBERABA', 'MG')"));
    abre(new TFCdForne);
    clica(Botao::Incluir);
    preenche("ENDERECO", "RUA VELHA");
    foca("ENDERECO");
    QString janela;
    teste::quandoModal([&janela](QWidget *w) {
        janela = QString::fromLatin1(w->metaObject()->className());
        static_cast<QDialog *>(w)->reject();
    });
    tecla(Qt::Key_F11);
    EXPECT_EQ(janela, QStringLiteral("clientes::TFFiltroCep"));
    EXPECT_EQ(linha("ENDERECO")->text(), QStringLiteral("RUA VELHA"));
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    foca("ENDERECO");

    teste::quandoModal([](QWidget *w) {
        auto *f = static_cast<clientes::TFFiltroCep *>(w);
        f->EdtEstado->setText(QStringLiteral("MG"));
        QTest::keyClicks(f->EdtRua, QStringLiteral("RUA A"));
        QTest::mouseClick(f->BtOk, Qt::LeftButton);
        QTest::keyClick(f->DBGradeCEP, Qt::Key_Return);
    });
    tecla(Qt::Key_F11);
    EXPECT_EQ(linha("ENDERECO")->text(), QStringLiteral("RUA ALFA"));
    EXPECT_EQ(linha("BAIRRO")->text(), QStringLiteral("CENTRO"));
    EXPECT_EQ(linha("ESTADO")->text(), QStringLiteral("MG"));
    EXPECT_EQ(linha("CODCIDADE")->text(), QStringLiteral("00001"));
    EXPECT_EQ(linha("CEP")->text(), QStringLiteral("38010-000"));
    EXPECT_EQ(form->focusWidget(), linha("FONE"));
}

// Enter walks the fields in the order the checks of Ok go through them ("Desativado" is no field of a
// new supplier).
TEST_F(CadastroFornecedorTest, EnterNaOrdemDosCampos)
{
    abre(new TFCdForne);
    clica(Botao::Incluir);
    for (const auto &[campo, texto] :
         std::initializer_list<std::pair<const char *, const char *>>{{"NOME", "forn"},
                                                                      {"CODTIPO", "1"},
                                                                      {"CONTACX", "1010001"},
                                                                      {"ENDERECO", "rua a"},
                                                                      {"COMPLEMENTO", "sala 1"},
                                                                      {"NUMERO", "10"},
                                                                      {"ESTADO", "MG"},
                                                                      {"CODCIDADE", "1"},
                                                                      {"PESSOA_FJ", "J"},
                                                                      {"CGCCPF", "11222333000181"},
                                                                      {"INSCEST", "ISENTO"},
                                                                      {"CTCTBRED", "123"},
                                                                      {"TIPOFORNECE", "1"}})
        preenche(campo, texto);
    foca("NOME");
    QStringList ordem;
    for (int i = 0; i < 30; ++i) {
        QWidget *f = QApplication::focusWidget();
        QString nome = f ? f->objectName() : QString();
        for (QWidget *p = f; p && nome.isEmpty(); p = p->parentWidget())
            nome = p->objectName();
        if (f == form->botao(Botao::Ok) || (ordem.size() && ordem.back() == nome))
            break;
        ordem << nome;
        tecla(Qt::Key_Return);
    }
    EXPECT_EQ(
        ordem.join(u' '),
        QStringLiteral("NOME NOMEFANTASIA CODTIPO ENDERECO COMPLEMENTO NUMERO BAIRRO ESTADO CODCIDADE "
                       "CEP FONE FAX CELULAR CGCCPF INSCEST INSCMUNICIPAL PESSOA_FJ CONTATO HOMEPAGE EMAIL "
                       "CTCTBRED CONTACX TIPOFORNECE Observacao"));
}

// Enter on an empty code drops its list to pick from, with no refusal ("Física" proposed for the
// person type); the pick fills the code and the next Enter goes on.
TEST_F(CadastroFornecedorTest, EnterNoCodigoVazioAbreALista)
{
    abre(new TFCdForne);
    clica(Botao::Incluir);
    preenche("ESTADO", "MG");
    const struct
    {
        const char *campo, *proposto, *codigo;
    } casos[] = {
        {"CODTIPO", "", "002"},     {"CODCIDADE", "", "00003"},   {"CTCTBRED", "", "130"},
        {"CONTACX", "", "1010002"}, {"PESSOA_FJ", "Física", "F"}, {"TIPOFORNECE", "", "1"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.campo);
        QComboBox *lista = form->listaAoLado(QLatin1String(c.campo));
        ASSERT_NE(lista, nullptr);
        foca(c.campo);
        mensagens.limpa();
        tecla(Qt::Key_Return);
        EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(u'|').toStdString();
        EXPECT_TRUE(lista->view()->isVisible());
        EXPECT_TRUE(QApplication::focusWidget() == lista || QApplication::focusWidget() == lista->view());
        EXPECT_EQ(lista->currentText(), S(c.proposto));
        // Down to the first row unless a row is proposed, then picked with Enter.
        if (!*c.proposto)
            QTest::keyClick(lista->view(), Qt::Key_Down);
        QTest::keyClick(lista->view(), Qt::Key_Return);
        EXPECT_EQ(linha(c.campo)->text(), QLatin1String(c.codigo));
        lista->hidePopup();
    }
}

// The type goes on to the address, the person type to the contact and the cash account to the second
// free field when the installation shows it; a refused code keeps the focus.
TEST_F(CadastroFornecedorTest, EnterAposTipoPessoaECaixa)
{
    parametro("PARACAD", "CAMPOLIVREFORN2 = 'Frota'");
    abre(new TFCdForne);
    clica(Botao::Incluir);
    const struct
    {
        const char *campo, *digitado, *seguinte;
    } casos[] = {
        {"CODTIPO", "1", "ENDERECO"},          {"CODTIPO", "9", "CODTIPO"},
        {"PESSOA_FJ", "J", "CONTATO"},         {"PESSOA_FJ", "X", "PESSOA_FJ"},
        {"CONTACX", "1010001", "CAMPOLIVRE2"}, {"CONTACX", "1010003", "CONTACX"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.campo) + " " + c.digitado);
        foca(c.campo);
        preenche(c.campo, c.digitado);
        mensagens.limpa();
        tecla(Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), linha(c.seguinte))
            << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() + " " +
                                                  QApplication::focusWidget()->metaObject()->className()
                                            : "");
        EXPECT_EQ(mensagens.textos().isEmpty(), std::string(c.campo) != c.seguinte)
            << mensagens.textos().join(u'|').toStdString();
    }
}

// The CNPJ/CPF shows the mask of the person type and keeps its digits when the type changes; a
// whole CPF or CNPJ typed before the type chooses it; typed as a Consulta's key it is free.
TEST_F(CadastroFornecedorTest, DocumentoNaMascaraDaPessoa)
{
    abre(new TFCdForne);
    clica(Botao::Incluir);
    auto *doc = qobject_cast<QLineEdit *>(form->editor(QStringLiteral("CGCCPF")));
    ASSERT_NE(doc, nullptr);
    EXPECT_TRUE(doc->inputMask().isEmpty());
    preenche("PESSOA_FJ", "J");
    preenche("CGCCPF", "11222333000181");
    EXPECT_EQ(doc->text(), QStringLiteral("11.222.333/0001-81"));
    preenche("PESSOA_FJ", "F");
    EXPECT_EQ(doc->inputMask(), QStringLiteral("999.999.999-99"));
    preenche("CGCCPF", "52998224725");
    EXPECT_EQ(doc->text(), QStringLiteral("529.982.247-25"));

    const struct
    {
        const char *digitado, *pessoa, *mostrado;
    } casos[] = {
        {"52998224725", "F", "529.982.247-25"},
        {"11.222.333/0001-81", "J", "11.222.333/0001-81"},
        {"1122233300018", "", "1122233300018"}, // incomplete: no type chosen
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.digitado);
        preenche("PESSOA_FJ", "");
        foca("CGCCPF");
        preenche("CGCCPF", c.digitado);
        tecla(Qt::Key_Return);
        EXPECT_EQ(linha("PESSOA_FJ")->text(), QLatin1String(c.pessoa));
        EXPECT_EQ(doc->text(), QLatin1String(c.mostrado));
    }

    clica(Botao::Cancelar);
    clica(Botao::Consulta);
    tecla(Qt::Key_F5);
    EXPECT_TRUE(doc->inputMask().isEmpty());
}

// Enter on an empty "Cliente:" opens the client search once: left with Esc, the code keeps the focus;
// a client picked fills the code and Enter goes on.
TEST_F(CadastroFornecedorTest, ClientePelaPesquisaUmaVez)
{
    parametro("PARAFAT", "CONTROLESERIE = 'S'");
    conexao->executar(QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000007', 'ANA')"));
    abre(new TFCdForne);
    clica(Botao::Incluir);
    for (const bool escolhe : {false, true}) {
        SCOPED_TRACE(escolhe);
        int abertas = 0;
        std::function<void(QWidget *)> responde = [&](QWidget *w) {
            ++abertas;
            if (escolhe)
                QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Return);
            else
                QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Escape);
            // A second search would be answered too, and counted.
            teste::quandoModal(responde, 30);
        };
        foca("CODCLIENTE");
        teste::quandoModal(responde);
        tecla(Qt::Key_Return);
        QTest::qWait(400); // long enough for a second search to open, were there one
        EXPECT_EQ(abertas, 1);
        // The form's own focus: the search closing leaves the offscreen window inactive.
        if (escolhe) {
            EXPECT_EQ(linha("CODCLIENTE")->text(), QStringLiteral("00000007"));
            EXPECT_NE(form->focusWidget(), linha("CODCLIENTE"));
        } else {
            EXPECT_TRUE(linha("CODCLIENTE")->text().isEmpty());
            EXPECT_EQ(form->focusWidget(), linha("CODCLIENTE"));
        }
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    }
}

// A box that takes the focus while it is shown, as the program's message boxes do.
class CaixaComFoco : public shell::MensageiroGravador
{
public:
    void mostrar(shell::TipoMensagem tipo, const QString &titulo, const QString &texto) override
    {
        shell::MensageiroGravador::mostrar(tipo, titulo, texto);
        QDialog caixa;
        QTimer::singleShot(0, &caixa, &QDialog::accept);
        caixa.exec();
    }
};

// A warning shown as a field is left with Enter is shown once: the box taking the focus is no second
// exit from the field.
TEST_F(CadastroFornecedorTest, AvisoAoSairComEnterUmaVez)
{
    abre(new TFCdForne);
    clica(Botao::Incluir);
    preenche("ESTADO", "MG");
    preenche("PESSOA_FJ", "J");
    foca("INSCEST");
    CaixaComFoco caixas;
    tecla(Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(caixas.textos(), QStringList{S("Atenção: inscrição estadual está em branco!")});
}

// Every field of the form is saved to its column and shown again, the coded ones with their
// lists on the row of the code.
TEST_F(CadastroFornecedorTest, GravaEMostraCadaCampo)
{
    parametro("PARACAD", "CAMPOLIVREFORN1 = 'Placa'");
    parametro("PARACAD", "CAMPOLIVREFORN2 = 'Frota'");
    parametro("PARACAD", "COMISSAOFORNECEDOR = 1");
    abre(new TFCdForne);
    clica(Botao::Incluir);
    const struct
    {
        const char *campo, *digitado, *gravado, *mostrado, *lista;
    } campos[] = {
        {"NOME", "posto alfa", "POSTO ALFA", "POSTO ALFA", nullptr},
        {"NOMEFANTASIA", "alfa", "ALFA", "ALFA", nullptr},
        {"CODTIPO", "2", "002", "002", "LOJA"},
        {"ENDERECO", "rua a", "RUA A", "RUA A", nullptr},
        {"COMPLEMENTO", "sala 1", "SALA 1", "SALA 1", nullptr},
        {"NUMERO", "10", "10", "10", nullptr},
        {"BAIRRO", "centro", "CENTRO", "CENTRO", nullptr},
        {"ESTADO", "MG", "MG", "MG", nullptr},
        {"CODCIDADE", "3", "00003", "00003", "ARAXA"},
        {"CEP", "38010000", "38010000", "38010-000", nullptr},
        {"FONE", "3433334444", "3433334444", "3433334444", nullptr},
        {"FAX", "3433335555", "3433335555", "3433335555", nullptr},
        {"CELULAR", "34999990000", "34999990000", "34999990000", nullptr},
        {"PESSOA_FJ", "J", "J", "J", "Jurídica"},
        {"CGCCPF", "11222333000181", "11222333000181", "11.222.333/0001-81", nullptr},
        {"INSCEST", "isento", "ISENTO", "ISENTO", nullptr},
        {"INSCMUNICIPAL", "123", "123", "123", nullptr},
        {"CONTATO", "ana", "ANA", "ANA", nullptr},
        {"HOMEPAGE", "WWW.ALFA.COM", "www.alfa.com", "www.alfa.com", nullptr},
        {"EMAIL", "ANA@ALFA.COM", "ana@alfa.com", "ana@alfa.com", nullptr},
        {"CTCTBRED", "130", "130", "130", "DESPESA"},
        {"CONTACX", "1010002", "1010002", "1010002", "BANCO"},
        {"TIPOFORNECE", "7", "7", "7", "7 - LTDA"},
        {"COMISSAO", "2,5", "2.5000", "2,50", nullptr},
        {"CAMPOLIVRE1", "abc1234", "ABC1234", "ABC1234", nullptr},
        {"CAMPOLIVRE2", "frota 2", "FROTA 2", "FROTA 2", nullptr},
    };
    for (const auto &c : campos)
        preenche(c.campo, c.digitado);
    clica(Botao::Ok);
    ASSERT_EQ(valor("SELECT CODFORNEC AS V FROM FORNECE"), QStringLiteral("000001"))
        << mensagens.textos().join(u'|').toStdString();
    for (const auto &c : campos) {
        SCOPED_TRACE(c.campo);
        EXPECT_EQ(valor(QStringLiteral("SELECT CAST(%1 AS VARCHAR(60)) AS V FROM FORNECE")
                            .arg(QLatin1String(c.campo))
                            .toUtf8()
                            .constData()),
                  QLatin1String(c.gravado));
    }
    clica(Botao::Cancelar);
    clica(Botao::Consulta);
    chave("1");
    for (const auto &c : campos) {
        SCOPED_TRACE(c.campo);
        EXPECT_EQ(linha(c.campo)->text(), QLatin1String(c.mostrado));
        if (c.lista) {
            EXPECT_EQ(form->listaAoLado(QLatin1String(c.campo))->currentText(), S(c.lista));
        }
    }
}

// "Desativado" shows and sets ATIVO "N", with "(Desativado)" beside it; only a level "3" changes it,
// and only on a supplier already saved.
TEST_F(CadastroFornecedorTest, DesativadoSoNoNivelTotal)
{
    conexao->executar(
        QStringLiteral("INSERT INTO FORNECE (CODFORNEC, NOME, ENDERECO, NUMERO, COMPLEMENTO, ESTADO, "
                       "CODCIDADE, CGCCPF, INSCEST, CTCTBRED, PESSOA_FJ, ATIVO) VALUES ('000003', "
                       "'TRES', 'RUA', '1', 'C', 'MG', '00001', '11222333000181', 'ISENTO', 123, "
                       "'J', 'N')"));
    abre(new TFCdForne);
    clica(Botao::Consulta);
    chave("3");
    EXPECT_TRUE(form->Desativado->isChecked());
    EXPECT_TRUE(form->LbDesativado->isVisible());
    EXPECT_FALSE(form->Desativado->isEnabled());
    clica(Botao::Cancelar);
    EXPECT_FALSE(form->Desativado->isChecked());
    EXPECT_FALSE(form->LbDesativado->isVisible());

    clica(Botao::Incluir);
    EXPECT_FALSE(form->Desativado->isEnabled());
    clica(Botao::Cancelar);
    clica(Botao::Alterar);
    chave("3");
    ASSERT_TRUE(form->Desativado->isEnabled());
    form->Desativado->setChecked(false);
    EXPECT_FALSE(form->LbDesativado->isVisible());
    clica(Botao::Ok);
    EXPECT_EQ(valor("SELECT ATIVO AS V FROM FORNECE"), QStringLiteral("S"))
        << mensagens.textos().join(u'|').toStdString();

    // Level "2" alters the supplier but not its state.
    delete form.data();
    shell::globais().UsuarioAtual = QStringLiteral("ANA");
    shell::PAdicionaNivelAcesso(QStringLiteral("FCdForne"), QStringLiteral("2"));
    abre(new TFCdForne);
    clica(Botao::Alterar);
    chave("3");
    EXPECT_TRUE(linha("NOME")->isEnabled());
    EXPECT_FALSE(form->Desativado->isEnabled());
}

} // namespace
