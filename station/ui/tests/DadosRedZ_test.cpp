// The Reduction Z day-data register on the base form, from the keyboard on a real database: the key
// typed as the printer and the date and checked on leaving the date (and again by Ok), the modes,
// the branch's rows and the older "00" ones, rows changed by another workstation, a save the
// database refuses, the search by printer and date, Esc, and its menu item.
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/Editores.h"
#include "station/tests/LinhaRedZ.h"
#include "station/ui/DadosRedZ.h"
#include "station/ui/Registros.h"
#include "station/ui/tests/CampoFocado.h"
#include "tests/support/FormTeste.h"
#include "tests/support/Valores.h"

#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace posto;
using shell::Botao;

namespace {

const QDate k02(2024, 5, 2);

class DadosRedZFormTest : public teste::FormTeste<TFDadosRedZ>
{
protected:
    void SetUp() override
    {
        inicia(banco);
        shell::globais().CodEmpresaAtual = S("01");
        shell::globais().AnoBase = 0; // every two-digit year in the 1900s
    }
    TFDadosRedZ *tela() { return form.data(); }
    QPushButton *bt(Botao b) { return tela()->botao(b); }
    // A click, and what it left queued (a focus put back) run, as the event loop would.
    void clica(Botao b)
    {
        bt(b)->click();
        QCoreApplication::processEvents();
    }
    void abreTela() { abre(new TFDadosRedZ(*conexao)); }
    // Types into the focused field (its text replaced) and leaves it with Enter.
    void campo(const char *texto)
    {
        testeposto::esvaziaCampoFocado(true);
        chave(texto);
    }
    // The focused field set to `texto` as a whole (a date with its bars) and left with Enter.
    void poe(const char *texto)
    {
        auto *e = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        ASSERT_NE(e, nullptr);
        e->setText(QString::fromUtf8(texto));
        tecla(Qt::Key_Return);
    }
    // Enter on the printer, then on the date; true when the key was taken (closed to typing).
    bool chaveRedZ(const char *ecf, const char *data)
    {
        if (QApplication::focusWidget() == tela()->DtUltRed)
            tecla(Qt::Key_Up); // back from the date, leaving it unchecked
        else if (tela()->ECF->isEnabled())
            tela()->ECF->setFocus();
        if (QApplication::focusWidget() != tela()->ECF)
            return false;
        poe(ecf);
        if (QApplication::focusWidget() != tela()->DtUltRed)
            return false;
        poe(data);
        return !tela()->maquina().chaveHabilitada();
    }
    // The amounts typed as the user keys them.
    void valor(int i, const char *texto)
    {
        tela()->Valores[std::size_t(i)]->setText(QString::fromUtf8(texto));
    }
    Decimal valorNaTela(int i) { return tela()->Valores[std::size_t(i)]->valor(); }
    // A stored row of `empresa` with its grand total and net sales.
    void grava(const char *empresa, const char *pdv, const QDate &data, const char *total,
               const char *liquido = "0", db::Conexao *c = nullptr)
    {
        teste::gravaLinhaRedZ(c ? *c : *conexao.get(), empresa, pdv, data, total, liquido);
    }
    // "branch pdv date number grand-total last-amount" of every row, by printer.
    QStringList linhas()
    {
        QStringList r;
        for (const db::Linha &l : conexao->consultar(S("SELECT CODEMPRESA, PDV, DTULTRED, NUMULTRED, "
                                                       "GRADTOTAL, ACRESFINAN FROM ECFGERAL ORDER BY PDV")))
            r << QStringList{l.texto(u"CODEMPRESA"),
                             l.texto(u"PDV"),
                             l.data(u"DTULTRED").toString(Qt::ISODate),
                             l.texto(u"NUMULTRED"),
                             l.decimal(u"GRADTOTAL").texto(2),
                             l.decimal(u"ACRESFINAN").texto(2)}
                     .join(QLatin1Char(' '));
        return r;
    }
    // "branch pdv date number grand-total net-sales" of every row, by branch, printer and date.
    QStringList todas()
    {
        QStringList r;
        for (const db::Linha &l :
             conexao->consultar(S("SELECT * FROM ECFGERAL ORDER BY CODEMPRESA, PDV, DTULTRED")))
            r << QStringList{l.texto(u"CODEMPRESA"),
                             l.texto(u"PDV"),
                             l.data(u"DTULTRED").toString(Qt::ISODate),
                             l.texto(u"NUMULTRED"),
                             l.decimal(u"GRADTOTAL").texto(2),
                             l.decimal(u"TOTVENDLIQ").texto(2)}
                     .join(QLatin1Char(' '));
        return r;
    }

    teste::BancoTeste banco;
};

} // namespace

TEST_F(DadosRedZFormTest, IncluiPeloTecladoERecusaChaveRepetida)
{
    abreTela();
    EXPECT_EQ(QApplication::focusWidget(), bt(Botao::Incluir));
    EXPECT_FALSE(tela()->ECF->isEnabled());
    EXPECT_FALSE(bt(Botao::Ok)->isEnabled());
    tecla(Qt::Key_F2);
    EXPECT_EQ(status().trimmed(), S("Inclusão"));
    ASSERT_EQ(QApplication::focusWidget(), tela()->ECF);
    chave("7");
    EXPECT_EQ(tela()->ECF->text(), S("0007"));
    ASSERT_EQ(QApplication::focusWidget(), tela()->DtUltRed);
    chave("02052024");
    ASSERT_EQ(QApplication::focusWidget(), tela()->NumUltRed);
    EXPECT_FALSE(tela()->ECF->isEnabled());
    chave("12");
    EXPECT_EQ(tela()->NumUltRed->text(), S("0012"));
    for (const char *v : {"123456,78", "1500", "10", "2,5", "300", "50", "1", "0,75"}) {
        ASSERT_TRUE(qobject_cast<shell::EditorValor *>(QApplication::focusWidget())) << v;
        chave(v);
    }
    ASSERT_EQ(QApplication::focusWidget(), bt(Botao::Ok));
    EXPECT_EQ(tela()->Valores[0]->text(), S("123.456,78"));
    EXPECT_EQ(tela()->Valores[1]->text(), S("1.500,00"));
    tecla(Qt::Key_Return);
    EXPECT_EQ(mensagens.textos(), QStringList());
    EXPECT_EQ(linhas(), QStringList{"01 0007 2024-05-02 0012 123456.78 0.75"});
    // The next record at once.
    EXPECT_EQ(QApplication::focusWidget(), tela()->ECF);
    EXPECT_EQ(tela()->Valores[0]->valor(), Decimal());

    chave("7");
    chave("02052024");
    EXPECT_EQ(mensagens.textos(), QStringList{S("Dados da Redução já cadastrado !")});
    EXPECT_EQ(QApplication::focusWidget(), tela()->ECF);
    EXPECT_EQ(tela()->ECF->text(), QString());
    EXPECT_FALSE(tela()->Valores[0]->isEnabled());

    // Esc ends the mode; Esc again closes the screen.
    tecla(Qt::Key_Escape);
    EXPECT_EQ(QApplication::focusWidget(), bt(Botao::Incluir));
    EXPECT_FALSE(tela()->ECF->isEnabled());
    tecla(Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull() || !form->isVisible());
}

TEST_F(DadosRedZFormTest, PesquisaConsultaEAlteraALinhaEscolhida)
{
    for (const char *sql :
         {"INSERT INTO ECFGERAL (CODEMPRESA, PDV, DTULTRED, NUMULTRED, GRADTOTAL) VALUES ('01', "
          "'0007', '2024-05-02', '0012', 100)",
          "INSERT INTO ECFGERAL (CODEMPRESA, PDV, DTULTRED, NUMULTRED, GRADTOTAL) VALUES ('00', "
          "'0008', '2024-05-02', '0013', 200)"})
        conexao->executar(QString::fromUtf8(sql));
    abreTela();
    tecla(Qt::Key_F8);
    ASSERT_TRUE(tela()->PainelPesquisa->isVisible());
    ASSERT_EQ(QApplication::focusWidget(), tela()->PesqECF);
    tecla(Qt::Key_Return);
    tecla(Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), tela()->GridPesq());
    ASSERT_EQ(tela()->GridPesq()->rowCount(), 2);
    EXPECT_EQ(tela()->GridPesq()->item(1, 0)->text(), S("00"));
    tecla(Qt::Key_Down);
    tecla(Qt::Key_Return);
    EXPECT_FALSE(tela()->PainelPesquisa->isVisible());
    EXPECT_EQ(tela()->ECF->text(), S("0008"));
    EXPECT_EQ(tela()->Valores[0]->valor(), Decimal(200));
    EXPECT_EQ(QApplication::focusWidget(), bt(Botao::Cancelar));
    EXPECT_FALSE(bt(Botao::Ok)->isEnabled());
    tecla(Qt::Key_F3);
    ASSERT_EQ(QApplication::focusWidget(), tela()->Valores[0]);
    EXPECT_FALSE(tela()->NumUltRed->isEnabled());
    campo("250");
    clica(Botao::Ok);
    EXPECT_EQ(mensagens.textos(), QStringList());
    EXPECT_EQ(linhas(),
              (QStringList{"01 0007 2024-05-02 0012 100.00 0.00", "00 0008 2024-05-02 0013 250.00 0.00"}));

    // A printer and date typed in the search that nothing matches.
    tecla(Qt::Key_Escape);
    tecla(Qt::Key_F8);
    campo("9");
    EXPECT_EQ(tela()->PesqECF->text(), S("0009"));
    tecla(Qt::Key_Return);
    EXPECT_EQ(mensagens.textos(), QStringList{S("Não foi Localizado Dados da Redução neste ECF e Data !")});
    EXPECT_EQ(QApplication::focusWidget(), tela()->PesqECF);
    clica(Botao::Voltar);
    EXPECT_FALSE(tela()->PainelPesquisa->isVisible());
    EXPECT_TRUE(bt(Botao::Incluir)->isEnabled());
}

// Exclusão asks as soon as the key is found: No deletes nothing and waits for the next key, Yes the row.
TEST_F(DadosRedZFormTest, ExclusaoPerguntadaAntesDeApagar)
{
    conexao->executar(
        S("INSERT INTO ECFGERAL (CODEMPRESA, PDV, DTULTRED, NUMULTRED, GRADTOTAL) VALUES ('01', "
          "'0007', '2024-05-02', '0012', 100)"));
    abreTela();
    tecla(Qt::Key_F4);
    ASSERT_EQ(QApplication::focusWidget(), tela()->ECF);
    mensagens.resposta = false;
    mensagens.limpa();
    chave("7");
    chave("02052024");
    EXPECT_EQ(mensagens.textos(), QStringList{S("Confirma exclusão destes Dados ?")});
    EXPECT_EQ(linhas().size(), 1);
    EXPECT_EQ(QApplication::focusWidget(), tela()->ECF);
    mensagens.resposta = true;
    mensagens.limpa();
    chave("7");
    chave("02052024");
    EXPECT_EQ(mensagens.textos(), QStringList{S("Confirma exclusão destes Dados ?")});
    EXPECT_TRUE(linhas().isEmpty());
}

TEST_F(DadosRedZFormTest, CamposDeChaveCompletadosComZeros)
{
    // The printer's field takes four characters: a fifth is never typed.
    const struct
    {
        const char *digitado, *ecf;
    } casos[] = {{"7", "0007"}, {" 12", "0012"}, {"0123", "0123"}, {"12345", "1234"}, {"A1", "00A1"}};
    abreTela();
    tecla(Qt::Key_F2);
    for (const auto &c : casos) {
        SCOPED_TRACE(c.digitado);
        if (QApplication::focusWidget() != tela()->ECF)
            tecla(Qt::Key_Up); // back from the date, leaving it unchecked
        poe(c.digitado);
        EXPECT_EQ(tela()->ECF->text(), QString::fromUtf8(c.ecf));
        EXPECT_EQ(QApplication::focusWidget(), tela()->DtUltRed);
    }
    ASSERT_TRUE(chaveRedZ("1", "01/05/2024"));
    for (const auto &c : casos) {
        SCOPED_TRACE(c.digitado);
        tela()->NumUltRed->setFocus();
        poe(c.digitado);
        EXPECT_EQ(tela()->NumUltRed->text(), QString::fromUtf8(c.ecf));
        EXPECT_EQ(QApplication::focusWidget(), tela()->Valores[0]);
    }
    tecla(Qt::Key_Escape);
    tecla(Qt::Key_F2);
    mensagens.limpa();
    poe("  ");
    EXPECT_EQ(QApplication::focusWidget(), tela()->ECF);
    EXPECT_EQ(mensagens.textos(), QStringList{S("ECF não pode ficar em branco !!!")});
}

TEST_F(DadosRedZFormTest, DataDaReducaoEmBrancoOuInvalidaFicaNoCampo)
{
    const struct
    {
        const char *digitado, *mensagem, *depois;
    } casos[] = {{"  /  /    ", "Data da Última Redução Z não pode ficar em branco !!!", "//"},
                 {"", "Data da Última Redução Z não pode ficar em branco !!!", "//"},
                 {"31/02/2024", "Data Inválida !!!", "//"},
                 {"45/13/2024", "Data Inválida !!!", "//"}};
    abreTela();
    tecla(Qt::Key_F2);
    for (const auto &c : casos) {
        SCOPED_TRACE(c.digitado);
        mensagens.limpa();
        EXPECT_FALSE(chaveRedZ("7", c.digitado));
        EXPECT_EQ(mensagens.textos(), QStringList{QString::fromUtf8(c.mensagem)});
        EXPECT_EQ(tela()->DtUltRed->text(), QString::fromUtf8(c.depois));
        EXPECT_EQ(QApplication::focusWidget(), tela()->DtUltRed);
        EXPECT_TRUE(tela()->ECF->isEnabled());
    }
    // A year closing up to three digits is warned of before the refusal.
    mensagens.limpa();
    tela()->ECF->setFocus();
    poe("7");
    ASSERT_EQ(QApplication::focusWidget(), tela()->DtUltRed);
    testeposto::esvaziaCampoFocado(true);
    digita(S("15032"));
    tela()->DtUltRed->setCursorPosition(8); // a place of the year left blank: "15/03/2 24"
    chave("24");
    EXPECT_TRUE(tela()->ECF->isEnabled());
    EXPECT_EQ(mensagens.textos(),
              (QStringList{S("Atenção data suspeita:\r15/03/224"), S("Data Inválida !!!")}));
    ASSERT_FALSE(mensagens.mensagens().empty());
    EXPECT_EQ(mensagens.mensagens()[0].tipo, shell::TipoMensagem::Exclamacao);
    EXPECT_EQ(tela()->DtUltRed->text(), S("//"));
    EXPECT_TRUE(linhas().isEmpty());
}

// Inclusion from the key to the save, the next record ready at once; the same printer and date
// refused on leaving the date, before any amount.
TEST_F(DadosRedZFormTest, InclusaoGravaComAFilialAtualERecusaChaveRepetida)
{
    abreTela();
    EXPECT_TRUE(bt(Botao::Incluir)->isEnabled());
    EXPECT_FALSE(bt(Botao::Ok)->isEnabled());
    tecla(Qt::Key_F2);
    ASSERT_EQ(tela()->Modo(), shell::ModoTela::Inclusao);
    EXPECT_EQ(status().trimmed(), S("Inclusão"));
    EXPECT_EQ(QApplication::focusWidget(), tela()->ECF);
    EXPECT_FALSE(bt(Botao::Incluir)->isEnabled());
    EXPECT_TRUE(bt(Botao::Ok)->isEnabled());
    ASSERT_TRUE(chaveRedZ("7", "02/05/2024"));
    EXPECT_FALSE(tela()->ECF->isEnabled());
    EXPECT_TRUE(tela()->NumUltRed->isEnabled());
    EXPECT_TRUE(tela()->Valores[0]->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), tela()->NumUltRed);
    tela()->NumUltRed->setText(S("12"));
    const char *valores[] = {"123456,78", "1500,5", "10", "2,25", "100", "50", "1", "0,5"};
    for (int i = 0; i < QuantidadeValoresRedZ; ++i)
        valor(i, valores[i]);
    clica(Botao::Ok);
    EXPECT_EQ(todas(), QStringList{"01 0007 2024-05-02 0012 123456.78 1500.50"});
    const auto lida = posto::FLeDadosRedZ(*conexao, S("01"), S("0007"), k02);
    ASSERT_TRUE(lida);
    EXPECT_EQ(lida->valores[7], D("0.5"));
    EXPECT_EQ(lida->valores[3], D("2.25"));
    // Ready for the next one.
    EXPECT_EQ(tela()->Modo(), shell::ModoTela::Inclusao);
    EXPECT_EQ(tela()->ECF->text(), QString());
    EXPECT_TRUE(tela()->ECF->isEnabled());
    EXPECT_FALSE(tela()->Valores[0]->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), tela()->ECF);

    mensagens.limpa();
    EXPECT_FALSE(chaveRedZ("0007", "02/05/2024"));
    EXPECT_EQ(mensagens.textos(), QStringList{S("Dados da Redução já cadastrado !")});
    EXPECT_EQ(tela()->ECF->text(), QString());
    EXPECT_TRUE(tela()->DtUltRed->valor().isNull());
    EXPECT_FALSE(tela()->Valores[0]->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), tela()->ECF);
    EXPECT_EQ(todas().size(), 1);
}

// Ok checks the key again: a record another workstation saved after the date was left is refused,
// and what was typed stays on the form to correct the key.
TEST_F(DadosRedZFormTest, OkRefazAChecagemDaChave)
{
    abreTela();
    tecla(Qt::Key_F2);
    ASSERT_TRUE(chaveRedZ("7", "02/05/2024"));
    tela()->NumUltRed->setText(S("5"));
    valor(0, "999");
    auto outra = banco.conectar();
    grava("01", "0007", k02, "111", "0", outra.get());
    mensagens.limpa();
    clica(Botao::Ok);
    EXPECT_EQ(mensagens.textos(), QStringList{S("Dados da Redução já cadastrado !")});
    EXPECT_EQ(todas(), QStringList{"01 0007 2024-05-02 0001 111.00 0.00"});
    EXPECT_EQ(valorNaTela(0), D("999"));
    EXPECT_EQ(tela()->NumUltRed->text(), S("0005"));
    EXPECT_TRUE(tela()->ECF->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), tela()->ECF);
    // Another printer: saved with what was typed.
    mensagens.limpa();
    ASSERT_TRUE(chaveRedZ("8", "02/05/2024"));
    EXPECT_EQ(valorNaTela(0), D("999"));
    clica(Botao::Ok);
    EXPECT_EQ(todas().last(), S("01 0008 2024-05-02 0005 999.00 0.00"));

    // Ok before Enter on the date runs the check and waits for the amounts.
    mensagens.limpa();
    tela()->ECF->setText(S("9"));
    tela()->DtUltRed->setText(S("02/05/2024"));
    clica(Botao::Ok);
    EXPECT_EQ(tela()->ECF->text(), S("0009"));
    EXPECT_EQ(QApplication::focusWidget(), tela()->NumUltRed);
    EXPECT_EQ(todas().size(), 2);
}

TEST_F(DadosRedZFormTest, ModosSemDadosSaoRecusados)
{
    grava("02", "0007", k02, "1"); // another branch's row is not this branch's
    abreTela();
    for (Botao b : {Botao::Alterar, Botao::Excluir, Botao::Consulta, Botao::Pesquisa}) {
        SCOPED_TRACE(int(b));
        mensagens.limpa();
        clica(b);
        EXPECT_EQ(mensagens.textos(), QStringList{S("Não Existe Dados Gerais da Redução Z Cadastrado !")});
        EXPECT_TRUE(bt(Botao::Incluir)->isEnabled());
        EXPECT_EQ(tela()->Modo(), shell::ModoTela::Nenhum);
    }
}

// Branch 01 never reaches branch 02's row of the same printer and date; it does reach the rows
// written before the branch joined the key, and changes them as they are stored.
TEST_F(DadosRedZFormTest, LinhasPorFilialEAsAntigasDeZeroZero)
{
    grava("02", "0007", k02, "200");
    grava("00", "0008", k02, "800");
    abreTela();

    // Branch 02's printer and date: not found by 01, and 01 may include its own.
    for (Botao b : {Botao::Alterar, Botao::Excluir, Botao::Consulta}) {
        SCOPED_TRACE(int(b));
        mensagens.limpa();
        clica(b);
        ASSERT_NE(tela()->Modo(), shell::ModoTela::Nenhum);
        EXPECT_FALSE(chaveRedZ("7", "02/05/2024"));
        EXPECT_EQ(mensagens.textos(),
                  QStringList{S("Não foi Localizado Dados da Redução neste ECF e Data !")});
        EXPECT_EQ(QApplication::focusWidget(), tela()->ECF);
        tecla(Qt::Key_Escape);
    }
    tecla(Qt::Key_F2);
    ASSERT_TRUE(chaveRedZ("7", "02/05/2024"));
    valor(0, "100");
    clica(Botao::Ok);

    // The older row: found, refused again on inclusion, altered under "00".
    mensagens.limpa();
    EXPECT_FALSE(chaveRedZ("8", "02/05/2024"));
    EXPECT_EQ(mensagens.textos(), QStringList{S("Dados da Redução já cadastrado !")});
    tecla(Qt::Key_Escape);
    tecla(Qt::Key_F3);
    ASSERT_TRUE(chaveRedZ("8", "02/05/2024"));
    EXPECT_EQ(valorNaTela(0), D("800"));
    EXPECT_EQ(tela()->NumUltRed->text(), S("0001"));
    valor(0, "850");
    clica(Botao::Ok);

    // Alteração and Exclusão in branch 01 of its own row leave branch 02's alone.
    tecla(Qt::Key_Escape);
    tecla(Qt::Key_F3);
    ASSERT_TRUE(chaveRedZ("7", "02/05/2024"));
    EXPECT_EQ(valorNaTela(0), D("100"));
    valor(1, "55");
    clica(Botao::Ok);
    EXPECT_EQ(todas(), (QStringList{"00 0008 2024-05-02 0001 850.00 0.00", "01 0007 2024-05-02  100.00 55.00",
                                    "02 0007 2024-05-02 0001 200.00 0.00"}));
    tecla(Qt::Key_Escape);
    tecla(Qt::Key_F4);
    mensagens.limpa();
    // The deletion is asked once the key is found.
    chaveRedZ("7", "02/05/2024");
    EXPECT_EQ(mensagens.textos(), QStringList{S("Confirma exclusão destes Dados ?")});
    EXPECT_EQ(todas(),
              (QStringList{"00 0008 2024-05-02 0001 850.00 0.00", "02 0007 2024-05-02 0001 200.00 0.00"}));
    EXPECT_EQ(QApplication::focusWidget(), tela()->ECF);

    // The search sees the branch's and the older rows only.
    const auto vistas = posto::FPesquisaDadosRedZ(*conexao, S("01"), QString(), k02);
    ASSERT_EQ(vistas.size(), 1u);
    EXPECT_EQ(vistas[0].codEmpresa, S("00"));
}

// A consulted row altered keeps its printer and date and changes no other row; its deletion is asked
// before anything is deleted.
TEST_F(DadosRedZFormTest, ConsultaDepoisAlteracaoEExclusaoDaLinhaMostrada)
{
    grava("01", "0007", k02, "100");
    grava("01", "0007", QDate(2024, 5, 3), "300");
    abreTela();
    tecla(Qt::Key_F5);
    ASSERT_EQ(tela()->Modo(), shell::ModoTela::Consulta);
    EXPECT_TRUE(tela()->ECF->isEnabled());
    ASSERT_TRUE(chaveRedZ("7", "02/05/2024"));
    EXPECT_EQ(tela()->maquina().estado(), shell::EstadoCadastro::ConsultaComRegistro);
    EXPECT_FALSE(tela()->ECF->isEnabled());
    EXPECT_FALSE(bt(Botao::Ok)->isEnabled());
    EXPECT_FALSE(bt(Botao::Incluir)->isEnabled());
    EXPECT_TRUE(bt(Botao::Alterar)->isEnabled());
    EXPECT_TRUE(bt(Botao::Excluir)->isEnabled());
    EXPECT_TRUE(bt(Botao::Cancelar)->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), bt(Botao::Cancelar));

    tecla(Qt::Key_F3);
    ASSERT_EQ(tela()->Modo(), shell::ModoTela::Alteracao);
    EXPECT_EQ(status().trimmed(), S("Alteração"));
    EXPECT_FALSE(tela()->ECF->isEnabled());
    EXPECT_FALSE(tela()->NumUltRed->isEnabled());
    EXPECT_TRUE(tela()->Valores[0]->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), tela()->Valores[0]);
    tela()->ECF->setText(S("0009")); // only the row shown is changed, whatever the disabled fields hold
    valor(0, "150");
    clica(Botao::Ok);
    EXPECT_EQ(todas(),
              (QStringList{"01 0007 2024-05-02 0001 150.00 0.00", "01 0007 2024-05-03 0001 300.00 0.00"}));
    EXPECT_EQ(QApplication::focusWidget(), tela()->ECF);
    EXPECT_TRUE(tela()->ECF->isEnabled());

    tecla(Qt::Key_Escape);
    tecla(Qt::Key_F5);
    ASSERT_TRUE(chaveRedZ("7", "03/05/2024"));
    mensagens.limpa();
    mensagens.resposta = false;
    tecla(Qt::Key_F4);
    EXPECT_EQ(mensagens.textos(), QStringList{S("Confirma exclusão destes Dados ?")});
    EXPECT_EQ(todas().size(), 2);
    // No: ready for the next key of the deletion; Yes deletes.
    ASSERT_EQ(tela()->Modo(), shell::ModoTela::Exclusao);
    mensagens.resposta = true;
    chaveRedZ("7", "03/05/2024");
    EXPECT_EQ(todas(), QStringList{"01 0007 2024-05-02 0001 150.00 0.00"});
}

// A row another workstation deleted after it was shown: its deletion and its alteration are
// refused with their messages and the form goes back to the key.
TEST_F(DadosRedZFormTest, LinhaExcluidaPorOutraEstacao)
{
    const struct
    {
        Botao modo;
        const char *mensagem;
    } casos[] = {{Botao::Excluir, "Dados Não Excluído, não foi localizado !"},
                 {Botao::Alterar, "Não foi Localizado Dados da Redução neste ECF e Data !"}};
    auto outra = banco.conectar();
    grava("01", "0009", k02, "900"); // the branch still has rows: the modes open
    abreTela();
    for (const auto &c : casos) {
        SCOPED_TRACE(int(c.modo));
        grava("01", "0007", k02, "100");
        // The row shown first: Exclusão of a typed key deletes as it finds it.
        if (c.modo == Botao::Excluir) {
            tecla(Qt::Key_F5);
            ASSERT_TRUE(chaveRedZ("7", "02/05/2024"));
            outra->executar(S("DELETE FROM ECFGERAL WHERE PDV = '0007'"));
            mensagens.limpa();
            clica(c.modo);
        } else {
            clica(c.modo);
            ASSERT_TRUE(chaveRedZ("7", "02/05/2024"));
            outra->executar(S("DELETE FROM ECFGERAL WHERE PDV = '0007'"));
            mensagens.limpa();
            clica(Botao::Ok);
        }
        ASSERT_FALSE(mensagens.textos().isEmpty());
        EXPECT_EQ(mensagens.textos().last(), QString::fromUtf8(c.mensagem));
        EXPECT_EQ(tela()->ECF->text(), QString());
        EXPECT_EQ(QApplication::focusWidget(), tela()->ECF);
        EXPECT_TRUE(tela()->ECF->isEnabled());
        EXPECT_EQ(tela()->Modo(),
                  c.modo == Botao::Excluir ? shell::ModoTela::Exclusao : shell::ModoTela::Alteracao);
        EXPECT_EQ(linhas(), QStringList{"01 0009 2024-05-02 0001 900.00 0.00"});
        tecla(Qt::Key_Escape);
    }
}

// A failure inside the save rolls it back and the typed values stay for another try.
TEST_F(DadosRedZFormTest, ErroNaGravacaoDesfazTudo)
{
    conexao->executarDireto(S("CREATE EXCEPTION E_TESTE_REDZ 'recusado pelo banco'"));
    conexao->executarDireto(S("CREATE TRIGGER T_TESTE_REDZ FOR ECFGERAL AFTER INSERT AS BEGIN "
                              "IF (NEW.PDV = '0013') THEN EXCEPTION E_TESTE_REDZ; END"));
    conexao = banco.conectar();
    abreTela();
    tecla(Qt::Key_F2);
    ASSERT_TRUE(chaveRedZ("13", "02/05/2024"));
    valor(0, "10");
    mensagens.limpa();
    clica(Botao::Ok);
    ASSERT_EQ(mensagens.textos().size(), 1);
    EXPECT_TRUE(mensagens.textos()[0].startsWith(S("Erro ao gravar os Dados da Redução Z:")));
    EXPECT_TRUE(mensagens.textos()[0].contains(S("recusado pelo banco")));
    // The machine shows a refused save as its notice, in the register's title.
    EXPECT_EQ(mensagens.mensagens()[0].tipo, shell::TipoMensagem::Aviso);
    EXPECT_EQ(mensagens.mensagens()[0].titulo, S("Aviso"));
    EXPECT_FALSE(conexao->emTransacao());
    EXPECT_TRUE(linhas().isEmpty());
    EXPECT_EQ(valorNaTela(0), D("10"));
    EXPECT_EQ(tela()->Modo(), shell::ModoTela::Inclusao);
}

TEST_F(DadosRedZFormTest, PesquisaPorImpressoraEDataEEscolhaDaLinha)
{
    grava("01", "0007", k02, "100");
    grava("01", "0007", QDate(2024, 5, 3), "300");
    grava("01", "0008", k02, "800");
    grava("02", "0007", k02, "200");
    abreTela();
    tecla(Qt::Key_F8);
    ASSERT_EQ(tela()->Modo(), shell::ModoTela::Pesquisa);
    EXPECT_TRUE(tela()->PainelPesquisa->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), tela()->PesqECF);
    EXPECT_FALSE(bt(Botao::Consulta)->isEnabled());
    const struct
    {
        const char *ecf, *data;
        int linhas;
    } casos[] = {{"", "", 3}, {"7", "", 2}, {"", "02/05/2024", 2}, {"8", "02/05/2024", 1}, {"9", "", 0}};
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.ecf) + "|" + c.data);
        mensagens.limpa();
        tela()->PesqECF->setFocus();
        poe(c.ecf);
        ASSERT_EQ(QApplication::focusWidget(), tela()->PesqDtUltRed);
        poe(c.data);
        EXPECT_EQ(int(tela()->encontrados().size()), c.linhas);
        EXPECT_EQ(tela()->GridPesq()->rowCount(), c.linhas);
        EXPECT_EQ(QApplication::focusWidget(),
                  c.linhas ? static_cast<QWidget *>(tela()->GridPesq()) : tela()->PesqECF);
        if (!c.linhas) {
            EXPECT_EQ(mensagens.textos(),
                      QStringList{S("Não foi Localizado Dados da Redução neste ECF e Data !")});
            EXPECT_EQ(tela()->PesqECF->text(), QString());
        }
    }
    tela()->PesqDtUltRed->setFocus();
    poe("99/99/2024");
    EXPECT_EQ(QApplication::focusWidget(), tela()->PesqDtUltRed);

    tela()->PesqECF->setFocus();
    poe("7");
    poe("");
    ASSERT_EQ(tela()->GridPesq()->rowCount(), 2);
    tela()->GridPesq()->setCurrentCell(1, 0);
    tecla(Qt::Key_Return);
    EXPECT_FALSE(tela()->PainelPesquisa->isVisible());
    // The machine's state of a row picked from the search.
    EXPECT_EQ(tela()->maquina().estado(), shell::EstadoCadastro::PesquisaEscolhida);
    EXPECT_EQ(tela()->PesqECF->text(), QString());
    EXPECT_EQ(tela()->ECF->text(), S("0007"));
    EXPECT_EQ(tela()->DtUltRed->text(), S("03/05/2024"));
    EXPECT_EQ(valorNaTela(0), D("300"));
    EXPECT_EQ(QApplication::focusWidget(), bt(Botao::Cancelar));
    EXPECT_TRUE(bt(Botao::Alterar)->isEnabled());

    // Cancelar there, then Consulta: a plain consultation with empty key fields.
    tecla(Qt::Key_Escape);
    EXPECT_EQ(tela()->Modo(), shell::ModoTela::Nenhum);
    tecla(Qt::Key_F5);
    EXPECT_EQ(tela()->ECF->text(), QString());
    EXPECT_TRUE(tela()->DtUltRed->valor().isNull());
    EXPECT_TRUE(tela()->ECF->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), tela()->ECF);
    tecla(Qt::Key_Escape);
    EXPECT_TRUE(form->isVisible());
    tecla(Qt::Key_Escape); // idle: the form closes
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull() || !form->isVisible());
}

// One instance from the menu, its global cleared once it closes.
TEST(DadosRedZMenu, ItemDoMenuAbreOForm)
{
    teste::aplicacao();
    instalaFormsPosto();
    teste::confereFormsDoMenu(std::vector<teste::CasoMenu>{
        {"RedZ", "&Dados Gerais  Redução Z", "FDadosRedZ", "posto::TFDadosRedZ", {}},
    });
}
