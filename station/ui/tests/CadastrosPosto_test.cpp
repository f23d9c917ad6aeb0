// The station's registers from the keyboard: menu items, the shift code typed and proposed, a tank
// saved with its grade, a nozzle with its pump data and seals.
#include "products/ui/CadProd.h"
#include "shell/ui/Editores.h"
#include "shell/ui/JanelasAbertas.h"
#include "station/ui/CadastrosPosto.h"
#include "tests/support/FormTeste.h"
#include "tests/support/Valores.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace posto;

namespace {

class CadastrosPostoTest : public teste::FormTeste<shell::TFrmCadastroBasico>
{
protected:
    void SetUp() override
    {
        inicia(banco);
        shell::globais().CodEmpresaAtual = QStringLiteral("01");
        shell::globais().GrupoCombustivelEcf = QStringLiteral("007");
        conexao->executarDireto(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, GRADE) "
                                               "VALUES ('000045', 'GASOLINA', '007', 0)"));
    }
    QLineEdit *chaveEditor() { return qobject_cast<QLineEdit *>(form->CampoChave()); }
    void define(const char *campo, const db::Valor &v)
    {
        shell::defineValorBanco(form->editor(QLatin1String(campo)), v);
    }
    void digita(const char *texto)
    {
        if (auto *e = qobject_cast<QLineEdit *>(QApplication::focusWidget()))
            e->clear();
        chave(texto);
    }
    QStringList linhas(const char *sql)
    {
        QStringList s;
        for (const db::Linha &l : conexao->consultar(QString::fromUtf8(sql))) {
            QStringList campos;
            for (int i = 0; i < l.quantidade(); ++i)
                campos << db::paraTexto(l.valor(i)).trimmed();
            s << campos.join(u'|');
        }
        return s;
    }
};

} // namespace

TEST_F(CadastrosPostoTest, ItensDoMenuAbremSeusForms)
{
    instalaFormsCadastrosPosto();
    teste::confereFormsDoMenu(std::vector<teste::CasoMenu>{
        {"Cad00023", "Tan&ques de Combustíveis", "FCadTanques", "posto::TFCadTanques", {}},
        {"Cad00024", "&Bombas / Bicos", "FCadBombas", "posto::TFCadBombas", {}},
        {"Turnos1", "Tu&rnos", "CadTurnos", "posto::TCadTurnos", {}},
    });
}

// "01" on an empty table, "3" saved as "03", then 04 proposed; "00" refused at the key; a shift a
// coupon names is kept with the message.
TEST_F(CadastrosPostoTest, TurnosPeloTeclado)
{
    abre(new TCadTurnos);
    tecla(Qt::Key_F2);
    EXPECT_EQ(chaveEditor()->text(), QStringLiteral("01"));
    digita("3");
    chave("noite d'agua");
    tecla(Qt::Key_F9);
    EXPECT_EQ(mensagens.textos(), QStringList{});
    EXPECT_EQ(linhas("SELECT CODTURNO, DESCRICAO FROM TURNOS"), QStringList{S("03|NOITE D'AGUA")});
    EXPECT_EQ(chaveEditor()->text(), QStringLiteral("04"));
    digita("00");
    EXPECT_EQ(mensagens.textos(),
              QStringList{S("O turno 00 é o da medição diária e não pode ser cadastrado !")});
    mensagens.limpa();
    tecla(Qt::Key_Escape);

    conexao->executarDireto(QStringLiteral(
        "INSERT INTO ENCERRA (CODEMPRESA, PDV, CUPOM, CODTURNO) VALUES ('02', '0001', '000001', '03')"));
    tecla(Qt::Key_F4);
    digita("3");
    EXPECT_EQ(
        mensagens.textos(),
        QStringList{S("O Turno não poder ser excluído porque já existem movimentos referentes a ele!")});
    EXPECT_EQ(linhas("SELECT CODTURNO FROM TURNOS"), QStringList{S("03")});
}

// A tank typed "1/2" of product 45 is saved for the current branch as 01/02 with its grade; a
// product outside the fuel group is refused with the group named.
TEST_F(CadastrosPostoTest, TanquePeloTeclado)
{
    conexao->executarDireto(QStringLiteral(
        "INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, GRADE) VALUES ('000099', 'OLEO', '001', 0)"));
    abre(new TFCadTanques);
    tecla(Qt::Key_F2);
    EXPECT_EQ(db::paraTexto(shell::valorBanco(form->editor(QStringLiteral("CODEMPRESA")))),
              QStringLiteral("01"));
    digita("1/2");
    EXPECT_EQ(chaveEditor()->text(), QStringLiteral("01/02"));
    define("DESCRICAO", QStringLiteral("GASOLINA D'AGUA"));
    define("NUMBICOS", std::int64_t(2));
    define("CODPROD", QStringLiteral("99"));
    tecla(Qt::Key_F9);
    EXPECT_EQ(mensagens.textos(), QStringList{S("Nesta operação só serão aceitos produtos do grupo 007 !")});
    mensagens.limpa();
    define("CODPROD", QStringLiteral("45"));
    tecla(Qt::Key_F9);
    EXPECT_EQ(mensagens.textos(), QStringList{});
    EXPECT_EQ(linhas("SELECT CODEMPRESA, CODTANQUE, DESCRICAO, CODPROD FROM TANQUES"),
              QStringList{S("01|01/02|GASOLINA D'AGUA|000045")});
    EXPECT_EQ(linhas("SELECT CODPROD, CODGRADE FROM PRODGRADE"), QStringList{S("000045|0102")});
}

// A new tank's code under its "aa/aa" mask: checked when left with Enter or Tab; a code out of form
// is refused at once and stays typed, editable and focused.
TEST_F(CadastrosPostoTest, CodigoDoTanqueNaSaida)
{
    struct Caso
    {
        const char *digitado;
        Qt::Key saida;
        QStringList mensagens;
        const char *naTela; // the key's text afterwards
        bool chaveAberta;   // the key still editable and focused
    };
    const QString forma =
        QStringLiteral("O código do tanque deve ter a forma 01/02 (duas letras ou dígitos, a "
                       "barra e mais duas letras ou dígitos)!");
    const std::vector<Caso> casos = {
        {"1/2", Qt::Key_Return, {}, "01/02", false},
        {"ab/c1", Qt::Key_Return, {}, "AB/C1", false},
        {"12345", Qt::Key_Return, {}, "12/34", false},
        {"a/b", Qt::Key_Return, {forma}, "A/B", true},
        {"a/b", Qt::Key_Tab, {forma}, "A/B", true},
        {"1", Qt::Key_Return, {forma}, "01/", true},
        {"", Qt::Key_Return, {S("O Código do tanque não pode ficar em branco !")}, "/", true},
    };
    abre(new TFCadTanques);
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.digitado);
        tecla(Qt::Key_F2);
        ASSERT_EQ(QApplication::focusWidget(), chaveEditor());
        EXPECT_EQ(chaveEditor()->displayText(), QStringLiteral("  /  "));
        chaveEditor()->clear();
        chaveEditor()->home(false);
        teste::FormTeste<shell::TFrmCadastroBasico>::digita(QString::fromUtf8(c.digitado));
        tecla(c.saida);
        EXPECT_EQ(mensagens.textos(), c.mensagens);
        EXPECT_EQ(chaveEditor()->text(), QString::fromUtf8(c.naTela));
        EXPECT_EQ(chaveEditor()->isEnabled() && QApplication::focusWidget() == chaveEditor(), c.chaveAberta);
        mensagens.limpa();
        tecla(Qt::Key_Escape);
        ASSERT_EQ(form->Modo(), shell::ModoTela::Nenhum);
    }
    EXPECT_EQ(linhas("SELECT CODTANQUE FROM TANQUES"), QStringList{});
}

// A nozzle with its pump's data and two seals; only the maker missing is named alone; the seal
// grid refuses a repeated number.
TEST_F(CadastrosPostoTest, BicoComBombaELacres)
{
    conexao->executarDireto(
        QStringLiteral("INSERT INTO TANQUES (CODEMPRESA, CODTANQUE, DESCRICAO, NUMBICOS, CODPROD) "
                       "VALUES ('01', '01/01', 'GASOLINA', 4, '000045')"));
    auto *f = new TFCadBombas;
    abre(f);
    tecla(Qt::Key_F2);
    digita("");
    EXPECT_EQ(mensagens.textos(), QStringList{S("O código da bomba não pode ficar em branco !")});
    mensagens.limpa();
    QCoreApplication::processEvents();
    // The pump, then the nozzle number.
    digita("3");
    digita("7");
    EXPECT_EQ(chaveEditor()->text(), QStringLiteral("03/07"));
    EXPECT_EQ(f->editorParteChave(0)->text() + f->editorParteChave(1)->text(), QStringLiteral("0307"));
    define("DESCRICAO", QStringLiteral("BICO 7"));
    // The tank picked from the branch's tanks by its description.
    ASSERT_EQ(f->MostraTanque->count(), 2);
    EXPECT_EQ(f->MostraTanque->itemText(1), QStringLiteral("GASOLINA ; 01/01"));
    Q_EMIT f->MostraTanque->activated(1);
    EXPECT_EQ(qobject_cast<QLineEdit *>(f->editor(QStringLiteral("CODTANQUE")))->text(),
              QStringLiteral("01/01"));
    define("VIRABOMBA", D("999999"));
    define("ENCERRANTEINI", D("0"));
    define("CODCONCENTRADOR", QStringLiteral("7"));
    f->EdtNumSerie->setText(QStringLiteral("SN1"));
    f->EdtModelo->setText(QStringLiteral("M"));
    f->RbDigital->setChecked(true);
    // A seal number takes only letters, digits and blanks: the rest typed is not taken.
    f->EdtNumeroLacre->setFocus();
    QTest::keyClicks(f->EdtNumeroLacre, QStringLiteral("aZ'-;/0 9"));
    EXPECT_EQ(f->EdtNumeroLacre->text(), QStringLiteral("aZ0 9"));
    for (const char *n : {"L1", "L2", "L1"}) {
        f->EdtDataLacre->setFocus();
        shell::defineValorBanco(f->EdtDataLacre, QDate(2026, 12, 1));
        f->EdtNumeroLacre->setText(QString::fromLatin1(n));
        f->EdtNumeroLacre->setFocus();
        tecla(Qt::Key_F2);
    }
    EXPECT_EQ(mensagens.textos(), QStringList{S("Lacre já cadastrado!")});
    EXPECT_EQ(f->GridLacres->rowCount(), 2);
    mensagens.limpa();
    tecla(Qt::Key_F9);
    EXPECT_EQ(
        mensagens.textos(),
        QStringList{S("Atenção, As informações da bomba listadas abaixo são obrigatórias:\r, Fabricante.")});
    mensagens.limpa();
    f->EdtFabricante->setText(QStringLiteral("ACME"));
    tecla(Qt::Key_F9);
    EXPECT_EQ(mensagens.textos(), QStringList{});
    EXPECT_EQ(linhas("SELECT CODBICO, CODCONCENTRADOR, CODPRODORIG FROM BOMBAS"),
              QStringList{S("03/07|007|000045")});
    EXPECT_EQ(linhas("SELECT NOMEFABRICANTE, TIPOMEDICAO FROM BOMBAS_C"), QStringList{S("ACME|1")});
    EXPECT_EQ(linhas("SELECT NUMERO_LACRE FROM BOMBAS_LACRE ORDER BY NUMERO_LACRE"),
              QStringList({S("L1"), S("L2")}));

    // Consulta by the nozzle number alone, the pump field disabled, shows the nozzle with its pump's seals;
    // another branch's nozzle of that number is not found.
    conexao->executarDireto(QStringLiteral("INSERT INTO BOMBAS (CODEMPRESA, CODBICO, CODTANQUE, DESCRICAO) "
                                           "VALUES ('02', '05/09', '01/01', 'OUTRA FILIAL')"));
    tecla(Qt::Key_Escape);
    tecla(Qt::Key_F5);
    EXPECT_FALSE(f->editorParteChave(0)->isEnabled());
    EXPECT_TRUE(f->editorParteChave(1)->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), f->editorParteChave(1));
    digita("9");
    EXPECT_EQ(mensagens.textos(), QStringList{S("Bico não encontrado!")});
    mensagens.limpa();
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), f->editorParteChave(1));
    digita("7");
    EXPECT_EQ(mensagens.textos(), QStringList{});
    EXPECT_EQ(chaveEditor()->text(), QStringLiteral("03/07"));
    EXPECT_EQ(f->GridLacres->rowCount(), 2);
    EXPECT_EQ(f->EdtFabricante->text(), QStringLiteral("ACME"));
    // Alteração types the whole key again, from the pump.
    tecla(Qt::Key_Escape);
    tecla(Qt::Key_F3);
    EXPECT_TRUE(f->editorParteChave(0)->isEnabled());
    EXPECT_TRUE(f->editorParteChave(1)->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), f->editorParteChave(0));
}

// The tank typed in a nozzle reads, once left, as the tank register and the list beside show it.
TEST_F(CadastrosPostoTest, TanqueDoBicoNaFormaDoCadastro)
{
    conexao->executarDireto(
        QStringLiteral("INSERT INTO TANQUES (CODEMPRESA, CODTANQUE, DESCRICAO, NUMBICOS, CODPROD) "
                       "VALUES ('01', '01/01', 'GASOLINA', 4, '000045')"));
    auto *f = new TFCadBombas;
    abre(f);
    tecla(Qt::Key_F2);
    digita("1");
    digita("1");
    auto *tanque = qobject_cast<QLineEdit *>(f->editor(QStringLiteral("CODTANQUE")));
    ASSERT_NE(tanque, nullptr);
    for (const char *digitado : {"0101", "1/1", "01/01", "0102"}) {
        SCOPED_TRACE(digitado);
        tanque->setFocus();
        tanque->clear();
        teste::FormTeste<shell::TFrmCadastroBasico>::digita(QString::fromUtf8(digitado));
        tecla(Qt::Key_Return);
        const bool cadastrado = QLatin1String(digitado) != "0102";
        EXPECT_EQ(tanque->text(), cadastrado ? S("01/01") : S("01/02"));
        EXPECT_EQ(f->MostraTanque->currentText(), cadastrado ? S("GASOLINA ; 01/01") : QString());
    }
    mensagens.limpa();
}

// The status bar names the pump of the nozzle typed or shown; the forecourt and differentiated
// prices have no control here and an alteration keeps what is stored.
TEST_F(CadastrosPostoTest, BicoMostraABombaEGuardaPrecos)
{
    conexao->executarDireto(
        QStringLiteral("INSERT INTO TANQUES (CODEMPRESA, CODTANQUE, DESCRICAO, NUMBICOS, CODPROD) "
                       "VALUES ('01', '01/01', 'GASOLINA', 4, '000045')"));
    auto *f = new TFCadBombas;
    abre(f);
    EXPECT_EQ(f->editor(QStringLiteral("PRECOPISTA")), nullptr);
    EXPECT_EQ(f->editor(QStringLiteral("PRECODIFERENCIADO")), nullptr);
    const auto salvo = [this] {
        const db::Linha l = conexao
                                ->consultar(QStringLiteral("SELECT PRECOPISTA, PRECODIFERENCIADO FROM BOMBAS "
                                                           "WHERE CODEMPRESA = '01' AND CODBICO = '03/07'"))
                                .primeira();
        return std::make_pair(l.decimal(u"PRECOPISTA"), l.texto(u"PRECODIFERENCIADO").trimmed());
    };

    tecla(Qt::Key_F2);
    EXPECT_EQ(f->painelStatus(1)->text(), QString());
    digita("3");
    EXPECT_EQ(f->painelStatus(1)->text(), QStringLiteral("Bomba: 03"));
    digita("7");
    EXPECT_EQ(f->painelStatus(1)->text(), QStringLiteral("Bomba: 03"));
    define("DESCRICAO", QStringLiteral("BICO 7"));
    define("CODTANQUE", QStringLiteral("01/01"));
    define("VIRABOMBA", D("999999"));
    define("CODCONCENTRADOR", QStringLiteral("7"));
    define("PRECOVENDA", D("5.499"));
    f->EdtNumSerie->setText(QStringLiteral("SN1"));
    f->EdtFabricante->setText(QStringLiteral("ACME"));
    f->EdtModelo->setText(QStringLiteral("M"));
    tecla(Qt::Key_F9);
    EXPECT_EQ(mensagens.textos(), QStringList{});
    EXPECT_EQ(salvo(), std::make_pair(D("0"), QString()));
    tecla(Qt::Key_Escape);
    EXPECT_EQ(f->painelStatus(1)->text(), QString());

    conexao->executarDireto(QStringLiteral("UPDATE BOMBAS SET PRECOPISTA = 5.199, PRECODIFERENCIADO = 'S'"));
    tecla(Qt::Key_F3);
    digita("03");
    digita("07");
    EXPECT_EQ(f->painelStatus(1)->text(), QStringLiteral("Bomba: 03"));
    define("PRECOVENDA", D("5.3"));
    tecla(Qt::Key_F9);
    EXPECT_EQ(mensagens.textos(), QStringList{});
    EXPECT_EQ(salvo(), std::make_pair(D("5.199"), QStringLiteral("S")));
}

// From the main window: the pump form's button opens the tank register and a tank saved there is
// in the drop-down once it closes; the tank form's button opens the product register.
TEST_F(CadastrosPostoTest, BotoesAbremTanquesEProdutos)
{
    instalaFormsCadastrosPosto();
    produtos::instalaCadastroProdutos();
    auto janela = abreComTamanhoSalvo(banco, "FCadBombas", 1366, 740, "Cad00024");
    auto *bombas = qobject_cast<TFCadBombas *>(janela->formAberto(QStringLiteral("FCadBombas")));
    ASSERT_TRUE(bombas);
    ASSERT_NE(bombas->BtIncTanque, nullptr);
    EXPECT_EQ(bombas->BtIncTanque->toolTip(), QStringLiteral("Inclui Tanques"));
    bombas->botao(shell::Botao::Incluir)->click();
    for (const char *parte : {"3", "7"}) {
        QTest::keyClicks(QApplication::focusWidget(), QLatin1String(parte));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    EXPECT_EQ(bombas->painelStatus(1)->text(), QStringLiteral("Bomba: 03"));
    ASSERT_EQ(bombas->MostraTanque->count(), 1);

    bombas->BtIncTanque->click();
    QPointer<TFCadTanques> tanques =
        qobject_cast<TFCadTanques *>(janela->formAberto(QStringLiteral("FCadTanques")));
    ASSERT_TRUE(tanques);
    ASSERT_NE(tanques->BtIncProd, nullptr);
    tanques->BtIncProd->click();
    EXPECT_TRUE(shell::janelaAberta<produtos::TFCdProd>());
    EXPECT_NE(janela->formAberto(QStringLiteral("FCdProd")), nullptr);

    conexao->executarDireto(
        QStringLiteral("INSERT INTO TANQUES (CODEMPRESA, CODTANQUE, DESCRICAO, NUMBICOS, CODPROD) "
                       "VALUES ('01', '01/01', 'GASOLINA', 4, '000045')"));
    tanques->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(tanques);
    ASSERT_EQ(bombas->MostraTanque->count(), 2);
    EXPECT_EQ(bombas->MostraTanque->itemText(1), QStringLiteral("GASOLINA ; 01/01"));
    for (const char *item : {"Cad00023", "Cad00024", "Turnos1", "Cad00002"})
        shell::TMenuPrin::formsDoMenu().erase(QLatin1String(item));
}
