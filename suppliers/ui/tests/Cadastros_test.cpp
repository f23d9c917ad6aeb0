#include "printing/Etiquetas.h"
#include "registers/ui/FiltroFo.h"
#include "registers/ui/Parceiros.h"
#include "registers/ui/PesquisaParceiros.h"
#include "shell/cadastro/Cadastro.h"
#include "shell/db/Transacoes.h"
#include "shell/nucleo/Globais.h"
#include "shell/ui/Editores.h"
#include "shell/ui/JanelasAbertas.h"
#include "shell/ui/UtilForms.h"
#include "suppliers/ui/Fornecedores.h"
#include "suppliers/ui/Vendedores.h"
#include "tests/support/FormTeste.h"
#include "tests/support/Valores.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string_view>

using namespace fornecedores;
using shell::Botao;

namespace {

template <typename Form> class CadastroTest : public teste::FormTeste<Form>
{
protected:
    void SetUp() override
    {
        this->inicia(this->banco);
        for (const char *sql :
             {"UPDATE OR INSERT INTO ESTADOS (ESTADO) VALUES ('MG')",
              "INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00001', 'BH', 'MG')",
              "INSERT INTO CONTACT (CONTAREDU, CONTAANAL, DESCRICAO, ANALSINT) VALUES (123, '2101', "
              "'FORN', 'A')"})
            this->conexao->executar(QLatin1String(sql));
        shell::globais().CodEmpresaAtual = QStringLiteral("01");
    }
    QLineEdit *campo(const char *nome)
    {
        QWidget *e = this->form->editor(QLatin1String(nome));
        if (auto *l = qobject_cast<QLineEdit *>(e))
            return l;
        return e ? e->template findChild<QLineEdit *>() : nullptr;
    }
    void preenche(const char *nome, const char *texto)
    {
        QLineEdit *l = campo(nome);
        ASSERT_NE(l, nullptr) << nome;
        l->setText(QString::fromUtf8(texto));
    }
    void clica(Botao b)
    {
        QTest::mouseClick(this->form->botao(b), Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    QString valor(const char *sql)
    {
        const db::Resultado r = this->conexao->consultar(QString::fromUtf8(sql));
        return r.vazio() ? QStringLiteral("<nada>") : r.primeira().texto(u"V").trimmed();
    }
};

using VendedorTest = CadastroTest<TFCdVende>;
class FornecedorTest : public CadastroTest<TFCdForne>
{
protected:
    // A supplier every check of Ok accepts, typed on Inclusão.
    void preencheAceito()
    {
        preenche("NOME", "forn");
        preenche("ENDERECO", "rua a");
        preenche("NUMERO", "10");
        preenche("COMPLEMENTO", "sala 1");
        preenche("ESTADO", "MG");
        preenche("CODCIDADE", "1");
        preenche("CGCCPF", "11222333000181");
        preenche("INSCEST", "ISENTO");
        preenche("CTCTBRED", "123");
    }
    // Branches 01 and 02, a second account (456) in the chart, and supplier 000003 with its
    // account 123 in branch 01.
    void fornecedorEmDuasFiliais()
    {
        for (const char *sql :
             {"UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('01', 'MATRIZ') MATCHING "
              "(CODEMPRESA)",
              "UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('02', 'FILIAL DOIS') MATCHING "
              "(CODEMPRESA)",
              "INSERT INTO CONTACT (CONTAREDU, CONTAANAL, DESCRICAO, ANALSINT) VALUES (456, '2102', 'OUTRA', "
              "'A')",
              "INSERT INTO FORNECE (CODFORNEC, NOME, ENDERECO, NUMERO, COMPLEMENTO, ESTADO, CODCIDADE, "
              "CGCCPF, "
              "INSCEST, CTCTBRED, PESSOA_FJ, ATIVO) VALUES ('000003', 'TRES', 'RUA', '1', 'C', 'MG', "
              "'00001', "
              "'11222333000181', 'ISENTO', 123, 'J', 'S')",
              "INSERT INTO COMPFORNECE (CODEMPRESA, CODFORNEC, CONTAREDU) VALUES ('01', '000003', 123)"})
            conexao->executar(QLatin1String(sql));
    }
};

TEST_F(VendedorTest, IncluiEMostraSemASenha)
{
    abre(new TFCdVende);
    clica(Botao::Incluir);
    preenche("NOME", "joao");
    preenche("CGCCPF", "52998224725");
    preenche("ESTADO", "MG");
    preenche("HORAINI", "1230");
    preenche("SENHATRANSF", "segredo");
    clica(Botao::Ok);
    EXPECT_EQ(valor("SELECT NOME AS V FROM VENDEND WHERE CODVENDEDOR = '0001'"), QStringLiteral("JOAO"));
    EXPECT_EQ(valor("SELECT SENHATRANSF AS V FROM VENDEND"), QStringLiteral("segredo"));
    EXPECT_EQ(valor("SELECT HORAINI AS V FROM VENDEND"), QStringLiteral("123000"));
    EXPECT_EQ(valor("SELECT PRECOVENDEDOR AS V FROM VENDEND"), QStringLiteral("1"));
    // The fields are cleared for the next seller; the bar tells what went in.
    EXPECT_EQ(form->avisoGravacao()->text(), QStringLiteral("Vendedor 0001 gravado."));
    EXPECT_TRUE(form->avisoGravacao()->isVisible());

    // Shown again the password field is empty, and a save keeps the stored one.
    clica(Botao::Cancelar);
    clica(Botao::Alterar);
    chave("1");
    EXPECT_EQ(campo("NOME")->text(), QStringLiteral("JOAO"));
    EXPECT_TRUE(campo("SENHATRANSF")->text().isEmpty());
    preenche("NOME", "JOAO ALTERADO");
    clica(Botao::Ok);
    EXPECT_EQ(valor("SELECT NOME AS V FROM VENDEND"), QStringLiteral("JOAO ALTERADO"));
    EXPECT_EQ(valor("SELECT SENHATRANSF AS V FROM VENDEND"), QStringLiteral("segredo"));
}

// The document and the state are refused as each is left with Enter, not together at Ok, and the focus
// stays on the field refused; a state in small letters is the seeded one.
TEST_F(VendedorTest, DocumentoEEstadoConferidosAoSairComEnter)
{
    abre(new TFCdVende);
    clica(Botao::Incluir);
    struct Caso
    {
        const char *campo, *digitado, *mensagem, *mostrado;
    };
    const Caso casos[] = {
        {"CGCCPF", "12345678900", "CPF Inválido!", "12345678900"},
        {"CGCCPF", "123", "CNPJ/CPF incompleto!", "123"},
        {"CGCCPF", "52998224725", nullptr, nullptr},
        {"ESTADO", "zz", "O estado não está cadastrado!", "ZZ"},
        {"ESTADO", "mg", nullptr, "MG"},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(std::string(k.campo) + " " + k.digitado);
        QLineEdit *l = campo(k.campo);
        ASSERT_NE(l, nullptr);
        l->setFocus();
        l->selectAll();
        digita(QString::fromUtf8(k.digitado));
        mensagens.limpa();
        tecla(Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_EQ(mensagens.textos(),
                  k.mensagem ? QStringList{QString::fromUtf8(k.mensagem)} : QStringList{});
        EXPECT_EQ(QApplication::focusWidget() == l, k.mensagem != nullptr);
        if (k.mostrado) {
            EXPECT_EQ(l->text(), QString::fromUtf8(k.mostrado));
        }
    }
}

// The document is typed free and shown under the mask its length gives, as the client's is; the lunch
// times are typed through "99:99:99" and shown so again, never as their six stored digits.
TEST_F(VendedorTest, DocumentoEHorasComSuasMascaras)
{
    abre(new TFCdVende);
    clica(Botao::Incluir);
    QLineEdit *documento = campo("CGCCPF");
    const struct
    {
        const char *digitado, *mostrado;
    } casos[] = {{"11222333000181", "11.222.333/0001-81"},
                 {"529.982.247-25", "529.982.247-25"},
                 {"52998224725", "529.982.247-25"},
                 {"123", "123"}};
    for (const auto &k : casos) {
        documento->setFocus();
        documento->selectAll();
        digita(QString::fromUtf8(k.digitado));
        campo("RG")->setFocus();
        QCoreApplication::processEvents();
        EXPECT_EQ(documento->text(), QString::fromUtf8(k.mostrado)) << k.digitado;
        documento->setFocus(); // entered again it is free: a CPF may become a CNPJ
        EXPECT_TRUE(documento->inputMask().isEmpty()) << k.digitado;
    }
    documento->selectAll();
    digita(QStringLiteral("52998224725"));
    preenche("NOME", "joao");
    preenche("ESTADO", "MG");
    QLineEdit *inicio = campo("HORAINI");
    inicio->setFocus();
    inicio->home(false);
    digita(QStringLiteral("1230"));
    EXPECT_EQ(inicio->displayText(), QStringLiteral("12:30:  "));
    clica(Botao::Ok);
    EXPECT_EQ(valor("SELECT HORAINI AS V FROM VENDEND"), QStringLiteral("123000"));
    EXPECT_EQ(valor("SELECT HORAFIM AS V FROM VENDEND"), QStringLiteral("000000"));
    EXPECT_EQ(valor("SELECT CGCCPF AS V FROM VENDEND"), QStringLiteral("52998224725"));

    clica(Botao::Cancelar);
    clica(Botao::Alterar);
    chave("1");
    EXPECT_EQ(campo("HORAINI")->text(), QStringLiteral("12:30:00"));
    EXPECT_EQ(campo("HORAFIM")->text(), QStringLiteral("00:00:00"));
    EXPECT_EQ(documento->text(), QStringLiteral("529.982.247-25"));
}

// F6 asks the route filter first: Cancelar prints nothing, Ok prints the sellers of the route.
TEST_F(VendedorTest, ListaPeloFiltroDeRota)
{
    conexao->executar(QStringLiteral("INSERT INTO VENDEND (CODVENDEDOR, NOME) VALUES ('0001', 'ANA')"));
    abre(new TFCdVende);
    for (const bool cancela : {true, false}) {
        SCOPED_TRACE(cancela ? "Cancelar" : "Ok");
        QTimer::singleShot(0, [cancela] {
            auto *filtro = qobject_cast<cadastros::TFFiltraVendedor *>(QApplication::activeModalWidget());
            ASSERT_NE(filtro, nullptr);
            (cancela ? filtro->BtCancelar : filtro->BtOk)->click();
        });
        const auto impresso = listaDoF6();
        if (cancela) {
            EXPECT_FALSE(impresso && !impresso->linhas.empty());
        } else {
            ASSERT_TRUE(impresso);
            QStringList textos;
            for (const shell::LinhaLista &l : impresso->linhas)
                for (const auto &[coluna, texto] : l.textos)
                    textos << texto;
            EXPECT_TRUE(textos.join(QLatin1Char('|')).contains(QStringLiteral("ANA")))
                << textos.join('|').toStdString();
        }
        tecla(Qt::Key_Escape);
        form->activateWindow(); // the keyboard back from the dialog
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    }
}

// Enter on an empty supplier code opens the supplier search; the row chosen fills the code.
TEST_F(VendedorTest, FornecedorVazioAbreAPesquisa)
{
    conexao->executar(QStringLiteral("INSERT INTO FORNECE (CODFORNEC, NOME) VALUES ('000007', 'POSTO BOM')"));
    abre(new TFCdVende);
    tecla(Qt::Key_F2);
    QLineEdit *fornec = campo("CODFORNEC");
    ASSERT_NE(fornec, nullptr);
    fornec->setFocus();
    QTimer::singleShot(0, [] {
        auto *p = qobject_cast<cadastros::TFPesqFornece *>(QApplication::activeModalWidget());
        ASSERT_NE(p, nullptr);
        QTest::keyClicks(p->EPesquisa, QStringLiteral("posto"));
        p->PPesquisa();
        QTest::keyClick(p->Grid, Qt::Key_Return);
    });
    QTest::keyClick(fornec, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(fornec->text(), QStringLiteral("000007"));
}

// Outside network mode the supplier of a seller is out of sight; under the installation variant
// (set in the ini or by the company name it was made for) it is shown for every type and, with the
// commission and import buttons, enabled while editing.
TEST_F(VendedorTest, FornecedorDeQualquerTipoComAVariante)
{
    struct Caso
    {
        bool noIni;
        const char *empresa;
        bool variante;
    };
    for (const Caso &c : {Caso{false, "", false}, Caso{true, "", true}, Caso{false, "KVZ INFORMATICA", true},
                          Caso{false, "KVZ INFORMATICA LTDA", false}}) {
        SCOPED_TRACE(c.empresa);
        const bool variante = c.variante;
        shell::globais().VariantesInstalacao =
            c.noIni ? QStringList{QLatin1String(VarianteInstalacaoKvz)} : QStringList{};
        shell::globais().NomeEmpresaPrincipal = QLatin1String(c.empresa);
        abre(new TFCdVende);
        tecla(Qt::Key_F2);
        auto *tipo = qobject_cast<QComboBox *>(form->editor(QStringLiteral("TIPOVENDEDOR")));
        ASSERT_NE(tipo, nullptr);
        tipo->setCurrentIndex(tipo->findData(QStringLiteral("V")));
        QWidget *fornec = form->editor(QStringLiteral("CODFORNEC"));
        ASSERT_NE(fornec, nullptr);
        EXPECT_EQ(fornec->isVisibleTo(form), variante);
        EXPECT_EQ(form->btnComissao->isEnabled(), variante);
        EXPECT_EQ(form->btnImportar->isEnabled(), variante);
        if (variante) {
            EXPECT_TRUE(campo("CODFORNEC")->isEnabled());
        }
        mensagens.resposta = true;
        QTest::mouseClick(form->botao(Botao::Cancelar), Qt::LeftButton);
        delete form.data();
    }
    shell::globais().VariantesInstalacao.clear();
    shell::globais().NomeEmpresaPrincipal.clear();
}

// The supervisor list offers the sellers of types S and R; the city list the cities of the state
// typed; a choice writes the code, a shown seller puts both lists on its codes.
TEST_F(VendedorTest, ListasDeSupervisorECidade)
{
    for (const char *sql :
         {"INSERT INTO VENDEND (CODVENDEDOR, NOME, TIPOVENDEDOR) VALUES ('0009', 'CHEFE', 'S')",
          "INSERT INTO VENDEND (CODVENDEDOR, NOME, TIPOVENDEDOR) VALUES ('0008', 'BALCAO', 'V')",
          "INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00002', 'SP', 'SP')"})
        conexao->executar(QLatin1String(sql));
    abre(new TFCdVende);
    clica(Botao::Incluir);
    auto *supervisores = form->findChild<QComboBox *>(QStringLiteral("CODSUPERVISOR_LISTA"));
    auto *cidades = form->findChild<QComboBox *>(QStringLiteral("CODCIDADE_LISTA"));
    ASSERT_TRUE(supervisores && cidades);
    ASSERT_EQ(supervisores->count(), 2); // the empty choice and CHEFE
    EXPECT_EQ(supervisores->itemText(1), QStringLiteral("CHEFE"));
    supervisores->setCurrentIndex(1);
    Q_EMIT supervisores->activated(1);
    EXPECT_EQ(campo("CODSUPERVISOR")->text(), QStringLiteral("0009"));

    preenche("ESTADO", "MG");
    Q_EMIT campo("ESTADO")->editingFinished();
    ASSERT_EQ(cidades->count(), 2);
    EXPECT_EQ(cidades->itemText(1), QStringLiteral("BH")); // not the other state's
    cidades->setCurrentIndex(1);
    Q_EMIT cidades->activated(1);
    EXPECT_EQ(campo("CODCIDADE")->text(), QStringLiteral("00001"));

    preenche("CODSUPERVISOR", "");
    EXPECT_EQ(supervisores->currentIndex(), 0); // a code emptied empties the list
    preenche("CODSUPERVISOR", "0009");
    EXPECT_EQ(supervisores->currentIndex(), 1);
}

TEST_F(VendedorTest, ExclusaoDeVendedorComDocumentoDesativa)
{
    conexao->executar(
        QStringLiteral("INSERT INTO VENDEND (CODVENDEDOR, NOME, ATIVO) VALUES ('0001', 'A', 'S')"));
    if (!shell::FExisteTabela(*conexao, QStringLiteral("ORCCABE")))
        conexao->executarDireto(QStringLiteral("CREATE TABLE ORCCABE (CODVENDEDOR VARCHAR(4))"));
    conexao = banco.conectar();
    // The quote's own key when its table has one.
    if (shell::FExisteCampo(*conexao, QStringLiteral("ORCCABE"), QStringLiteral("CODORC")))
        conexao->executar(QStringLiteral(
            "INSERT INTO ORCCABE (CODEMPRESA, CODORC, CODVENDEDOR) VALUES ('01', '1', '0001')"));
    else
        conexao->executar(QStringLiteral("INSERT INTO ORCCABE (CODVENDEDOR) VALUES ('0001')"));
    abre(new TFCdVende);
    clica(Botao::Excluir);
    chave("1");
    EXPECT_TRUE(mensagens.textos().contains(
        S("Processo abortado. Existe(m) orçamento para este vendedor, deseja desativa-lo? ")));
    EXPECT_EQ(valor("SELECT ATIVO AS V FROM VENDEND WHERE CODVENDEDOR = '0001'"), QStringLiteral("N"));
}

// A seller without documents is deleted after the question; with integration on, the other branches
// are told of the deletion in its transaction.
TEST_F(VendedorTest, ExclusaoAvisaAIntegracao)
{
    conexao->executar(
        QStringLiteral("INSERT INTO VENDEND (CODVENDEDOR, NOME, ATIVO) VALUES ('0001', 'A', 'S')"));
    shell::globais().UsarIntegracao = true;
    abre(new TFCdVende);
    clica(Botao::Excluir);
    chave("1");
    shell::globais().UsarIntegracao = false;
    EXPECT_TRUE(mensagens.textos().contains(S("Confirma a exclusão deste vendedor?")))
        << mensagens.textos().join(u'|').toStdString();
    EXPECT_EQ(valor("SELECT COUNT(*) AS V FROM VENDEND"), QStringLiteral("0"));
    EXPECT_EQ(valor("SELECT ACAO || CHAVE AS V FROM MVINTEG WHERE TABELA = 'VENDEND'"),
              QStringLiteral("E0001;"));
}

TEST_F(VendedorTest, MetasIncluidasEAlteradas)
{
    conexao->executar(QStringLiteral("INSERT INTO META (CODMETA, VALORMAX) VALUES (1, 100)"));
    TFCadMeta metas(*conexao, true);
    metas.BtIncClick();
    EXPECT_EQ(metas.CodMeta->text(), QStringLiteral("2"));
    metas.ValorMaximo->setText(QStringLiteral("100,00"));
    metas.BtOkClick(); // the value of goal 1
    EXPECT_TRUE(
        mensagens.textos().contains(S("Já existe a meta 1 cadastrada com o Valor Máximo informado.")));
    metas.ValorMaximo->setText(QStringLiteral("1.500,50"));
    metas.BtOkClick();
    EXPECT_EQ(valor("SELECT CAST(VALORMAX AS NUMERIC(18,2)) AS V FROM META WHERE CODMETA = 2"),
              QStringLiteral("1500.50"));
    metas.dbgMetas->setCurrentCell(0, 0);
    metas.BtAltClick();
    metas.ValorMaximo->setText(QStringLiteral("0"));
    metas.BtOkClick();
    EXPECT_TRUE(mensagens.textos().contains(S("Valor máximo não pode ser menor ou igual a zero.")));
    metas.ValorMaximo->setText(QStringLiteral("200"));
    metas.BtOkClick();
    EXPECT_EQ(valor("SELECT CAST(VALORMAX AS NUMERIC(18,2)) AS V FROM META WHERE CODMETA = 1"),
              QStringLiteral("200.00"));
    // Without level 2 nothing changes.
    TFCadMeta consulta(*conexao, false);
    EXPECT_FALSE(consulta.BtInc->isEnabled());
    EXPECT_FALSE(consulta.BtAlt->isEnabled());
    EXPECT_FALSE(consulta.BtExc->isEnabled());
}

// The month of a goal-commission plan confirmed with Enter: a planned month refused in Inclusão,
// the month's (or the default) plan loaded in Alteração.
TEST_F(VendedorTest, MesDaComissaoPorMetaPeloEnter)
{
    for (const char *sql :
         {"INSERT INTO VENDEND (CODVENDEDOR, NOME) VALUES ('0001', 'ANA')",
          "INSERT INTO META (CODMETA, VALORMAX) VALUES (1, 100)",
          "INSERT INTO METAVENDEDOR (CODIGOCOMISSAO, CODVENDEDOR, DATAVALIDADE, PADRAO) VALUES (1, '0001', "
          "'2026-03-01', 0)",
          "INSERT INTO METAVENDEDOR (CODIGOCOMISSAO, CODVENDEDOR, DATAVALIDADE, PADRAO) VALUES (2, '0001', "
          "NULL, 1)",
          "INSERT INTO METACOMISSAO (CODIGOCOMISSAO, CODVENDEDOR, CODMETA, COMISSAO) VALUES (1, '0001', 1, "
          "2)"})
        conexao->executar(QLatin1String(sql));
    struct Caso
    {
        const char *modo, *mes, *mensagem;
        int plano; // loaded afterwards; 0: none
    };
    for (const Caso &c :
         {Caso{"I", "03/2026", "Já existe comissão cadastrada para a validade informada.", 0},
          Caso{"I", "13/2026", "Data de validade inválida.", 0},
          Caso{"A", "04/2026", "Não existe comissão cadastrada para a validade informada.", 0},
          Caso{"A", "03/2026", "", 1}, Caso{"A", "", "", 2}}) {
        mensagens.limpa();
        TFCadComMeta d(*conexao, QStringLiteral("0001"), QStringLiteral("ANA"), true);
        d.show();
        c.modo == std::string_view("I") ? d.BtIncClick() : d.BtAltClick();
        d.chbComisPadrao->setChecked(false);
        d.MesValidade->setEnabled(true);
        d.MesValidade->setFocus();
        d.MesValidade->setText(QLatin1String(c.mes));
        QTest::keyClick(d.MesValidade, Qt::Key_Return);
        if (*c.mensagem)
            EXPECT_TRUE(mensagens.textos().contains(S(c.mensagem))) << c.modo << c.mes;
        else
            EXPECT_TRUE(mensagens.textos().isEmpty()) << c.modo << c.mes;
        EXPECT_EQ(d.plano().codigo, c.plano) << c.modo << c.mes;
        if (c.plano == 1) {
            EXPECT_EQ(d.dbgComissao->rowCount(), 1);
        }
    }
}

// The search panel: the name's beginning (typed in capitals), the work area (padded, checked on
// Enter) and the type, walked with Enter up to "&Pesquisa"; the grid opens empty and a seller
// picked from it is shown, the name filter emptied for the next search.
TEST_F(VendedorTest, PesquisaPelosFiltrosDoPainel)
{
    for (const char *sql :
         {"INSERT INTO PRACTRA (CODPRACA, DESCRICAO, CODCIDADE) VALUES ('0001', 'NORTE', '00001')",
          "INSERT INTO VENDEND (CODVENDEDOR, NOME, TIPOVENDEDOR, CODPRACA, CODCIDADE, COMISSAO) VALUES "
          "('0001', "
          "'ANA', 'V', '0001', '00001', 2.5)",
          "INSERT INTO VENDEND (CODVENDEDOR, NOME, TIPOVENDEDOR, CODPRACA) VALUES ('0002', 'ANTONIO', 'A', "
          "'0002')",
          "INSERT INTO VENDEND (CODVENDEDOR, NOME, TIPOVENDEDOR) VALUES ('0003', 'BRUNO', 'V')",
          "INSERT INTO VENDEND (CODVENDEDOR, NOME, TIPOVENDEDOR, CODPRACA) VALUES ('0004', 'ANDRE', 'R', "
          "'0001')"})
        conexao->executar(QLatin1String(sql));
    abre(new TFCdVende);
    tecla(Qt::Key_F8);
    ASSERT_TRUE(form->PainelPesquisa->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), form->Vendedor);
    EXPECT_EQ(form->GridPesq()->rowCount(), 0);
    ASSERT_EQ(form->GridPesq()->columnCount(), 10);
    EXPECT_EQ(form->GridPesq()->horizontalHeaderItem(1)->text(), S("Código"));
    EXPECT_EQ(form->GridPesq()->horizontalHeaderItem(5)->text(), S("Cód. Cidade"));
    EXPECT_EQ(form->GridPesq()->horizontalHeaderItem(9)->text(), S("Comissão"));

    struct Caso
    {
        const char *nome, *praca;
        int tipo; // "Todos", "Vendedor", "Atendente", "Colaboradores", "Supervisor"
        const char *codigos;
    };
    for (const Caso &c :
         {Caso{"an", "", 0, "0001|0004|0002"}, Caso{"AN", "1", 0, "0001|0004"}, Caso{"AN", "", 1, "0001"},
          Caso{"", "", 2, "0002"}, Caso{"", "", 4, ""}, Caso{"ANT", "1", 0, ""}}) {
        SCOPED_TRACE(std::string(c.nome) + "/" + c.praca + "/" + std::to_string(c.tipo));
        form->Vendedor->setFocus();
        form->Vendedor->clear();
        digita(QLatin1String(c.nome));
        tecla(Qt::Key_Return);
        ASSERT_EQ(QApplication::focusWidget(), form->CodPracaPesq);
        form->CodPracaPesq->clear();
        chave(c.praca);
        auto *tipo = qobject_cast<QRadioButton *>(QApplication::focusWidget());
        ASSERT_NE(tipo, nullptr);
        EXPECT_TRUE(form->rgrTipoVend->isAncestorOf(tipo));
        form->rgrTipoVend->findChildren<QRadioButton *>().at(c.tipo)->setChecked(true);
        tecla(Qt::Key_Return);
        ASSERT_EQ(QApplication::focusWidget(), form->BtPesquisa);
        tecla(Qt::Key_Return);
        QStringList codigos;
        for (int l = 0; l < form->GridPesq()->rowCount(); ++l)
            codigos << form->GridPesq()->item(l, 1)->text();
        EXPECT_EQ(codigos.join(QLatin1Char('|')), QLatin1String(c.codigos));
        if (*c.praca) {
            EXPECT_EQ(form->CodPracaPesq->text(), S("0001"));
        }
    }
    EXPECT_TRUE(mensagens.textos().isEmpty());

    // The first search again, its first row picked with Enter.
    form->rgrTipoVend->findChildren<QRadioButton *>().at(0)->setChecked(true);
    form->CodPracaPesq->clear();
    form->Vendedor->setText(S("ANA"));
    form->BtPesquisa->click();
    ASSERT_EQ(form->GridPesq()->rowCount(), 1);
    EXPECT_EQ(form->GridPesq()->item(0, 9)->text(), S("2,50"));
    EXPECT_EQ(QApplication::focusWidget(), form->GridPesq());
    tecla(Qt::Key_Return);
    EXPECT_FALSE(form->GridPesq()->isVisible());
    EXPECT_EQ(campo("NOME")->text(), S("ANA"));
    EXPECT_TRUE(form->Vendedor->text().isEmpty());
}

// Delete in the grid deletes the highlighted seller and leaves the search's other rows in view.
TEST_F(VendedorTest, ExclusaoNaGradeDaPesquisaMantemOsFiltros)
{
    for (const char *sql : {"INSERT INTO VENDEND (CODVENDEDOR, NOME) VALUES ('0001', 'ANA')",
                            "INSERT INTO VENDEND (CODVENDEDOR, NOME) VALUES ('0002', 'ANDRE')",
                            "INSERT INTO VENDEND (CODVENDEDOR, NOME) VALUES ('0003', 'BRUNO')"})
        conexao->executar(QLatin1String(sql));
    abre(new TFCdVende);
    tecla(Qt::Key_F8);
    digita(S("AN"));
    form->BtPesquisa->click();
    ASSERT_EQ(form->GridPesq()->rowCount(), 2);
    mensagens.resposta = true;
    tecla(Qt::Key_Delete);
    EXPECT_EQ(valor("SELECT COUNT(*) AS V FROM VENDEND WHERE CODVENDEDOR = '0001'"), S("0"));
    EXPECT_TRUE(form->GridPesq()->isVisible());
    ASSERT_EQ(form->GridPesq()->rowCount(), 1);
    EXPECT_EQ(form->GridPesq()->item(0, 1)->text(), S("0002"));
}

// A work area that is not registered is refused on Enter and by "&Pesquisa", the focus kept on it
// and nothing read.
TEST_F(VendedorTest, PracaDaPesquisaNaoCadastrada)
{
    conexao->executar(
        QStringLiteral("INSERT INTO VENDEND (CODVENDEDOR, NOME, CODPRACA) VALUES ('0001', 'ANA', '0009')"));
    abre(new TFCdVende);
    tecla(Qt::Key_F8);
    tecla(Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), form->CodPracaPesq);
    chave("9");
    EXPECT_EQ(mensagens.textos(), QStringList{S("Código da praça não cadastrado!")});
    EXPECT_EQ(QApplication::focusWidget(), form->CodPracaPesq);
    EXPECT_EQ(form->CodPracaPesq->text(), S("0009"));

    mensagens.limpa();
    form->BtPesquisa->click();
    EXPECT_EQ(mensagens.textos(), QStringList{S("Código da praça não cadastrado!")});
    EXPECT_EQ(QApplication::focusWidget(), form->CodPracaPesq);
    EXPECT_EQ(form->GridPesq()->rowCount(), 0);
}

// The "+" beside the city and the work area sit right after the city's list and the work area's
// code, and open their registers, each kept once, whatever the mode.
TEST_F(VendedorTest, IncluiCidadeEPracaAbremSeusCadastros)
{
    abre(new TFCdVende);
    struct Caso
    {
        const char *botao, *dica;
        std::function<QWidget *()> aoLadoDe, aberto;
    };
    const auto codigo = [this](const char *campo) {
        return qobject_cast<shell::EditorPesquisa *>(form->editor(QLatin1String(campo)))->codigo();
    };
    for (const Caso &c : {Caso{"BtIncluiCidade", "Inclui cidade", [this] { return form->ListaCidade; },
                               [] { return shell::janelaAberta<cadastros::TCadCid>(); }},
                          Caso{"BtIncluiPraca", "Inclui Praçaa", [&] { return codigo("CODPRACA"); },
                               [] { return shell::janelaAberta<cadastros::TFCdPracTr>(); }}}) {
        SCOPED_TRACE(c.botao);
        QPushButton *b = form->botaoDescrito(QLatin1String(c.botao));
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->toolTip(), QString::fromUtf8(c.dica));
        const QWidget *campo = c.aoLadoDe();
        ASSERT_NE(campo, nullptr);
        const QRect antes(campo->mapTo(form, QPoint(0, 0)), campo->size());
        const QRect botao(b->mapTo(form, QPoint(0, 0)), b->size());
        EXPECT_GE(botao.left(), antes.right()) << botao.left() << " " << antes.right();
        EXPECT_LE(botao.left() - antes.right(), 12) << botao.left() << " " << antes.right();
        EXPECT_LE(std::abs(botao.center().y() - antes.center().y()), 4);
        ASSERT_TRUE(b->isEnabled());
        b->click();
        QWidget *aberto = c.aberto();
        ASSERT_NE(aberto, nullptr);
        EXPECT_TRUE(aberto->isVisible());
        clica(Botao::Incluir);
        b->click();
        EXPECT_EQ(c.aberto(), aberto);
        delete aberto;
        mensagens.resposta = true;
        clica(Botao::Cancelar);
    }
}

// In an Inclusão the second panel tells F9 finds the address by the CEP, and F9 goes there without
// saving; out of it the panel is empty.
TEST_F(VendedorTest, F9DaInclusaoVaiAoCep)
{
    abre(new TFCdVende);
    const QString dica = S("*** Para procurar o endereço pelo CEP - Tecle F9 ***");
    EXPECT_TRUE(form->painelStatus(1)->text().isEmpty());
    tecla(Qt::Key_F2);
    EXPECT_EQ(form->painelStatus(1)->text(), dica);
    EXPECT_TRUE(form->painelStatus(1)->font().bold());
    tecla(Qt::Key_F9);
    EXPECT_EQ(QApplication::focusWidget(), campo("CEP"));
    EXPECT_EQ(form->Modo(), shell::ModoTela::Inclusao);
    EXPECT_TRUE(mensagens.textos().isEmpty());
    EXPECT_EQ(valor("SELECT COUNT(*) AS V FROM VENDEND"), S("0"));
    mensagens.resposta = true;
    clica(Botao::Cancelar);
    EXPECT_TRUE(form->painelStatus(1)->text().isEmpty());
}

// With the popular-pharmacy setting its password is shown under its caption, typed hidden, stored
// as typed and never shown back; without it the field is out of sight.
TEST_F(VendedorTest, SenhaDaFarmaciaPopular)
{
    for (const bool controla : {false, true}) {
        SCOPED_TRACE(controla);
        const QString letra = controla ? QStringLiteral("S") : QStringLiteral("N");
        if (conexao->executar(QStringLiteral("UPDATE PARACAD SET CONTROLAFARMACIAPOPULAR = :P"),
                              {{QStringLiteral("P"), letra}}) == 0)
            conexao->executar(QStringLiteral("INSERT INTO PARACAD (CONTROLAFARMACIAPOPULAR) VALUES (:P)"),
                              {{QStringLiteral("P"), letra}});
        abre(new TFCdVende);
        QLineEdit *senha = campo("SENHAFARMPOP");
        ASSERT_NE(senha, nullptr);
        EXPECT_EQ(senha->isVisibleTo(form), controla);
        QLabel *rotulo = nullptr;
        for (QLabel *l : form->findChildren<QLabel *>())
            if (l->buddy() == form->editor(QStringLiteral("SENHAFARMPOP")))
                rotulo = l;
        ASSERT_NE(rotulo, nullptr);
        EXPECT_EQ(rotulo->text().remove(QLatin1Char(':')).trimmed(), S("Senha  Famácia Popular"));
        EXPECT_EQ(rotulo->isVisibleTo(form), controla);
        EXPECT_EQ(senha->echoMode(), QLineEdit::Password);
        if (controla) {
            clica(Botao::Incluir);
            preenche("NOME", "joao");
            preenche("CGCCPF", "52998224725");
            preenche("ESTADO", "MG");
            preenche("SENHAFARMPOP", "fp123");
            clica(Botao::Ok);
            EXPECT_EQ(valor("SELECT SENHAFARMPOP AS V FROM VENDEND"), S("fp123"));
            clica(Botao::Cancelar);
            clica(Botao::Consulta);
            chave("1");
            EXPECT_EQ(campo("NOME")->text(), S("JOAO"));
            EXPECT_TRUE(campo("SENHAFARMPOP")->text().isEmpty());
        }
        delete form.data();
    }
}

TEST_F(FornecedorTest, IncluiComContaDaFilialEContatos)
{
    abre(new TFCdForne);
    clica(Botao::Incluir);
    preencheAceito();
    form->GridContatos->setItem(0, 0, new QTableWidgetItem(QStringLiteral("ana")));
    clica(Botao::Ok);
    EXPECT_EQ(valor("SELECT NOME AS V FROM FORNECE WHERE CODFORNEC = '000001'"), QStringLiteral("FORN"));
    EXPECT_EQ(valor("SELECT PESSOA_FJ AS V FROM FORNECE"), QStringLiteral("J")); // from the 14 digits
    EXPECT_EQ(valor("SELECT CODEMPRESA || CAST(CONTAREDU AS VARCHAR(9)) AS V FROM COMPFORNECE"),
              QStringLiteral("01123"));
    EXPECT_EQ(valor("SELECT CONTATO AS V FROM FORNECCONTATOS"), QStringLiteral("ANA"));
}

TEST_F(FornecedorTest, ObservacaoGravadaMostradaEMantida)
{
    conexao->executar(QStringLiteral(
        "INSERT INTO FORNECE (CODFORNEC, NOME, ENDERECO, NUMERO, COMPLEMENTO, ESTADO, CODCIDADE, CGCCPF, "
        "INSCEST, CTCTBRED, PESSOA_FJ, ATIVO) VALUES ('000003', 'TRES', 'RUA', '1', 'C', 'MG', '00001', "
        "'11222333000181', 'ISENTO', 123, 'J', 'S')"));
    abre(new TFCdForne);
    clica(Botao::Alterar);
    preenche("CODFORNEC", "3");
    QTest::keyClick(campo("CODFORNEC"), Qt::Key_Return);
    ASSERT_TRUE(form->Observacao->isEnabled());
    form->Observacao->setPlainText(QStringLiteral("entrega às terças\nligar antes"));
    clica(Botao::Ok);
    EXPECT_EQ(valor("SELECT CAST(OBSERVACAO AS VARCHAR(200)) AS V FROM FORNECE"),
              S("entrega às terças\nligar antes"));
    EXPECT_TRUE(form->Observacao->toPlainText().isEmpty()); // the form cleared after Ok

    clica(Botao::Cancelar);
    clica(Botao::Consulta);
    preenche("CODFORNEC", "3");
    QTest::keyClick(campo("CODFORNEC"), Qt::Key_Return);
    EXPECT_EQ(form->Observacao->toPlainText(), S("entrega às terças\nligar antes"));
    EXPECT_FALSE(form->Observacao->isEnabled());

    // An alteration of another field keeps the remarks as shown.
    clica(Botao::Cancelar);
    clica(Botao::Alterar);
    preenche("CODFORNEC", "3");
    QTest::keyClick(campo("CODFORNEC"), Qt::Key_Return);
    preenche("NOMEFANTASIA", "loja");
    clica(Botao::Ok);
    EXPECT_EQ(valor("SELECT CAST(OBSERVACAO AS VARCHAR(200)) AS V FROM FORNECE"),
              S("entrega às terças\nligar antes"));
}

// Listagem asks the supplier filter first: the list keeps the type chosen, a cancel prints nothing.
TEST_F(FornecedorTest, ListagemPeloFiltroDeFornecedores)
{
    for (const char *sql :
         {"INSERT INTO TIPOFOR (CODTIPO, DESCTIPO) VALUES ('001', 'POSTO')",
          "INSERT INTO TIPOFOR (CODTIPO, DESCTIPO) VALUES ('002', 'LOJA')",
          "INSERT INTO FORNECE (CODFORNEC, NOME, CODTIPO) VALUES ('000001', 'UM', '001')",
          "INSERT INTO FORNECE (CODFORNEC, NOME, CODTIPO) VALUES ('000002', 'DOIS', '002')"})
        conexao->executar(QLatin1String(sql));
    std::vector<QString> impressos;
    const auto anterior = shell::impressoraListaCadastro();
    shell::impressoraListaCadastro() = [&](const shell::PedidoLista &p) {
        QString t;
        for (const shell::LinhaLista &l : p.linhas)
            for (const auto &[coluna, texto] : l.textos)
                t += texto + QLatin1Char(' ');
        impressos.push_back(t);
        return true;
    };
    abre(new TFCdForne);
    struct Caso
    {
        const char *tipo;
        bool ok;
        std::vector<const char *> nomes, ausentes;
    };
    for (const Caso &caso : {Caso{"002", true, {"DOIS"}, {"UM"}}, Caso{"", true, {"UM", "DOIS"}, {}},
                             Caso{"001", false, {}, {}}}) {
        impressos.clear();
        QTimer::singleShot(0, [&] {
            auto *filtro = form->findChild<cadastros::TFFiltroFo *>();
            ASSERT_TRUE(filtro);
            cadastros::TFFiltroFo &f = *filtro;
            f.CbTipo->setCurrentIndex(f.CbTipo->findData(QLatin1String(caso.tipo)));
            caso.ok ? f.BtOk->click() : f.BtCancelar->click();
        });
        clica(Botao::Lista);
        if (!caso.ok) {
            EXPECT_TRUE(impressos.empty()) << caso.tipo;
            continue;
        }
        ASSERT_EQ(impressos.size(), 1u) << caso.tipo;
        for (const char *n : caso.nomes)
            EXPECT_TRUE(impressos[0].contains(QLatin1String(n))) << caso.tipo << " " << n;
        for (const char *n : caso.ausentes)
            EXPECT_FALSE(impressos[0].contains(QLatin1String(n))) << caso.tipo << " " << n;
    }
    // Seleção leaves the one filter open beside the form.
    QTest::mouseClick(form->BtSelecao, Qt::LeftButton);
    const auto filtros = form->findChildren<cadastros::TFFiltroFo *>();
    ASSERT_EQ(filtros.size(), 1);
    EXPECT_TRUE(filtros[0]->isVisible());
    EXPECT_FALSE(filtros[0]->isModal());
    shell::impressoraListaCadastro() = anterior;
}

// The accounts per branch show their descriptions, question marks for an account the chart
// lacks (kept on save); a typed unknown account is refused; Esc brings the branch's account back.
TEST_F(FornecedorTest, ContasPorFilialComDescricao)
{
    fornecedorEmDuasFiliais();
    conexao->executar(QLatin1String(
        "INSERT INTO COMPFORNECE (CODEMPRESA, CODFORNEC, CONTAREDU) VALUES ('02', '000003', 999)"));
    abre(new TFCdForne);
    clica(Botao::Alterar);
    preenche("CODFORNEC", "3");
    QTest::keyClick(campo("CODFORNEC"), Qt::Key_Return);
    QTableWidget *g = form->GridContas;
    int um = -1, dois = -1;
    for (int i = 0; i < g->rowCount(); ++i) {
        const QString filial = g->item(i, 0)->text().left(2);
        um = filial == u"01" ? i : um;
        dois = filial == u"02" ? i : dois;
    }
    ASSERT_GE(um, 0);
    ASSERT_GE(dois, 0);
    EXPECT_EQ(g->item(um, 2)->text(), QStringLiteral("FORN"));
    EXPECT_EQ(g->item(dois, 2)->text(), QString(25, QLatin1Char('?')));

    QTest::keyClick(form, Qt::Key_F12);
    EXPECT_EQ(form->Abas->currentWidget(), g);
    g->item(um, 1)->setText(QStringLiteral("777")); // not in the chart
    EXPECT_TRUE(mensagens.textos().contains(S("Conta não cadastrada!")));
    EXPECT_TRUE(g->item(um, 1)->text().isEmpty());
    g->item(um, 1)->setText(QStringLiteral("456"));
    EXPECT_EQ(g->item(um, 2)->text(), QStringLiteral("OUTRA"));
    g->setFocus();
    QTest::keyClick(g, Qt::Key_Escape);
    EXPECT_EQ(campo("CTCTBRED")->text(), QStringLiteral("456"));
    clica(Botao::Ok);
    EXPECT_EQ(valor("SELECT CTCTBRED AS V FROM FORNECE"), QStringLiteral("456"));
    EXPECT_EQ(valor("SELECT CONTAREDU AS V FROM COMPFORNECE WHERE CODEMPRESA = '02'"), QStringLiteral("999"));
    EXPECT_EQ(valor("SELECT CONTAREDU AS V FROM COMPFORNECE WHERE CODEMPRESA = '01'"), QStringLiteral("456"));
}

// The chart's list on a branch row: Enter on an empty account picks one (account and description
// filled), Enter on a description and giving up empties the row; "Limpar Lista" empties every row,
// and only while the supplier is edited.
TEST_F(FornecedorTest, ContasPorFilialPelaListaELimpar)
{
    fornecedorEmDuasFiliais();
    abre(new TFCdForne);
    EXPECT_FALSE(form->BtLimparContas->isEnabled());
    clica(Botao::Alterar);
    preenche("CODFORNEC", "3");
    QTest::keyClick(campo("CODFORNEC"), Qt::Key_Return);
    EXPECT_TRUE(form->BtLimparContas->isEnabled());
    QTableWidget *g = form->GridContas;
    int um = -1, dois = -1;
    for (int i = 0; i < g->rowCount(); ++i) {
        const QString filial = g->item(i, 0)->text().left(2);
        um = filial == u"01" ? i : um;
        dois = filial == u"02" ? i : dois;
    }
    ASSERT_GE(um, 0);
    ASSERT_GE(dois, 0);
    QTest::keyClick(form, Qt::Key_F12);

    // The list answers with the account of `conta`, or gives up when it is empty.
    QString conta;
    QTimer responde;
    QObject::connect(&responde, &QTimer::timeout, [&] {
        auto *lista = qobject_cast<shell::TFMostraContas *>(QApplication::activeModalWidget());
        if (!lista)
            return;
        if (conta.isEmpty()) {
            lista->BtCancelarClick();
            return;
        }
        for (int r = 0; r < lista->GridContas()->rowCount(); ++r)
            if (lista->GridContas()->item(r, 1)->text().trimmed() == conta)
                lista->GridContas()->setCurrentCell(r, 0);
        lista->BtOkClick();
    });
    responde.start(30);
    conta = QStringLiteral("456");
    g->setFocus();
    g->setCurrentCell(dois, 1);
    QTest::keyClick(g, Qt::Key_Return);
    EXPECT_EQ(g->item(dois, 1)->text(), QStringLiteral("456"));
    EXPECT_EQ(g->item(dois, 2)->text(), QStringLiteral("OUTRA"));

    conta.clear();
    g->setCurrentCell(um, 2);
    QTest::keyClick(g, Qt::Key_Return);
    EXPECT_TRUE(g->item(um, 1)->text().isEmpty());
    EXPECT_TRUE(g->item(um, 2)->text().isEmpty());
    responde.stop();

    QTest::mouseClick(form->BtLimparContas, Qt::LeftButton);
    for (int r = 0; r < g->rowCount(); ++r) {
        EXPECT_TRUE(g->item(r, 1)->text().isEmpty()) << r;
        EXPECT_TRUE(g->item(r, 2)->text().isEmpty()) << r;
    }
    clica(Botao::Cancelar);
    EXPECT_FALSE(form->BtLimparContas->isEnabled());
}

// "Etiquetas": the supplier filter first, then the label dialog listing only the suppliers it
// chose with a supplier layout; a cancelled filter opens no dialog.
TEST_F(FornecedorTest, EtiquetasDosFornecedoresDoFiltro)
{
    for (const char *sql :
         {"INSERT INTO TIPOFOR (CODTIPO, DESCTIPO) VALUES ('001', 'POSTO')",
          "INSERT INTO TIPOFOR (CODTIPO, DESCTIPO) VALUES ('002', 'LOJA')",
          "INSERT INTO FORNECE (CODFORNEC, NOME, CODTIPO) VALUES ('000001', 'UM', '001')",
          "INSERT INTO FORNECE (CODFORNEC, NOME, CODTIPO) VALUES ('000002', 'DOIS', '002')"})
        conexao->executar(QLatin1String(sql));
    conexao->executar(
        QStringLiteral("INSERT INTO CONFIGETIQUETA (CODETIQ, NOME, TABELA, COMANDO) VALUES ('004', "
                       "'FORN', 'F', :K)"),
        {{QStringLiteral("K"),
          impressao::PMontaComandoCliFor({QStringLiteral("FORNECE.NOME")}, QStringLiteral("FORNECE"))}});
    abre(new TFCdForne);
    for (const bool aceita : {true, false}) {
        SCOPED_TRACE(aceita);
        QString titulo, marca;
        QStringList nomes;
        QTimer responde;
        QObject::connect(&responde, &QTimer::timeout, [&] {
            QWidget *m = QApplication::activeModalWidget();
            if (auto *f = qobject_cast<cadastros::TFFiltroFo *>(m)) {
                f->CbTipo->setCurrentIndex(f->CbTipo->findData(QStringLiteral("002")));
                aceita ? f->BtOk->click() : f->BtCancelar->click();
            } else if (auto *d = qobject_cast<TFEtqCadastro *>(m)) {
                titulo = d->windowTitle();
                marca = d->ChkMarca->text();
                d->CodEtiq->setText(QStringLiteral("4"));
                d->BtProcClick();
                for (int r = 0; r < d->GridVend->rowCount(); ++r)
                    nomes << d->GridVend->item(r, 1)->text();
                d->reject();
            }
        });
        responde.start(30);
        QTest::mouseClick(form->BtEtiquetas, Qt::LeftButton);
        responde.stop();
        if (!aceita) {
            EXPECT_TRUE(titulo.isEmpty());
            continue;
        }
        EXPECT_EQ(titulo, QStringLiteral("Impressão da Etiqueta Fornecedor"));
        EXPECT_EQ(marca, QStringLiteral("Marca/desmarca todos os fornecedores"));
        EXPECT_EQ(nomes, QStringList{QStringLiteral("DOIS")});
    }
}

// F5 while a mode waits for the supplier goes code -> CNPJ/CPF -> trade name -> code, each with
// its hint; a document or trade name no supplier has is refused and cleared; in Consulta the one
// found is shown read-only, in Alteração it is opened for editing.
TEST_F(FornecedorTest, ChaveTrocadaComF5)
{
    conexao->executar(
        QStringLiteral("INSERT INTO FORNECE (CODFORNEC, NOME, NOMEFANTASIA, CGCCPF) VALUES ('000007', "
                       "'SETE', 'LOJA SETE', '11222333000181')"));
    abre(new TFCdForne);
    clica(Botao::Consulta);
    EXPECT_TRUE(campo("CODFORNEC")->hasFocus());
    EXPECT_EQ(form->painelStatus(1)->text(), S("Para procurar pelo CNPJ/CPF aperte F5"));
    tecla(Qt::Key_F5);
    EXPECT_FALSE(campo("CODFORNEC")->isEnabled());
    ASSERT_TRUE(campo("CGCCPF")->hasFocus());
    EXPECT_EQ(form->painelStatus(1)->text(), S("Para procurar pelo Nome Fantasia aperte F5"));
    chave("11444777000161");
    EXPECT_EQ(mensagens.textos().join(u'|'), S("Fornecedor não cadastrado!"));
    EXPECT_TRUE(campo("CGCCPF")->text().isEmpty());
    mensagens.limpa();
    chave("11222333000181");
    EXPECT_EQ(campo("NOME")->text(), QStringLiteral("SETE"));
    EXPECT_FALSE(campo("NOME")->isEnabled());
    EXPECT_EQ(form->Modo(), shell::ModoTela::Consulta);
    clica(Botao::Cancelar);

    clica(Botao::Alterar);
    tecla(Qt::Key_F5);
    tecla(Qt::Key_F5);
    ASSERT_TRUE(campo("NOMEFANTASIA")->hasFocus());
    EXPECT_EQ(form->painelStatus(1)->text(), S("Para procurar pelo Código aperte F5"));
    chave("LOJA");
    EXPECT_EQ(mensagens.textos().join(u'|'), S("Fornecedor não cadastrado com este nome fantasia!"));
    EXPECT_TRUE(campo("NOMEFANTASIA")->text().isEmpty());
    chave("LOJA SETE");
    EXPECT_EQ(form->Modo(), shell::ModoTela::Alteracao);
    EXPECT_EQ(campo("CODFORNEC")->text(), QStringLiteral("000007"));
    EXPECT_TRUE(campo("NOME")->isEnabled());
    EXPECT_FALSE(campo("CODFORNEC")->isEnabled());
    clica(Botao::Cancelar);

    // Back on the code after the trade name.
    clica(Botao::Consulta);
    for (int i = 0; i < 3; ++i)
        tecla(Qt::Key_F5);
    EXPECT_TRUE(campo("CODFORNEC")->hasFocus());
    EXPECT_EQ(form->painelStatus(1)->text(), S("Para procurar pelo CNPJ/CPF aperte F5"));
}

// The history of a supplier shown: the summaries of its orders and invoices with first, last and
// largest by date, its orders and invoices, "Itens" of the one under the cursor, its open payables
// and its movements; a supplier without any shows empty dates and zeros.
TEST_F(FornecedorTest, HistoricoDoFornecedor)
{
    for (const char *sql :
         {"INSERT INTO FORNECE (CODFORNEC, NOME) VALUES ('000007', 'SETE')",
          "INSERT INTO FORNECE (CODFORNEC, NOME) VALUES ('000008', 'OITO')",
          "INSERT INTO TIPODOC (TIPODOCTO, DESCTIPO) VALUES ('DP', 'DUPLICATA')",
          "INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000100', 'OLEO')",
          "INSERT INTO OCCABEC (NUMEROOC, CODFORNEC, DT_EMISSAO, VLRFRETE) VALUES ('000010', '000007', "
          "'2026-02-01', 5)",
          "INSERT INTO OCITENS (NUMEROOC, CODEMPRESA, CODITEM, CODGRADE, QUANTIDADE, PRECOUNIT) VALUES "
          "('000010', '01', '000100', '0000', 2, 1000)",
          "INSERT INTO NFENTRC (CODEMPRESA, CODFORNEC, NUMERONF, DT_EMISSAO, DT_ENTRADA, TOTALNF) VALUES "
          "('01', '000007', '500', '2026-03-02', '2026-03-03', 300)",
          "INSERT INTO NFENTRC (CODEMPRESA, CODFORNEC, NUMERONF, DT_EMISSAO, TOTALNF) VALUES "
          "('01', '000007', '400', '2026-03-01', 700)",
          "INSERT INTO NFENTRI (CODEMPRESA, CODFORNEC, NUMERONF, CODPROD, CODGRADE, QUANTIDADE, PRECONF) "
          "VALUES ('01', '000007', '400', '000100', '0000', 3, 10)",
          "INSERT INTO NFENTRI (CODEMPRESA, CODFORNEC, NUMERONF, CODPROD, CODGRADE, QUANTIDADE, PRECONF) "
          "VALUES ('01', '000008', '400', '000100', '0000', 9, 9)",
          "INSERT INTO DOCUPAG (CODEMPRESA, TIPODOCTO, CODDOCTO, CODFORNEC, VALORDOCTO, VALORDESC, "
          "VALORPAGO, JUROSMULTA, SITUACAO, HISTORICO) VALUES ('01', 'DP', '1', '000007', 100, 10, 20, 3, "
          "'3', 'PARCELA')",
          "INSERT INTO MOVIPAG (CODEMPRESA, TIPODOCTO, CODDOCTO, CODFORNEC, NUMORD, TIPOMOV, DT_MOVIMENTO, "
          "VALORMOV, OBSERVACAO) VALUES ('01', 'DP', '1', '000007', '1', '1', '2026-03-05', 20, 'PAGO')"})
        conexao->executar(QLatin1String(sql));
    abre(new TFCdForne);
    clica(Botao::Consulta);
    preenche("CODFORNEC", "7");
    QTest::keyClick(campo("CODFORNEC"), Qt::Key_Return);
    const auto resumo = [this](const char *nome) {
        return form->campoResumo(QLatin1String(nome))->displayText();
    };
    EXPECT_EQ(resumo("DtPrimeiraOC"), QStringLiteral("01/02/2026"));
    EXPECT_EQ(resumo("NumUltimaOC"), QStringLiteral("000010"));
    EXPECT_EQ(resumo("VlrMaiorOC"), QStringLiteral("2.005,00"));
    EXPECT_EQ(resumo("QtdOC"), QStringLiteral("1"));
    // Invoices by date: 400 first and largest, 500 last.
    EXPECT_EQ(resumo("NumPrimeiraNF"), QStringLiteral("400"));
    EXPECT_EQ(resumo("DtUltimaNF"), QStringLiteral("02/03/2026"));
    EXPECT_EQ(resumo("NumUltimaNF"), QStringLiteral("500"));
    EXPECT_EQ(resumo("NumMaiorNF"), QStringLiteral("400"));
    EXPECT_EQ(resumo("VlrTotalNF"), QStringLiteral("1.000,00"));
    EXPECT_EQ(resumo("MediaNF"), QStringLiteral("500,00"));
    ASSERT_EQ(form->GridOrdens->rowCount(), 1);
    EXPECT_EQ(form->GridOrdens->item(0, 8)->text(), QStringLiteral("2.005,00"));
    form->AbasOC->setCurrentIndex(1);
    ASSERT_EQ(form->GridItensOC->rowCount(), 1);
    EXPECT_EQ(form->GridItensOC->item(0, 5)->text(), QStringLiteral("2,000"));
    ASSERT_EQ(form->GridNotas->rowCount(), 2);
    EXPECT_EQ(form->GridNotas->item(1, 3)->text(), QStringLiteral("03/03/2026"));
    form->AbasNF->setCurrentIndex(1); // the items of the first invoice, 400, of this supplier only
    ASSERT_EQ(form->GridItensNF->rowCount(), 1);
    EXPECT_EQ(form->GridItensNF->item(0, 2)->text(), QStringLiteral("OLEO"));
    EXPECT_EQ(form->GridItensNF->item(0, 4)->text(), QStringLiteral("3,000"));
    ASSERT_EQ(form->GridTitulos->rowCount(), 1);
    const QStringList titulo{QStringLiteral("01"),
                             QStringLiteral("DP"),
                             QStringLiteral("DUPLICATA"),
                             QStringLiteral("1"),
                             QString(),
                             QString(),
                             QStringLiteral("100,00"),
                             QStringLiteral("10,00"),
                             QStringLiteral("20,00"),
                             QStringLiteral("3,00"),
                             QStringLiteral("70,00"),
                             S("Parc. Liquidado"),
                             QStringLiteral("PARCELA")};
    for (int c = 0; c < int(titulo.size()); ++c)
        EXPECT_EQ(form->GridTitulos->item(0, c)->text(), titulo[c]) << c;
    ASSERT_EQ(form->GridMovimentos->rowCount(), 1);
    EXPECT_EQ(form->GridMovimentos->item(0, 2)->text(), QStringLiteral("DUPLICATA"));
    EXPECT_EQ(form->GridMovimentos->item(0, 6)->text(), QStringLiteral("05/03/2026"));
    EXPECT_EQ(form->GridMovimentos->item(0, 9)->text(), QStringLiteral("20,00"));
    EXPECT_EQ(form->GridMovimentos->item(0, 11)->text(), QStringLiteral("PAGO"));
    clica(Botao::Cancelar);
    EXPECT_EQ(form->GridOrdens->rowCount(), 0);
    EXPECT_EQ(form->GridMovimentos->rowCount(), 0);

    clica(Botao::Consulta);
    preenche("CODFORNEC", "8");
    QTest::keyClick(campo("CODFORNEC"), Qt::Key_Return);
    EXPECT_EQ(form->GridOrdens->rowCount(), 0);
    EXPECT_EQ(form->GridNotas->rowCount(), 0);
    EXPECT_EQ(resumo("DtPrimeiraNF"), QStringLiteral("  /  /    "));
    EXPECT_EQ(resumo("QtdNF"), QStringLiteral("0"));
    EXPECT_EQ(resumo("MediaOC"), QStringLiteral("0,00"));
}

// Pesquisa: the grid empty until the text is looked up; the name from its start, or anywhere with
// "Contendo", or the trade name; the columns those CONFPESQUISA keeps for the suppliers.
TEST_F(FornecedorTest, PesquisaPorNomeOuFantasia)
{
    for (const char *sql : {"INSERT INTO FORNECE (CODFORNEC, NOME, NOMEFANTASIA, FONE) VALUES ('000001', "
                            "'POSTO ALFA', 'BETA', '3333')",
                            "INSERT INTO FORNECE (CODFORNEC, NOME, NOMEFANTASIA) VALUES ('000002', "
                            "'ALFA DISTRIBUIDORA', 'GAMA')",
                            "INSERT INTO CONFPESQUISA (TABELA, CAMPOS) VALUES ('FORNECE', 'NOME#FONE#')"})
        conexao->executar(QLatin1String(sql));
    abre(new TFCdForne);
    clica(Botao::Pesquisa);
    EXPECT_EQ(form->GridPesq()->rowCount(), 0);
    EXPECT_EQ(form->painelStatus(1)->text(), S("P/ selecionar Tecle <ENTER>, ou dê um duplo click."));
    ASSERT_TRUE(form->campoPesquisa() && form->listaTipoPesquisa() && form->Contendo);
    EXPECT_EQ(form->listaTipoPesquisa()->itemText(0), QStringLiteral("Nome Fornec."));
    EXPECT_EQ(form->listaTipoPesquisa()->itemText(1), QStringLiteral("Nome Fantasia"));
    const auto procura = [this](const char *texto, int tipo, bool contendo) {
        form->listaTipoPesquisa()->setCurrentIndex(tipo);
        form->Contendo->setChecked(contendo);
        form->campoPesquisa()->setText(QLatin1String(texto));
        QTest::mouseClick(form->findChild<QPushButton *>(QStringLiteral("BtLocalizar")), Qt::LeftButton);
        QStringList codigos;
        for (int r = 0; r < form->GridPesq()->rowCount(); ++r)
            codigos << form->GridPesq()->item(r, 0)->text();
        return codigos.join(u',');
    };
    struct Caso
    {
        const char *texto;
        int tipo;
        bool contendo;
        const char *codigos;
    } casos[] = {{"alfa", 0, false, "000002"},
                 {"ALFA", 0, true, "000002,000001"}, // by name
                 {"BET", 1, false, "000001"},
                 {"AM", 1, true, "000002"},
                 {"AM", 1, false, ""}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(procura(c.texto, c.tipo, c.contendo), QLatin1String(c.codigos));
    }
    // The code first, then the configured columns.
    procura("POSTO", 0, false);
    ASSERT_EQ(form->GridPesq()->columnCount(), 3);
    EXPECT_EQ(form->GridPesq()->item(0, 1)->text(), QStringLiteral("POSTO ALFA"));
    EXPECT_EQ(form->GridPesq()->item(0, 2)->text(), QStringLiteral("3333"));
    // A row picked shows its supplier.
    form->GridPesq()->setCurrentCell(0, 0);
    tecla(Qt::Key_Return);
    EXPECT_EQ(campo("NOME")->text(), QStringLiteral("POSTO ALFA"));
}

// Where the web back office keeps the suppliers, the form says so once shown and closes.
TEST_F(FornecedorTest, RetaguardaWebFechaOForm)
{
    if (conexao->executar(QStringLiteral("UPDATE PARACAD SET INTEGRAWEBRETAGUARDA = 'S'")) == 0)
        conexao->executar(QStringLiteral("INSERT INTO PARACAD (INTEGRAWEBRETAGUARDA) VALUES ('S')"));
    auto *f = new TFCdForne;
    f->setAttribute(Qt::WA_DeleteOnClose, false);
    form = f;
    form->defineConexao(conexao.get());
    form->show();
    QTest::qWait(20);
    QCoreApplication::processEvents();
    EXPECT_EQ(mensagens.textos().join(u'|'),
              S("Função indisponível neste módulo\rFavor utilizar o módulo BrisoltWEB!"));
    EXPECT_FALSE(form->isVisible());
}

TEST_F(FornecedorTest, TransportadoraAbreOCadastroDeFornecedores)
{
    instalaFormsFornecedores();
    abre(new TFCdForne); // the fixture's form, so that the carrier's button finds it open
    cadastros::TFCadTrans transportadoras;
    transportadoras.defineConexao(conexao.get());
    shell::vagaJanela(form->objectName()) = form.data();
    QTest::mouseClick(transportadoras.BtCadFornecedor, Qt::LeftButton);
    EXPECT_EQ(shell::janelaAberta<TFCdForne>(), form.data()); // the one instance, not a second
    shell::vagaJanela(form->objectName()) = nullptr;          // as if none were open
    QTest::mouseClick(transportadoras.BtCadFornecedor, Qt::LeftButton);
    TFCdForne *aberto = shell::janelaAberta<TFCdForne>();
    ASSERT_TRUE(aberto);
    EXPECT_NE(aberto, form.data());
    EXPECT_TRUE(aberto->isVisible());
    delete aberto;
}

// A linked client of another CNPJ/CPF is asked about: No keeps the supplier unsaved (it was saved
// unchecked before), Yes saves it linked to the client.
TEST_F(FornecedorTest, ClienteDeOutroDocumentoPerguntado)
{
    conexao->executar(QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME, CGCCPF, PESSOA_FJ) VALUES "
                                     "('00000009', 'CLI', '11444777000161', 'J')"));
    // Suppliers are linked to clients where the installation says so.
    if (conexao->executar(QStringLiteral("UPDATE PARAFAT SET CONTROLESERIE = 'S'")) == 0)
        conexao->executar(QStringLiteral("INSERT INTO PARAFAT (CONTROLESERIE) VALUES ('S')"));
    abre(new TFCdForne);
    clica(Botao::Incluir);
    preencheAceito();
    preenche("CODCLIENTE", "9");
    const QString pergunta =
        S("CNPJ/CPF do cliente difere do CNPJ/CPF do fornecedor.\rDeseja usá-lo mesmo assim?");
    mensagens.resposta = false;
    clica(Botao::Ok);
    EXPECT_TRUE(mensagens.textos().contains(pergunta)) << mensagens.textos().join(u'|').toStdString();
    EXPECT_EQ(valor("SELECT COUNT(*) AS V FROM FORNECE"), QStringLiteral("0"));
    EXPECT_EQ(form->Modo(), shell::ModoTela::Inclusao);

    mensagens.limpa();
    mensagens.resposta = true;
    clica(Botao::Ok);
    EXPECT_TRUE(mensagens.textos().contains(pergunta)) << mensagens.textos().join(u'|').toStdString();
    EXPECT_EQ(valor("SELECT CODCLIENTE AS V FROM FORNECE WHERE CODFORNEC = '000001'"),
              QStringLiteral("00000009"));
}

TEST_F(FornecedorTest, SaveFalhoGuardaODigitado)
{
    abre(new TFCdForne);
    clica(Botao::Incluir);
    preencheAceito();
    form->GridContatos->setRowCount(2);
    form->GridContatos->setItem(0, 0, new QTableWidgetItem(QStringLiteral("ANA")));
    form->GridContatos->setItem(1, 0, new QTableWidgetItem(QStringLiteral("ana")));
    clica(Botao::Ok);
    EXPECT_EQ(valor("SELECT COUNT(*) AS V FROM FORNECE"), QStringLiteral("0"));
    bool disse = false;
    for (const QString &t : mensagens.textos())
        disse = disse || t.contains(S("Ocorreu um erro ao fazer a inclusão do fornecedor"));
    EXPECT_TRUE(disse);
    EXPECT_EQ(campo("NOME")->text(), QStringLiteral("FORN")); // what was typed stays
    EXPECT_EQ(form->Modo(), shell::ModoTela::Inclusao);
}

} // namespace
