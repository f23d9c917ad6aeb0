#include "shell/ui/Editores.h"
#include "station/tests/support/TurnoTeste.h"
#include "station/ui/AbreTurno.h"
#include "station/ui/Registros.h"
#include "station/ui/tests/CampoFocado.h"
#include "tests/support/FormTeste.h"
#include "tests/support/Valores.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace posto;

namespace {

// Shifts 01 MANHA and 02 TARDE, attendants 0001 ANA, 0002 BETO, 0003 CIDA; branch 01, day 15/03/2011.
class AbreTurnoFormTest : public teste::FormTeste<TFAbreTurno>
{
protected:
    void SetUp() override
    {
        inicia(banco);
        shell::globais().CodEmpresaAtual = S("01");
        shell::globais().DataMovAtual = S("15/03/2011");
        turnos = std::make_unique<teste::ConstrutorTurno>(*conexao);
        turnos->cadastraTurno(S("01"), S("MANHA"));
        turnos->cadastraTurno(S("02"), S("TARDE"));
        turnos->cadastraVendedor(S("0001"), S("ANA"));
        turnos->cadastraVendedor(S("0002"), S("BETO"));
        turnos->cadastraVendedor(S("0003"), S("CIDA"));
    }
    TFAbreTurno *tela() { return form.data(); }
    void abreTela()
    {
        abre(new TFAbreTurno(*conexao));
        tela()->abreRelatorio = [this] { ++relatorios; };
    }
    // Types into the focused field (its text replaced) and leaves it with Enter.
    void campo(const char *texto)
    {
        testeposto::esvaziaCampoFocado(false);
        chave(texto);
    }
    void marca(std::initializer_list<int> linhas)
    {
        for (int l : linhas)
            tela()->ListaFrentistas->item(l)->setCheckState(Qt::Checked);
    }
    // The period, shift and attendants typed from the start date on.
    void digitaAbertura(const char *dIni, const char *hIni, const char *dFim, const char *hFim,
                        const char *turno, std::initializer_list<int> frentistas)
    {
        campo(dIni);
        campo(hIni);
        campo(dFim);
        campo(hFim);
        if (QApplication::focusWidget() != tela()->CodTurno)
            return;
        campo(turno);
        marca(frentistas);
        tecla(Qt::Key_Return);
    }
    // Back to the initial state (Esc with no mode would close the form).
    void cancela()
    {
        if (tela()->BtCancelar->isEnabled())
            tecla(Qt::Key_Escape);
    }
    int conta()
    {
        return int(conexao->consultar(S("SELECT COUNT(*) AS N FROM MVTURNO")).primeira().inteiro(u"N"));
    }
    QStringList linhasMvTurno()
    {
        QStringList l;
        for (const db::Linha &r : conexao->consultar(
                 S("SELECT DTMOVIMENTO, HRABERTURA, HRTERMINO, CODTURNO, CODVENDEDOR FROM MVTURNO "
                   "ORDER BY CONTROLE")))
            l << r.data(u"DTMOVIMENTO").toString(S("dd/MM")) + QLatin1Char(' ') +
                     r.hora(u"HRABERTURA").toString(S("hh:mm")) + QLatin1Char('-') +
                     r.hora(u"HRTERMINO").toString(S("hh:mm")) + QLatin1Char(' ') + r.texto(u"CODTURNO") +
                     QLatin1Char(' ') + r.texto(u"CODVENDEDOR");
        return l;
    }

    teste::BancoTeste banco;
    std::unique_ptr<teste::ConstrutorTurno> turnos;
    int relatorios = 0;
};

TEST_F(AbreTurnoFormTest, IncluiPeloTecladoEComecaOutraInclusao)
{
    abreTela();
    EXPECT_FALSE(tela()->DataIni->isEnabled());
    EXPECT_FALSE(tela()->BtOk->isEnabled());
    tecla(Qt::Key_F2);
    EXPECT_EQ(tela()->LbStatus->text(), S("  Inclusão"));
    EXPECT_EQ(tela()->DataIni->text(), S("15/03/2011"));
    EXPECT_EQ(tela()->DataFim->text(), S("15/03/2011"));
    EXPECT_EQ(QApplication::focusWidget(), tela()->DataIni);
    digitaAbertura("15032011", "06", "15032011", "1400", "1", {0, 2});
    EXPECT_EQ(tela()->HoraIni->text(), S("06:00:00"));
    EXPECT_EQ(tela()->CodTurno->text(), S("01"));
    EXPECT_EQ(tela()->MostraTurno->currentText(), S("MANHA - 01"));
    EXPECT_EQ(QApplication::focusWidget(), tela()->BtOk);
    tecla(Qt::Key_F9);
    EXPECT_EQ(mensagens.textos(), QStringList());
    EXPECT_EQ(linhasMvTurno(), (QStringList{S("15/03 06:00-14:00 01 0001"), S("15/03 06:00-14:00 01 0003")}));
    // A fresh inclusion with the movement date, the one saved named.
    EXPECT_EQ(tela()->modo(), shell::ModoTela::Inclusao);
    EXPECT_EQ(tela()->LbStatus->text(),
              S("  Inclusão    Abertura do turno 01 gravada (15/03/2011 06:00 a 15/03/2011 14:00)."));
    EXPECT_EQ(tela()->CodTurno->text(), QString());
    EXPECT_EQ(tela()->DataIni->text(), S("15/03/2011"));
    EXPECT_EQ(QApplication::focusWidget(), tela()->DataIni);

    // Esc cancels the mode, a second Esc closes the form.
    tecla(Qt::Key_Escape);
    EXPECT_EQ(tela()->modo(), shell::ModoTela::Nenhum);
    EXPECT_TRUE(tela()->BtIncluir->isEnabled());
    tecla(Qt::Key_F7);
    EXPECT_EQ(relatorios, 1);
    tecla(Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull() || !form->isVisible());
}

TEST_F(AbreTurnoFormTest, ConferenciasDosCamposPeloTeclado)
{
    turnos->abre(S("01"), QDate(2011, 3, 15), QTime(6, 0), QDate(2011, 3, 15), QTime(14, 0), {S("0002")});
    abreTela();
    const struct
    {
        const char *nome;
        std::vector<const char *> campos; // from the start date on, each left with Enter
        QString mensagem;
    } casos[] = {
        {"data inicial em branco", {""}, S("A data inicial não pode ficar em branco!")},
        {"hora inicial em branco", {"15032011", ""}, S("A hora inicial não pode ficar em branco!")},
        {"hora inválida", {"15032011", "2561"}, S("Hora iválida!")},
        {"data final antes da inicial",
         {"15032011", "1400", "14032011"},
         S("A data final não pode ser menor que a data inicial!")},
        {"hora final antes da inicial",
         {"15032011", "1400", "15032011", "1300"},
         S("A hora final não pode ser menor que a hora inicial!")},
        {"período igual",
         {"15032011", "0600", "15032011", "1400"},
         S("Já existe um turno aberto no período digitado!")},
        {"começa no fim de um aberto",
         {"15032011", "1400", "15032011", "2200"},
         S("Já existe um turno aberto após ou no período digitado!")},
        {"turno do dia já usado",
         {"15032011", "1401", "15032011", "2200", "1"},
         S("Turno já está cadastrado para a data informada!")},
        {"turno não cadastrado", {"15032011", "1401", "15032011", "2200", "7"}, S("Turno não cadastrado!")},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        cancela();
        tecla(Qt::Key_F2);
        for (const char *t : c.campos)
            campo(t);
        EXPECT_EQ(mensagens.textos(), QStringList{c.mensagem});
        mensagens.limpa();
        // A refusal keeps the focus in the form's fields, never on to the next one silently.
        EXPECT_NE(QApplication::focusWidget(), tela()->BtOk);
    }
    // Ok runs the checks again: nobody ticked.
    tecla(Qt::Key_Escape);
    tecla(Qt::Key_F2);
    digitaAbertura("15032011", "1401", "15032011", "2200", "2", {});
    mensagens.limpa();
    tecla(Qt::Key_F9);
    EXPECT_EQ(mensagens.textos(), QStringList{S("Nenhum frentista foi selecionado!")});
    EXPECT_EQ(QApplication::focusWidget(), tela()->ListaFrentistas);
    EXPECT_EQ(conta(), 1);
}

TEST_F(AbreTurnoFormTest, FalhaAoGravarGuardaOQueFoiDigitado)
{
    conexao->executarDireto(S("CREATE EXCEPTION E_TESTE_TURNO 'falha injetada'"));
    conexao->executarDireto(S("CREATE TRIGGER T_TESTE_TURNO FOR MVTURNO BEFORE INSERT AS BEGIN IF "
                              "(NEW.CODVENDEDOR = '0002') THEN EXCEPTION E_TESTE_TURNO; END"));
    abreTela();
    tecla(Qt::Key_F2);
    digitaAbertura("15032011", "0600", "15032011", "1400", "01", {0, 1});
    tecla(Qt::Key_F9);
    ASSERT_EQ(mensagens.mensagens().size(), 1u);
    EXPECT_EQ(mensagens.mensagens()[0].tipo, shell::TipoMensagem::Erro);
    EXPECT_TRUE(mensagens.mensagens()[0].texto.startsWith(S("Erro ao gravar a abertura do turno\rMotivo: ")));
    EXPECT_EQ(conta(), 0);
    EXPECT_EQ(tela()->modo(), shell::ModoTela::Inclusao);
    EXPECT_EQ(tela()->HoraIni->text(), S("06:00:00"));
    EXPECT_EQ(tela()->CodTurno->text(), S("01"));
    EXPECT_EQ(tela()->ListaFrentistas->item(1)->checkState(), Qt::Checked);
    // The attendant who failed taken out, the same screen saves.
    mensagens.limpa();
    tela()->ListaFrentistas->item(1)->setCheckState(Qt::Unchecked);
    tecla(Qt::Key_F9);
    EXPECT_EQ(mensagens.textos(), QStringList());
    EXPECT_EQ(linhasMvTurno(), QStringList{S("15/03 06:00-14:00 01 0001")});
}

TEST_F(AbreTurnoFormTest, ConsultaAlteraEExclui)
{
    const QStringList controles = turnos->abre(S("01"), QDate(2011, 3, 15), QTime(6, 0), QDate(2011, 3, 15),
                                               QTime(14, 0), {S("0001"), S("0002")});
    abreTela();
    tecla(Qt::Key_F5);
    digitaAbertura("15032011", "0600", "15032011", "1500", "", {});
    EXPECT_EQ(mensagens.textos(), QStringList{S("Não existe um turno aberto no período digitado!")});
    mensagens.limpa();
    tecla(Qt::Key_Escape);
    tecla(Qt::Key_F5);
    digitaAbertura("15032011", "0600", "15032011", "1400", "", {});
    EXPECT_EQ(mensagens.textos(), QStringList());
    EXPECT_EQ(tela()->CodTurno->text(), S("01"));
    EXPECT_EQ(tela()->ListaFrentistas->item(1)->checkState(), Qt::Checked);
    EXPECT_EQ(tela()->ListaFrentistas->item(2)->checkState(), Qt::Unchecked);
    EXPECT_FALSE(tela()->CodTurno->isEnabled());

    // Alterar goes on with it: the period stays, the shift and attendants change. Keeping the
    // opening's own shift code is accepted.
    tecla(Qt::Key_F3);
    EXPECT_EQ(tela()->LbStatus->text(), S("  Alteração"));
    EXPECT_FALSE(tela()->DataIni->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), tela()->CodTurno);
    tela()->ListaFrentistas->item(0)->setCheckState(Qt::Unchecked);
    tela()->ListaFrentistas->item(2)->setCheckState(Qt::Checked);
    campo("01");
    EXPECT_EQ(mensagens.textos(), QStringList());
    tecla(Qt::Key_F9);
    EXPECT_EQ(mensagens.textos(), QStringList());
    EXPECT_EQ(linhasMvTurno(), (QStringList{S("15/03 06:00-14:00 01 0002"), S("15/03 06:00-14:00 01 0003")}));
    EXPECT_EQ(conexao
                  ->consultar(S("SELECT COUNT(*) AS N FROM MVTURNO WHERE CONTROLE IN (:A, :B)"),
                              {{S("A"), controles[0]}, {S("B"), controles[1]}})
                  .primeira()
                  .inteiro(u"N"),
              0);
    EXPECT_EQ(QApplication::focusWidget(), tela()->DataIni); // back to typing a period
    EXPECT_TRUE(tela()->LbStatus->text().endsWith(
        S("Abertura do turno 01 gravada (15/03/2011 06:00 a 15/03/2011 14:00).")))
        << tela()->LbStatus->text().toStdString();

    // A coupon under one of its controls: neither altered nor deleted.
    const QString controle =
        conexao->consultar(S("SELECT FIRST 1 CONTROLE FROM MVTURNO")).primeira().texto(u"CONTROLE");
    turnos->cupom(controle, S("0002"), S("01"), QDate(2011, 3, 15),
                  {S("01/01"), S("000045"), S("0101"), D("5.5")}, D("10"));
    const QString comMovimento =
        S("Esta abertura de turno não pode ser alterada ou excluída porque existem movimentos nela!");
    for (Qt::Key k : {Qt::Key_F3, Qt::Key_F4}) {
        tecla(Qt::Key_Escape);
        tecla(k);
        digitaAbertura("15032011", "0600", "15032011", "1400", "", {});
        EXPECT_EQ(mensagens.textos(), QStringList{comMovimento});
        mensagens.limpa();
        EXPECT_EQ(QApplication::focusWidget(), tela()->DataIni);
        EXPECT_TRUE(tela()->DataIni->vazio());
    }
    EXPECT_EQ(conta(), 2);

    // Without the coupon the deletion asks, and Yes deletes.
    conexao->executar(S("DELETE FROM ENCERRA"));
    tecla(Qt::Key_Escape);
    tecla(Qt::Key_F4);
    digitaAbertura("15032011", "0600", "15032011", "1400", "", {});
    EXPECT_EQ(mensagens.textos(), QStringList{S("Deseja excluir esta abertura de turno?")});
    EXPECT_EQ(conta(), 0);
}

TEST_F(AbreTurnoFormTest, ListaDeTurnosAbertosComAnteriorEProximo)
{
    abreTela();
    tecla(Qt::Key_F8);
    EXPECT_EQ(mensagens.textos(), QStringList{S("Não há turnos abertos!")});
    mensagens.limpa();
    cancela();
    turnos->abre(S("01"), QDate(2011, 3, 15), QTime(6, 0), QDate(2011, 3, 15), QTime(14, 0), {S("0001")});
    turnos->abre(S("02"), QDate(2011, 3, 15), QTime(14, 0), QDate(2011, 3, 15), QTime(22, 0),
                 {S("0002"), S("0003")});
    turnos->abre(S("01"), QDate(2011, 3, 14), QTime(6, 0), QDate(2011, 3, 14), QTime(14, 0), {S("0001")},
                 S("S"));
    tecla(Qt::Key_F8);
    ASSERT_TRUE(tela()->GridTurnos->isVisible());
    EXPECT_FALSE(tela()->DataIni->isVisible());
    ASSERT_EQ(tela()->GridTurnos->rowCount(), 2);
    EXPECT_EQ(tela()->GridTurnos->item(1, 4)->text(), S("TARDE"));
    EXPECT_FALSE(tela()->BtIncluir->isEnabled());
    EXPECT_TRUE(tela()->BtCancelar->isEnabled());
    tela()->GridTurnos->setCurrentCell(1, 0);
    tecla(Qt::Key_Return);
    EXPECT_FALSE(tela()->GridTurnos->isVisible());
    EXPECT_EQ(tela()->HoraIni->text(), S("14:00:00"));
    EXPECT_EQ(tela()->CodTurno->text(), S("02"));
    EXPECT_EQ(tela()->ListaFrentistas->item(2)->checkState(), Qt::Checked);
    EXPECT_TRUE(tela()->BtAlterar->isEnabled());
    EXPECT_TRUE(tela()->BtProximo->isEnabled());
    const struct
    {
        QPushButton *TFAbreTurno::*botao;
        const char *hora;
    } passos[] = {{&TFAbreTurno::BtProximo, "06:00:00"},
                  {&TFAbreTurno::BtProximo, "14:00:00"},
                  {&TFAbreTurno::BtAnterior, "06:00:00"},
                  {&TFAbreTurno::BtAnterior, "14:00:00"}};
    for (const auto &p : passos) {
        (tela()->*p.botao)->click();
        EXPECT_EQ(tela()->HoraIni->text(), S(p.hora));
    }
    // The shown opening's attendants only: the other line's ticks were cleared.
    EXPECT_EQ(tela()->ListaFrentistas->item(0)->checkState(), Qt::Unchecked);
    tecla(Qt::Key_Escape);
    EXPECT_EQ(tela()->modo(), shell::ModoTela::Nenhum);
    EXPECT_TRUE(tela()->BtIncluir->isEnabled());
}

TEST(AbreTurnoMenu, ItemDoMenuAbreOForm)
{
    teste::aplicacao();
    instalaFormsPosto();
    teste::confereFormsDoMenu(std::vector<teste::CasoMenu>{
        {"Turnos", "&Abertura de Turnos", "FAbreTurno", "posto::TFAbreTurno", {}},
    });
}

} // namespace
