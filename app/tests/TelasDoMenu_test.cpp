// One walk over every form the main menu opens, with every area's forms installed as the program
// installs them: in the main window of a 1366x768 screen each form opens whole inside the free area
// (every tab page, nothing clipped or covering another, no layout warning), a window of its own fits
// the screen, and the access levels a form is known by give the buttons the table says.
#include "app/Areas.h"
#include "app/Forms.h"
#include "app/tests/JanelaDoMenuTeste.h"
#include "registers/ui/CadCdPra.h"
#include "shell/inicio/ArvoreMenu.h"
#include "shell/inicio/NiveisAcesso.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/Aplicacao.h"
#include "shell/ui/FrmBasico.h"
#include "shell/ui/FrmCadastroBasico.h"
#include "shell/ui/MenuPrin.h"
#include "station/ui/AbreTurno.h"
#include "station/ui/DadosRedZ.h"
#include "station/ui/GradeTexto.h"
#include "station/ui/MedicaoFisica.h"
#include "station/ui/TabelaMedicao.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/AreaVisivel.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace {

using shell::Botao;

// Items that start another program, end the session or ask the login again: they open no form.
// Items that open no form of their own (a box, a dialog run and freed, or nothing).
const std::set<QString> kSemForm{S("Fiscal"), S("Config"),  S("Calc"),    S("Sair2"),
                                 S("User"),   S("NFiscal"), S("StatNFe"), S("BAbast")};

// Rows the forms show on opening: the shifts, sellers and records the level and layout cases need.
const char *const kDadosDoPercurso[] = {
    "UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('01', 'MATRIZ')",
    "INSERT INTO TURNOS (CODTURNO, DESCRICAO) VALUES ('01', 'MANHA')",
    "INSERT INTO TURNOS (CODTURNO, DESCRICAO) VALUES ('02', 'TARDE')",
    "INSERT INTO VENDEND (CODVENDEDOR, NOME, TIPOVENDEDOR) VALUES ('0001', 'ANA', 'A')",
    "INSERT INTO VENDEND (CODVENDEDOR, NOME, TIPOVENDEDOR) VALUES ('0002', 'BETO', 'A')",
    "INSERT INTO VENDEND (CODVENDEDOR, NOME, TIPOVENDEDOR) VALUES ('0003', 'CIDA', 'A')",
    "INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000001', 'TRANSPORTES ALFA')",
    "INSERT INTO CLIENTEAUT (CODCLIENTE, USACTF, USACARTAFRETE) VALUES ('00000001', 'S', NULL)",
    "INSERT INTO CARTCON (CODIGO, NOME, TIPO, CODCLIENTE) VALUES ('0001', 'REDE', '1', '00000001')",
    "INSERT INTO ECFGERAL (CODEMPRESA, PDV, DTULTRED) VALUES ('01', '0007', '2024-05-02')",
    "UPDATE OR INSERT INTO NUMERNF (CODEMPRESA, NUMNF, NUMNFA, NUMNFD) VALUES ('01', 0, 0, 0) MATCHING "
    "(CODEMPRESA)",
};

QString problemas(const QStringList &lista)
{
    return lista.join(QLatin1Char('\n'));
}

// Qt's warnings while a form is built (a second layout set on a widget, ...).
QStringList &avisosQt()
{
    static QStringList avisos;
    return avisos;
}

void guardaAviso(QtMsgType tipo, const QMessageLogContext &, const QString &texto)
{
    if (tipo == QtWarningMsg)
        avisosQt() << texto;
}

QWidget *focado(QWidget *form)
{
    return QApplication::focusWidget() ? QApplication::focusWidget() : form;
}

void tecla(QWidget *form, Qt::Key k)
{
    QTest::keyClick(focado(form), k);
    QCoreApplication::processEvents();
}

// Types into the focused field, its text replaced, and leaves it with Enter.
void digita(QWidget *form, const char *texto)
{
    if (auto *e = qobject_cast<QLineEdit *>(QApplication::focusWidget()))
        e->clear();
    QTest::keyClicks(focado(form), QString::fromUtf8(texto));
    tecla(form, Qt::Key_Return);
}

QAbstractButton *botao(QWidget *form, const char *nome)
{
    return form->findChild<QAbstractButton *>(QLatin1String(nome));
}

// What a form has besides the walk's checks, after they passed.
struct Caso
{
    const char *item;
    std::vector<const char *> antes; // statements run before the form opens
    std::function<void(QWidget *form, QWidget *area, db::Conexao &)> confere;
};

void semProblemas(QWidget *form, QWidget *area, bool rolando = false)
{
    const QStringList p = teste::problemasDeArea(form, area, rolando);
    EXPECT_TRUE(p.isEmpty()) << problemas(p).toStdString();
}

// Forms opened again in a setting of their own, or with something more to see.
std::vector<Caso> casosDeTela()
{
    return {
        {"Cad00031",
         {},
         [](QWidget *form, QWidget *, db::Conexao &) {
             // The grid shows every column and several rows.
             auto *g = form->findChild<posto::TGradeTexto *>(S("GridProd"));
             ASSERT_NE(g, nullptr);
             EXPECT_GE(g->viewport()->height(), 6 * g->verticalHeader()->defaultSectionSize());
             int colunas = 0;
             for (int c = 0; c < g->columnCount(); ++c)
                 colunas += g->columnWidth(c);
             EXPECT_LE(colunas, g->viewport()->width());
             EXPECT_GE(g->columnWidth(2), g->horizontalHeader()->sectionSizeHint(2));
         }},
        // The measurement with every field shown: shift mode and the height typed.
        {"MedFis",
         {"UPDATE PARAPOSTO SET FAZUMAMEDFIS = 'N', PESQUISATAB = 'S'"},
         [](QWidget *form, QWidget *, db::Conexao &) {
             auto *f = qobject_cast<posto::TFMedicaoFisica *>(form);
             ASSERT_NE(f, nullptr);
             EXPECT_TRUE(f->CodTurno->isVisible());
             EXPECT_TRUE(f->Altura->isVisible());
         }},
        {"RedZ",
         {},
         [](QWidget *form, QWidget *area, db::Conexao &) {
             auto *f = qobject_cast<posto::TFDadosRedZ *>(form);
             ASSERT_NE(f, nullptr);
             EXPECT_EQ(f->windowTitle(), S("Cadastro de Dados Gerais da Redução Z"));
             // The search panel too.
             f->botao(Botao::Pesquisa)->click();
             ASSERT_TRUE(f->PainelPesquisa->isVisible());
             semProblemas(f, area);
         }},
        {"Turnos",
         {},
         [](QWidget *form, QWidget *, db::Conexao &) {
             // The attendant list shows several names.
             auto *f = qobject_cast<posto::TFAbreTurno *>(form);
             ASSERT_NE(f, nullptr);
             EXPECT_EQ(f->ListaFrentistas->count(), 3);
             EXPECT_GE(f->ListaFrentistas->viewport()->height(), 6 * f->ListaFrentistas->sizeHintForRow(0));
         }},
        // With the integration fields on; browsing shows Anterior and Próximo too.
        {"Cad00032",
         {"UPDATE PARACAD SET HABILITACAMPOSINTEGCONDPAG = 'S'"},
         [](QWidget *form, QWidget *area, db::Conexao &) {
             auto *f = qobject_cast<cadastros::TCadCdPra *>(form);
             ASSERT_NE(f, nullptr);
             ASSERT_TRUE(f->findChild<QWidget *>(S("GrupoIntegracao"))->isVisible());
             f->botao(Botao::Consulta)->click();
             f->campo(S("CodPrazo"))->setText(S("0"));
             f->botao(Botao::Ok)->click();
             QCoreApplication::processEvents();
             EXPECT_TRUE(f->botao(Botao::Proximo)->isVisible());
             semProblemas(f, area);
         }},
        {"RepECF",
         {},
         [](QWidget *form, QWidget *, db::Conexao &) {
             EXPECT_EQ(form->windowTitle(), S("Reprocessa ECF"));
         }},
    };
}

// The buttons a user of `nivel` on the item's form finds enabled (`sim`) or not (`nao`) once it
// opens; `depois` goes on from there.
struct Nivel
{
    const char *item, *nivel;
    std::vector<const char *> sim, nao;
    std::function<void(QWidget *form, db::Conexao &)> depois = {};
};

// After F2, the inclusion is under way only where the level allows it.
template <typename Form> std::function<void(QWidget *, db::Conexao &)> f2Inclui(bool inclui)
{
    return [inclui](QWidget *form, db::Conexao &) {
        tecla(form, Qt::Key_F2);
        auto *f = qobject_cast<Form *>(form);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->modo(), inclui ? shell::ModoTela::Inclusao : shell::ModoTela::Nenhum);
    };
}

// A consulted row offers only what the level allows.
std::function<void(QWidget *, db::Conexao &)> redZConsultada(bool alterar, bool excluir)
{
    return [alterar, excluir](QWidget *form, db::Conexao &) {
        auto *f = qobject_cast<posto::TFDadosRedZ *>(form);
        ASSERT_NE(f, nullptr);
        tecla(form, Qt::Key_F5);
        digita(form, "7");
        digita(form, "02052024");
        EXPECT_EQ(f->botao(Botao::Alterar)->isEnabled(), alterar);
        EXPECT_EQ(f->botao(Botao::Excluir)->isEnabled(), excluir);
        tecla(form, Qt::Key_F4);
        EXPECT_EQ(f->Modo(), excluir ? shell::ModoTela::Exclusao : shell::ModoTela::Consulta);
    };
}

std::vector<Nivel> niveis()
{
    std::vector<Nivel> t{
        {"TabMed",
         "0",
         {},
         {"BtIncluir", "BtAlterar", "BtExcluir", "BtConsultar"},
         f2Inclui<posto::TFTabelaMedicao>(false)},
        {"TabMed",
         "1",
         {"BtConsultar"},
         {"BtIncluir", "BtAlterar", "BtExcluir"},
         f2Inclui<posto::TFTabelaMedicao>(false)},
        {"TabMed",
         "2",
         {"BtIncluir", "BtAlterar", "BtConsultar"},
         {"BtExcluir"},
         f2Inclui<posto::TFTabelaMedicao>(true)},
        {"TabMed",
         "3",
         {"BtIncluir", "BtAlterar", "BtExcluir", "BtConsultar"},
         {},
         f2Inclui<posto::TFTabelaMedicao>(true)},

        {"MedFis", "0", {}, {"BtIncluir", "BtExcluir", "BtConsultar"}},
        {"MedFis", "1", {"BtConsultar"}, {"BtIncluir", "BtExcluir"}},
        {"MedFis", "2", {"BtIncluir", "BtConsultar"}, {"BtExcluir"}},
        {"MedFis", "3", {"BtIncluir", "BtExcluir", "BtConsultar"}, {}},

        {"RedZ", "0", {}, {"BtInc", "BtAlt", "BtExc", "BtCons"}},
        {"RedZ", "1", {"BtCons"}, {"BtInc", "BtAlt", "BtExc"}, redZConsultada(false, false)},
        {"RedZ", "2", {"BtInc", "BtAlt", "BtCons"}, {"BtExc"}, redZConsultada(true, false)},
        {"RedZ", "3", {"BtInc", "BtAlt", "BtExc", "BtCons"}, {}, redZConsultada(true, true)},

        {"Turnos",
         "1",
         {"BtConsultar"},
         {"BtIncluir", "BtAlterar", "BtExcluir"},
         f2Inclui<posto::TFAbreTurno>(false)},
        {"Turnos",
         "2",
         {"BtIncluir", "BtAlterar", "BtConsultar"},
         {"BtExcluir"},
         f2Inclui<posto::TFAbreTurno>(true)},
        {"Turnos",
         "3",
         {"BtIncluir", "BtAlterar", "BtExcluir", "BtConsultar"},
         {},
         f2Inclui<posto::TFAbreTurno>(true)},

        {"VenFrent", "0", {}, {"BtOk", "BitBtn1"}},
        {"VenFrent", "1", {"BtOk", "BitBtn1"}, {}},
        {"VenFrent", "3", {"BtOk", "BitBtn1"}, {}},

        // The order/NF entry: "Confi&gurar" is the right of level "3", whoever the user is.
        {"DigEmiNf",
         "1",
         {"BtCons", "BtImp", "BtPesq", "BtPedVend"},
         {"BtInc", "BtAlt", "BtExc", "BtFaturar", "BtConfigurar", "BtOkCab", "BtCancCab"}},
        {"DigEmiNf", "2", {"BtInc", "BtAlt", "BtCons", "BtFaturar"}, {"BtExc", "BtConfigurar"}},
        {"DigEmiNf", "3", {"BtInc", "BtAlt", "BtExc", "BtCons", "BtFaturar", "BtConfigurar"}, {"BtOkCab"}},
        // The purchase entry: "Con&figurar" is the right of level "3"; "1" consults and lists.
        {"EnProd", "1", {"BtCons", "BtPesq", "BtLista"}, {"BtInc", "BtAlt", "BtExc", "BtConfigurar", "BtOk"}},
        {"EnProd", "2", {"BtInc", "BtAlt", "BtCons"}, {"BtExc", "BtConfigurar"}},
        {"EnProd", "3", {"BtInc", "BtAlt", "BtExc", "BtCons", "BtConfigurar"}, {"BtOk", "BtCancelar"}},
        {"Cad00031", "1", {"BtConsulta"}, {"BtIncluir", "BtExcluir"}},
        {"Cad00019", "2", {"BtIncluir"}, {"BtExcluir"}},
        // "2" never deletes, not even with Delete in the search grid.
        {"Cad00021",
         "2",
         {"BtIncluir", "btconveniado"},
         {"BtExcluir"},
         [](QWidget *form, db::Conexao &conexao) {
             auto *f = qobject_cast<shell::TFrmCadastroBasico *>(form);
             ASSERT_NE(f, nullptr);
             tecla(form, Qt::Key_F8);
             ASSERT_TRUE(f->GridPesq()->isVisible());
             f->GridPesq()->setFocus();
             tecla(form, Qt::Key_Delete);
             EXPECT_EQ(conexao.consultar(S("SELECT COUNT(*) AS N FROM CARTCON")).primeira().inteiro(u"N"), 1);
         }},
    };
    // The company registers and the partners' ones at "1" only consult, their level found under the
    // hint's name (also the accounting chart's, whose class name differs from it).
    for (const char *item : {"Cad00027", "Cad00028", "Cad00033", "Cad00040", "Causa", "CdFili"})
        t.push_back({item, "1", {"BtConsulta"}, {"BtIncluir", "BtExcluir"}});
    for (const char *item :
         {"CdTran", "Cad00020", "Cad00016", "Cad00026", "Cad00030", "Cad00038", "CtCtb", "Cad00039"})
        t.push_back({item, "1", {"BtConsulta"}, {"BtIncluir"}});
    return t;
}

class TelasDoMenuTest : public teste::JanelaDoMenuTeste
{
protected:
    void antesDaJanela() override
    {
        for (const char *sql : kDadosDoPercurso)
            conexao->executar(QString::fromUtf8(sql));
    }
    void TearDown() override
    {
        janela.reset();
        shell::PEsvaziaNiveisAcesso();
    }

    // The global an item's form lives in: the first form its hint names, else the item itself.
    static QString chaveDoForm(const shell::ItemMenu &i)
    {
        const QStringList forms = shell::FFormsDaDica(QString::fromUtf8(i.dica));
        return forms.isEmpty() ? QString::fromUtf8(i.nome) : forms.first();
    }

    // Opens the item; the form it opened (a child window's, a window of its own, or a modal
    // dialog's, checked by `modal` before it is closed), nullptr when none.
    QWidget *abreItem(const QString &nome, const std::function<void(QWidget *)> &modal)
    {
        const QWidgetList antes = QApplication::topLevelWidgets();
        QTimer fechaModais;
        QPointer<QWidget> dialogo;
        QObject::connect(&fechaModais, &QTimer::timeout, [&] {
            QWidget *m = QApplication::activeModalWidget();
            if (!m)
                return;
            dialogo = m;
            modal(m);
            if (auto *d = qobject_cast<QDialog *>(m))
                d->reject();
            else
                m->close();
        });
        fechaModais.start(20);
        janela->executaItem(nome);
        QCoreApplication::processEvents();
        fechaModais.stop();
        const shell::ItemMenu *i = shell::FItemMenu(nome);
        if (QWidget *f = janela->formAberto(chaveDoForm(*i)); f && f->isVisible())
            return f;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (!antes.contains(w) && w->isVisible())
                return w;
        return dialogo ? dialogo.data() : nullptr;
    }

    static void fecha(QWidget *form)
    {
        if (!form)
            return;
        form->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // What is not whole inside the free area (or, for a window of its own, on the screen): on the
    // page shown at opening, and on the other tab pages.
    std::pair<QStringList, QStringList> problemasDaTela(QWidget *form)
    {
        QStringList abertura, paginas;
        QWidget *area = janela->area()->viewport();
        const bool filha = area->isAncestorOf(form);
        if (filha) {
            const QWidget *moldura = form->parentWidget();
            if (!area->rect().contains(moldura->geometry()))
                abertura << S("%1+%2 em %3")
                                .arg(moldura->geometry().y())
                                .arg(moldura->height())
                                .arg(area->height());
        } else {
            EXPECT_TRUE(form->isWindow());
            if (form->frameGeometry().width() > 1366 || form->frameGeometry().height() > 768)
                abertura << S("%1x%2").arg(form->frameGeometry().width()).arg(form->frameGeometry().height());
        }
        QWidget *topo = filha ? area : form;
        abertura << teste::problemasDeArea(form, topo, true);
        for (QTabWidget *abas : form->findChildren<QTabWidget *>()) {
            if (!abas->isVisibleTo(form))
                continue;
            const int atual = abas->currentIndex();
            for (int i = 0; i < abas->count(); ++i) {
                abas->setCurrentIndex(i);
                QCoreApplication::processEvents();
                for (const QString &p : teste::problemasDeArea(form, topo, true))
                    paginas << abas->tabText(i) + S(": ") + p;
            }
            abas->setCurrentIndex(atual);
        }
        return {abertura, paginas};
    }

    void confereTela(QWidget *form)
    {
        const auto [abertura, paginas] = problemasDaTela(form);
        EXPECT_TRUE(abertura.isEmpty()) << problemas(abertura).toStdString();
        EXPECT_TRUE(paginas.isEmpty()) << problemas(paginas).toStdString();
    }

    // Opens the item as ADMIN, checks the form's layout, runs `extra` on it and closes it.
    void percorre(const QString &nome, const std::function<void(QWidget *, QWidget *)> &extra = {})
    {
        avisosQt().clear();
        const QtMessageHandler anterior = qInstallMessageHandler(guardaAviso);
        bool modalVisto = false;
        QWidget *form = abreItem(nome, [&](QWidget *d) {
            modalVisto = true;
            confereTela(d);
        });
        qInstallMessageHandler(anterior);
        EXPECT_TRUE(avisosQt().filter(S("QLayout")).isEmpty()) << problemas(avisosQt()).toStdString();
        ASSERT_NE(form, nullptr) << "nenhuma tela";
        if (modalVisto)
            return;
        confereTela(form);
        // Its level is kept under the hint's form name (the stock documents' form, named FMovEnSai
        // under the hint FDigEmNF, reads no level; the plain calendar's hint "livre" names no form;
        // the update form reads the level of its own name, FrmAtualizaBD, not of the hint AtualBD).
        if (janela->area()->isAncestorOf(form) && nome != QLatin1String("EntSaid") &&
            nome != QLatin1String("Calend") && nome != QLatin1String("AtualzBD")) {
            EXPECT_EQ(form->objectName().toUpper(), chaveDoForm(*shell::FItemMenu(nome)).toUpper());
        }
        if (extra)
            extra(form, janela->area()->viewport());
        fecha(form);
    }

    shell::MensageiroGravador mensagens{true};
};

TEST_F(TelasDoMenuTest, CadaTelaDoMenuAbreInteiraEm1366x768)
{
    int abertas = 0;
    for (const shell::ItemMenu &i : shell::FArvoreMenu()) {
        const QString nome = QString::fromUtf8(i.nome);
        if (shell::FEhSubmenu(nome) || kSemForm.count(nome))
            continue;
        SCOPED_TRACE(i.nome);
        percorre(nome);
        ++abertas;
    }
    EXPECT_GT(abertas, 0);
    for (const Caso &c : casosDeTela()) {
        SCOPED_TRACE(c.item);
        for (const char *sql : c.antes)
            conexao->executar(QString::fromUtf8(sql));
        percorre(QString::fromUtf8(c.item),
                 [&](QWidget *form, QWidget *area) { c.confere(form, area, *conexao); });
    }
}

// The program ended by a signal: every form closes as it stands, asking nothing, a register in the
// middle of an Inclusão too (its work abandoned).
TEST_F(TelasDoMenuTest, FimDoProgramaFechaCadaTelaSemPerguntar)
{
    int inclusoes = 0;
    for (const shell::ItemMenu &i : shell::FArvoreMenu()) {
        const QString nome = QString::fromUtf8(i.nome);
        if (shell::FEhSubmenu(nome) || kSemForm.count(nome))
            continue;
        SCOPED_TRACE(i.nome);
        QPointer<QWidget> form = abreItem(nome, [](QWidget *) {});
        if (!form || !form->isVisible() || !janela->area()->isAncestorOf(form))
            continue; // a dialog, closed already
        QStringList modais;
        QTimer vigia;
        QObject::connect(&vigia, &QTimer::timeout, [&] {
            if (QWidget *m = QApplication::activeModalWidget()) {
                modais << m->windowTitle();
                m->close();
            }
        });
        vigia.start(20);
        if (auto *cad = qobject_cast<shell::TFrmCadastroBasico *>(form.data());
            cad && cad->botao(Botao::Incluir) && cad->botao(Botao::Incluir)->isEnabled()) {
            tecla(form, Qt::Key_F2);
            if (form && cad->Modo() == shell::ModoTela::Inclusao) {
                if (QWidget *f = QApplication::focusWidget(); f && form->isAncestorOf(f))
                    QTest::keyClicks(f, QStringLiteral("1"));
                ++inclusoes;
            }
        }
        if (!form)
            continue;
        // What opening and starting asked is not the question: only what closing does.
        modais.clear();
        mensagens.limpa();
        shell::AplicacaoCorvane::defineEncerrando(true);
        fecha(form);
        shell::AplicacaoCorvane::defineEncerrando(false);
        vigia.stop();
        EXPECT_TRUE(mensagens.textos().isEmpty()) << problemas(mensagens.textos()).toStdString();
        EXPECT_TRUE(modais.isEmpty()) << problemas(modais).toStdString();
        EXPECT_TRUE(!form || !form->isVisible());
    }
    EXPECT_GT(inclusoes, 10);
}

TEST_F(TelasDoMenuTest, NivelDoUsuarioNosBotoesDeCadaTela)
{
    shell::globais().UsuarioAtual = S("JOSE");
    for (const Nivel &n : niveis()) {
        SCOPED_TRACE(std::string(n.item) + " nível " + n.nivel);
        const shell::ItemMenu *i = shell::FItemMenu(QString::fromUtf8(n.item));
        ASSERT_NE(i, nullptr);
        shell::PEsvaziaNiveisAcesso();
        shell::PAdicionaNivelAcesso(chaveDoForm(*i), QString::fromLatin1(n.nivel));
        QWidget *form = abreItem(QString::fromUtf8(n.item), [](QWidget *) {});
        ASSERT_NE(form, nullptr);
        for (const char *b : n.sim) {
            ASSERT_NE(botao(form, b), nullptr) << b;
            EXPECT_TRUE(botao(form, b)->isEnabled()) << b;
        }
        for (const char *b : n.nao) {
            ASSERT_NE(botao(form, b), nullptr) << b;
            EXPECT_FALSE(botao(form, b)->isEnabled()) << b;
        }
        if (n.depois)
            n.depois(form, *conexao);
        fecha(form);
    }
}

} // namespace
