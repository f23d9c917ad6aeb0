// The station's report forms: their menu items, captions and the zero-fill each declares, the
// fuel boxes of the period report, and a fuel report run through the engine to its preview.
#include "printing/ConfiguracaoImpressao.h"
#include "printing/PrintFast.h"
#include "printing/ui/TelaImp.h"
#include "reports/common/ui/tests/PreviasRelatorio.h"
#include "reports/station/ui/RlPosto.h"
#include "shell/ui/Editores.h"
#include "tests/support/FormDoMenu.h"
#include "tests/support/FormTeste.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

using namespace relatorios;

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

class RlPostoTest : public teste::FormTeste<TFRlBase>
{
protected:
    void SetUp() override
    {
        inicia(banco);
        shell::globais().NomeFilialAtual = S("POSTO CENTRAL");
        for (const char *sql : {
                 "UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, RAZAOSOCIAL) VALUES ('01', 'POSTO CENTRAL') "
                 "MATCHING (CODEMPRESA)",
                 "INSERT INTO TURNOS (CODTURNO, DESCRICAO) VALUES ('01', 'MANHA')",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, GRADE) VALUES ('000001', 'GASOLINA', "
                 "'001', 0)",
                 "INSERT INTO FECHAMC (CODEMPRESA, DTENCERRA, CODTURNO, DTABERTURA) VALUES ('01', "
                 "'2012-03-15', "
                 "'01', '15/03/2012')",
                 "INSERT INTO FECHAMP (CODEMPRESA, DTENCERRA, CODTURNO, CODPROD, CODGRADE, FLAG, QUANTIDADE, "
                 "VLRDESC, TOTALITEM) VALUES ('01', '2012-03-15', '01', '000001', '0000', '*', 12.5, 0, 50)",
             })
            conexao->executar(S(sql));
        teste::gravaImpressoraDoForm(*conexao, S("FRlVendCombustiveis"), pasta.filePath(S("impressora.txt")));
        anterior = teste::capturaPrevias([this] { return conexao.get(); }, previas);
    }
    void TearDown() override
    {
        teste::restauraPrevias(anterior);
        teste::FormTeste<TFRlBase>::TearDown();
    }
    void imprime(QPushButton *impressao::TTelaImp::*botao)
    {
        form->activateWindow();
        QTimer::singleShot(0, [botao] { (impressao::TelaImp()->*botao)->click(); });
        tecla(Qt::Key_F6);
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form));
    }

    teste::BancoTeste banco;
    impressao::ApresentadorPreview anterior;
    std::vector<QStringList> previas;
};

} // namespace

TEST_F(RlPostoTest, ItensDoMenuAbremOsForms)
{
    instalaFormsRelatoriosPosto();
    teste::JanelaDoMenu menu(banco, pasta.path());
    const struct
    {
        const char *item, *legenda, *nome, *classe, *titulo;
    } casos[] = {
        {"Rel00005", "&Vendas de Combustíveis", "FRlVendCombustiveis", "relatorios::TFRlVendCombustiveis",
         "Vendas de Coumbustíveis"},
        {"Rel00006", "Vendas / &Serviços", "FRlServicos", "relatorios::TFRlServicos", "Serviços"},
        {"Rel00010", "Vendas por &Período / Turno", "FRlVendasPer", "relatorios::TFRlVendasPer",
         "Vendas por Período / Turno"},
        // also the shift opening's Imprimir (F7)
        {"Rel00017", "Movimento de T&urnos", "FRlMvTurnos", "relatorios::TFRlMvTurnos",
         "Movimento de Turnos"},
        {"Rel00002", "Movimento &Diário", "FRlMvDiari", "relatorios::TFRlMvDiario", "Movimento Diário"},
        {"Rel00004", "D&iferenças no Caixa", "FRlDifCaixa", "relatorios::TFRlDifCaixa", "Diferença no Caixa"},
        {"Rel00007", "&Fechamento de Caixa", "FRlEncerrantes", "relatorios::TFRlEncerrantes",
         "Fechamento de Caixa"},
        {"Rel00013", "Lucratividade de Pr&odutos", "FRlLucratividade", "relatorios::TFRlLucratividade",
         "Lucratividade de Produtos"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.item);
        const shell::ItemMenu *item = shell::FItemMenu(QLatin1String(c.item));
        ASSERT_NE(item, nullptr);
        EXPECT_STREQ(item->legenda, c.legenda);
        teste::confereFormDoMenu(menu.janela, {c.item, c.nome, c.classe, c.titulo, 1300, 600, true});
    }
}

TEST_F(RlPostoTest, ZerosAEsquerdaPorForm)
{
    // "1" typed in the branch and the shift and left with Enter: found as "01" where the form fills.
    const struct
    {
        std::function<TFRlBase *()> cria;
        const char *empresa, *turno;
    } casos[] = {
        {[this] { return new TFRlVendCombustiveis(*conexao); }, "01", nullptr},
        {[this] { return new TFRlServicos(*conexao); }, "", nullptr},
        {[this] { return new TFRlVendasPer(*conexao); }, "01", "01"},
        {[this] { return new TFRlMvTurnos(*conexao); }, "", ""},
        {[this] { return new TFRlEncerrantes(*conexao); }, "01", "01"},
        {[this] { return new TFRlDifCaixa(*conexao); }, "01", "01"},
        {[this] { return new TFRlMvDiario(*conexao); }, "01", nullptr},
    };
    for (const auto &c : casos) {
        abre(c.cria());
        SCOPED_TRACE(form->objectName().toStdString());
        auto *empresa = form->findChild<QLineEdit *>(S("CodEmpresaIni"));
        ASSERT_EQ(QApplication::focusWidget(), empresa);
        mensagens.limpa();
        chave("1");
        EXPECT_EQ(empresa->text(), S(c.empresa));
        EXPECT_EQ(mensagens.textos(),
                  *c.empresa ? QStringList() : QStringList{S("Empresa não cadastrada !")});
        if (c.turno) {
            auto *turno = form->findChild<QLineEdit *>(S("CodTurno"));
            turno->setFocus();
            mensagens.limpa();
            chave("1");
            EXPECT_EQ(turno->text(), S(c.turno));
            EXPECT_EQ(mensagens.textos(),
                      *c.turno ? QStringList() : QStringList{S("Turno não cadastrado !")});
        }
        delete form.data();
    }
}

TEST_F(RlPostoTest, CaixasDeCombustivel)
{
    auto *f = new TFRlVendasPer(*conexao);
    abre(f);
    EXPECT_FALSE(f->CkSomenteComb->isEnabled());
    f->CkComb->setChecked(true);
    EXPECT_TRUE(f->CkSomenteComb->isEnabled());
    f->CkSomenteComb->setChecked(true);
    EXPECT_TRUE(f->filtros().somenteCombustiveis);
    f->CkComb->setChecked(false);
    // The tick stays but does not count in a disabled box.
    EXPECT_FALSE(f->CkSomenteComb->isEnabled());
    EXPECT_FALSE(f->filtros().somenteCombustiveis);
    f->RbAnalitico->setChecked(true);
    f->CkECF->setChecked(true);
    f->PLimpaCampos();
    EXPECT_FALSE(f->CkECF->isChecked());
    EXPECT_TRUE(f->RbAnalitico->isChecked()); // the layout choice survives clearing
}

TEST_F(RlPostoTest, CombustiveisNaPrevia)
{
    auto *f = new TFRlVendCombustiveis(*conexao);
    abre(f);
    f->RbLitrosValores->setChecked(true);
    imprime(&impressao::TTelaImp::BtVisualizar);
    ASSERT_EQ(previas.size(), 1u) << mensagens.textos().join(QLatin1Char('|')).toStdString();
    const QString texto = previas[0].join(QLatin1Char('\n'));
    EXPECT_TRUE(texto.contains(S("VENDAS DE COMBUSTIVEIS POR LITROS E VALORES")));
    EXPECT_TRUE(texto.contains(S("Periodo de Encerramento..: 01/01/1950 a 31/12/2999")));
    EXPECT_TRUE(texto.contains(S("POSTO CENTRAL")));
    EXPECT_TRUE(texto.contains(S("15/03/2012  000001 GASOLINA")));
    EXPECT_TRUE(f->RbLitrosValores->isChecked());
    EXPECT_TRUE(f->BtImprimir->isEnabled());

    // Nothing in the period: the message, no preview.
    f->DataIni->setText(S("01/01/2020"));
    imprime(&impressao::TTelaImp::BtVisualizar);
    EXPECT_EQ(previas.size(), 1u);
    EXPECT_TRUE(mensagens.textos().contains(S("Não há registro de dados para este relatório !")));
}

TEST_F(RlPostoTest, FechamentoDeCaixaOpcoesEDatas)
{
    auto *f = new TFRlEncerrantes(*conexao);
    abre(f);
    // The group kind only with the group summary; clearing unticks all and goes back to synthetic.
    EXPECT_FALSE(f->Agrupar->isEnabled());
    f->CkGrupos->setChecked(true);
    EXPECT_TRUE(f->Agrupar->isEnabled());
    f->RbAnalitico->setChecked(true);
    f->CkVendas->setChecked(true);
    EXPECT_TRUE(f->filtros().analitico);
    tecla(Qt::Key_F2);
    EXPECT_FALSE(f->CkGrupos->isChecked());
    EXPECT_FALSE(f->CkVendas->isChecked());
    EXPECT_FALSE(f->Agrupar->isEnabled());
    EXPECT_TRUE(f->RbSintetico->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), f->empresaIni->codigo);

    // An end before the start is refused, emptied and focused.
    f->DataIni->setText(S("20/03/2012"));
    f->DataFim->setText(S("10/03/2012"));
    f->DataFim->setFocus();
    mensagens.limpa();
    tecla(Qt::Key_Return);
    EXPECT_EQ(mensagens.textos(), QStringList{S("A Data Final não pode ser menor que a Data Inicial.")});
    EXPECT_TRUE(f->DataFim->vazio());
    EXPECT_EQ(QApplication::focusWidget(), f->DataFim);

    // Esc stops a run before it clears.
    f->InterrompeRelatorio = false;
    tecla(Qt::Key_Escape);
    EXPECT_TRUE(f->InterrompeRelatorio);
}

TEST_F(RlPostoTest, FechamentoDeCaixaNaPrevia)
{
    conexao->executar(
        S("INSERT INTO FECHAMI (CODEMPRESA, DTENCERRA, CODTURNO, CODBICO, INICIAL, FINAL, SAIDA, "
          "PRECOBOMBA) VALUES ('01', '2012-03-15', '01', '01', 100, 112.5, 12.5, 4)"));
    auto *f = new TFRlEncerrantes(*conexao);
    abre(f);
    imprime(&impressao::TTelaImp::BtVisualizar);
    ASSERT_EQ(previas.size(), 1u) << mensagens.textos().join(QLatin1Char('|')).toStdString();
    const QString texto = previas[0].join(QLatin1Char('\n'));
    EXPECT_TRUE(texto.contains(S("ENCERRANTES - TURNO: 01  MANHA")));
    EXPECT_TRUE(texto.contains(S("PERIODO..: 01/01/1950 A 31/12/2999")));
    EXPECT_TRUE(texto.contains(S("VENDAS.GERAL.......R$:           50,00")));
    EXPECT_EQ(f->empresaIni->codigo->text(), QString());
    EXPECT_TRUE(f->BtImprimir->isEnabled());
}

TEST_F(RlPostoTest, DiferencasEMovimentoDiarioSemDados)
{
    // The differences' message keeps its trailing blank; the day's movement takes the movement date.
    shell::globais().DataMovAtual = S("16/03/2012");
    auto *d = new TFRlDifCaixa(*conexao);
    abre(d);
    d->DataIni->setText(S("01/01/2020"));
    mensagens.limpa();
    imprime(&impressao::TTelaImp::BtVisualizar);
    EXPECT_EQ(mensagens.textos(), QStringList{S("Não há registro de dados para este relatório ")});
    delete form.data();

    auto *m = new TFRlMvDiario(*conexao);
    abre(m);
    EXPECT_EQ(m->DataFim, nullptr);
    m->DataIni->setFocus();
    tecla(Qt::Key_Return);
    EXPECT_EQ(m->DataIni->text(), S("16/03/2012"));
    EXPECT_EQ(m->filtros().dia, QDate(2012, 3, 16));
    mensagens.limpa();
    imprime(&impressao::TTelaImp::BtVisualizar);
    EXPECT_EQ(mensagens.textos(), QStringList{S("Não há registro de dados para este relatório !")});
    EXPECT_TRUE(previas.empty());
}
