#include "dbupdate/Passos.h"
#include "dbupdate/RelatorioFalhas.h"
#include "dbupdate/ui/AtualizaBD.h"
#include "printing/ConfiguracaoImpressao.h"
#include "printing/ui/TelaImp.h"
#include "shell/inicio/NiveisAcesso.h"
#include "shell/ui/MenuPrin.h"
#include "tests/support/FormTeste.h"
#include "tests/support/Golden.h"

#include <QCheckBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

using dbupdate::Esquema;
using dbupdate::Passo;
using dbupdate::TFrmAtualizaBD;

namespace {

#define S QStringLiteral

struct BancoVazio
{
    teste::BancoTeste banco{teste::BancoTeste::Conteudo::Vazio};
};

Passo passoSimples(const QString &nome, const QString &tabela)
{
    return {nome, [tabela](Esquema &e) { e.tabela(tabela, S("ID INTEGER NOT NULL PRIMARY KEY")); },
            [tabela](db::Conexao &c) { c.executar(S("INSERT INTO %1 (ID) VALUES (1)").arg(tabela)); }};
}

class AtualizaBDTela : public teste::FormTeste<TFrmAtualizaBD, BancoVazio>
{
protected:
    void SetUp() override
    {
        inicia(banco);
        passos = dbupdate::passosAtualizacaoBD();
        passos.push_back(passoSimples(S("Teste_Um"), S("T_UM")));
        // Fails while `falhar`, on a column whose type does not exist.
        passos.push_back({S("Teste_Falho"), [this](Esquema &e) {
                              e.tabela(S("T_FALHO"), S("ID INTEGER NOT NULL PRIMARY KEY"));
                              e.campo(S("T_FALHO"), S("VALOR"),
                                      falhar ? S("DOMINIO_INEXISTENTE") : S("INTEGER"));
                          }});
        passos.push_back(passoSimples(S("Teste_Dois"), S("T_DOIS")));
        // An earlier version of the program applied the first two.
        ASSERT_TRUE(dbupdate::AtualizadorBanco(*conexao, {passos[0], passos[1]}, {}).executar().ok());
    }
    void abreForm() { abre(new TFrmAtualizaBD(nullptr, passos, {})); }
    QString situacao(int linha) const { return form->GridPassos->item(linha, 2)->text(); }
    QStringList situacoes() const
    {
        QStringList s;
        for (int r = 0; r < form->GridPassos->rowCount(); ++r)
            s << situacao(r);
        return s;
    }

    std::vector<Passo> passos;
    bool falhar = true;
};

TEST_F(AtualizaBDTela, PendentesListadosExecutadosEEstadosAtualizados)
{
    abreForm();
    ASSERT_EQ(form->GridPassos->rowCount(), 4);
    EXPECT_EQ(form->GridPassos->item(2, 1)->text(), S("Teste_Falho"));
    EXPECT_EQ(situacoes(), (QStringList{S("Aplicado"), S("Aplicado"), S("Pendente"), S("Pendente")}));
    EXPECT_FALSE(form->GridPassos->item(0, 3)->text().isEmpty()) << "an applied step shows when";
    EXPECT_TRUE(form->GridPassos->item(2, 3)->text().isEmpty());
    EXPECT_EQ(form->LbResumo->text(), S("4 passos: 2 aplicados, 2 pendentes, 0 com falha."));
    EXPECT_EQ(form->GridPassos->currentRow(), 2) << "the first pending step is the current row";
    EXPECT_EQ(QApplication::focusWidget(), form->GridPassos);
    EXPECT_EQ(form->MemoFalhas->toPlainText(), S("Nenhum passo da atualização falhou."));

    form->CkSoPendentes->setChecked(true);
    EXPECT_TRUE(form->GridPassos->isRowHidden(0) && form->GridPassos->isRowHidden(1));
    EXPECT_FALSE(form->GridPassos->isRowHidden(2) || form->GridPassos->isRowHidden(3));
    form->CkSoPendentes->setChecked(false);

    // F9: asked, run; the failing step alone stays back and the report names it.
    tecla(Qt::Key_F9);
    ASSERT_EQ(mensagens.textos().size(), 2) << mensagens.textos().join(u'|').toStdString();
    EXPECT_TRUE(mensagens.textos()[0].startsWith(
        S("Executar a atualização da base de dados (2 passo(s) pendente(s))?")));
    EXPECT_EQ(mensagens.textos()[1],
              S("A atualização da base de dados não concluiu 1 passo(s); eles serão tentados de "
                "novo na próxima atualização. Veja o relatório de falhas."));
    EXPECT_EQ(situacoes(), (QStringList{S("Aplicado"), S("Aplicado"), S("Falhou"), S("Aplicado")}));
    EXPECT_EQ(form->LbResumo->text(), S("4 passos: 3 aplicados, 0 pendentes, 1 com falha."));
    ASSERT_EQ(form->falhas().size(), 1u);
    EXPECT_EQ(form->falhas()[0].cabecalho(), S("Teste_Falho TAB: T_FALHO CAMP: VALOR"));
    const QString memo = form->MemoFalhas->toPlainText();
    EXPECT_TRUE(memo.startsWith(S("Teste_Falho TAB: T_FALHO CAMP: VALOR\n  Falhou em ")))
        << memo.toStdString();
    EXPECT_TRUE(memo.contains(S("DOMINIO_INEXISTENTE"))) << memo.toStdString();
    EXPECT_EQ(form->PB->value(), form->PB->maximum());
    EXPECT_TRUE(form->BtExecutar->isEnabled() && form->BtImprimir->isEnabled() &&
                form->BtFechar->isEnabled());

    // A form opened again (the next start) shows the same report.
    delete form.data();
    abreForm();
    EXPECT_EQ(situacao(2), S("Falhou"));
    EXPECT_EQ(form->MemoFalhas->toPlainText(), memo);

    // Mended: the retry completes it and the report is empty again.
    falhar = false;
    mensagens.limpa();
    EXPECT_TRUE(form->BtExecutarClick());
    ASSERT_EQ(mensagens.textos().size(), 2);
    EXPECT_EQ(mensagens.textos()[1], S("Atualização da base de dados concluída: 1 passo(s) executado(s)."));
    EXPECT_EQ(situacoes(), (QStringList{S("Aplicado"), S("Aplicado"), S("Aplicado"), S("Aplicado")}));
    EXPECT_EQ(form->MemoFalhas->toPlainText(), S("Nenhum passo da atualização falhou."));
    EXPECT_EQ(form->LbResumo->text(),
              S("4 passos: 4 aplicados, 0 pendentes, 0 com falha. A base de dados está atualizada."));

    mensagens.limpa();
    EXPECT_FALSE(form->BtExecutarClick());
    EXPECT_EQ(mensagens.textos(), QStringList{S("A base de dados já está atualizada.")});
}

// The level is the form's own name's: the menu hint's form ("AtualBD") is not it, and "0" leaves
// every button off and runs nothing.
TEST_F(AtualizaBDTela, NivelPeloNomeDoFormZeroSemBotoes)
{
    struct Caso
    {
        const char *usuario, *form, *nivel;
        bool botoes;
    } casos[] = {
        {"CAIXA", nullptr, nullptr, false},     {"CAIXA", "AtualBD", "3", false},
        {"CAIXA", "FrmAtualizaBD", "0", false}, {"CAIXA", "FrmAtualizaBD", "3", true},
        {"MESTRE", nullptr, nullptr, true},     {"ADMIN", nullptr, nullptr, true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.usuario) + " " + (c.form ? c.form : "-"));
        shell::globais().UsuarioAtual = QLatin1String(c.usuario);
        shell::PEsvaziaNiveisAcesso();
        if (c.form)
            shell::PAdicionaNivelAcesso(QLatin1String(c.form), QLatin1String(c.nivel));
        abreForm();
        EXPECT_EQ(form->BtExecutar->isEnabled(), c.botoes);
        EXPECT_EQ(form->BtImprimir->isEnabled(), c.botoes);
        EXPECT_EQ(form->BtFechar->isEnabled(), c.botoes);
        if (!c.botoes) {
            tecla(Qt::Key_F9);
            EXPECT_FALSE(form->BtExecutarClick());
            EXPECT_EQ(situacao(2), S("Pendente")) << "nothing ran";
            EXPECT_TRUE(mensagens.textos().isEmpty());
        }
        delete form.data();
    }
}

// While the steps run the window stays: Esc and closing wait for the run's end.
TEST_F(AtualizaBDTela, NaoFechaDuranteAExecucao)
{
    bool tentou = false, ficou = false;
    passos.push_back({S("Teste_Fecha"), {}, [&](db::Conexao &) {
                          tentou = true;
                          QTest::keyClick(form.data(), Qt::Key_Escape);
                          form->close();
                          ficou = form && form->isVisible();
                      }});
    abreForm();
    EXPECT_TRUE(form->BtExecutarClick());
    EXPECT_TRUE(tentou);
    EXPECT_TRUE(ficou);
    ASSERT_TRUE(form);
    EXPECT_EQ(situacao(4), S("Aplicado"));
}

// On a whole database (the printer settings' table included), the kept report printed through the
// text engine, compared whole with the page kept in the tests.
class AtualizaBDImpressao : public teste::FormTeste<TFrmAtualizaBD>
{
};

TEST_F(AtualizaBDImpressao, RelatorioImpressoIgualAPaginaGuardada)
{
    inicia(banco);
    std::vector<Passo> passos = dbupdate::passosAtualizacaoBD();
    passos.push_back(passoSimples(S("Teste_Falho"), S("T_FALHO")));
    passos.push_back(passoSimples(S("Teste_Dois"), S("T_DOIS")));
    // Two failures as the register keeps them: one on a column, with an error longer than the page;
    // one of a data part, naming nothing.
    conexao->executar(
        S("INSERT INTO ATUALIZACAOBD (NOME, EXECUTADO, TABELA, CAMPO, FALHA) VALUES ('Teste_Falho', "
          "'2026-12-30 08:15:00', 'T_FALHO', 'VALOR', :F)"),
        {{S("F"), S("unsuccessful metadata update\n-ALTER TABLE T_FALHO failed\n-SQL error code = "
                    "-607\n-Invalid command\n-Specified domain or source column DOMINIO_INEXISTENTE "
                    "does not exist, and the statement that named it was the whole of this step")}});
    conexao->executar(
        S("INSERT INTO ATUALIZACAOBD (NOME, EXECUTADO, FALHA) VALUES ('Teste_Dois', "
          "'2026-12-30 08:15:01', 'violation of PRIMARY or UNIQUE KEY constraint \"PK_T_DOIS\" on "
          "table \"T_DOIS\"')"));
    shell::globais().NomeFilialAtual = S("POSTO CENTRAL");
    shell::globais().TituloSistema = S("Sistema de Posto v15.08re");
    abre(new TFrmAtualizaBD(nullptr, passos, {}));
    form->relogio = [] { return QDateTime(QDate(2027, 1, 2), QTime(9, 30, 0)); };
    ASSERT_EQ(form->falhas().size(), 2u);

    QTemporaryDir saidaDir;
    const QString saida = saidaDir.filePath(S("falhas.prn"));
    impressao::estadoImpressao().VetorImpressao = {S("66"),   S("0"),     S("0"),     saida,
                                                   QString(), S("False"), S("False"), S("False"),
                                                   QString(), S("False"), S("False")};
    QTimer::singleShot(0, [] { impressao::TelaImp()->BtImprimir->click(); });
    ASSERT_TRUE(form->BtImprimirClick()) << mensagens.textos().join(u'|').toStdString();
    comparaComDados(S("falhas_atualizacao.prn"), leArquivo(saida));
}

// A long line of the error goes on in the next lines at the same indent; nothing is cut off.
TEST(LinhasRelatorioFalhas, QuebraSemPerderTexto)
{
    dbupdate::FalhaPasso f{S("Passo_Longo"),
                           S("primeira linha\n") + QString(30, u'x') + S(" ") + QString(30, u'y'), S("T"),
                           S("C")};
    EXPECT_EQ(dbupdate::linhasRelatorioFalhas({f}, 40),
              (QStringList{S("Passo_Longo TAB: T CAMP: C"), S("  primeira linha"),
                           S("  ") + QString(30, u'x'), S("  ") + QString(30, u'y'), QString()}));
    // The heading and a word wider than the page are cut into pieces, none lost.
    f.erro = QString(50, u'z');
    const QStringList l = dbupdate::linhasRelatorioFalhas({f}, 20);
    EXPECT_EQ(l.mid(2, 3), (QStringList{S("  ") + QString(18, u'z'), S("  ") + QString(18, u'z'),
                                        S("  ") + QString(14, u'z')}));
}

// The menu item opens the one form, kept under the hint's name, brought forward on the next click and
// freed when it closes; it fits the main window of a 1366x768 screen.
TEST_F(AtualizaBDTela, ItemDoMenuAbreUmaInstancia)
{
    dbupdate::instalaFormAtualizaBD();
    shell::AmbienteInicio ambiente;
    ambiente.pastaAtual = pasta.path();
    ambiente.pastaExecutavel = pasta.path();
    auto janela = std::make_unique<shell::TMenuPrin>(ambiente);
    janela->dados().CnCorvane().conectar(banco.parametros());
    janela->resize(1366, 740);
    janela->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(janela.get()));
    janela->executaItem(S("AtualzBD"));
    QCoreApplication::processEvents();
    auto *aberto = qobject_cast<TFrmAtualizaBD *>(janela->formAberto(S("AtualBD")));
    ASSERT_NE(aberto, nullptr);
    EXPECT_EQ(aberto->objectName(), S("FrmAtualizaBD"));
    EXPECT_EQ(aberto->windowTitle(), S("Atualiza base de dados"));
    auto *area = janela->findChild<QMdiArea *>();
    ASSERT_NE(area, nullptr);
    QMdiSubWindow *sub = area->currentSubWindow();
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(area->viewport()->rect().contains(sub->geometry())) << "whole inside the free area";
    janela->executaItem(S("AtualzBD"));
    EXPECT_EQ(janela->formAberto(S("AtualBD")), aberto);
    EXPECT_EQ(janela->janelasAbertas(), 1);

    // With another window open the steps do not run (the copy detaches its connection).
    QMdiSubWindow *outra = area->addSubWindow(new QWidget);
    outra->show();
    mensagens.limpa();
    EXPECT_FALSE(aberto->BtExecutarClick());
    EXPECT_EQ(mensagens.textos(),
              QStringList{S("Feche as outras janelas antes de atualizar a base de dados.")});
    EXPECT_EQ(dbupdate::AtualizadorBanco(*conexao, dbupdate::passosDoSistema(), {}).pendentes().size(),
              dbupdate::passosDoSistema().size() - 1)
        << "nothing ran";
    delete outra;
    aberto->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(janela->formAberto(S("AtualBD")), nullptr);
    shell::TMenuPrin::formsDoMenu().erase(S("AtualzBD"));
}

} // namespace
