#include "purchases/importanfe/ui/NotaRec.h"

#include "shell/nucleo/Mensagens.h"
#include "shell/ui/Editores.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/TeclaNoForm.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <tuple>

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

// Branch 01 receives from branch 02 invoices 00000010 (its client linked to supplier 000077) and 00000011
// (its client, also branch 01, linked to no supplier).
class TelaNotaRec : public ::testing::Test
{
protected:
    void SetUp() override
    {
        teste::aplicacao();
        cx = banco.conectar();
        for (const char *sql :
             {"UPDATE FILIAIS SET CGC = '98765432000198' WHERE CODEMPRESA = '01'",
              "INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('02', 'FILIAL NORTE')",
              "INSERT INTO CDOPERC (CODOPER, DESCRICAO, TRANSFENTREFILIAIS) VALUES ('951', 'TRANSFERENCIA', "
              "1)",
              "INSERT INTO FORNECE (CODFORNEC, NOME, ESTADO) VALUES ('000077', 'FILIAL NORTE', 'SP')",
              "INSERT INTO CLIENTE (CODCLIENTE, NOME, CGCCPF, CODFORNEC) VALUES ('000050', 'FILIAL CENTRO', "
              "'98765432000198', '000077')",
              "INSERT INTO CLIENTE (CODCLIENTE, NOME, CGCCPF) VALUES ('000052', 'FILIAL CENTRO', "
              "'98765432000198')",
              "INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000001', 'OLEO 20W50')",
              "INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODOPER, TIPOPEDIDO, CODCLIENTE, DT_EMISSAO, "
              "TOTALNF) VALUES ('02', '00000010', '1', '951', '51', '000050', '2026-03-10', 1234.5)",
              "INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODOPER, TIPOPEDIDO, CODCLIENTE, DT_EMISSAO, "
              "TOTALNF) VALUES ('02', '00000011', '1', '951', '51', '000052', '2026-03-11', 10)",
              "INSERT INTO COMPLNF (CODEMPRESA, CODPEDIDO, NUMNF, SERIE, XMLNAOASSINADO) VALUES ('02', '1', "
              "'00000010', '1', "
              "'<NFe/>')",
              "INSERT INTO COMPLNF (CODEMPRESA, CODPEDIDO, NUMNF, SERIE, XMLNAOASSINADO) VALUES ('02', '2', "
              "'00000011', '1', "
              "'<NFe/>')",
              "INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, CODGRADE, QUANTIDADE, PRECOUNIT, "
              "UNIDADESAIDA, CFOP) VALUES ('02', '00000010', '1', '000001', '0000', 3, 411.5, 'UN', '5152')"})
            cx->executar(S(sql));
        sessao.CodEmpresaAtual = S("01");
        sessao.DataMovAtual = S("15/03/2026");
        form = std::make_unique<compras::TFNotaRec>(
            *cx, sessao, [this](const compras::NotaSaidaTransf &n) { importadas.push_back(n); });
        form->show();
        QApplication::setActiveWindow(form.get());
        QCoreApplication::processEvents();
    }
    void tecla(int k) { teste::teclaNoForm(form.get(), k, Qt::NoModifier); }
    void digita(QWidget *w, const QString &t)
    {
        w->setFocus();
        QTest::keyClicks(w, t);
    }
    QString focado() const
    {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    shell::Sessao sessao;
    shell::MensageiroGravador mensagens{true};
    std::unique_ptr<compras::TFNotaRec> form;
    std::vector<compras::NotaSaidaTransf> importadas;
};

} // namespace

// The filters by keyboard: an unknown branch refused and cleared, blank dates filled on Enter, the search
// listing newest first; Space marks a row (the import enabled, its items loaded), again unmarks it; Esc on a
// filled screen clears it and then closes.
TEST_F(TelaNotaRec, FiltrosMarcacaoEEscPeloTeclado)
{
    EXPECT_EQ(form->windowTitle(), S("Notas a Receber"));
    EXPECT_EQ(focado(), S("CodEmpresa"));
    digita(form->CodEmpresa, S("9"));
    tecla(Qt::Key_Return);
    EXPECT_EQ(mensagens.textos(), QStringList{S("Filial não cadastrada.")});
    EXPECT_TRUE(form->CodEmpresa->text().isEmpty());
    EXPECT_EQ(focado(), S("CodEmpresa"));
    digita(form->CodEmpresa, S("2"));
    tecla(Qt::Key_Return);
    EXPECT_EQ(form->CodEmpresa->text(), S("02"));
    form->DataIni->setFocus();
    tecla(Qt::Key_Return);
    EXPECT_EQ(form->DataIni->text(), S("01/01/1950"));
    tecla(Qt::Key_Return);
    EXPECT_EQ(form->DataFim->text(), S("01/01/2999"));

    form->BtPesq->click();
    ASSERT_EQ(form->GridNotas->rowCount(), 2);
    EXPECT_EQ(form->GridNotas->item(0, 2)->text(), S("00000011"));
    EXPECT_EQ(form->GridNotas->item(1, 5)->text(), S("1.234,50"));
    EXPECT_FALSE(form->btImportaNf->isEnabled());
    form->GridNotas->setCurrentCell(1, 1);
    form->GridNotas->setFocus();
    tecla(Qt::Key_Space);
    EXPECT_EQ(form->GridNotas->item(1, 0)->text(), S("*"));
    EXPECT_TRUE(form->btImportaNf->isEnabled());
    ASSERT_EQ(form->dbgItens->rowCount(), 1);
    EXPECT_EQ(form->dbgItens->item(0, 4)->text(), S("1.234,50"));
    form->GridNotas->setCurrentCell(0, 1);
    tecla(Qt::Key_Space); // the mark moves
    EXPECT_EQ(form->GridNotas->item(0, 0)->text(), S("*"));
    EXPECT_TRUE(form->GridNotas->item(1, 0)->text().isEmpty());
    tecla(Qt::Key_Space); // and is taken off
    EXPECT_TRUE(form->GridNotas->item(0, 0)->text().isEmpty());
    EXPECT_FALSE(form->btImportaNf->isEnabled());

    tecla(Qt::Key_Escape);
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->CodEmpresa->text().isEmpty());
    EXPECT_EQ(form->GridNotas->rowCount(), 1);
    tecla(Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
}

// An invoice whose client has no supplier can be marked but not imported: the dialog stays open and nothing
// runs; the one with a supplier is handed to the import and the dialog closes.
TEST_F(TelaNotaRec, SemFornecedorFicaAbertaComFornecedorImporta)
{
    form->BtPesq->click();
    ASSERT_EQ(form->GridNotas->rowCount(), 2);
    form->GridNotas->setCurrentCell(0, 1);
    form->GridNotasDblClick();
    mensagens.limpa();
    form->btImportaNf->click();
    EXPECT_EQ(mensagens.textos(),
              QStringList{S("Não há um fornecedor relacionado ao cliente da nota de saída.")});
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(importadas.empty());
    form->GridNotas->setCurrentCell(1, 1);
    form->GridNotasDblClick();
    form->btImportaNf->click();
    ASSERT_EQ(importadas.size(), 1u);
    EXPECT_EQ(importadas[0].chave(), S("02000000101"));
    EXPECT_FALSE(form->isVisible());
}

// A list of fewer than ten invoices holds each row's progress for 100 ms, the bar shown and advancing row by
// row; ten or more fill without a pause. Either way the bar is gone once the grid is filled.
TEST_F(TelaNotaRec, ListaCurtaMostraOProgressoDeCadaNota)
{
    struct Amostra
    {
        bool visivel;
        int valor;
    };
    for (const auto &[novas, pausa] : {std::pair{0, true}, std::pair{10, false}}) {
        SCOPED_TRACE(novas);
        for (int i = 0; i < novas; ++i) {
            const QString numero = QStringLiteral("%1").arg(100 + i, 8, 10, QLatin1Char('0'));
            cx->executar(
                S("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODOPER, TIPOPEDIDO, CODCLIENTE, "
                  "DT_EMISSAO, TOTALNF) VALUES ('02', :N, '1', '951', '51', '000050', '2026-03-12', 1)"),
                {{S("N"), numero}});
            cx->executar(S("INSERT INTO COMPLNF (CODEMPRESA, CODPEDIDO, NUMNF, SERIE, XMLNAOASSINADO) VALUES "
                           "('02', :P, :N, '1', '<NFe/>')"),
                         {{S("P"), QString::number(100 + i)}, {S("N"), numero}});
        }
        std::vector<Amostra> amostras;
        QTimer relogio;
        relogio.setInterval(40);
        QObject::connect(&relogio, &QTimer::timeout, [&] {
            amostras.push_back({form->progresso->isVisible(), form->progresso->value()});
        });
        relogio.start();
        QElapsedTimer tempo;
        tempo.start();
        form->BtPesq->click();
        const qint64 ms = tempo.elapsed();
        relogio.stop();
        EXPECT_FALSE(form->progresso->isVisible());
        if (pausa) {
            EXPECT_EQ(form->GridNotas->rowCount(), 2);
            EXPECT_GE(ms, 200);
            ASSERT_GE(amostras.size(), 2u);
            for (const Amostra &a : amostras)
                EXPECT_TRUE(a.visivel);
            EXPECT_EQ(amostras.front().valor, 1);
            EXPECT_EQ(amostras.back().valor, 2);
        } else {
            EXPECT_EQ(form->GridNotas->rowCount(), 12);
            EXPECT_LT(ms, 1000) << "a pause of 100 ms for each of 12 rows";
        }
    }
}

// Each code's list drops from its field by F4 and by Alt+Down alike; a plain Down does not drop it.
TEST_F(TelaNotaRec, ListasAbremComF4EAltBaixo)
{
    const struct
    {
        QLineEdit *codigo;
        QComboBox *lista;
    } campos[] = {{form->CodEmpresa, form->MostraEmpresa}, {form->CodOper, form->MostraOperacao}};
    for (const auto &c : campos) {
        ASSERT_NE(c.lista, nullptr);
        for (const auto &[k, m, abre] :
             {std::tuple{Qt::Key_F4, Qt::NoModifier, true}, std::tuple{Qt::Key_Down, Qt::AltModifier, true},
              std::tuple{Qt::Key_Down, Qt::NoModifier, false}}) {
            c.codigo->setFocus();
            QTest::keyClick(c.codigo, k, m);
            QCoreApplication::processEvents();
            const bool aberta = c.lista->view()->isVisible();
            EXPECT_EQ(aberta, abre) << c.codigo->objectName().toStdString() << " " << k << " " << int(m);
            c.lista->hidePopup();
            QCoreApplication::processEvents();
        }
    }
}

TEST_F(TelaNotaRec, OlharTela)
{
    if (qEnvironmentVariable("CORVANE_OLHAR_TELA") != QLatin1String("1"))
        GTEST_SKIP() << "CORVANE_OLHAR_TELA=1 abre a tela numa janela real";
    while (form->isVisible())
        QTest::qWait(100);
}
