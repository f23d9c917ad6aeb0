// The gauge-table and measurement screens from the keyboard.
#include "shell/estoque/MvGeral.h"
#include "shell/ui/Editores.h"
#include "station/tests/support/EntradaFornecedor.h"
#include "station/tests/support/TurnoTeste.h"
#include "station/ui/GradeTexto.h"
#include "station/ui/MedicaoFisica.h"
#include "station/ui/Registros.h"
#include "station/ui/TabelaMedicao.h"
#include "station/ui/tests/CampoFocado.h"
#include "tests/support/FormTeste.h"
#include "tests/support/Valores.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace posto;

namespace {

// Tank 01/02 of gasoline 000045 (15000 L, 2,5 x 6,12 m) in branch 01, day 15/03/2011.
template <typename Form> class TelaPostoTest : public teste::FormTeste<Form>
{
protected:
    void SetUp() override
    {
        this->inicia(banco);
        shell::globais().CodEmpresaAtual = S("01");
        shell::globais().DataMovAtual = S("15/03/2011");
        for (const char *sql : {"INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, GRADE) VALUES ('000045', "
                                "'GASOLINA', '007', 1)",
                                "INSERT INTO TANQUES (CODEMPRESA, CODTANQUE, DESCRICAO, CODPROD, CAPACIDADE, "
                                "DIAMETRO, COMPRIMENTO) "
                                "VALUES ('01', '01/02', 'GASOLINA COMUM', '000045', 15000, 2.5, 6.12)"})
            this->conexao->executar(QString::fromUtf8(sql));
    }
    // Types into the focused field (its text replaced) and leaves it with Enter.
    void campo(const char *texto)
    {
        testeposto::esvaziaCampoFocado(true);
        this->chave(texto);
    }
    void tabela(int alturas)
    {
        std::vector<AlturaTabela> a;
        for (int i = 1; i <= alturas; ++i)
            a.push_back({QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0')), Decimal(i * 100)});
        PGravaTabelaMedicao(*this->conexao, {Decimal(15000), D("2.5"), D("6.12")}, a);
    }
    QStringList alturasGravadas()
    {
        QStringList r;
        for (const db::Linha &l :
             this->conexao->consultar(S("SELECT ALTURA, LITRAGEM FROM TABELAMEDICAO ORDER BY ALTURA")))
            r << l.texto(u"ALTURA") + QLatin1Char(' ') + l.decimal(u"LITRAGEM").texto(3);
        return r;
    }

    teste::BancoTeste banco;
};

class TabelaMedicaoFormTest : public TelaPostoTest<TFTabelaMedicao>
{
protected:
    TFTabelaMedicao *tela() { return form.data(); }
    // Types a volume in the current grid line and presses Enter there.
    void volume(const char *texto)
    {
        const int l = tela()->GridTabela->currentRow();
        tela()->GridTabela->defineCelula(l, 1, QString::fromUtf8(texto));
        tecla(Qt::Key_Return);
    }
};

class MedicaoFisicaFormTest : public TelaPostoTest<TFMedicaoFisica>
{
protected:
    void SetUp() override
    {
        TelaPostoTest::SetUp();
        conexao->executar(S("DELETE FROM PARAPOSTO"));
        conexao->executar(S("INSERT INTO PARAPOSTO (FAZUMAMEDFIS, GERAESTOQUEMEDFIS) VALUES ('S', 'S')"));
        conexao->iniciarTransacao();
        ASSERT_NO_THROW(
            teste::FEntradaFornecedor(*conexao, S("000045"), S("0102"), QDate(2011, 3, 14), Decimal(10000)));
        conexao->confirmarTransacao();
    }
    TFMedicaoFisica *tela() { return form.data(); }
    QStringList acertos()
    {
        QStringList r;
        for (const db::Linha &l : conexao->consultar(S(
                 "SELECT TIPOMOV, QUANTIDADE FROM MVGERAL WHERE TIPOMOV IN ('45', '95') ORDER BY SEQUENCIA")))
            r << l.texto(u"TIPOMOV") + QLatin1Char(' ') + l.decimal(u"QUANTIDADE").texto(3);
        return r;
    }
};

} // namespace

TEST_F(TabelaMedicaoFormTest, IncluiPeloTecladoEAcusaOsErros)
{
    abre(new TFTabelaMedicao(*conexao));
    tecla(Qt::Key_F2);
    EXPECT_EQ(tela()->LbStatus->text(), S(" Inclusão"));
    EXPECT_EQ(QApplication::focusWidget(), tela()->Capacidade);
    campo("0");
    EXPECT_EQ(mensagens.textos(), QStringList{S("A capacidade do tanque tem que ser maior que 0 !")});
    EXPECT_EQ(mensagens.mensagens().front().tipo, shell::TipoMensagem::Informacao);
    EXPECT_EQ(mensagens.mensagens().front().titulo, S("Informação"));
    EXPECT_EQ(QApplication::focusWidget(), tela()->Capacidade);
    mensagens.limpa();
    campo("15000");
    campo("2,5");
    campo("6,12");
    EXPECT_EQ(mensagens.textos(), QStringList());
    ASSERT_EQ(QApplication::focusWidget(), tela()->GridTabela);
    EXPECT_EQ(tela()->GridTabela->celula(0, 0), S("001"));
    volume("0");
    EXPECT_EQ(mensagens.textos(), QStringList{S("O volume tem que ser maior que zero!")});
    EXPECT_EQ(mensagens.mensagens().front().tipo, shell::TipoMensagem::Informacao);
    EXPECT_EQ(tela()->GridTabela->celula(0, 1), S("1"));
    EXPECT_EQ(QApplication::focusWidget(), tela()->GridTabela);
    EXPECT_EQ(tela()->GridTabela->currentRow(), 0);
    mensagens.limpa();
    volume("100");
    volume("200,5");
    volume("300");
    EXPECT_EQ(tela()->GridTabela->rowCount(), 4);
    EXPECT_EQ(tela()->GridTabela->celula(3, 0), S("004"));
    tecla(Qt::Key_F9);
    EXPECT_EQ(mensagens.textos(), QStringList());
    EXPECT_EQ(alturasGravadas(), (QStringList{"001 100.000", "002 200.500", "003 300.000"}));
    // The next inclusion starts, and the same dimensions are refused.
    EXPECT_EQ(tela()->modo(), shell::ModoTela::Inclusao);
    EXPECT_EQ(QApplication::focusWidget(), tela()->Capacidade);
    campo("15000");
    campo("2,500");
    campo("6,12");
    EXPECT_EQ(mensagens.textos(), QStringList{S("Já existe uma tabela cadastrada com estes dados !")});
    EXPECT_EQ(QApplication::focusWidget(), tela()->Capacidade);
}

TEST_F(TabelaMedicaoFormTest, AlteracaoSemLitragemNaoApagaATabela)
{
    tabela(5);
    abre(new TFTabelaMedicao(*conexao));
    tecla(Qt::Key_F3);
    campo("15000");
    campo("2,5");
    campo("6,12");
    ASSERT_EQ(tela()->GridTabela->rowCount(), 5);
    // The middle line deleted: the heights stay consecutive.
    tela()->GridTabela->setCurrentCell(2, 1);
    mensagens.resposta = true;
    tecla(Qt::Key_Delete);
    EXPECT_EQ(mensagens.textos(), QStringList{S("Deseja excluir este item?")});
    mensagens.limpa();
    EXPECT_EQ(tela()->GridTabela->rowCount(), 4);
    EXPECT_EQ(tela()->GridTabela->celula(3, 0), S("004"));
    EXPECT_EQ(tela()->GridTabela->celula(2, 1), S("400,000"));
    tecla(Qt::Key_F9);
    EXPECT_EQ(alturasGravadas(), (QStringList{"001 100.000", "002 200.000", "003 400.000", "004 500.000"}));

    // Every line deleted: Ok refuses and the stored table stays.
    tecla(Qt::Key_Escape);
    tecla(Qt::Key_F3);
    campo("15000");
    campo("2,5");
    campo("6,12");
    for (int i = 0; i < 4; ++i) {
        tela()->GridTabela->setCurrentCell(0, 1);
        tecla(Qt::Key_Delete);
    }
    mensagens.limpa();
    EXPECT_EQ(tela()->GridTabela->celula(0, 0), QString());
    tecla(Qt::Key_F9);
    EXPECT_EQ(mensagens.textos(), QStringList{S("Nenhuma litragem foi digitada!")});
    EXPECT_EQ(alturasGravadas().size(), 4);
}

TEST_F(TabelaMedicaoFormTest, PesquisaNavegaEExclui)
{
    tabela(3);
    PGravaTabelaMedicao(*conexao, {Decimal(20000), D("3"), D("7")}, {{S("001"), Decimal(50)}});
    abre(new TFTabelaMedicao(*conexao));
    tecla(Qt::Key_F8);
    EXPECT_EQ(tela()->LbStatus->text(), S(" Pesquisa"));
    ASSERT_EQ(tela()->GridPesq->rowCount(), 2);
    EXPECT_EQ(tela()->GridPesq->item(0, 1)->text(), S("2,500"));
    tecla(Qt::Key_Return);
    EXPECT_EQ(tela()->Capacidade->text(), S("15.000"));
    EXPECT_EQ(tela()->GridTabela->rowCount(), 3);
    tela()->BtProx->click();
    EXPECT_EQ(tela()->Capacidade->text(), S("20.000"));
    tela()->BtProx->click(); // wraps to the first
    EXPECT_EQ(tela()->Capacidade->text(), S("15.000"));
    mensagens.resposta = true;
    tecla(Qt::Key_F4);
    EXPECT_EQ(mensagens.textos(), QStringList{S("Deseja excluir esta tabela de medição física!")});
    EXPECT_EQ(alturasGravadas(), QStringList{"001 50.000"});
    tecla(Qt::Key_Escape);
    EXPECT_EQ(tela()->modo(), shell::ModoTela::Nenhum);
}

TEST_F(MedicaoFisicaFormTest, IncluiAlteraEExcluiComOAcerto)
{
    abre(new TFMedicaoFisica(*conexao));
    EXPECT_FALSE(tela()->CodTurno->isVisible()); // daily mode
    EXPECT_FALSE(tela()->Altura->isVisible());
    tecla(Qt::Key_F2);
    EXPECT_EQ(tela()->DtMedicao->text(), S("15/03/2011"));
    ASSERT_EQ(QApplication::focusWidget(), tela()->CodTanque);
    campo("0102");
    EXPECT_EQ(tela()->Combustivel->text(), S("000045 - GASOLINA"));
    ASSERT_EQ(QApplication::focusWidget(), tela()->DtMedicao);
    tecla(Qt::Key_Return);
    EXPECT_EQ(tela()->Estoque->text(), S("10.000,000"));
    ASSERT_EQ(QApplication::focusWidget(), tela()->LtMedicao);
    campo("0");
    campo("16000");
    EXPECT_EQ(mensagens.textos(),
              (QStringList{S("O litragem da medição tem que ser maior que zero!"),
                           S("O litragem da medição não pode ser maior que a capacidade do tanque!")}));
    EXPECT_EQ(QApplication::focusWidget(), tela()->LtMedicao);
    mensagens.limpa();
    campo("9850");
    EXPECT_EQ(tela()->Diferenca->text(), S("9.850,000"));
    tecla(Qt::Key_F9);
    EXPECT_EQ(mensagens.textos(), QStringList{S("Estoque atualizado !")});
    mensagens.limpa();
    EXPECT_EQ(acertos(), QStringList{"95 150.000"});
    EXPECT_EQ(tela()->modo(), shell::ModoTela::Inclusao);

    // The same day again is refused and the inclusion starts over.
    campo("0102");
    tecla(Qt::Key_Return);
    EXPECT_EQ(mensagens.textos(), QStringList{S("Medição Física já cadastrada nesta data!")});
    mensagens.limpa();
    tecla(Qt::Key_Escape);

    // Consulta, then Alteração of what is shown.
    tecla(Qt::Key_F5);
    campo("0102");
    campo("15032011");
    EXPECT_EQ(tela()->LtMedicao->text(), S("9.850,000"));
    EXPECT_EQ(tela()->Estoque->text(), S("9.850,000")); // its own adjustment included
    tecla(Qt::Key_F3);
    ASSERT_EQ(QApplication::focusWidget(), tela()->LtMedicao);
    campo("9900");
    tecla(Qt::Key_F9);
    EXPECT_EQ(mensagens.textos(), QStringList{S("Estoque atualizado !")});
    mensagens.limpa();
    EXPECT_EQ(acertos(), QStringList{"95 100.000"});
    EXPECT_EQ(tela()->modo(), shell::ModoTela::Consulta);
    mensagens.resposta = true;
    tecla(Qt::Key_F4);
    EXPECT_EQ(mensagens.textos(), QStringList{S("Confirma Exclusão desta Medição Física do Tanque ?")});
    EXPECT_EQ(acertos(), QStringList());
    EXPECT_EQ(conexao->consultar(S("SELECT COUNT(*) AS N FROM MEDFISICA")).primeira().inteiro(u"N"), 0);
}

TEST_F(MedicaoFisicaFormTest, AlturaPelaTabela)
{
    conexao->executar(S("UPDATE PARAPOSTO SET PESQUISATAB = 'S', GERAESTOQUEMEDFIS = 'N'"));
    tabela(90);
    abre(new TFMedicaoFisica(*conexao));
    ASSERT_TRUE(tela()->Altura->isVisible());
    tecla(Qt::Key_F2);
    campo("0102");
    tecla(Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), tela()->Altura);
    campo("91");
    EXPECT_EQ(mensagens.textos(), QStringList{S("Tabela não cadastrada!")});
    EXPECT_EQ(tela()->Altura->text(), QString());
    mensagens.limpa();
    campo("85");
    EXPECT_EQ(tela()->Altura->text(), S("085"));
    EXPECT_EQ(tela()->LtMedicao->text(), S("8.500,000"));
    tecla(Qt::Key_F9);
    EXPECT_EQ(mensagens.textos(), QStringList());
    const db::Resultado r = conexao->consultar(S("SELECT ALTURA, LTMEDICAO, TIPOMOV FROM MEDFISICA"));
    ASSERT_EQ(r.quantidade(), 1);
    EXPECT_EQ(r.primeira().texto(u"ALTURA"), S("085"));
    EXPECT_EQ(r.primeira().decimal(u"LTMEDICAO"), Decimal(8500));
    EXPECT_TRUE(r.primeira().nulo(u"TIPOMOV"));
}
